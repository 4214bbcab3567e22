/*
 * Checks how a try is scored, stored and turned into the next step of the game. The black and
 * white count is tested first on worked examples, then against a plain second implementation over
 * a full small code space. The later tests follow the path of a validated try: its pegs and score,
 * then the key pegs written after those pegs in the same row, then the choice between win, loss
 * and next row. Rows and codes are indexed from 1, and the number of pegs decides where the key
 * pegs begin.
 */
#include "game/scoring.h"
#include "tests/game/codes.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{

using cq::test::code;

TEST(CompteNoirsBlancs, CountsBlacksAndWhitesOfTheRulesExamples)
{
    struct Cas {
        const char *nom;
        cq::Code combinaison, coup;
        int nbPions;
        cq::Score attendu;
    };
    // For the five pegs, column 2 is black, and the try's 5 and 1 each find their value elsewhere
    // in the code, giving 1 black and 2 whites; the two 8s find nothing. The last case passes
    // six-peg codes with a length of 4, so the swapped 5 and 6 add no whites.
    const Cas cas[] = {
        { "all right", code({ 1, 2, 3, 4 }), code({ 1, 2, 3, 4 }), 4, { 4, 0 } },
        { "pairs swapped", code({ 1, 1, 2, 2 }), code({ 2, 2, 1, 1 }), 4, { 0, 4 } },
        { "extra copies find nothing", code({ 1, 2, 3, 4 }), code({ 1, 1, 1, 1 }), 4, { 1, 0 } },
        { "one black one white", code({ 1, 1, 2, 3 }), code({ 1, 4, 1, 1 }), 4, { 1, 1 } },
        { "all crossed", code({ 5, 6, 1, 2 }), code({ 6, 5, 2, 1 }), 4, { 0, 4 } },
        { "holes score like a colour", code({ 0, 3, 0, 5 }), code({ 0, 0, 0, 0 }), 4, { 2, 0 } },
        { "an empty row against a code without holes", code({ 1, 2, 3, 4 }), code({ 0, 0, 0, 0 }), 4,
            { 0, 0 } },
        // The code's 2 is kept for the black of column 2, so the 2 of column 1 earns nothing.
        { "a peg kept for its own black", code({ 1, 2, 3, 4 }), code({ 2, 2, 5, 6 }), 4, { 1, 0 } },
        { "a hole in the wrong place is white", code({ 0, 1, 2, 3 }), code({ 1, 0, 5, 5 }), 4, { 0, 2 } },
        { "five pegs", code({ 1, 2, 3, 4, 5 }), code({ 5, 2, 1, 8, 8 }), 5, { 1, 2 } },
        { "six pegs", code({ 10, 9, 8, 7, 6, 5 }), code({ 10, 9, 8, 7, 5, 6 }), 6, { 4, 2 } },
        { "positions above the code length are not compared", code({ 1, 2, 3, 4, 5, 6 }),
            code({ 1, 2, 3, 4, 6, 5 }), 4, { 4, 0 } },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(cq::CompteNoirsBlancs(c.combinaison, c.coup, c.nbPions), c.attendu);
    }
}

// The usual count: blacks where the rows agree, and per value the smaller of its
// occurrences in code and try outside those places.
cq::Score compteUsuel(const cq::Code &combinaison, const cq::Code &coup, int n)
{
    cq::Score s;
    // One slot for each cell value from 0 to 12. Values index the arrays directly, so a negative
    // one must not reach this function.
    int dansCode[13] = {}, dansCoup[13] = {};
    for (int i = 1; i <= n; ++i) {
        if (combinaison[i] == coup[i]) {
            ++s.noirs;
        } else {
            ++dansCode[combinaison[i]];
            ++dansCoup[coup[i]];
        }
    }
    for (int v = 0; v < 13; ++v)
        s.blancs += std::min(dansCode[v], dansCoup[v]);
    // For code 1 1 2 3 and try 1 4 1 1, column 1 is black. Outside it the code has one 1 left and
    // the try has two, so the smaller count gives a single white.
    return s;
}

TEST(CompteNoirsBlancs, AgreesWithTheUsualCountForEveryPairOfFourPegRowsOverFourValues)
{
    cq::Code a {}, b {};
    for (int x = 0; x < 256; ++x) {
        for (int y = 0; y < 256; ++y) {
            // Each peg takes two bits of the counter, the lowest pair going to peg 1: x = 27 gives
            // 3, 2, 1, 0. The two loops thus cover 65536 pairs, with 0 standing for a hole.
            for (int p = 1; p <= 4; ++p) {
                a[p] = (x >> (2 * (p - 1))) & 3;
                b[p] = (y >> (2 * (p - 1))) & 3;
            }
            ASSERT_EQ(cq::CompteNoirsBlancs(a, b, 4), compteUsuel(a, b, 4))
                << a[1] << a[2] << a[3] << a[4] << " / " << b[1] << b[2] << b[3] << b[4];
        }
    }
}

TEST(EvalueRangee, RecordsTheTryInItsRowAndLeavesTheCodeAlone)
{
    cq::GameModel m;
    m.combinaison = code({ 1, 1, 2, 3 });
    m.coup = code({ 1, 4, 1, 1 });
    m.tour = 3;
    // A key peg placed beforehand, just after the four pegs. It must still be there afterwards,
    // because EvalueRangee writes only the try and leaves key pegs to EnregistreCles. No category
    // is chosen, so the test relies on a new model having 4 pegs.
    m.partie[3][5] = 11;

    const cq::Score s = cq::EvalueRangee(m);

    // Column 1 is black, and one of the try's two other 1s takes the code's 1 in column 2 as a
    // white. The code's 2 and 3 match nothing, which is why they stay unmarked in the work copy
    // below.
    EXPECT_EQ(s, (cq::Score { 1, 1 }));
    EXPECT_EQ(m.combinaison, code({ 1, 1, 2, 3 }));
    // The work copy marks the code pegs already matched.
    EXPECT_EQ(m.newCombinaison, code({ -1, -1, 2, 3 }));
    EXPECT_EQ(m.partie[3], (cq::Rangee { 0, 1, 4, 1, 1, 11 }));
    EXPECT_EQ(m.partie[2], cq::Rangee {});
    EXPECT_EQ(m.partie[4], cq::Rangee {});
}

TEST(EnregistreCles, WritesBlacksThenWhitesThenEmptyPlacesAfterTheTry)
{
    struct Cas {
        int nbPions;
        cq::Score score;
        cq::Rangee attendue;
    };
    // Key pegs occupy cells nbPions + 1 to 2 * nbPions. With 6 pegs and a score of 1 and 2, cell 7
    // gets 11, cells 8 and 9 get 12, and cells 10 to 12 are emptied.
    const Cas cas[] = {
        { 4, { 2, 1 }, { 0, 7, 7, 7, 7, 11, 11, 12, 0, 0, 0, 0, 0 } },
        { 4, { 0, 4 }, { 0, 7, 7, 7, 7, 12, 12, 12, 12, 0, 0, 0, 0 } },
        { 4, { 0, 0 }, { 0, 7, 7, 7, 7, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { 5, { 5, 0 }, { 0, 7, 7, 7, 7, 7, 11, 11, 11, 11, 11, 0, 0 } },
        { 6, { 1, 2 }, { 0, 7, 7, 7, 7, 7, 7, 11, 12, 12, 0, 0, 0 } },
        { 6, { 3, 3 }, { 0, 7, 7, 7, 7, 7, 7, 11, 11, 11, 12, 12, 12 } },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(testing::Message() << c.nbPions << " pegs " << c.score.noirs << "/" << c.score.blancs);
        cq::Rangee r {};
        // 7 is a colour and not a key peg, so a key written one cell too early would show.
        std::fill(r.begin() + 1, r.begin() + 1 + c.nbPions, 7);
        // Leftovers of an earlier score must not survive.
        std::fill(r.begin() + 1 + c.nbPions, r.begin() + 1 + 2 * c.nbPions, 12);
        cq::EnregistreCles(r, c.nbPions, c.score);
        EXPECT_EQ(r, c.attendue);
    }
}

TEST(CodeCle, BlacksComeBeforeWhites)
{
    // Places count from 1. With two of each, place 2 is the last black and place 3 the first
    // white, so a shift by one fails here.
    const cq::Score s { 2, 2 };
    EXPECT_EQ(cq::CodeCle(1, s), cq::kCleNoire);
    EXPECT_EQ(cq::CodeCle(2, s), cq::kCleNoire);
    EXPECT_EQ(cq::CodeCle(3, s), cq::kCleBlanche);
    EXPECT_EQ(cq::CodeCle(4, s), cq::kCleBlanche);
}

TEST(SuiteApres, AWinIsTestedBeforeTheLastRow)
{
    struct Cas {
        const char *nom;
        int nbPions, nbRangees, tour, noirs;
        cq::Suite attendue;
    };
    // On row 10 of 10 with 4 blacks both end conditions hold, and the win must prevail. Four
    // blacks with 5 pegs is still a miss, so the blacks have to be compared with nbPions and not
    // with a fixed 4.
    const Cas cas[] = {
        { "win on the first row", 4, 10, 1, 4, cq::Suite::Gagne },
        { "win on the last row", 4, 10, 10, 4, cq::Suite::Gagne },
        { "miss on the last row", 4, 10, 10, 3, cq::Suite::Perdu },
        { "miss before the last row", 5, 12, 11, 4, cq::Suite::RangeeSuivante },
        { "miss on the first row", 6, 15, 1, 0, cq::Suite::RangeeSuivante },
        { "miss on the last 6-peg row", 6, 15, 15, 5, cq::Suite::Perdu },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // Only the sizes and the current row are set: the outcome must follow from these and the
        // score, without a code or a try in the model.
        cq::GameModel m;
        m.nbPions = c.nbPions;
        m.nbRangees = c.nbRangees;
        m.tour = c.tour;
        EXPECT_EQ(cq::SuiteApres(m, { c.noirs, 0 }), c.attendue);
    }
}

} // namespace
