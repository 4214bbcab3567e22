/*
 * Arranges pictures in captioned rows on one sheet of fixed width. contactSheet sorts them into
 * small ones and boards with tilesOf, and layOut then places the tiles from left to right. Layout
 * comes before painting because the sheet's height is known only when the last row is closed.
 */
#include "assets/generator/contactsheet.h"

#include "assets/boardcopies.h"
#include "assets/generator/artwork.h"

#include <algorithm>

namespace cq::art
{

namespace
{

    constexpr int kSheetWidth = 2400;
    constexpr int kMargin = 16;
    constexpr int kCaption = 22;
    constexpr int kBoardThumbHeight = 640;
    constexpr QSize kCropSize(760, 640);

    QBrush checkerBrush()
    {
        QImage tile(16, 16, QImage::Format_RGB32);
        tile.fill(QColor(60, 60, 64));
        QPainter p(&tile);
        // Two light squares on one diagonal are enough: the brush repeats the 16-pixel tile into a
        // full checkerboard.
        p.fillRect(0, 0, 8, 8, QColor(76, 76, 80));
        p.fillRect(8, 8, 8, 8, QColor(76, 76, 80));
        return QBrush(tile);
    }

    struct Cursor {
        int x = kMargin;
        int y = kMargin;
        int rowHeight = 0;

        QPoint place(QSize size)
        {
            // Wraps when the tile would cross the right margin at 2384. Tiles 1000 wide go to x 16
            // and 1032; a third would run from 2048 to 3048, so it starts a new row at 16.
            if (x + size.width() > kSheetWidth - kMargin) {
                x = kMargin;
                y += rowHeight + kMargin;
                rowHeight = 0;
            }
            const QPoint at(x, y);
            x += size.width() + kMargin;
            rowHeight = std::max(rowHeight, size.height() + kCaption);
            return at;
        }
        void newRow()
        {
            // An empty row adds no height, so an empty group leaves no gap.
            if (rowHeight > 0)
                y += rowHeight + kMargin;
            x = kMargin;
            rowHeight = 0;
        }
    };

    struct Tile {
        QString caption;
        QImage image;
    };

    std::vector<Tile> tilesOf(const std::vector<std::pair<QString, QImage>> &pictures, bool boards)
    {
        std::vector<Tile> tiles;
        for (const auto &[name, image] : pictures) {
            const bool board = cq::isBoardPicture(name);
            if (board != boards)
                continue;
            if (!board) {
                tiles.push_back({ name, image });
                continue;
            }
            tiles.push_back({ name, image.scaledToHeight(kBoardThumbHeight, Qt::SmoothTransformation) });
            tiles.push_back({ name + QStringLiteral(" top"), image.copy(QRect(QPoint(0, 0), kCropSize)) });
            // The crop ends 500 pixels above the picture's bottom edge: for a height of 3000 it
            // covers y 1860 to 2499.
            const QRect bottom(QPoint(0, image.height() - kCropSize.height() - 500), kCropSize);
            tiles.push_back({ name + QStringLiteral(" bottom"), image.copy(bottom) });
        }
        return tiles;
    }

    std::vector<std::pair<QPoint, const Tile *>> layOut(
        const std::vector<Tile> &boards, const std::vector<Tile> &small, int &height)
    {
        // The pointers refer to the caller's vectors, which must stay alive and unchanged until
        // the sheet is painted.
        std::vector<std::pair<QPoint, const Tile *>> placed;
        Cursor cursor;
        for (const std::vector<Tile> *group : { &small, &boards }) {
            for (const Tile &tile : *group)
                placed.push_back({ cursor.place(tile.image.size()), &tile });
            cursor.newRow();
        }
        // The cursor already stands below the last row. With no pictures the height is 16 + 16 =
        // 32, so the sheet is still a valid image.
        height = cursor.y + kMargin;
        return placed;
    }

} // namespace

QImage contactSheet(const std::vector<std::pair<QString, QImage>> &pictures)
{
    const std::vector<Tile> boards = tilesOf(pictures, true);
    const std::vector<Tile> small = tilesOf(pictures, false);
    int height = 0;
    const auto placed = layOut(boards, small, height);
    QImage sheet(kSheetWidth, height, QImage::Format_RGB32);
    sheet.fill(QColor(24, 24, 28));
    QPainter p(&sheet);
    prepare(p);
    p.setFont(serif(15, false));
    for (const auto &[at, tile] : placed) {
        const QRect area(at, tile->image.size());
        p.fillRect(area, checkerBrush());
        p.drawImage(at, tile->image);
        p.setPen(QColor(220, 220, 220));
        // The box is at least 160 wide because a caption is often wider than a small picture, such
        // as the 48-pixel cursor.
        p.drawText(QRect(at.x(), area.bottom() + 2, std::max(area.width(), 160), kCaption),
            Qt::AlignLeft | Qt::AlignVCenter, tile->caption);
    }
    return sheet;
}

} // namespace cq::art
