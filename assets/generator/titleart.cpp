/*
 * Composes the title picture and the panel background from the shared painting helpers, taking the
 * title's row of balls from pegColour so that they match the pegs.
 */
#include "assets/generator/titleart.h"

#include "assets/generator/artwork.h"
#include "assets/generator/pegart.h"

namespace cq::art
{

QImage drawTitle()
{
    QImage image = canvas(400, 100);
    QPainter p(&image);
    prepare(p);
    const qreal d = 24, step = 34;
    // Centres the row: (400 - 306 - 24) / 2 leaves 35 pixels on either side.
    const qreal left = (400 - 9 * step - d) / 2;
    for (int code = 1; code <= 10; ++code) {
        const QRectF ball(left + (code - 1) * step, 70, d, d);
        drawSoftShadow(p, QRectF(ball.left() + 2, ball.bottom() - 6, d, 9), 120);
        p.setPen(Qt::NoPen);
        p.setBrush(pegColour(code));
        p.drawEllipse(ball);
        drawSphereShading(p, ball);
    }
    QFont font = serif(54);
    QPainterPath probe;
    probe.addText(0, 0, font, QStringLiteral("Colorquest Royale"));
    // Long text shrinks to 384 pixels and short text is not enlarged: a measured width of 480
    // gives 43.
    font.setPixelSize(int(54 * std::min(1.0, 384 / probe.boundingRect().width())));
    drawGoldText(p, QRectF(0, 2, 400, 64), QStringLiteral("Colorquest Royale"), font);
    return image;
}

QImage drawPanelBackground()
{
    QImage image(673, 723, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    prepare(p);
    // The bevel's rectangle starts one pixel in, inside the black fill.
    drawBevel(p, QRectF(1, 1, 671, 721), 10, kGrisPanneau);
    // A faint inner line, so the face reads as a panel set into the frame.
    p.setPen(QPen(scaled(kGrisPanneau, 0.75), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(12, 12, 649, 699));
    return image;
}

} // namespace cq::art
