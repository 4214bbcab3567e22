/*
 * Composes the board and the smaller pictures that go with it from the primitives in artwork.
 * drawBoard asks boardGeometry where everything lies, then paints surface, code row, groove,
 * numbered rows and palette tray in that order, each layer covering part of the stone beneath. The
 * surface has to come first because it alone fills the whole image. The shield, the choice hole
 * and the cursor are independent of that geometry and are drawn on transparent canvases with fixed
 * measures.
 */
#include "assets/generator/boardart.h"

#include "assets/generator/artwork.h"
#include "assets/generator/boardgeometry.h"

#include <QPainterPath>
#include <random>

namespace cq::art
{

namespace
{

    const QColor kBoardGrey(132, 133, 138);
    constexpr int kFrame = 36;
    // How far a row's tray reaches beyond its outer holes.
    constexpr int kLaneOverhang = 16;

    // Soft clouds of light and shade, as in honed stone: a coarse grid of random
    // tints, stretched smoothly over the face.
    void drawMottle(QPainter &p, const QRectF &face, int cell, int alpha, quint32 seed)
    {
        // A constant seed per layer gives the same clouds each time the picture is drawn, so a
        // rebuild with the same library does not change the board.
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> tint(-alpha, alpha);
        // The two extra cells let the grid start one cell before the face and still pass its far
        // side. A face 1000 wide with cells of 220 gets 6 cells, from -220 to 1100.
        QImage grid(int(face.width() / cell) + 2, int(face.height() / cell) + 2, QImage::Format_ARGB32);
        for (int y = 0; y < grid.height(); ++y) {
            for (int x = 0; x < grid.width(); ++x) {
                const int t = tint(random);
                // The sign of the tint picks white or black and its size becomes the opacity, so
                // alpha is the strongest change a cell can make.
                grid.setPixel(x, y, t > 0 ? qRgba(255, 255, 255, t) : qRgba(0, 0, 0, -t));
            }
        }
        p.save();
        p.setClipRect(face);
        // Stretching one pixel to a whole cell looks soft only because prepare() switched smooth
        // pixmap transforms on; without it the cells would show as squares.
        p.drawImage(QRectF(face.left() - cell, face.top() - cell, grid.width() * cell, grid.height() * cell),
            grid.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        p.restore();
    }

    void drawSurface(QPainter &p, QSize size)
    {
        const QRectF all(QPointF(0, 0), size);
        QLinearGradient frame(all.topLeft(), all.bottomRight());
        frame.setColorAt(0.0, scaled(kBoardGrey, 1.55));
        frame.setColorAt(0.5, scaled(kBoardGrey, 0.9));
        frame.setColorAt(1.0, scaled(kBoardGrey, 0.4));
        p.fillRect(all, frame);
        const QRectF face = all.adjusted(kFrame, kFrame, -kFrame, -kFrame);
        QLinearGradient body(face.topLeft(), face.bottomLeft());
        body.setColorAt(0.0, scaled(kBoardGrey, 1.12));
        body.setColorAt(0.5, kBoardGrey);
        body.setColorAt(1.0, scaled(kBoardGrey, 0.86));
        p.setPen(Qt::NoPen);
        p.setBrush(body);
        p.drawRoundedRect(face, 28, 28);
        // A broad sheen across the face, as on polished stone.
        QLinearGradient sheen(face.topLeft(), face.topRight() + QPointF(0, face.width()));
        sheen.setColorAt(0.0, QColor(255, 255, 255, 0));
        sheen.setColorAt(0.3, QColor(255, 255, 255, 22));
        sheen.setColorAt(0.45, QColor(255, 255, 255, 0));
        sheen.setColorAt(0.7, QColor(255, 255, 255, 14));
        sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
        sheen.setSpread(QGradient::ReflectSpread);
        p.setBrush(sheen);
        p.drawRoundedRect(face, 28, 28);
        // Large faint clouds first, then a finer and weaker grain with another seed, so the two
        // patterns do not coincide.
        drawMottle(p, face, 220, 14, 1);
        drawMottle(p, face, 48, 6, 2);
    }

    // A tray cut into the board: darker floor, shade under its upper edge, light
    // on its lower edge.
    void drawRecess(QPainter &p, const QRectF &r, qreal radius, double darkness)
    {
        p.save();
        p.setPen(Qt::NoPen);
        QLinearGradient lip(r.topLeft(), r.bottomLeft());
        lip.setColorAt(0.0, scaled(kBoardGrey, 0.45));
        lip.setColorAt(1.0, scaled(kBoardGrey, 1.5));
        p.setBrush(lip);
        p.drawRoundedRect(r, radius, radius);
        // The lip stays visible 6 units deep at the top and 3 on the other sides, which makes the
        // upper edge throw the wider shade.
        const QRectF floor = r.adjusted(3, 6, -3, -3);
        QLinearGradient fill(floor.topLeft(), floor.bottomLeft());
        fill.setColorAt(0.0, scaled(kBoardGrey, darkness * 0.82));
        fill.setColorAt(0.12, scaled(kBoardGrey, darkness));
        fill.setColorAt(1.0, scaled(kBoardGrey, darkness * 1.06));
        p.setBrush(fill);
        p.drawRoundedRect(floor, radius - 3, radius - 3);
        p.restore();
    }

    void drawGroove(QPainter &p, qreal y, qreal left, qreal right)
    {
        p.save();
        // The light line goes down first, 4 units lower; the dark one then covers its upper part
        // and leaves a lit lower edge.
        p.setPen(QPen(scaled(kBoardGrey, 1.45), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(left, y + 4), QPointF(right, y + 4));
        p.setPen(QPen(scaled(kBoardGrey, 0.5), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(left, y), QPointF(right, y));
        p.restore();
    }

    QRectF holeIn(const QRect &cell, double fraction)
    {
        // The diameter depends on the cell's width alone, while the height only places the centre,
        // so the hole stays round in a cell that is not square.
        const qreal d = cell.width() * fraction;
        const QPointF centre(cell.x() + cell.width() / 2.0, cell.y() + cell.height() * kBallCentreY);
        return QRectF(centre.x() - d / 2, centre.y() - d / 2, d, d);
    }

    QPainterPath crown(const QRectF &r)
    {
        // The outline rises from the bottom left through three points, the middle one at the full
        // height and the outer ones a quarter lower, with valleys at 0.6 of the height.
        const qreal w = r.width(), h = r.height(), x = r.left(), y = r.top();
        QPainterPath path;
        path.moveTo(x, y + h);
        path.lineTo(x, y + 0.25 * h);
        path.lineTo(x + 0.25 * w, y + 0.6 * h);
        path.lineTo(x + 0.5 * w, y);
        path.lineTo(x + 0.75 * w, y + 0.6 * h);
        path.lineTo(x + w, y + 0.25 * h);
        path.lineTo(x + w, y + h);
        path.closeSubpath();
        for (qreal cx : { x, x + 0.5 * w, x + w })
            path.addEllipse(QPointF(cx, (cx == x + 0.5 * w ? y : y + 0.25 * h)), 0.06 * w, 0.06 * w);
        // The balls on the points overlap the body. Merging them into one outline avoids gaps
        // where the shapes cross and lets the embossing follow a single edge.
        return path.simplified();
    }

    // The maker's mark beside the code row: a raised plaque with a crown and the
    // game's name pressed into it.
    void drawEmblem(QPainter &p, const QRectF &area)
    {
        // The area is as high as the code row's tray; taking 16 off at each end keeps the plaque a
        // little lower than the tray.
        const QRectF plaque = area.adjusted(0, 16, 0, -16);
        drawBevel(p, plaque, 12, scaled(kBoardGrey, 1.04), plaque.height() / 2);
        const qreal h = plaque.height();
        const QPainterPath crownShape
            = crown(QRectF(plaque.center().x() - 0.3 * h, plaque.top() + 0.12 * h, 0.6 * h, 0.3 * h));
        drawEmbossed(p, crownShape, kBoardGrey, 4,
            goldGradient(crownShape.boundingRect().top(), crownShape.boundingRect().bottom()));
        QFont font = serif(h * 0.3);
        QPainterPath text;
        text.addText(0, 0, font, QStringLiteral("Colorquest"));
        // The name may take 78 % of the plaque's width and is only ever shrunk. On a plaque 400
        // wide the limit is 312, so text 390 wide is scaled by 0.8, in both directions to keep its
        // proportions.
        const qreal fit = std::min(1.0, plaque.width() * 0.78 / text.boundingRect().width());
        QTransform t;
        t.scale(fit, fit);
        text = t.map(text);
        // Measured again after the scaling, since the centre of the outline has moved with it.
        text.translate(QPointF(plaque.center().x(), plaque.top() + 0.7 * h) - text.boundingRect().center());
        drawEmbossed(
            p, text, kBoardGrey, 4, goldGradient(text.boundingRect().top(), text.boundingRect().bottom()));
    }

    void drawRowNumber(QPainter &p, const BoardGeometry &g, int row, qreal left, qreal right)
    {
        const QRect lane = g.rowLane(row);
        QPainterPath text;
        text.addText(0, 0, serif(50), QString::number(row));
        text.translate(QPointF((left + right) / 2, lane.center().y()) - text.boundingRect().center());
        drawEmbossed(p, text, kBoardGrey, -3);
    }

    void drawRows(QPainter &p, const BoardGeometry &g)
    {
        // Taken from row 1 and used for all rows, so that the numbers line up in one column
        // between the key pegs and the frame.
        const qreal numbersLeft = g.keyPeg(1, g.nbPions).right() + kLaneOverhang;
        for (int row = 1; row <= g.nbRangees; ++row) {
            const QRect lane = g.rowLane(row);
            // The tray must be painted before its holes, which would otherwise disappear under its
            // floor. The holes take the tray's own factor of 0.9 as their surface colour, so their
            // rims blend into it.
            drawRecess(p, QRectF(lane).adjusted(-kLaneOverhang, 3, kLaneOverhang, -3), 60, 0.9);
            for (int col = 1; col <= g.nbPions; ++col)
                drawHole(p, holeIn(g.cell(row, col), 0.74), scaled(kBoardGrey, 0.9));
            for (int j = 1; j <= g.nbPions; ++j)
                drawHole(p, holeIn(g.keyPeg(row, j), 0.64), scaled(kBoardGrey, 0.9));
            drawRowNumber(p, g, row, numbersLeft, g.size.width() - kFrame);
        }
    }

    void drawCodeRow(QPainter &p, const BoardGeometry &g)
    {
        // The tray reaches 14 beyond the code's cells on every side. Its factor of 0.72 is
        // repeated for the holes below, and the two should change together.
        drawRecess(p, QRectF(g.cache).adjusted(-14, -14, 14, 14), 40, 0.72);
        for (int col = 1; col <= g.nbPions; ++col)
            drawHole(p, holeIn(g.codeCell(col), 0.74), scaled(kBoardGrey, 0.72));
        // Of these 60 units the tray already takes 14, which leaves 46 between it and the plaque.
        const qreal left = g.cache.right() + 60;
        drawEmblem(
            p, QRectF(left, g.cache.top() - 14, g.size.width() - kFrame - 40 - left, g.cache.height() + 28));
    }

} // namespace

QImage drawBoard(int nbPions)
{
    const BoardGeometry g = boardGeometry(nbPions);
    // This format has no transparency and starts uninitialised; drawSurface fills the full size
    // before anything else is drawn.
    QImage image(g.size, QImage::Format_RGB32);
    QPainter p(&image);
    prepare(p);
    drawSurface(p, g.size);
    drawCodeRow(p, g);
    const qreal codeBottom = g.cache.bottom() + 14;
    // Halfway between the lower edge of the code's tray and the top of the highest-numbered row,
    // so the groove follows the geometry when the number of pegs changes.
    drawGroove(p, (codeBottom + g.rowLane(g.nbRangees).top()) / 2, 90, g.size.width() - 90);
    drawRows(p, g);
    drawRecess(p, QRectF(g.paletteBand()).adjusted(kFrame + 10, -10, -kFrame - 10, 10), 70, 0.78);
    return image;
}

QImage drawShield(int nbPions)
{
    const int widths[] = { 361, 437, 514 };
    // 4, 5 and 6 pegs give 361, 437 and 514. The clamp keeps the index inside the table for other
    // counts.
    const int width = widths[std::clamp(nbPions, 4, 6) - 4];
    QImage image = canvas(width, 102);
    QPainter p(&image);
    prepare(p);
    drawSoftShadow(p, QRectF(6, 70, width - 8, 34), 90);
    drawBevel(p, QRectF(2, 2, width - 6, 94), 6, kGrisPanneau, 16);
    // Each mark is centred in an equal share of the width left between margins of 15. With 4 pegs
    // the step is 82.75, which puts the first mark at about 56 and the last at about 305.
    const qreal step = (width - 30.0) / nbPions;
    for (int k = 0; k < nbPions; ++k) {
        QPainterPath mark;
        mark.addText(0, 0, serif(56), QStringLiteral("?"));
        mark.translate(QPointF(15 + step * (k + 0.5), 49) - mark.boundingRect().center());
        drawEmbossed(p, mark, kGrisPanneau, -2);
    }
    return image;
}

QImage drawChoiceHole()
{
    QImage image = canvas(93, 100);
    QPainter p(&image);
    prepare(p);
    // Only the hole is painted, shaded from the panel's grey, so the transparent surroundings let
    // it sit on a panel of that colour. It has 8 units free on either side.
    drawHole(p, QRectF(8, 10, 77, 77), kGrisPanneau);
    return image;
}

QImage drawCursor()
{
    QImage image = canvas(48, 48);
    QPainter p(&image);
    prepare(p);
    QPainterPath arrow;
    // The tip points left at (5, 24) and the outline mirrors about y = 24. Its height runs from 6
    // to 42, the same span the gold gradient is given below.
    arrow.moveTo(5, 24);
    arrow.lineTo(23, 6);
    arrow.lineTo(23, 16);
    arrow.lineTo(43, 16);
    arrow.lineTo(43, 32);
    arrow.lineTo(23, 32);
    arrow.lineTo(23, 42);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    // Painted before the arrow and slightly offset, so only a thin shadow shows at the lower
    // right.
    p.drawPath(arrow.translated(1.5, 2));
    p.setPen(QPen(QColor(70, 42, 6), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(goldGradient(6, 42));
    p.drawPath(arrow);
    return image;
}

} // namespace cq::art
