// The row-by-row PNG decoder that shrinks the boards while reading them.

#include "assets/pngscaler.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <vector>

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

// A picture of every colour in its rows and columns, opaque or not.
QImage noise(QSize size, bool alpha)
{
    QImage image(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    quint32 seed = 7;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            image.setPixel(x, y,
                qRgba(int(seed >> 24), int(seed >> 16) & 255, int(seed >> 8) & 255,
                    alpha ? int(seed & 255) : 255));
        }
    }
    return image;
}

// The picture cut into bands starting at these rows (the first one 0).
QList<QByteArray> bandsOf(const QImage &image, const std::vector<int> &starts)
{
    QList<QByteArray> bands;
    for (size_t i = 0; i < starts.size(); ++i) {
        const int end = i + 1 < starts.size() ? starts[i + 1] : image.height();
        bands << pngOf(image.copy(0, starts[i], image.width(), end - starts[i]));
    }
    return bands;
}

int largestDifference(const QImage &a, const QImage &b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (const int shift : { 0, 8, 16, 24 })
                worst = std::max(
                    worst, std::abs(int(a.pixel(x, y) >> shift & 255) - int(b.pixel(x, y) >> shift & 255)));
    return worst;
}

// The bands of a picture, decoded side by side, make the picture decoded
// whole: the rows two bands share are added up from both, whatever the cut
// and the shrink (a band thinner than the rows one output row takes, a band
// of a single row). Sums taken in another order may round one level apart.
TEST(PngScaler, BandsDecodeToThePictureDecodedWhole)
{
    const std::vector<std::vector<int>> cuts
        = { { 0 }, { 0, 26 }, { 0, 5, 6, 31 }, { 0, 1, 2, 3, 40, 52 }, { 0, 13, 26, 39 } };
    const QSize sizes[] = { { 37, 53 }, { 18, 26 }, { 13, 19 }, { 5, 3 }, { 1, 1 }, { 37, 20 } };
    for (const bool alpha : { false, true }) {
        const QImage picture = noise(QSize(37, 53), alpha);
        const QByteArray whole = pngOf(picture);
        for (const auto &cut : cuts) {
            const QList<QByteArray> bytes = bandsOf(picture, cut);
            const QList<QByteArrayView> bands(bytes.begin(), bytes.end());
            for (const QSize size : sizes) {
                SCOPED_TRACE(testing::Message()
                    << (alpha ? "alpha, " : "opaque, ") << cut.size() << " bands from " << cut.back()
                    << ", to " << size.width() << "x" << size.height());
                const QImage expected = cq::decodePngScaled(whole, size);
                for (const cq::Bands how : { cq::Bands::SideBySide, cq::Bands::OneAfterAnother }) {
                    const QImage banded = cq::decodePngBandsScaled(bands, size, how);
                    ASSERT_EQ(banded.size(), expected.size());
                    EXPECT_EQ(banded.format(), expected.format());
                    EXPECT_LE(largestDifference(banded, expected), 1);
                }
            }
        }
    }
}

TEST(PngScaler, BandsThatDoNotMakeOnePictureGiveNothing)
{
    const QImage picture = noise(QSize(12, 10), false);
    const QByteArray top = pngOf(picture.copy(0, 0, 12, 5));
    const QByteArray bottom = pngOf(picture.copy(0, 5, 12, 5));
    const QByteArray narrower = pngOf(picture.copy(0, 5, 11, 5));
    const QByteArray withAlpha = pngOf(noise(QSize(12, 5), true));
    QByteArray damaged = bottom;
    damaged.truncate(damaged.size() - 30);
    // A header claiming a billion rows: refused before anything is sized by it.
    QByteArray tall = bottom;
    tall.replace(20, 4, QByteArray("\x40\x00\x00\x00", 4));
    const QList<QList<QByteArrayView>> cases = { {}, { top, narrower }, { top, withAlpha }, { top, damaged },
        { top, QByteArrayView("junk") }, { top, tall }, { top, tall, tall } };
    for (const QList<QByteArrayView> &bands : cases)
        EXPECT_TRUE(cq::decodePngBandsScaled(bands, QSize(6, 5)).isNull()) << bands.size() << " bands";
    EXPECT_EQ(cq::decodePngBandsScaled({ top, bottom }, QSize(12, 10)).size(), QSize(12, 10));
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
