/*
 * Lays the finished pegs and their marks out on one sheet for judging by eye. markSheet first
 * lists the rows, three sizes for each peg set, then measures the sheet from that list and paints
 * it row by row. Each cell looks up its peg and mark by name, and markedPeg shrinks and joins them
 * before any enlargement.
 */
#include "assets/generator/marksheet.h"

#include "assets/generator/artwork.h"

namespace cq::art
{

namespace
{

    constexpr int kMargin = 16;
    constexpr int kCaption = 24;
    constexpr int kZoom = 4;
    constexpr QSize kLargePeg(138, 149);
    const QColor kBoardGrey(118, 118, 118);

    QImage find(const std::vector<std::pair<QString, QImage>> &pictures, const QString &name)
    {
        for (const auto &[n, image] : pictures) {
            if (n == name)
                return image;
        }
        // An unknown name gives a null image, which the painter skips, so its place stays empty
        // instead of stopping the sheet.
        return {};
    }

    // As the board draws a piece: the picture scaled smoothly to the piece's
    // rectangle, the mark the same way over it.
    QImage markedPeg(const QImage &peg, const QImage &mark, QSize size)
    {
        QImage out = canvas(size.width(), size.height());
        QPainter p(&out);
        p.drawImage(0, 0, peg.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        p.drawImage(0, 0, mark.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        return out;
    }

    struct Row {
        QString caption;
        QSize peg;
        int zoom;
        bool marbled;
    };

} // namespace

QImage markSheet(const std::vector<std::pair<QString, QImage>> &pictures)
{
    std::vector<Row> rows;
    for (bool marbled : { false, true }) {
        const QString set = marbled ? QStringLiteral("second set") : QStringLiteral("ordinary set");
        rows.push_back({ set + QStringLiteral(", smallest peg"), kSmallestPeg, 1, marbled });
        rows.push_back(
            { set + QStringLiteral(", smallest peg, %1x").arg(kZoom), kSmallestPeg, kZoom, marbled });
        rows.push_back({ set + QStringLiteral(", large"), kLargePeg, 1, marbled });
    }
    // Columns are spaced for the large peg in every row: 16 + 10 * 154 = 1556 pixels. The enlarged
    // small peg, 96 wide, also fits.
    const int width = kMargin + 10 * (kLargePeg.width() + kMargin);
    int height = kMargin;
    // This sum must match the steps of y in the drawing loop, or the last rows would be cut off.
    for (const Row &r : rows)
        height += kCaption + r.peg.height() * r.zoom + kMargin;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(kBoardGrey);
    QPainter p(&sheet);
    p.setFont(serif(16, false));
    int y = kMargin;
    for (const Row &r : rows) {
        p.setPen(Qt::white);
        p.drawText(QRect(kMargin, y, width, kCaption), Qt::AlignLeft | Qt::AlignVCenter, r.caption);
        y += kCaption;
        for (int code = 1; code <= 10; ++code) {
            const QString suffix = r.marbled ? QStringLiteral("b") : QStringLiteral("a");
            const QImage peg = markedPeg(find(pictures, QStringLiteral("pion%1%2").arg(code).arg(suffix)),
                find(pictures, QStringLiteral("marque%1").arg(code)), r.peg);
            // Enlarging comes after the composing at real size, and without smoothing, so each
            // pixel of the 24 x 26 peg shows as a 4 x 4 block.
            const QSize shown = r.peg * r.zoom;
            p.drawImage(QPoint(kMargin + (code - 1) * (kLargePeg.width() + kMargin), y),
                peg.scaled(shown, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        }
        y += r.peg.height() * r.zoom + kMargin;
    }
    return sheet;
}

} // namespace cq::art
