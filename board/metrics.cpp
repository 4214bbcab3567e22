/*
 * Looks up the fixed geometry of a board picture by its peg count. A constant table holds one row
 * for each of the 4, 5 and 6 peg boards, and the lookup copies the matching row and completes it
 * with the two values that the row leaves at zero: the number of rows and the palette's left edge.
 * The caller gets its own copy in picture pixels, still to be scaled to the window.
 */
#include "board/metrics.h"

#include "game/gamemodel.h"

#include <array>

namespace cq
{

namespace
{

    // The palette's left edge is the one metric that also depends on the colour
    // count: the shorter palettes are centred under the board.
    struct Palette {
        // Compared for equality, not as a limit: any other colour count, smaller or larger, takes
        // posXSinon.
        int nbCouleursCentrees;
        int posXCentree;
        int posXSinon;
    };

    // The mesures of a row are incomplete by design: nbRangees and posXpion1Joueur keep their
    // default 0 here, so a row must go through DefinitMesures before anything is placed with it.
    struct Ligne {
        int nbPions;
        Palette palette;
        Mesures mesures;
    };

    // The cursor stands a quarter of a peg below the top of row 1's cells
    // (posYCurseur = round(posYpion1Plateau + taillePionsPlateauY / 4)); its side is
    // half a peg's height on the 4 and 5 peg boards but half a peg's width on the
    // 6 peg board, hence 138 there.
    constexpr std::array<Ligne, 3> kTable { {
        { 4, { 6, 307, 50 },
            { .largeurImage = 2178,
                .hauteurImage = 4337,
                .posXpion1Plateau = 124,
                .posYpion1Plateau = 3522,
                .ecartPionsPlateau = kEcartPionsPlateau,
                .ecartRangeesPlateau = kEcartRangeesPlateau,
                .taillePionsPlateauX = kTaillePionsPlateauX,
                .taillePionsPlateauY = kTaillePionsPlateauY,
                .posYpionsCombinaison = 218,
                .posXpion1Resultat = 1498,
                .posYpion1Resultat = 3597,
                .ecartPionsResultat = kEcartPionsResultat,
                .ecartRangeesResultat = kEcartRangeesPlateau,
                .posYpion1Joueur = 3960,
                .ecartPionsJoueurs = 257,
                .posXCurseur = 1287,
                .posYCurseur = 3596,
                .tailleCurseur = 148,
                .posXCache = 86,
                .posYCache = 205,
                .largeurCache = 1168,
                .hauteurCache = 310 } },
        { 5, { 8, 254, 0 },
            { .largeurImage = 2589,
                .hauteurImage = 4981,
                .posXpion1Plateau = 120,
                .posYpion1Plateau = 4166,
                .ecartPionsPlateau = kEcartPionsPlateau,
                .ecartRangeesPlateau = kEcartRangeesPlateau,
                .taillePionsPlateauX = kTaillePionsPlateauX,
                .taillePionsPlateauY = kTaillePionsPlateauY,
                .posYpionsCombinaison = 179,
                .posXpion1Resultat = 1772,
                .posYpion1Resultat = 4242,
                .ecartPionsResultat = kEcartPionsResultat,
                .ecartRangeesResultat = kEcartRangeesPlateau,
                .posYpion1Joueur = 4608,
                .ecartPionsJoueurs = 254,
                .posXCurseur = 1551,
                .posYCurseur = 4240,
                .tailleCurseur = 148,
                .posXCache = 96,
                .posYCache = 155,
                .largeurCache = 1403,
                .hauteurCache = 327 } },
        { 6, { 8, 373, 96 },
            { .largeurImage = 2980,
                .hauteurImage = 5935,
                .posXpion1Plateau = 100,
                .posYpion1Plateau = 5121,
                .ecartPionsPlateau = kEcartPionsPlateau,
                .ecartRangeesPlateau = kEcartRangeesPlateau,
                .taillePionsPlateauX = kTaillePionsPlateauX,
                .taillePionsPlateauY = kTaillePionsPlateauY,
                .posYpionsCombinaison = 208,
                .posXpion1Resultat = 2030,
                .posYpion1Resultat = 5198,
                .ecartPionsResultat = kEcartPionsResultat,
                .ecartRangeesResultat = kEcartRangeesPlateau,
                .posYpion1Joueur = 5499,
                .ecartPionsJoueurs = 277,
                .posXCurseur = 1815,
                .posYCurseur = 5195,
                .tailleCurseur = 138,
                .posXCache = 86,
                .posYCache = 205,
                .largeurCache = 1667,
                .hauteurCache = 300 } },
    } };

} // namespace

// The colour count is not checked: it does nothing but choose between the two palette edges, and
// an unknown peg count is the one case that gives nothing.
std::optional<Mesures> DefinitMesures(int nbPions, int nbCouleurs)
{
    for (const Ligne &ligne : kTable) {
        if (ligne.nbPions != nbPions)
            continue;
        // Copied because the table is constant and two fields still have to be filled in.
        Mesures m = ligne.mesures;
        m.nbRangees = nbRangeesPour(nbPions);
        const Palette &p = ligne.palette;
        // With 4 pegs and 6 colours the palette starts at 307: its last peg starts at 307 + 5 x
        // 257 = 1592 and, at 277 wide, ends at 1869, which leaves 309 of the 2178 on the right.
        // With 8 colours it starts at 50 and ends at 2126, leaving 52.
        m.posXpion1Joueur = nbCouleurs == p.nbCouleursCentrees ? p.posXCentree : p.posXSinon;
        return m;
    }
    return std::nullopt;
}

} // namespace cq
