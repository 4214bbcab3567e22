// The game's icon on the desktop: the same picture at every size, and the
// scalable one the same as the pixels.

#include "assets/generator/appiconart.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <gtest/gtest.h>

namespace
{

// The mean difference of two pictures, per channel, 0..255.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * x.width() * x.height());
}

// A rounded tile: clear corners, an opaque middle, the pegs' colours inside.
TEST(AppIcon, EverySizeIsARoundedTileWithItsPegs)
{
    for (const int size : { 16, 22, 24, 32, 48, 64, 128, 256 }) {
        SCOPED_TRACE(size);
        const QImage icon = cq::art::appIcon(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(size - 1, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
        // The red peg at the top left, the dark hidden one at the bottom right.
        const QColor red = icon.pixelColor(size * 5 / 16, size * 5 / 16);
        EXPECT_GT(red.red(), 2 * red.green());
        const QColor hidden = icon.pixelColor(size * 59 / 100, size * 70 / 100);
        EXPECT_LT(hidden.value(), 120);
    }
}

TEST(AppIcon, TheScalableIconShowsThePictureOfTheLargestOne)
{
    QSvgRenderer svg(cq::art::appIconSvg());
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBoxF(), QRectF(0, 0, 256, 256));
    QImage drawn(256, 256, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter p(&drawn);
    svg.render(&p);
    p.end();
    EXPECT_LT(meanDifference(drawn, cq::art::appIcon(256)), 2.0);
}

} // namespace
