/*
 * Builds game records as text and asks recordProvesWin whether each one proves a win in the
 * claimed number of tries under a given ScoreKey. Honest records come from wonRecord and recordOf.
 * Forged ones start from the same helpers and then have a cell or a character changed, or are
 * paired with a claim or key they do not fit.
 */
#include "server/recordcheck.h"
#include "servertestsupport.h"

#include <gtest/gtest.h>

namespace cq
{
namespace
{

    using test::recordOf;
    using test::wonRecord;

    // Four pegs, six colours, no repeated colour and no hole in the code.
    const ScoreKey kStrict { 4, 6, false, false };

    // Cell c (from 1) of row r (from 1) of a 4-peg record, as its two digits.
    std::string withCell(std::string record, int r, int c, const char *digits)
    {
        // A row takes 16 characters, four try cells and then four key cells of two digits each, so
        // row 2, cell 8 starts at 16 + 14 = 30. Pass exactly two characters, or every later cell
        // would shift.
        record.replace((r - 1) * 16 + (c - 1) * 2, 2, digits);
        return record;
    }

    TEST(RecordCheck, AcceptsGamesTheGameItselfRecorded)
    {
        // 10 and 12 are the last rows of the 4/6 and 5/10 categories, so a win on the final row is
        // covered.
        const struct {
            ScoreKey key;
            int tries;
        } cases[] = { { kStrict, 1 }, { kStrict, 3 }, { kStrict, 10 }, { { 5, 10, true, true }, 12 },
            { { 6, 8, false, true }, 7 } };
        for (const auto &c : cases)
            EXPECT_TRUE(recordProvesWin(wonRecord(c.key, c.tries), c.key, c.tries))
                << c.key.nbPions << " " << c.tries;
    }

    // The text in what is printed when a forgery is accepted, which tells the cases apart.
    struct Forgery {
        const char *what;
        std::string record;
        ScoreKey key;
        int claimed;
    };

    // Every way a client could claim a result its record does not show.
    TEST(RecordCheck, RefusesRecordsThatDoNotProveTheClaim)
    {
        const std::string won3 = wonRecord(kStrict, 3);
        const std::vector<int> code { 1, 2, 3, 4 };
        // In "white before black" the guess 1 3 2 5 against 1 2 3 4 earns one black (21) and two
        // whites (22). The edit at offset 8 turns cells 5 and 6 of row 1 into 22 21, so the counts
        // still agree and just the order is wrong.
        const Forgery cases[] = {
            { "fewer tries than played", won3, kStrict, 2 },
            { "more tries than played", won3, kStrict, 4 },
            { "a white peg turned black", withCell(won3, 1, 5, "21"), kStrict, 3 },
            { "a key peg dropped", withCell(won3, 2, 8, "10"), kStrict, 3 },
            { "white before black", recordOf(4, code, { { 1, 3, 2, 5 }, code }).replace(8, 4, "2221"),
                kStrict, 2 },
            { "a winning row marked as such but not matching", withCell(won3, 3, 1, "12"), kStrict, 3 },
            { "never won", recordOf(4, code, { { 4, 3, 2, 1 }, { 2, 1, 4, 3 } }), kStrict, 2 },
            { "won earlier than claimed", recordOf(4, code, { code, code }), kStrict, 2 },
            { "a row played after the win", withCell(won3, 4, 1, "11"), kStrict, 3 },
            { "a colour beyond the category", recordOf(4, code, { { 7, 1, 1, 1 }, code }), kStrict, 2 },
            { "a key code in a try cell", withCell(won3, 1, 1, "21"), kStrict, 3 },
            { "a repeated colour refused by the options", recordOf(4, { 1, 1, 2, 3 }, { { 1, 1, 2, 3 } }),
                kStrict, 1 },
            { "a hole refused by the options", recordOf(4, { 0, 1, 2, 3 }, { { 0, 1, 2, 3 } }), kStrict, 1 },
            { "a record of another code length", wonRecord({ 5, 8, false, false }, 2), kStrict, 2 },
            { "one character short", won3.substr(1), kStrict, 3 },
            { "a letter outside the table", won3.substr(0, won3.size() - 1) + "a", kStrict, 3 },
            { "a non-digit in a row", withCell(won3, 9, 1, "1x"), kStrict, 3 },
            { "nothing at all", std::string(), kStrict, 1 },
        };
        for (const auto &f : cases)
            EXPECT_FALSE(recordProvesWin(f.record, f.key, f.claimed)) << f.what;
    }

    TEST(RecordCheck, AllowsRepeatsAndHolesOnlyWhenTheOptionsDo)
    {
        // Each record is checked with one option on and then with the other, so the option that is
        // on must be the one its code needs.
        const std::string repeated = recordOf(4, { 1, 1, 2, 3 }, { { 1, 1, 2, 3 } });
        const std::string holed = recordOf(4, { 0, 1, 2, 3 }, { { 0, 1, 2, 3 } });
        EXPECT_TRUE(recordProvesWin(repeated, { 4, 6, true, false }, 1));
        EXPECT_FALSE(recordProvesWin(repeated, { 4, 6, false, true }, 1));
        EXPECT_TRUE(recordProvesWin(holed, { 4, 6, false, true }, 1));
        EXPECT_FALSE(recordProvesWin(holed, { 4, 6, true, false }, 1));
    }

    // An empty cell is a valid play even when the code has no hole.
    TEST(RecordCheck, AcceptsTriesWithEmptyCells)
    {
        const std::vector<int> code { 1, 2, 3, 4 };
        EXPECT_TRUE(recordProvesWin(recordOf(4, code, { { 0, 0, 3, 0 }, code }), kStrict, 2));
    }

} // namespace
} // namespace cq
