/*
 * Paints the reusable pieces of the generated pictures: gold lettering, shadows, balls, holes,
 * bevels and embossed shapes. Each piece is built back to front, a smaller or shifted shape
 * covering most of the one before, so that only a rim of the lower layer stays visible. Light and
 * shade come from scaled(), which brightens or darkens one surface colour. The drawing functions
 * save and restore the caller's painter, but leave antialiasing to prepare(), which has to be
 * called on the painter first.
 */
#include "assets/generator/artwork.h"

#include <QFontInfo>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace cq::art
{

QColor mix(const QColor &a, const QColor &b, double t)
{
    // t = 0 gives a and t = 1 gives b; beyond that range the channels run on and are clamped. From
    // 100 to 200 at t = 0.25 the result is 125.
    auto lerp = [t](int x, int y) { return std::clamp(int(std::lround(x + (y - x) * t)), 0, 255); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
        lerp(a.alpha(), b.alpha()));
}

// Multiplies the three colour channels and leaves alpha alone. A bright channel saturates: 200 at
// 1.45 would be 290 and becomes 255, so strong highlights lose some of their hue.
QColor scaled(const QColor &c, double factor)
{
    auto s = [factor](int x) { return std::clamp(int(std::lround(x * factor)), 0, 255); };
    return QColor(s(c.red()), s(c.green()), s(c.blue()), c.alpha());
}

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so whatever is not painted later would show as
    // noise without this fill.
    image.fill(Qt::transparent);
    return image;
}

void prepare(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// The serif the game shows on every screen was not made for this platform;
// P052 (from the URW base fonts) has the same bookish, generous shapes.
QFont serif(qreal pixelSize, bool bold)
{
    QFont font(QStringLiteral("P052"));
    // setPixelSize refuses sizes of zero or less, hence the floor of one pixel.
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

bool serifAvailable()
{
    // QFontInfo tells which font was really matched, where QFont would only repeat the name asked
    // for. A substitute family therefore gives false.
    return QFontInfo(serif(20)).family().startsWith(QLatin1String("P052"));
}

QLinearGradient goldGradient(qreal top, qreal bottom)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0.0, QColor(255, 244, 186));
    g.setColorAt(0.35, QColor(240, 200, 90));
    g.setColorAt(0.55, QColor(200, 148, 40));
    g.setColorAt(0.8, QColor(232, 186, 72));
    g.setColorAt(1.0, QColor(150, 100, 24));
    return g;
}

void drawGoldText(QPainter &p, const QRectF &box, const QString &text, const QFont &font)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    // Centres the drawn outline, not the font's line box, so a lone "?" sits in the middle
    // whatever its ascent and descent.
    path.translate(box.center() - bounds.center());
    const QRectF placed = path.boundingRect();
    // The edge grows with the lettering but never falls under one unit: 44 pixels give an edge of
    // 2, and a shadow shifted by 2.4 and 3.2.
    const qreal edge = std::max(1.0, font.pixelSize() / 22.0);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawPath(path.translated(edge * 1.2, edge * 1.6));
    p.setPen(QPen(QColor(70, 42, 6), edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(goldGradient(placed.top(), placed.bottom()));
    p.drawPath(path);
    p.restore();
}

void drawSoftShadow(QPainter &p, const QRectF &ellipse, int alpha)
{
    // A radial gradient with one radius is round, so the shadow is drawn as a circle of the
    // ellipse's width and squashed about its centre. For a 200 by 40 ellipse the vertical scale is
    // 0.2. The width must not be zero, as it divides the height.
    QRadialGradient g(ellipse.center(), ellipse.width() / 2);
    g.setColorAt(0.0, QColor(0, 0, 0, alpha));
    g.setColorAt(0.6, QColor(0, 0, 0, alpha * 2 / 3));
    g.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.save();
    p.translate(ellipse.center());
    p.scale(1.0, ellipse.height() / ellipse.width());
    p.translate(-ellipse.center());
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(
        QRectF(ellipse.left(), ellipse.center().y() - ellipse.width() / 2, ellipse.width(), ellipse.width()));
    p.restore();
}

void drawSphereShading(QPainter &p, const QRectF &ball, double shade)
{
    const qreal r = ball.width() / 2;
    const QPointF c = ball.center();
    p.save();
    p.setPen(Qt::NoPen);
    // Core shadow towards the lower right, the light coming from the upper left.
    QRadialGradient body(c - QPointF(0.25 * r, 0.3 * r), 1.35 * r);
    body.setColorAt(0.0, QColor(0, 0, 0, 0));
    body.setColorAt(0.55, QColor(0, 0, 0, int(30 * shade)));
    body.setColorAt(0.85, QColor(0, 0, 0, int(120 * shade)));
    body.setColorAt(1.0, QColor(0, 0, 0, int(185 * shade)));
    p.setBrush(body);
    // The gradient's centre is shifted to the upper left, so the far side of the ball lies near
    // its dark end. Its first stop is fully transparent, which lets the colour already painted
    // underneath show through.
    p.drawEllipse(ball);
    // Light thrown back from the surface under the ball: a thin crescent.
    p.setClipRegion(QRegion(ball.toAlignedRect(), QRegion::Ellipse));
    QPainterPath crescent;
    crescent.addEllipse(ball);
    QPainterPath cut;
    // The cut is narrower than the ball and ends 0.12 r above its bottom; what is left after the
    // subtraction is a sliver that is thickest underneath.
    cut.addEllipse(ball.adjusted(0.1 * r, -0.02 * r, -0.1 * r, -0.12 * r));
    QRadialGradient bounce(c + QPointF(0.15 * r, 0.95 * r), 0.7 * r);
    bounce.setColorAt(0.0, QColor(255, 255, 255, 60));
    bounce.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(bounce);
    p.drawPath(crescent.subtracted(cut));
    // The highlight is not to be limited by the ball's clip; restore() below brings back any clip
    // the caller had set.
    p.setClipping(false);
    // The window highlight: a broad soft glow and a small bright core.
    const QPointF spot = c + QPointF(-0.36 * r, -0.42 * r);
    // Moving the origin to the spot lets the tilt and the flattening turn about the highlight
    // itself, and both glows can then be drawn as plain circles round (0, 0).
    p.translate(spot);
    p.rotate(-35);
    p.scale(1.0, 0.7);
    QRadialGradient glow(QPointF(0, 0), 0.5 * r);
    glow.setColorAt(0.0, QColor(255, 255, 255, 200));
    glow.setColorAt(0.35, QColor(255, 255, 255, 110));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(0, 0), 0.5 * r, 0.5 * r);
    QRadialGradient core(QPointF(0, 0), 0.16 * r);
    core.setColorAt(0.0, QColor(255, 255, 255, 250));
    core.setColorAt(0.6, QColor(255, 255, 255, 200));
    core.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(core);
    p.drawEllipse(QPointF(0, 0), 0.16 * r, 0.16 * r);
    p.restore();
}

void drawHole(QPainter &p, const QRectF &circle, const QColor &surface)
{
    const qreal d = circle.width();
    p.save();
    p.setPen(Qt::NoPen);
    // The rim: its slope is in shade at the top left and catches the light at
    // the bottom right.
    QLinearGradient rim(circle.topLeft(), circle.bottomRight());
    rim.setColorAt(0.0, scaled(surface, 0.45));
    rim.setColorAt(0.5, scaled(surface, 0.85));
    rim.setColorAt(1.0, scaled(surface, 1.45));
    p.setBrush(rim);
    p.drawEllipse(circle);
    // The wall, darkest under the upper edge.
    const QRectF wall = circle.adjusted(d * 0.07, d * 0.07, -d * 0.07, -d * 0.07);
    QLinearGradient inner(wall.topLeft(), wall.bottomLeft());
    inner.setColorAt(0.0, scaled(surface, 0.18));
    inner.setColorAt(0.6, scaled(surface, 0.38));
    inner.setColorAt(1.0, scaled(surface, 0.62));
    p.setBrush(inner);
    p.drawEllipse(wall);
    // The floor, a little lower and lit from above.
    const QRectF floor = wall.adjusted(d * 0.12, d * 0.18, -d * 0.12, -d * 0.06);
    // The insets are unequal but keep the floor round: for d = 100 the wall is 86 wide and the
    // floor 62 by 62, its centre 6 lower than the wall's.
    QRadialGradient ground(floor.center() + QPointF(0, floor.height() * 0.15), floor.width() / 2);
    ground.setColorAt(0.0, scaled(surface, 0.55));
    ground.setColorAt(1.0, scaled(surface, 0.3));
    p.setBrush(ground);
    p.drawEllipse(floor);
    p.restore();
}

void drawBevel(QPainter &p, const QRectF &r, qreal width, const QColor &base, qreal radius)
{
    p.save();
    p.setPen(Qt::NoPen);
    QLinearGradient edge(r.topLeft(), r.bottomRight());
    edge.setColorAt(0.0, scaled(base, 1.6));
    edge.setColorAt(0.5, base);
    edge.setColorAt(1.0, scaled(base, 0.45));
    p.setBrush(edge);
    p.drawRoundedRect(r, radius, radius);
    QLinearGradient face(r.topLeft(), r.bottomLeft());
    face.setColorAt(0.0, scaled(base, 1.1));
    face.setColorAt(1.0, scaled(base, 0.92));
    p.setBrush(face);
    // The inner corner is tighter by the edge's width, so the edge keeps an even thickness round
    // the bend: radius 16 and width 6 give 10. A square or barely rounded bevel stops at 0.
    const qreal inner = std::max<qreal>(0, radius - width);
    p.drawRoundedRect(r.adjusted(width, width, -width, -width), inner, inner);
    p.restore();
}

void drawEmbossed(
    QPainter &p, const QPainterPath &shape, const QColor &surface, qreal depth, const QBrush &face)
{
    const qreal d = std::abs(depth);
    const QColor lit = scaled(surface, 1.45);
    const QColor dark = scaled(surface, 0.5);
    p.save();
    p.setPen(Qt::NoPen);
    // Two shifted copies, one towards the upper left and one towards the lower right, are mostly
    // covered by the shape drawn last, leaving a lit and a dark edge. The sign of depth only swaps
    // the two colours, and so decides whether the shape stands out or sinks in.
    p.setBrush(depth > 0 ? lit : dark);
    p.drawPath(shape.translated(-d, -d));
    p.setBrush(depth > 0 ? dark : lit);
    p.drawPath(shape.translated(d, d));
    if (face.style() != Qt::NoBrush)
        p.setBrush(face);
    else
        p.setBrush(depth > 0 ? scaled(surface, 1.06) : scaled(surface, 0.94));
    p.drawPath(shape);
    p.restore();
}

} // namespace cq::art
