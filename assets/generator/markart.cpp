/*
 * Draws the symbol that marks each peg colour by shape. markShape gives the outline in small units
 * around the origin, markInk picks a dark or light tone from the luminance of pegColour, and
 * drawPegMark joins them, moving the painter to the centre of ballRect and scaling the units to
 * pixels. The peg pictures use the same ballRect, so mark and ball line up when one is laid over
 * the other.
 */
#include "assets/generator/markart.h"

#include "assets/generator/artwork.h"
#include "assets/generator/pegart.h"

#include <QTransform>
#include <cmath>
#include <numbers>

namespace cq::art
{

namespace
{

    // The symbol spans half the ball: big enough to read on the smallest board,
    // small enough to leave a ring of colour around it.
    constexpr double kPartDeLaBoule = 0.56;
    // A thin rim of the other tone keeps the symbol clear of the gloss and the marble's veins.
    constexpr double kBord = 0.1;

    QPainterPath polygone(std::initializer_list<QPointF> points)
    {
        QPainterPath path;
        path.addPolygon(QPolygonF(points));
        path.closeSubpath();
        return path;
    }

    QPainterPath rectangle(double x, double y, double w, double h)
    {
        QPainterPath path;
        path.addRect(x, y, w, h);
        return path;
    }

    QPainterPath croix(double demiLargeur, double demiLongueur)
    {
        // Uniting the bars gives one solid outline; adding both rectangles to a single path would
        // leave their overlap unfilled under the default odd-even rule.
        QPainterPath path
            = rectangle(-demiLongueur, -demiLargeur, 2 * demiLongueur, 2 * demiLargeur)
                  .united(rectangle(-demiLargeur, -demiLongueur, 2 * demiLargeur, 2 * demiLongueur));
        return path.simplified();
    }

    QPainterPath etoile()
    {
        QPolygonF points;
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 == 0 ? 1.1 : 0.5;
            const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            // The shift of 0.08 centres the star by height: its top lies at -1.02 and its lower
            // points at about 0.97.
            points << QPointF(r * std::cos(a), r * std::sin(a) + 0.08);
        }
        QPainterPath path;
        path.addPolygon(points);
        path.closeSubpath();
        return path;
    }

    double luminance(const QColor &c)
    {
        auto lineaire
            = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lineaire(c.redF()) + 0.7152 * lineaire(c.greenF()) + 0.0722 * lineaire(c.blueF());
    }

} // namespace

QPainterPath markShape(int code)
{
    QPainterPath path;
    switch (code) {
    case 1: // disc
        path.addEllipse(QPointF(0, 0), 0.85, 0.85);
        return path;
    case 2: // triangle
        return polygone({ { 0, -0.95 }, { 1.0, 0.8 }, { -1.0, 0.8 } });
    case 3: // square
        return rectangle(-0.74, -0.74, 1.48, 1.48);
    case 4: // plus
        return croix(0.3, 1.0);
    case 5: // diamond
        return polygone({ { 0, -1.08 }, { 0.9, 0 }, { 0, 1.08 }, { -0.9, 0 } });
    case 6: // saltire
        return QTransform().rotate(45).map(croix(0.27, 1.12));
    case 7:
        return etoile();
    case 8: // ring
        // The odd-even fill rule turns the inner circle into the hole.
        path.addEllipse(QPointF(0, 0), 0.92, 0.92);
        path.addEllipse(QPointF(0, 0), 0.46, 0.46);
        return path;
    case 9: // bar
        return rectangle(-1.0, -0.32, 2.0, 0.64);
    case 10: // two upright bars
        return rectangle(-0.82, -0.9, 0.56, 1.8).united(rectangle(0.26, -0.9, 0.56, 1.8));
    default:
        return path;
    }
}

QColor markInk(int code)
{
    // Contrast ratios as the web's accessibility rules reckon them.
    const double l = luminance(pegColour(code));
    // The two ratios are equal at a luminance of about 0.18. At 0.5, white gives 1.91 and black
    // 11, so the ink is dark; a tie also goes to dark.
    const double surBlanc = 1.05 / (l + 0.05);
    const double surNoir = (l + 0.05) / 0.05;
    return surNoir >= surBlanc ? QColor(16, 16, 16) : QColor(250, 250, 250);
}

QImage drawPegMark(int code)
{
    QImage image = canvas(kPegPictureSize.width(), kPegPictureSize.height());
    QPainter p(&image);
    prepare(p);
    const QRectF boule = ballRect(kPegPictureSize);
    // Half the symbol's width in pixels: a ball 238.22 wide gives about 66.7 pixels to one unit.
    const double echelle = boule.width() * kPartDeLaBoule / 2;
    p.translate(boule.center());
    p.scale(echelle, echelle);
    const QPainterPath forme = markShape(code);
    const QColor encre = markInk(code);
    const QColor bord = encre.lightness() < 128 ? QColor(255, 255, 255, 150) : QColor(0, 0, 0, 150);
    p.setPen(QPen(bord, 2 * kBord, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // The rim goes first, because the fill then covers the inner half of its stroke and leaves
    // kBord units showing outside the shape.
    p.drawPath(forme);
    p.setPen(Qt::NoPen);
    p.setBrush(encre);
    p.drawPath(forme);
    return image;
}

} // namespace cq::art
