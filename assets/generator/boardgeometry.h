#pragma once

#include <QRect>
#include <QSize>

namespace cq::art
{

// Where the pieces lie on each board picture, in its own pixels. The pieces
// are laid over the picture by these same numbers, so every hole is drawn
// exactly under the cell that the layout will put there.
struct BoardGeometry {
    int nbPions;
    int nbRangees;
    QSize size;
    int posXpion1Plateau;
    int posYpion1Plateau;
    int posYpionsCombinaison;
    int posXpion1Resultat;
    int posYpion1Resultat;
    int posYpion1Joueur;
    int posXCurseur;
    int posYCurseur;
    int tailleCurseur;
    QRect cache;

    static constexpr int ecartPions = 277;
    static constexpr int ecartRangees = 316;
    static constexpr int ecartResultat = 139;
    static constexpr QSize pion { 277, 297 };
    static constexpr QSize cle { 138, 148 };

    QRect cell(int row, int col) const;
    QRect codeCell(int col) const;
    QRect keyPeg(int row, int j) const;
    QRect paletteBand() const;
    // From the left edge of the first cell to the right edge of the last key peg.
    QRect rowLane(int row) const;
};

// The board of 4, 5 or 6 pegs; any other count gives the 4-peg board.
BoardGeometry boardGeometry(int nbPions);

} // namespace cq::art
