// The row-by-row PNG decoder that shrinks the boards while reading them.

#include "assets/pngscaler.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace
{

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Four 2 x 2 blocks of plain colours.
QImage blocks()
{
    QImage image(4, 4, QImage::Format_RGB32);
    const QRgb colours[2][2]
        = { { qRgb(200, 0, 0), qRgb(0, 100, 0) }, { qRgb(0, 0, 60), qRgb(40, 80, 120) } };
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, colours[y / 2][x / 2]);
    }
    return image;
}

TEST(PngScaler, HalvingAveragesEachBlockExactly)
{
    const QImage out = cq::decodePngScaled(pngOf(blocks()), 2);
    ASSERT_EQ(out.size(), QSize(2, 2));
    EXPECT_EQ(out.pixel(0, 0), qRgb(200, 0, 0));
    EXPECT_EQ(out.pixel(1, 0), qRgb(0, 100, 0));
    EXPECT_EQ(out.pixel(0, 1), qRgb(0, 0, 60));
    EXPECT_EQ(out.pixel(1, 1), qRgb(40, 80, 120));
}

TEST(PngScaler, ShrinkingToOnePixelAveragesTheWholePicture)
{
    const QImage out = cq::decodePngScaled(pngOf(blocks()), 1);
    ASSERT_EQ(out.size(), QSize(1, 1));
    EXPECT_EQ(out.pixel(0, 0), qRgb(60, 45, 45));
}

// A source pixel that straddles two output pixels gives each its share.
TEST(PngScaler, FractionalStepsShareTheStraddlingPixel)
{
    QImage line(3, 1, QImage::Format_RGB32);
    line.setPixel(0, 0, qRgb(0, 0, 0));
    line.setPixel(1, 0, qRgb(150, 150, 150));
    line.setPixel(2, 0, qRgb(240, 240, 240));
    const QImage out = cq::decodePngScaled(pngOf(line), 2);
    ASSERT_EQ(out.width(), 2);
    EXPECT_EQ(qRed(out.pixel(0, 0)), 50); // (0 + 150 / 2) / 1.5
    EXPECT_EQ(qRed(out.pixel(1, 0)), 210); // (150 / 2 + 240) / 1.5
}

// Transparent pixels must not darken their opaque neighbours' colour.
TEST(PngScaler, TransparencyIsAveragedWithoutDarkeningTheColour)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    image.setPixel(1, 0, qRgba(255, 0, 0, 255));
    const QImage out = cq::decodePngScaled(pngOf(image), 1);
    ASSERT_TRUE(out.hasAlphaChannel());
    const QRgb unpremultiplied = qUnpremultiply(out.pixel(0, 0));
    EXPECT_NEAR(qAlpha(unpremultiplied), 128, 1);
    EXPECT_NEAR(qRed(unpremultiplied), 255, 2);
}

TEST(PngScaler, EveryColourTypeComesOutInItsColours)
{
    QImage grey(2, 2, QImage::Format_Grayscale8);
    grey.fill(90);
    QImage indexed(2, 2, QImage::Format_Indexed8);
    indexed.setColorTable({ qRgb(10, 200, 30) });
    indexed.fill(0);
    QImage deep(2, 2, QImage::Format_RGBA64);
    deep.fill(QColor(20, 40, 220));
    const std::pair<QImage, QRgb> cases[]
        = { { grey, qRgb(90, 90, 90) }, { indexed, qRgb(10, 200, 30) }, { deep, qRgb(20, 40, 220) } };
    for (const auto &[image, colour] : cases) {
        const QImage out = cq::decodePngScaled(pngOf(image), 2);
        ASSERT_EQ(out.size(), QSize(2, 2));
        EXPECT_EQ(out.pixel(1, 1), colour) << image.format();
    }
}

// Heights follow the width in proportion, halves going to the even neighbour.
TEST(PngScaler, SizesKeepTheProportionAndNeverEnlarge)
{
    struct Case {
        QSize source;
        int width;
        QSize expected;
    };
    const Case cases[] = {
        { { 4, 3 }, 2, { 2, 2 } }, // 1.5 rounds to 2
        { { 4, 5 }, 2, { 2, 2 } }, // 2.5 rounds to 2
        { { 4, 7 }, 2, { 2, 4 } }, // 3.5 rounds to 4
        { { 10, 1 }, 3, { 3, 1 } }, // never below one row
        { { 6, 4 }, 6, { 6, 4 } }, // the source's own size
        { { 6, 4 }, 60, { 6, 4 } }, // never enlarged
        { { 6, 4 }, 0, { 1, 1 } }, // at least one column
        { { 6, 4 }, -5, { 1, 1 } },
    };
    for (const Case &c : cases) {
        QImage image(c.source, QImage::Format_RGB32);
        image.fill(Qt::gray);
        EXPECT_EQ(cq::decodePngScaled(pngOf(image), c.width).size(), c.expected)
            << c.source.width() << "x" << c.source.height() << " at " << c.width;
        EXPECT_EQ(cq::shrunkSize(c.source, c.width), c.expected);
    }
}

// A smaller copy of a picture is decoded to the size the picture would give,
// whatever its own rounding: each side is averaged on its own.
TEST(PngScaler, ASizeAskedIsTakenExactlyWithinTheSource)
{
    const QByteArray png = pngOf(blocks());
    const QImage rows = cq::decodePngScaled(png, QSize(2, 1));
    ASSERT_EQ(rows.size(), QSize(2, 1));
    EXPECT_EQ(rows.pixel(0, 0), qRgb(100, 0, 30));
    EXPECT_EQ(rows.pixel(1, 0), qRgb(20, 90, 60));
    EXPECT_EQ(cq::decodePngScaled(png, QSize(8, 3)).size(), QSize(4, 3));
    EXPECT_TRUE(cq::decodePngScaled(png, QSize()).isNull());
    EXPECT_TRUE(cq::decodePngScaled(png, QSize(2, 0)).isNull());
}

TEST(PngScaler, DamagedDataGivesNothing)
{
    const QByteArray good = pngOf(blocks());
    QByteArray corrupt = good;
    corrupt[corrupt.size() / 2] = char(corrupt[corrupt.size() / 2] ^ 0x5a);
    const QByteArray cases[] = { QByteArray(), QByteArray("not a picture"), good.left(8), good.left(40),
        good.left(good.size() - 20), corrupt };
    for (const QByteArray &bytes : cases)
        EXPECT_TRUE(cq::decodePngScaled(bytes, 2).isNull()) << bytes.size() << " bytes";
}

TEST(PngScaler, TheHeaderGivesTheSizeWithoutDecoding)
{
    QImage image(13, 7, QImage::Format_RGB32);
    image.fill(Qt::black);
    EXPECT_EQ(cq::pngSize(pngOf(image)), QSize(13, 7));
    EXPECT_FALSE(cq::pngSize(QByteArray("GIF89a")).isValid());
    EXPECT_FALSE(cq::pngSize(pngOf(image).left(20)).isValid());
}

} // namespace
