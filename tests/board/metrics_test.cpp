/*
 * Checks the board measurements that DefinitMesures returns for a peg count and a colour count.
 * Literal rows pin the values for 4, 5 and 6 pegs, other peg counts must give an empty optional,
 * and the last test recomputes the cursor entries from the peg and row entries of the same result.
 */
#include "board/metrics.h"

#include <gtest/gtest.h>

namespace
{

TEST(DefinitMesures, GivesNothingForAPegCountWithoutABoard)
{
    // 3 and 7 sit just outside the accepted 4 to 6. The colour count stays at 8, which works with
    // 4, 5 and 6 pegs, so the refusal comes from the peg count alone.
    for (int nbPions : { -1, 0, 3, 7, 10 }) {
        SCOPED_TRACE(nbPions);
        EXPECT_FALSE(cq::DefinitMesures(nbPions, 8).has_value());
    }
}

struct Ligne {
    int nbPions;
    int largeurImage;
    int hauteurImage;
    int nbRangees;
    int posYpion1Plateau;
    int posXpion1Resultat;
    int posXCurseur;
    int tailleCurseur;
    int largeurCache;
    int hauteurCache;
};

TEST(DefinitMesures, GivesEachBoardPictureItsOwnMetrics)
{
    const Ligne lignes[] = {
        { 4, 2178, 4337, 10, 3522, 1498, 1287, 148, 1168, 310 },
        { 5, 2589, 4981, 12, 4166, 1772, 1551, 148, 1403, 327 },
        { 6, 2980, 5935, 15, 5121, 2030, 1815, 138, 1667, 300 },
    };
    for (const Ligne &l : lignes) {
        SCOPED_TRACE(l.nbPions);
        const auto m = cq::DefinitMesures(l.nbPions, 8);
        // Leaves the test before the dereferences below, which need a filled optional.
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(m->largeurImage, l.largeurImage);
        EXPECT_EQ(m->hauteurImage, l.hauteurImage);
        EXPECT_EQ(m->nbRangees, l.nbRangees);
        EXPECT_EQ(m->posYpion1Plateau, l.posYpion1Plateau);
        EXPECT_EQ(m->posXpion1Resultat, l.posXpion1Resultat);
        EXPECT_EQ(m->posXCurseur, l.posXCurseur);
        EXPECT_EQ(m->tailleCurseur, l.tailleCurseur);
        EXPECT_EQ(m->largeurCache, l.largeurCache);
        EXPECT_EQ(m->hauteurCache, l.hauteurCache);
    }
}

struct Palette {
    int nbPions;
    int nbCouleurs;
    int posXpion1Joueur;
};

// The shorter palettes start further right so that they stay centred.
TEST(DefinitMesures, PlacesThePaletteByPegAndColourCount)
{
    const Palette cas[] = {
        { 4, 6, 307 },
        { 4, 8, 50 },
        { 5, 8, 254 },
        { 5, 10, 0 },
        { 6, 8, 373 },
        { 6, 10, 96 },
    };
    for (const Palette &c : cas) {
        SCOPED_TRACE(testing::Message() << c.nbPions << " pegs, " << c.nbCouleurs << " colours");
        EXPECT_EQ(cq::DefinitMesures(c.nbPions, c.nbCouleurs).value().posXpion1Joueur, c.posXpion1Joueur);
    }
}

// The cursor's entries are derived from the peg size; a typo in the table
// would put the cursor beside the wrong part of the row.
TEST(DefinitMesures, KeepsTheCursorEntriesConsistentWithThePegSize)
{
    for (int nbPions : { 4, 5, 6 }) {
        SCOPED_TRACE(nbPions);
        const cq::Mesures m = cq::DefinitMesures(nbPions, 8).value();
        // A quarter of the peg height, rounded half up by adding 0.5 and truncating. With 4 pegs
        // the row starts at 3522 and the height is 296 or 297, so 3522 + 74 (or 74.25) + 0.5 gives
        // 3596.
        EXPECT_EQ(m.posYCurseur, static_cast<int>(m.posYpion1Plateau + m.taillePionsPlateauY / 4.0 + 0.5));
        const int cote = nbPions == 6 ? m.taillePionsPlateauX : m.taillePionsPlateauY;
        // Integer division drops a half pixel: a side of 296 or 297 gives 148.
        EXPECT_EQ(m.tailleCurseur, cote / 2);
        // The key pegs of a row step up with the row.
        EXPECT_EQ(m.ecartRangeesResultat, m.ecartRangeesPlateau);
    }
}

} // namespace
