// The game as text: cells as code + 10, the code in letters.
#include "game/gametext.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace
{

// A 4-peg game closed on row 3 with pegs in columns 1 and 2 of that row.
cq::GameModel partieInterrompue()
{
    // Cell 0 of a row and of a code is unused, so pegs start at index 1. Row 1 holds a validated
    // try in cells 1 to 4 and its key pegs in cells 5 to 8, while the pegs of row 3 exist only in
    // coup, since partie[3] is never filled here.
    cq::GameModel m;
    m.PrendCategorie(1);
    m.partieEnCours = true;
    m.tour = 3;
    m.partie[1] = { 0, 1, 2, 3, 4, 11, 12, 0, 0 };
    m.coup = { 0, 3, 4 };
    return m;
}

TEST(LettresCode, ElevenDistinctLowerCaseLetters)
{
    // One letter for each value from the hole, 0, up to 10.
    ASSERT_EQ(cq::kLettresCode.size(), 11u);
    EXPECT_TRUE(std::all_of(
        cq::kLettresCode.begin(), cq::kLettresCode.end(), [](char l) { return l >= 'a' && l <= 'z'; }));
    // The set drops duplicates, so a letter used twice would shrink it below 11; two values
    // sharing a letter could not be told apart when read back.
    EXPECT_EQ(std::set<char>(cq::kLettresCode.begin(), cq::kLettresCode.end()).size(), 11u);
}

TEST(ValeurRangee, WritesEachCellAsItsCodePlusTenInTwoDigits)
{
    struct Cas {
        const char *nom;
        bool partieEnCours;
        int r;
        std::string attendu;
    };
    // Four pegs make eight cells and sixteen digits. On row 3, pegs 3 and 4 become 13 and 14, and
    // the six empty cells become 10. The last case differs from the second only in partieEnCours:
    // once that is false, coup is ignored and the empty partie[3] is written.
    const Cas cas[] = {
        { "a validated row with its key pegs", true, 1, "1112131421221010" },
        { "the current row keeps its unvalidated try", true, 3, "1314101010101010" },
        { "a row not played yet", true, 4, "1010101010101010" },
        { "the current row of a finished game comes from the board record", false, 3, "1010101010101010" },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        cq::GameModel m = partieInterrompue();
        m.partieEnCours = c.partieEnCours;
        EXPECT_EQ(cq::ValeurRangee(m, c.r), c.attendu);
    }
}

TEST(ValeurRangee, ASixPegRowUsesAllTwelveCells)
{
    cq::GameModel m;
    m.PrendCategorie(6);
    // Six pegs and six key pegs fill cells 1 to 12, giving 24 digits: the colour 10 becomes 20, a
    // black key 11 becomes 21 and a white key 12 becomes 22.
    m.partie[15] = { 0, 10, 9, 8, 7, 6, 5, 11, 11, 11, 11, 12, 12 };
    EXPECT_EQ(cq::ValeurRangee(m, 15), "201918171615212121212222");
}

TEST(LitValeurRangee, ReadsEveryCellOfAWellFormedValue)
{
    cq::Rangee cells {};
    ASSERT_TRUE(cq::LitValeurRangee("1112131421221010", 4, cells));
    EXPECT_EQ(cells, (cq::Rangee { 0, 1, 2, 3, 4, 11, 12, 0, 0 }));
    ASSERT_TRUE(cq::LitValeurRangee("201918171615212121212222", 6, cells));
    EXPECT_EQ(cells, (cq::Rangee { 0, 10, 9, 8, 7, 6, 5, 11, 11, 11, 11, 12, 12 }));
}

TEST(LitValeurRangee, IgnoresAMalformedValueWhole)
{
    const char *valeurs[] = {
        "",
        "111213142122101", // one digit short
        "11121314212210101", // one digit long
        "11121314212210101011121314", // a longer board's row
        "1112131421221x10",
        "1112131421 21010",
        "-112131421221010",
        "0912131421221010", // below the empty cell
        "1112131421221023", // above the white key peg
        "1112131421229910",
    };
    for (const char *v : valeurs) {
        // Cells 1 and 8 start with values that a partial read would overwrite or a reset would
        // clear. Many of the bad values begin with a good 11, so writing cells before the whole
        // text is checked would turn the 7 into 1.
        cq::Rangee cells {};
        cells[1] = 7;
        cells[8] = 12;
        EXPECT_FALSE(cq::LitValeurRangee(v, 4, cells)) << '"' << v << '"';
        EXPECT_EQ(cells, (cq::Rangee { 0, 7, 0, 0, 0, 0, 0, 0, 12 })) << '"' << v << '"';
    }
}

TEST(CodeEnLettres, EveryValueReadsBackThroughTheTable)
{
    cq::Code c {};
    for (int debut = 0; debut <= 10; ++debut) {
        // Six consecutive values, wrapping after 10: a start of 7 gives 8, 9, 10, 0, 1, 2. Over
        // the eleven starts each peg takes each value once.
        for (int p = 1; p <= 6; ++p)
            c[p] = (debut + p) % 11;
        const std::string lettres = cq::CodeEnLettres(c, 6);
        ASSERT_EQ(lettres.size(), 6u);
        cq::Code relu {};
        cq::LettresEnCode(lettres, 6, relu);
        EXPECT_EQ(relu, c);
    }
}

TEST(CodeEnLettres, AnUnknownValueIsWrittenOutsideTheTableAndReadsBackUnknown)
{
    // -1 lies just below the table and 11 just past its last index. Peg p is written at character
    // p - 1, hence the checks on characters 0 and 2. Both come back as -1, so the 11 itself is
    // lost, while their neighbours 3 and 2 survive.
    const cq::Code c { 0, -1, 3, 11, 2 };
    const std::string lettres = cq::CodeEnLettres(c, 4);
    EXPECT_EQ(lettres[0], '-');
    EXPECT_EQ(lettres[2], '-');
    cq::Code relu {};
    cq::LettresEnCode(lettres, 4, relu);
    EXPECT_EQ(relu, (cq::Code { 0, -1, 3, -1, 2 }));
}

TEST(LettresEnCode, ReadsNoMoreThanTheCodeLengthAndMarksUnknownLetters)
{
    const std::string l(cq::kLettresCode);
    struct Cas {
        const char *nom;
        std::string lettres;
        int nbPions;
        cq::Code attendu;
    };
    // A peg with no letter keeps its old value, whereas a letter outside the table gives -1. The
    // final '\0' is added as a char, so it counts as a fourth letter and peg 4 becomes -1 instead
    // of staying 9.
    const Cas cas[] = {
        { "exact length", l.substr(1, 4), 4, { 9, 1, 2, 3, 4, 9, 9 } },
        { "longer than the code", l, 4, { 9, 0, 1, 2, 3, 9, 9 } },
        { "longer than six letters", l, 6, { 9, 0, 1, 2, 3, 4, 5 } },
        { "shorter than the code", l.substr(10, 1) + l.substr(0, 1), 5, { 9, 10, 0, 9, 9, 9, 9 } },
        { "empty", "", 4, { 9, 9, 9, 9, 9, 9, 9 } },
        { "letters outside the table", std::string("A") + l[3] + "?" + '\0', 4, { 9, -1, 3, -1, -1, 9, 9 } },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        cq::Code code;
        // The 9 marks cells the call must leave alone, cell 0 included; no expected code has a 9
        // that was read from a letter.
        code.fill(9);
        cq::LettresEnCode(c.lettres, c.nbPions, code);
        EXPECT_EQ(code, c.attendu);
    }
}

} // namespace
