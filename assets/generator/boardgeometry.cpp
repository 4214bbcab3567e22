#include "assets/generator/boardgeometry.h"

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
    return QRect(first.topLeft(), QPoint(lastKey.right(), first.bottom()));
}

BoardGeometry boardGeometry(int nbPions)
{
    switch (nbPions) {
    case 5:
        return { 5, 12, { 2589, 4981 }, 120, 4166, 179, 1772, 4242, 4608, 1551, 4240, 148,
            { 96, 155, 1403, 327 } };
    case 6:
        return { 6, 15, { 2980, 5935 }, 100, 5121, 208, 2030, 5198, 5499, 1815, 5195, 138,
            { 86, 205, 1667, 300 } };
    default:
        return { 4, 10, { 2178, 4337 }, 124, 3522, 218, 1498, 3597, 3960, 1287, 3596, 148,
            { 86, 205, 1168, 310 } };
    }
}

} // namespace cq::art
