#pragma once

#include "game/gamemodel.h"

#include <QString>
#include <optional>

namespace cq
{

// What a piece of the board is. Its name says it: "P" + k for palette peg k on
// the board and "PP" + k in the palette strip, "P" + (10 x row + column) for a
// cell, "P" + (160 + column) for a code cell, "P" + (1000 x row + place) for a
// key peg. Numbers never overlap (1..10, 11..156, 161..166, 1001..15006), so a
// name alone tells the piece.
enum class RolePiece { Palette, PaletteBande, Case, Code, Cle };

struct Piece {
    RolePiece role = RolePiece::Palette;
    int rangee = 0; // cells and key pegs, from 1 at the bottom
    int colonne = 0; // the colour of a palette peg, the column of a cell or code cell, the place of a key peg
    auto operator<=>(const Piece &) const = default;
};

QString NomPiece(const Piece &piece);
// Nothing for a name that is not a piece's (the board picture, the marks...).
std::optional<Piece> LitNomPiece(QStringView nom);

// The integer tag the pieces carry: 1 palette pegs, 2 cells, 3 code cells, 4 key pegs.
int TagPiece(RolePiece role);

// A palette peg, on the board or in the strip; every other piece shows a cell of the game.
inline bool estPalette(RolePiece role)
{
    return role == RolePiece::Palette || role == RolePiece::PaletteBande;
}

// The code the model holds for a cell, a code cell or a key peg; the try of
// the current row of a running game comes from coup. Nothing for palette pegs.
std::optional<int> CodeDuModele(const GameModel &m, const Piece &piece);

} // namespace cq
