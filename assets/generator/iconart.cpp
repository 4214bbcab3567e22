/*
 * Draws round icons: a dark disc with a coloured symbol on top. drawIcon finds the symbol's
 * function by stem, paints the disc, then calls the function on the same painter. The symbols
 * build paths in the icon's 100 x 100 coordinates around the disc's centre at (50, 49) and hand
 * them to strokeSymbol or fillSymbol, which add the dark edge and the colour gradient.
 */
#include "assets/generator/iconart.h"

#include "assets/generator/artwork.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <functional>
#include <map>

namespace cq::art
{

namespace
{

    // The two ends of a symbol's gradient: light at the top, dark at the bottom.
    struct Ink {
        QColor light;
        QColor dark;
    };

    const Ink kGreen { QColor(150, 240, 110), QColor(30, 150, 40) };
    const Ink kBlue { QColor(120, 195, 255), QColor(20, 95, 215) };
    const Ink kRed { QColor(255, 120, 100), QColor(185, 20, 20) };
    const Ink kPink { QColor(255, 130, 225), QColor(200, 30, 170) };

    void drawDisc(QPainter &p, bool pressed)
    {
        // The pressed look passes this factor to scaled for ring and face alike, so both change
        // together; the glaze has its own stronger alpha.
        const double lift = pressed ? 1.6 : 1.0;
        drawSoftShadow(p, QRectF(10, 78, 82, 20), 110);
        QLinearGradient ring(QPointF(0, 3), QPointF(0, 95));
        ring.setColorAt(0.0, scaled(QColor(120, 120, 126), lift));
        ring.setColorAt(1.0, scaled(QColor(22, 22, 24), lift));
        p.setPen(Qt::NoPen);
        p.setBrush(ring);
        p.drawEllipse(QRectF(4, 3, 92, 92));
        QRadialGradient face(QPointF(44, 36), 52);
        face.setColorAt(0.0, scaled(QColor(78, 78, 84), lift));
        face.setColorAt(1.0, scaled(QColor(26, 26, 30), lift));
        p.setBrush(face);
        // Inset by 5 pixels from the ring's ellipse, which leaves the ring visible all round.
        p.drawEllipse(QRectF(9, 8, 82, 82));
        QLinearGradient glaze(QPointF(0, 9), QPointF(0, 50));
        glaze.setColorAt(0.0, QColor(255, 255, 255, pressed ? 90 : 60));
        glaze.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setBrush(glaze);
        // The ellipse ends at y 50, just where the glaze becomes clear, so no edge shows across
        // the disc.
        p.drawEllipse(QRectF(20, 10, 60, 40));
    }

    QLinearGradient inkGradient(const Ink &ink, bool pressed)
    {
        // The gradient runs from y 25 to 75 of the icon, not of each path, so the parts of one
        // symbol share the same light. Outside that span the end colours continue.
        QLinearGradient g(QPointF(0, 25), QPointF(0, 75));
        g.setColorAt(0.0, pressed ? mix(ink.light, Qt::white, 0.35) : ink.light);
        g.setColorAt(1.0, pressed ? mix(ink.dark, ink.light, 0.5) : ink.dark);
        return g;
    }

    // Symbols drawn as strokes: a dark edge under a coloured stroke.
    void strokeSymbol(QPainter &p, const QPainterPath &path, const Ink &ink, bool pressed, qreal width)
    {
        p.setBrush(Qt::NoBrush);
        // Four more than the coloured stroke, so 2 pixels show on each side. The shift of 1.5 down
        // makes that 3.5 below and 0.5 above a level line, like a small shadow.
        p.setPen(QPen(QColor(0, 0, 0, 170), width + 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path.translated(0, 1.5));
        p.setPen(QPen(QBrush(inkGradient(ink, pressed)), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }

    void fillSymbol(QPainter &p, const QPainterPath &path, const Ink &ink, bool pressed)
    {
        // The pen is centred on the outline: half of its 3 pixels lie outside the shape and half
        // cover the fill.
        p.setPen(QPen(QColor(0, 0, 0, 170), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(inkGradient(ink, pressed));
        p.drawPath(path);
    }

    void tick(QPainter &p, bool pressed)
    {
        QPainterPath path;
        path.moveTo(30, 51);
        path.lineTo(44, 65);
        path.lineTo(71, 35);
        strokeSymbol(p, path, kGreen, pressed, 11);
    }

    void play(QPainter &p, bool pressed)
    {
        QPainterPath path;
        // The corners average to about (49.7, 49), so the triangle looks centred on the disc
        // although its box reaches further right.
        path.moveTo(38, 29);
        path.lineTo(73, 49);
        path.lineTo(38, 69);
        path.closeSubpath();
        p.setPen(QPen(QBrush(inkGradient(kBlue, pressed)), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        fillSymbol(p, path, kBlue, pressed);
    }

    void cross(QPainter &p, bool pressed)
    {
        QPainterPath path;
        path.moveTo(34, 33);
        path.lineTo(66, 65);
        // Starting a second line in the same path lets both bars be stroked at once, so the dark
        // edge of one never crosses the colour of the other.
        path.moveTo(66, 33);
        path.lineTo(34, 65);
        strokeSymbol(p, path, kRed, pressed, 11);
    }

    // A spanner and a screwdriver crossed, the universal sign of settings.
    void tools(QPainter &p, bool pressed)
    {
        QPainterPath spanner;
        spanner.addRoundedRect(QRectF(-4, -4, 8, 40), 4, 4);
        spanner.addEllipse(QPointF(0, -8), 11, 11);
        QPainterPath jaw;
        // The cut runs from above the head down to its centre at y -8, which opens the ring-shaped
        // end into a jaw 9 wide.
        jaw.addRect(QRectF(-4.5, -22, 9, 14));
        spanner = spanner.subtracted(jaw);
        QPainterPath driver;
        driver.addRoundedRect(QRectF(-6, -24, 12, 22), 5, 5);
        driver.addRect(QRectF(-2.5, -3, 5, 30));
        driver.addRect(QRectF(-4, 26, 8, 5));
        for (const auto &[path, angle] : { std::pair { spanner, 45.0 }, std::pair { driver, -45.0 } }) {
            QTransform t;
            // Qt applies these steps to a point in reverse: up by 4, turn, then move to the icon's
            // middle.
            t.translate(50, 50);
            t.rotate(angle);
            t.translate(0, -4);
            // simplified merges the overlapping pieces; otherwise their inner edges would be
            // outlined and the default odd-even fill would leave holes in the overlaps. Mapping
            // the path instead of turning the painter keeps the gradient upright.
            fillSymbol(p, t.map(path.simplified()), kBlue, pressed);
        }
    }

    // Four arrows pointing out to the corners: the board's size.
    void arrows(QPainter &p, bool pressed)
    {
        for (int quarter = 0; quarter < 4; ++quarter) {
            QPainterPath head;
            head.moveTo(22, 22);
            head.lineTo(22, 8);
            head.lineTo(8, 22);
            head.closeSubpath();
            QTransform t;
            t.translate(50, 49);
            t.rotate(90 * quarter);
            // Applied before the turn, so it pushes each arrow away from the centre. The first
            // arrow's corner (22, 22) lands at (76, 75), lower right, and each turn of 90 degrees
            // moves on to the next corner.
            t.translate(4, 4);
            QPainterPath shaft;
            shaft.moveTo(2, 2);
            // Ends in the middle of the head's back edge, from (22, 8) to (8, 22). The head is
            // drawn afterwards and covers the joint.
            shaft.lineTo(15, 15);
            strokeSymbol(p, t.map(shaft), kPink, pressed, 6);
            fillSymbol(p, t.map(head), kPink, pressed);
        }
    }

    // An arrow leaving through a door frame: back to the home page.
    void exitArrow(QPainter &p, bool pressed)
    {
        QPainterPath frame;
        // The path is left open on the left side, where the arrow passes out.
        frame.moveTo(52, 30);
        frame.lineTo(69, 30);
        frame.lineTo(69, 68);
        frame.lineTo(52, 68);
        strokeSymbol(p, frame, kRed, pressed, 6);
        QPainterPath shaft;
        shaft.moveTo(58, 49);
        // Stops at x 38, inside the head whose back is at 41, so the head drawn later hides the
        // round end.
        shaft.lineTo(38, 49);
        strokeSymbol(p, shaft, kRed, pressed, 8);
        QPainterPath head;
        head.moveTo(24, 49);
        head.lineTo(41, 36);
        head.lineTo(41, 62);
        head.closeSubpath();
        fillSymbol(p, head, kRed, pressed);
    }

} // namespace

QImage drawIcon(const QString &stem, bool pressed)
{
    // Built on the first call and kept for later ones. A new icon needs an entry here and its stem
    // in pictureRecipes.
    static const std::map<QString, std::function<void(QPainter &, bool)>> symbols {
        { QStringLiteral("valider"), tick },
        { QStringLiteral("jouer"), play },
        { QStringLiteral("arreter"), cross },
        { QStringLiteral("options"), tools },
        { QStringLiteral("taille"), arrows },
        { QStringLiteral("quitter"), exitArrow },
    };
    const auto symbol = symbols.find(stem);
    if (symbol == symbols.end())
        return {};
    QImage image = canvas(100, 100);
    QPainter p(&image);
    prepare(p);
    drawDisc(p, pressed);
    symbol->second(p, pressed);
    return image;
}

} // namespace cq::art
