#pragma once

#include "board/metrics.h"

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

    static constexpr int ecartPions = kEcartPionsPlateau;
    static constexpr int ecartRangees = kEcartRangeesPlateau;
    static constexpr int ecartResultat = kEcartPionsResultat;
    static constexpr QSize pion { kTaillePionsPlateauX, kTaillePionsPlateauY };
    // A key peg's cell is half a peg's, as the layout puts it.
    static constexpr QSize cle { kTaillePionsPlateauX / 2, kTaillePionsPlateauY / 2 };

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
