/*
 * Paints one of the language flags as a piece of cloth. drawFlag picks a painter by language
 * number, clips to a rounded outline and lets the painter fill the cloth's rectangle. drawFolds
 * then adds light and shade over the colours, so the painters deal with flat colour only. They
 * rely on the caller's clip for the rounded corners.
 */
#include "assets/generator/flagart.h"

#include "assets/generator/artwork.h"
#include "ui/langues.h"

#include <QPainterPath>
#include <array>
#include <cmath>

namespace cq::art
{

namespace
{

    void stripes(
        QPainter &p, const QRectF &r, std::initializer_list<QColor> colours, Qt::Orientation direction)
    {
        const qreal n = qreal(colours.size());
        int i = 0;
        for (const QColor &c : colours) {
            const QRectF band = direction == Qt::Horizontal
                ? QRectF(r.left(), r.top() + r.height() * i / n, r.width(), r.height() / n)
                : QRectF(r.left() + r.width() * i / n, r.top(), r.width() / n, r.height());
            // Band edges can fall between pixels, as with 116 / 3 = 38.67, so each band runs one
            // pixel further right and down to hide the seam. The next band covers the excess, and
            // drawFlag's clip cuts it off at the cloth's edge.
            p.fillRect(band.adjusted(0, 0, 1, 1), c);
            ++i;
        }
    }

    void germany(QPainter &p, const QRectF &r)
    {
        stripes(p, r, { QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0) }, Qt::Horizontal);
    }

    void spain(QPainter &p, const QRectF &r)
    {
        p.fillRect(r, QColor(170, 21, 27));
        // The bands are in the ratio 1:2:1; on a cloth 78 high that is 19.5, 39 and 19.5.
        p.fillRect(
            QRectF(r.left(), r.top() + r.height() / 4, r.width(), r.height() / 2), QColor(241, 191, 0));
    }

    void france(QPainter &p, const QRectF &r)
    {
        stripes(p, r, { QColor(0, 35, 149), QColor(255, 255, 255), QColor(237, 41, 57) }, Qt::Vertical);
    }

    void italy(QPainter &p, const QRectF &r)
    {
        stripes(p, r, { QColor(0, 146, 70), QColor(255, 255, 255), QColor(206, 43, 55) }, Qt::Vertical);
    }

    // The red diagonals are counterchanged: in each arm the red runs on the side
    // that turns the same way round the centre.
    void unitedKingdom(QPainter &p, const QRectF &r)
    {
        const QColor blue(1, 33, 105), red(200, 16, 46);
        p.fillRect(r, blue);
        p.save();
        // Intersecting keeps the rounded outline set by drawFlag, which a plain setClipRect would
        // replace. The clip is needed because the wide diagonals run past the corners.
        p.setClipRect(r, Qt::IntersectClip);
        p.translate(r.topLeft());
        // From here on the flag is drawn on a 60 x 30 grid. The cloth is 116 x 78, so x grows by
        // about 1.93 and y by 2.6.
        p.scale(r.width() / 60.0, r.height() / 30.0);
        p.setPen(QPen(Qt::white, 6));
        p.drawLine(QPointF(0, 0), QPointF(60, 30));
        p.drawLine(QPointF(60, 0), QPointF(0, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        const QPointF centre(30, 15);
        for (const QPointF corner : { QPointF(0, 0), QPointF(60, 0), QPointF(60, 30), QPointF(0, 30) }) {
            const QPointF d = corner - centre;
            const qreal length = std::hypot(d.x(), d.y());
            // A vector 2 units long at right angles to the arm. For corner (0, 0), d is (-30, -15)
            // and side is about (-0.89, 1.79), so the red lies below that diagonal; for (60, 30)
            // the signs flip and it lies above.
            const QPointF side = QPointF(d.y(), -d.x()) / length * 2.0;
            QPainterPath arm;
            arm.moveTo(centre);
            arm.lineTo(corner);
            arm.lineTo(corner + side);
            arm.lineTo(centre + side);
            arm.closeSubpath();
            p.drawPath(arm);
        }
        // The upright cross comes after the diagonals to cover their meeting point. White 10 wide
        // under red 6 wide leaves a white edge of 2 on each side.
        p.fillRect(QRectF(25, 0, 10, 30), Qt::white);
        p.fillRect(QRectF(0, 10, 60, 10), Qt::white);
        p.fillRect(QRectF(27, 0, 6, 30), red);
        p.fillRect(QRectF(0, 12, 60, 6), red);
        p.restore();
    }

    // Folds of the cloth: bands of light and shade across the flag.
    void drawFolds(QPainter &p, const QRectF &r)
    {
        QLinearGradient folds(r.topLeft(), r.topRight());
        for (int i = 0; i <= 8; ++i) {
            const qreal t = i / 8.0;
            // One and a half sine waves across nine stops, positive as white and negative as
            // black. At i = 1 the value is 37, a light fold; at i = 4 it is -40, so black with
            // alpha 40.
            const int light = int(std::lround(40 * std::sin(t * 2 * M_PI * 1.5)));
            folds.setColorAt(t, light > 0 ? QColor(255, 255, 255, light) : QColor(0, 0, 0, -light));
        }
        p.fillRect(r, folds);
        QLinearGradient gloss(r.topLeft(), r.bottomLeft());
        gloss.setColorAt(0.0, QColor(255, 255, 255, 60));
        gloss.setColorAt(0.5, QColor(255, 255, 255, 0));
        gloss.setColorAt(1.0, QColor(0, 0, 0, 40));
        p.fillRect(r, gloss);
    }

} // namespace

// The painters follow the language numbers, which start at 1. A new language needs a painter here,
// or its entry stays a null pointer.
QImage drawFlag(int indexLangue)
{
    // In the order of the languages.
    const std::array<void (*)(QPainter &, const QRectF &), kNbLangues> painters { germany, unitedKingdom,
        spain, france, italy };
    if (indexLangue < 1 || indexLangue > kNbLangues)
        return {};
    QImage image = canvas(128, 128);
    QPainter p(&image);
    prepare(p);
    const QRectF cloth(6, 22, 116, 78);
    drawSoftShadow(p, QRectF(8, 92, 116, 22), 120);
    QPainterPath outline;
    outline.addRoundedRect(cloth, 7, 7);
    // Set after the shadow, which reaches below the cloth and would be cut off.
    p.setClipPath(outline);
    painters[std::size_t(indexLangue - 1)](p, cloth);
    drawFolds(p, cloth);
    // The outline's pen lies half outside the path, so the clip must go before it is drawn.
    p.setClipping(false);
    p.setPen(QPen(QColor(0, 0, 0, 120), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    return image;
}

} // namespace cq::art
