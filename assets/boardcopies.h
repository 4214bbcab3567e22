#pragma once

#include <QString>
#include <array>

namespace cq
{

// The three boards are the game's only large pictures.
inline bool isBoardPicture(const QString &name)
{
    return name.startsWith(QLatin1String("colorquesthd"));
}

// Each board is also carried at a half and a quarter of its width, drawn from
// the full picture by the build. A board shown far below its full size is
// decoded from the smallest copy still twice as wide as it is shown, so that a
// board at its usual size reads a quarter of the pixels, or a sixteenth, and
// looks the same.
inline constexpr std::array<int, 2> kBoardReductions { 2, 4 };

// A copy is used only when it is at least this many times as wide as the
// board is shown: the copy's own averaging then stays below what shows.
inline constexpr int kBoardCopyMargin = 2;

// The copy's name, beside the board's name: "colorquesthd4-2".
inline QString boardCopyName(const QString &board, int reduction)
{
    return board + QLatin1Char('-') + QString::number(reduction);
}

// Each copy is carried as this many bands of whole rows, top to bottom, each
// a picture of its own, so that the bands are decoded side by side, one on
// each core, into the one board they make (decodePngBandsScaled).
inline constexpr int kBoardCopyBands = 8;

// A band's name: "colorquesthd4-2_0" for the top one.
inline QString boardCopyBandName(const QString &board, int reduction, int band)
{
    return boardCopyName(board, reduction) + QLatin1Char('_') + QString::number(band);
}

// The first row of a band of a copy that many rows high; band
// kBoardCopyBands gives the height.
inline constexpr int boardCopyBandStart(int copyHeight, int band)
{
    return int(qint64(copyHeight) * band / kBoardCopyBands);
}

// The copy's width: the board's, divided and rounded up.
inline constexpr int boardCopyWidth(int boardWidth, int reduction)
{
    return (boardWidth + reduction - 1) / reduction;
}

} // namespace cq
