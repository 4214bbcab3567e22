#include "assets/generator/appiconart.h"

#include "assets/generator/artwork.h"
#include "assets/generator/pegart.h"

#include <QBuffer>
#include <QSvgGenerator>
#include <array>

namespace cq::art
{

namespace
{

    constexpr qreal kUnits = 256;
    const QColor kTileGrey(150, 151, 157);
    // Red, yellow and blue, the first colours of every category; the fourth
    // peg is still hidden, a golden question mark as on the code's shield.
    constexpr std::array<int, 3> kCodes { 1, 3, 5 };

    void drawTile(QPainter &p, bool small)
    {
        const QRectF tile(12, 12, 232, 232);
        const qreal radius = 46;
        p.save();
        p.setPen(Qt::NoPen);
        if (!small)
            drawSoftShadow(p, QRectF(28, 214, 200, 40), 120);
        // A gold rim, as round the game's title, inside a dark edge that keeps
        // the tile apart from a light desktop.
        p.setBrush(QColor(40, 30, 12));
        p.drawRoundedRect(tile, radius, radius);
        p.setBrush(goldGradient(tile.top(), tile.bottom()));
        p.drawRoundedRect(tile.adjusted(3, 3, -3, -3), radius - 3, radius - 3);
        const qreal rim = small ? 14 : 10;
        drawBevel(p, tile.adjusted(rim, rim, -rim, -rim), small ? 4 : 9, kTileGrey, radius - rim);
        p.restore();
    }

    QPointF pegCentre(int i, qreal spread)
    {
        return QPointF(128 + (i % 2 == 0 ? -spread : spread), 128 + (i < 2 ? -spread : spread));
    }

    void drawPegBall(QPainter &p, const QRectF &ball, const QColor &colour, bool small)
    {
        p.save();
        p.setPen(small ? QPen(QColor(0, 0, 0, 150), 3) : Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(ball);
        p.restore();
        drawSphereShading(p, ball, small ? 0.6 : 1.0);
    }

} // namespace

void drawAppIcon(QPainter &p, bool small)
{
    drawTile(p, small);
    // The pegs sit a little high in their holes, as the light falls from the upper left.
    const qreal spread = small ? 52 : 49;
    const qreal hole = 86, peg = small ? 96 : 72;
    for (int i = 0; i < 4; ++i) {
        const QPointF c = pegCentre(i, spread);
        if (!small)
            drawHole(p, QRectF(c.x() - hole / 2, c.y() - hole / 2, hole, hole), kTileGrey);
        const QPointF at = small ? c : c - QPointF(1.5, 3);
        const QRectF ball(at.x() - peg / 2, at.y() - peg / 2, peg, peg);
        if (i < 3) {
            drawPegBall(p, ball, pegColour(kCodes[size_t(i)]), small);
        } else {
            drawPegBall(p, ball, QColor(34, 34, 38), small);
            drawGoldText(p, ball.translated(0, peg * 0.02), QStringLiteral("?"), serif(peg * 0.95));
        }
    }
}

QImage appIcon(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    prepare(p);
    p.scale(size / kUnits, size / kUnits);
    drawAppIcon(p, size < 32);
    return image;
}

QByteArray appIconSvg()
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(QSize(int(kUnits), int(kUnits)));
    svg.setViewBox(QRectF(0, 0, kUnits, kUnits));
    svg.setTitle(QStringLiteral("Colorquest Royale"));
    QPainter p(&svg);
    prepare(p);
    drawAppIcon(p, false);
    p.end();
    return out.data();
}

} // namespace cq::art
