#include "game/gamemodel.h"

#include <gtest/gtest.h>

namespace
{

TEST(Categories, EachCategoryFixesPegsColoursAndRows)
{
    struct Cas {
        int indexJeu;
        int nbPions, nbCouleurs, nbRangees;
    };
    const Cas cas[] = { { 1, 4, 6, 10 }, { 2, 4, 8, 10 }, { 3, 5, 8, 12 }, { 4, 5, 10, 12 }, { 5, 6, 8, 15 },
        { 6, 6, 10, 15 } };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.indexJeu);
        const auto categorie = cq::categorieDe(c.indexJeu);
        ASSERT_TRUE(categorie.has_value());
        EXPECT_EQ(categorie->nbPions, c.nbPions);
        EXPECT_EQ(categorie->nbCouleurs, c.nbCouleurs);
        EXPECT_EQ(categorie->nbRangees, c.nbRangees);
        // The rows follow from the code length alone, so both ways must agree.
        EXPECT_EQ(cq::nbRangeesPour(c.nbPions), c.nbRangees);
    }
}

TEST(Categories, NumbersOutsideOneToSixHaveNoCategory)
{
    for (int indexJeu : { 0, 7, -1, 9, 1000 })
        EXPECT_FALSE(cq::categorieDe(indexJeu).has_value()) << indexJeu;
}

// A category number out of range reaching the board keeps the sizes it had.
TEST(Categories, TakingAnUnknownCategoryKeepsThePreviousSizes)
{
    cq::GameModel m;
    ASSERT_TRUE(m.PrendCategorie(6));
    for (int indexJeu : { 0, 7, -1 }) {
        EXPECT_FALSE(m.PrendCategorie(indexJeu)) << indexJeu;
        EXPECT_EQ(m.indexJeu, 6);
        EXPECT_EQ(m.nbPions, 6);
        EXPECT_EQ(m.nbCouleurs, 10);
        EXPECT_EQ(m.nbRangees, 15);
    }
}

TEST(Categories, OnlyFourFiveOrSixPegsHaveRows)
{
    for (int nbPions : { 0, 3, 7, -4 })
        EXPECT_EQ(cq::nbRangeesPour(nbPions), 0) << nbPions;
}

// A 4-peg board built right after a 6-peg game must not show the longer code or rows.
TEST(GameModel, InitPartieLeavesNoTraceOfALongerBoardButKeepsTheGameCounters)
{
    cq::GameModel m;
    for (int p = 1; p <= 6; ++p) {
        m.combinaison[p] = p;
        m.newCombinaison[p] = -1;
        m.coup[p] = 10 - p;
    }
    for (int r = 1; r <= 15; ++r) {
        for (int c = 1; c <= 12; ++c)
            m.partie[r][c] = c;
    }
    m.tour = 7;
    m.partieEnCours = true;
    m.PartieTerminee = true;

    m.InitPartie();

    EXPECT_EQ(m.combinaison, cq::Code {});
    EXPECT_EQ(m.newCombinaison, cq::Code {});
    EXPECT_EQ(m.coup, cq::Code {});
    for (int r = 1; r <= 15; ++r)
        EXPECT_EQ(m.partie[r], cq::Rangee {}) << "row " << r;
    EXPECT_EQ(m.tour, 7);
    EXPECT_TRUE(m.partieEnCours);
    EXPECT_TRUE(m.PartieTerminee);
}

} // namespace
