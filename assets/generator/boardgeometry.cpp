/*
 * Turns row, column and key numbers, all counted from 1, into pixel rectangles on a board picture.
 * boardGeometry copies the layout's metrics into one value, and the cell methods do plain
 * arithmetic on it: row 1 sits at the stored y and each further row subtracts one row spacing.
 */
#include "assets/generator/boardgeometry.h"

#include "board/metrics.h"

namespace cq::art
{

QRect BoardGeometry::cell(int row, int col) const
{
    return QRect(posXpion1Plateau + (col - 1) * ecartPions, posYpion1Plateau - (row - 1) * ecartRangees,
        pion.width(), pion.height());
}

QRect BoardGeometry::codeCell(int col) const
{
    return QRect(
        posXpion1Plateau + (col - 1) * ecartPions, posYpionsCombinaison, pion.width(), pion.height());
}

QRect BoardGeometry::keyPeg(int row, int j) const
{
    return QRect(posXpion1Resultat + (j - 1) * ecartResultat, posYpion1Resultat - (row - 1) * ecartRangees,
        cle.width(), cle.height());
}

QRect BoardGeometry::paletteBand() const
{
    return QRect(0, posYpion1Joueur, size.width(), pion.height());
}

QRect BoardGeometry::rowLane(int row) const
{
    const QRect first = cell(row, 1);
    const QRect lastKey = keyPeg(row, nbPions);
    // QRect::right() and bottom() name the last pixel inside, and the two-corner constructor
    // expects just that, so no plus one is needed.
    return QRect(first.topLeft(), QPoint(lastKey.right(), first.bottom()));
}

BoardGeometry boardGeometry(int nbPions)
{
    // The holes are drawn from the very metrics the window lays the pieces
    // out with, so a peg always lands in its hole.
    const int n = DefinitMesures(nbPions, 0) ? nbPions : 4;
    // A count without metrics has become 4 by now, so the dereference needs only the 4-peg entry.
    const Mesures m = *DefinitMesures(n, 0);
    return { n, m.nbRangees, { m.largeurImage, m.hauteurImage }, m.posXpion1Plateau, m.posYpion1Plateau,
        m.posYpionsCombinaison, m.posXpion1Resultat, m.posYpion1Resultat, m.posYpion1Joueur, m.posXCurseur,
        m.posYCurseur, m.tailleCurseur, { m.posXCache, m.posYCache, m.largeurCache, m.hauteurCache } };
}

} // namespace cq::art
