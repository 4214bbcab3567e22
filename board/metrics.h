#pragma once

#include <optional>

namespace cq
{

// What every board picture shares, in its pixels: the step from a cell to the
// next of its row and from a row to the next, the step between two key pegs,
// and a cell's size. The picture generator draws its holes with them.
inline constexpr int kEcartPionsPlateau = 277;
inline constexpr int kEcartRangeesPlateau = 316;
inline constexpr int kEcartPionsResultat = 139;
inline constexpr int kTaillePionsPlateauX = 277;
inline constexpr int kTaillePionsPlateauY = 297;

// Places and sizes of everything lying on the board, in board-picture pixels
// (the unit of the large board picture of one peg count). Rows count from 1 at
// the bottom of the board upward, columns from 1 at the left.
struct Mesures {
    int largeurImage = 0;
    int hauteurImage = 0;
    int nbRangees = 0;
    int posXpion1Plateau = 0;
    int posYpion1Plateau = 0;
    double ecartPionsPlateau = 0.0;
    double ecartRangeesPlateau = 0.0;
    int taillePionsPlateauX = 0;
    int taillePionsPlateauY = 0;
    int posYpionsCombinaison = 0;
    int posXpion1Resultat = 0;
    int posYpion1Resultat = 0;
    double ecartPionsResultat = 0.0;
    double ecartRangeesResultat = 0.0;
    int posXpion1Joueur = 0;
    int posYpion1Joueur = 0;
    int ecartPionsJoueurs = 0;
    int posXCurseur = 0;
    int posYCurseur = 0;
    int tailleCurseur = 0;
    int posXCache = 0;
    int posYCache = 0;
    int largeurCache = 0;
    int hauteurCache = 0;
};

// The metrics of the board picture for a peg count (4, 5 or 6). Any other peg
// count gives nothing, and the window keeps the metrics it had.
std::optional<Mesures> DefinitMesures(int nbPions, int nbCouleurs);

} // namespace cq
