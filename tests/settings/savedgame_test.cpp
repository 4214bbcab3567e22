/*
 * Checks how a game in progress is written to an ini section, read back, and judged fit to resume.
 * EcritPartieEnCours() turns a cq::GameModel into text, and LitPartieEnCours() fills a model from
 * it and returns the elapsed time. The reader depends on the model it is given: category,
 * partieEnCours and tour must be set first, since they decide which stored row is the open try and
 * which pegs are valid. PartieReprenable() gets its model prepared the same way and answers
 * whether the row and the code fit the category.
 */
#include "game/gametext.h"
#include "settings/savedgame.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace
{

// One second as a fraction of a day, the unit of DateDiff and of the time read back.
constexpr double kSeconde = 1.0 / 86400;

cq::GameModel partieDeCategorie(int indexJeu)
{
    cq::GameModel m;
    m.PrendCategorie(indexJeu);
    return m;
}

// A 4-peg game closed on row 3 with pegs in columns 1 and 2 of that row.
cq::GameModel partieInterrompue()
{
    cq::GameModel m = partieDeCategorie(1);
    m.partieEnCours = true;
    m.tour = 3;
    // Index 0 of a code or a row is unused. The pegs start at 1, and 0 there is a hole, so this
    // code is 6, 2, hole, 5.
    m.combinaison = { 0, 6, 2, 0, 5 };
    // Four pegs, then four key cells, where 11 and 12 are the key pegs and 0 is an empty cell.
    m.partie[1] = { 0, 1, 2, 3, 4, 11, 12, 0, 0 };
    m.partie[2] = { 0, 6, 5, 4, 3, 12, 12, 0, 0 };
    m.coup = { 0, 3, 4 };
    m.DateDiff = 600 * kSeconde;
    return m;
}

TEST(EcritPartieEnCours, WritesTheSectionKeysInOrder)
{
    cq::IniFile ini;
    cq::EcritPartieEnCours(ini, partieInterrompue());
    const std::string l(cq::kLettresCode);
    // Each cell is stored as its value plus 10, which keeps it at two digits: 1 becomes 11, a hole
    // 10, key peg 12 becomes 22. Row keys count from 0, so partie[1] is Tour00, and Tour02 holds
    // the open try from coup, 3 and 4, followed by empty cells.
    std::string attendu = "[Partie en cours]\nPartie en cours=1\nTour=3\nTemps=00:10:00\n"
                          "Tour00=1112131421221010\nTour01=1615141322221010\nTour02=1314101010101010\n";
    for (int r = 3; r <= 9; ++r)
        attendu += "Tour0" + std::to_string(r) + "=1010101010101010\n";
    // Each peg of the code is written as the letter at its own number in kLettresCode, here 6, 2,
    // 0 and 5.
    attendu += "Combinaison=" + l.substr(6, 1) + l.substr(2, 1) + l.substr(0, 1) + l.substr(5, 1) + "\n";
    EXPECT_EQ(ini.text(), attendu);
}

TEST(EcritPartieEnCours, LeavesNoRowOfAnEarlierLongerBoard)
{
    cq::IniFile ini;
    cq::EcritPartieEnCours(ini, partieDeCategorie(6));
    // A key the writer does not know. It must vanish too, which shows that the whole section is
    // emptied and not just the row keys.
    ini.writeString("Partie en cours", "Autre", "x");
    cq::EcritPartieEnCours(ini, partieDeCategorie(3));
    EXPECT_TRUE(ini.value("Partie en cours", "Tour11"));
    for (const char *cle : { "Tour12", "Tour13", "Tour14", "Autre" })
        EXPECT_FALSE(ini.value("Partie en cours", cle)) << cle;
}

TEST(LitPartieEnCours, ARunningGameComesBackWithItsTryItsCodeAndItsTime)
{
    const cq::GameModel avant = partieInterrompue();
    cq::IniFile ini;
    cq::EcritPartieEnCours(ini, avant);

    // The category, the running flag and the row are set by hand because the reader takes them
    // from the model.
    cq::GameModel apres = partieDeCategorie(1);
    apres.partieEnCours = true;
    apres.tour = 3;
    const double temps = cq::LitPartieEnCours(ini, apres);

    // partie[3] is empty in both models: the open row goes to coup and not to the board record.
    EXPECT_EQ(apres.partie, avant.partie);
    EXPECT_EQ(apres.coup, avant.coup);
    EXPECT_EQ(apres.combinaison, avant.combinaison);
    EXPECT_NEAR(temps, 600 * kSeconde, 1e-9);
    // The last code read, the last key cell of the last row, is left in the scratch colour.
    EXPECT_EQ(apres.couleur, 0);
}

TEST(LitPartieEnCours, AFinishedGameComesBackWholeOnTheBoardRecord)
{
    cq::GameModel avant = partieDeCategorie(5);
    avant.tour = 15;
    avant.combinaison = { 0, 1, 2, 3, 4, 5, 6 };
    // Six pegs and six key cells. The first peg runs through 0 to 8, so rows with a hole are
    // covered as well.
    for (int r = 1; r <= 15; ++r)
        avant.partie[r] = { 0, r % 9, 1, 2, 3, 4, 5, 11, 11, 12, 0, 0, 0 };
    // Fills the very last cell read, so that the colour left behind, checked at the end, is 12 and
    // not 0.
    avant.partie[15][12] = 12;
    // One day plus 01:02:05. Only the time of day comes back.
    avant.DateDiff = 1 + 3725 * kSeconde;
    cq::IniFile ini;
    cq::EcritPartieEnCours(ini, avant);

    cq::GameModel apres = partieDeCategorie(5);
    apres.tour = 15;
    const double temps = cq::LitPartieEnCours(ini, apres);

    EXPECT_EQ(apres.partie, avant.partie);
    EXPECT_EQ(apres.coup, cq::Code {});
    EXPECT_EQ(apres.combinaison, avant.combinaison);
    // Whole days of play are not stored.
    EXPECT_NEAR(temps, 3725 * kSeconde, 1e-9);
    EXPECT_EQ(apres.couleur, 12);
}

TEST(LitPartieEnCours, DamagedValuesAreIgnoredAndMissingOnesLeaveTheModelEmpty)
{
    cq::IniFile ini;
    const std::string l(cq::kLettresCode);
    // Only this row is sound. The next ones are two digits short, end in a letter, and run to 40
    // digits instead of 16.
    ini.writeString("Partie en cours", "Tour00", "1112131421221010");
    ini.writeString("Partie en cours", "Tour01", "11121314212210");
    ini.writeString("Partie en cours", "Tour02", "111213142122101x");
    ini.writeString("Partie en cours", "Tour03", "1112131421221010111213142122101011121314");
    ini.writeString("Partie en cours", "Combinaison", l.substr(3, 1) + "Z" + l + l);
    struct Cas {
        const char *temps;
        double attendu;
    };
    // 24:00:00 is already out of range, and 23:59:59 is the longest time that can be read.
    for (const Cas &c : { Cas { "bientot", 0 }, Cas { "24:00:00", 0 }, Cas { "00:-01:00", 0 },
             Cas { "23:59:59", 86399 * kSeconde } }) {
        SCOPED_TRACE(c.temps);
        ini.writeString("Partie en cours", "Temps", c.temps);
        cq::GameModel m = partieDeCategorie(1);
        EXPECT_NEAR(cq::LitPartieEnCours(ini, m), c.attendu, 1e-9);
        EXPECT_EQ(m.partie[1], (cq::Rangee { 0, 1, 2, 3, 4, 11, 12, 0, 0 }));
        for (int r = 2; r <= 15; ++r)
            EXPECT_EQ(m.partie[r], cq::Rangee {}) << "row " << r;
        // Colour 3, then -1 for the unknown Z, then the first two letters of the table as 0 and 1.
        // What follows the fourth letter is ignored.
        EXPECT_EQ(m.combinaison, (cq::Code { 0, 3, -1, 0, 1, 0, 0 }));
    }

    cq::GameModel vide = partieDeCategorie(1);
    EXPECT_EQ(cq::LitPartieEnCours(cq::IniFile {}, vide), 0);
    EXPECT_EQ(vide.combinaison, cq::Code {});
    for (int r = 1; r <= 15; ++r)
        EXPECT_EQ(vide.partie[r], cq::Rangee {});
}

// Found by fuzzing: a stored try holding a key peg or a colour past the
// category came back as pegs the board has no picture for. Such a try is left
// out whole; the rows before it still come back.
TEST(LitPartieEnCours, ATryHoldingWhatNoPaletteHoldsIsLeftOut)
{
    struct Cas {
        const char *essai;
        cq::Code attendu;
    };
    // The first try is valid: 10, 13, 16, 10 give hole, 3, 6, hole. The others hold key peg 12,
    // colour 7 in a 6-colour category, and key peg 11 next to a valid 6, which is dropped with the
    // rest.
    for (const Cas &c : { Cas { "1013161010101010", { 0, 0, 3, 6, 0 } }, Cas { "1022101010101010", {} },
             Cas { "1017101010101010", {} }, Cas { "1021161010101010", {} } }) {
        SCOPED_TRACE(c.essai);
        cq::IniFile ini;
        ini.writeString("Partie en cours", "Tour00", "1112131421221010");
        ini.writeString("Partie en cours", "Tour01", c.essai);
        cq::GameModel m = partieDeCategorie(1);
        m.partieEnCours = true;
        m.tour = 2;
        cq::LitPartieEnCours(ini, m);
        EXPECT_EQ(m.coup, c.attendu);
        EXPECT_EQ(m.partie[1], (cq::Rangee { 0, 1, 2, 3, 4, 11, 12, 0, 0 }));
    }
}

TEST(PartieReprenable, OnlyARowOnTheBoardAndACodeOfHolesAndColoursOfTheCategory)
{
    const std::string l(cq::kLettresCode);
    struct Cas {
        const char *nom;
        int indexJeu;
        int tour;
        std::string combinaison;
        bool reprenable;
    };
    // Taking letters from kLettresCode by position makes the colours plain: substr(1, 4) is
    // colours 1 to 4, and substr(0, 1) is a hole. The limits of each category are tried from both
    // sides, such as rows 10 and 11 of category 1.
    const Cas cas[] = {
        { "a 4-peg game on row 3", 1, 3, l.substr(1, 4), true },
        { "the first and the last row", 1, 1, l.substr(1, 4), true },
        { "the last row of 6 pegs", 6, 15, l.substr(5, 6), true },
        { "holes are always accepted", 1, 10, l.substr(0, 1) + l.substr(0, 1) + l.substr(5, 2), true },
        { "a code never written reads as holes", 1, 2, "", true },
        { "row 0 is before the board", 1, 0, l.substr(1, 4), false },
        { "row 11 is above a 10-row board", 1, 11, l.substr(1, 4), false },
        { "row 99", 3, 99, l.substr(1, 5), false },
        { "a letter outside the table", 1, 2, l.substr(1, 3) + "A", false },
        { "colour 7 in a 6-colour game", 1, 2, l.substr(1, 3) + l.substr(7, 1), false },
        { "colour 10 in a 10-colour game", 4, 2, l.substr(10, 1) + l.substr(1, 4), true },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        cq::IniFile ini;
        ini.writeString("Partie en cours", "Combinaison", c.combinaison);
        cq::GameModel m = partieDeCategorie(c.indexJeu);
        m.partieEnCours = true;
        m.tour = c.tour;
        EXPECT_EQ(cq::PartieReprenable(ini, m), c.reprenable);
    }
}

} // namespace
