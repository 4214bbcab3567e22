/*
 * Checks how a game board is written as one text and read back from it. TextePartie writes each
 * cell of each row as two digits holding its value plus 10, then the code as one letter per peg.
 * LitTextePartie takes such a text, a number of tries and a board whose sizes are already set, and
 * fills in that many rows and the code. The tests send boards through both functions, then give
 * the reader damaged texts and badly sized boards, which it must refuse without changing the rows
 * or the code.
 */
#include "game/gametext.h"
#include "online/recordtext.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

cq::GameModel partieDeCategorie(int indexJeu)
{
    cq::GameModel m;
    m.PrendCategorie(indexJeu);
    return m;
}

// A played game: each of the first `joues` rows holds a try and some key pegs.
cq::GameModel partieJouee(int indexJeu, int joues)
{
    // The category has to come first, because the loops below take the peg count and the highest
    // colour from it.
    cq::GameModel m = partieDeCategorie(indexJeu);
    const int n = m.nbPions;
    for (int p = 1; p <= n; ++p)
        m.combinaison[p] = (p * 3) % (m.nbCouleurs + 1);
    for (int r = 1; r <= joues; ++r) {
        // The value grows by one per row and per column, so a row or cell read one place off shows
        // up. The modulo also lets 0, the empty cell, occur.
        for (int c = 1; c <= n; ++c)
            m.partie[r][c] = (r + c) % (m.nbCouleurs + 1);
        m.partie[r][n + 1] = 11;
        m.partie[r][n + 2] = 12;
    }
    return m;
}

std::string lettre(int v)
{
    return std::string(1, cq::kLettresCode[v]);
}

TEST(TextePartie, HoldsEveryRowOfTheBoardThenTheCode)
{
    struct Cas {
        int indexJeu;
        std::size_t longueur;
    };
    // With n pegs and r rows the length is n * (4r + 1): two digits for each of 2n cells per row,
    // then n letters. Four pegs and 10 rows give 160 + 4 = 164; six pegs and 15 rows give 360 + 6
    // = 366.
    for (const Cas &c :
        { Cas { 1, 164 }, Cas { 2, 164 }, Cas { 3, 245 }, Cas { 4, 245 }, Cas { 5, 366 }, Cas { 6, 366 } }) {
        SCOPED_TRACE(c.indexJeu);
        const cq::GameModel m = partieJouee(c.indexJeu, 2);
        const std::string texte = cq::TextePartie(m);
        EXPECT_EQ(texte.size(), c.longueur);
        EXPECT_EQ(texte.substr(texte.size() - m.nbPions), cq::CodeEnLettres(m.combinaison, m.nbPions));
    }
}

TEST(TextePartie, WritesAGameWonInThreeTriesAsThreeRowsThenEmptyRowsThenLetters)
{
    cq::GameModel m = partieDeCategorie(1);
    m.combinaison = { 0, 1, 2, 3, 4 };
    // Index 0 is not written. The cells 5, 6, 1, 0 become 15 16 11 10 and the key pegs 11, 12, 0,
    // 0 become 21 22 10 10.
    m.partie[1] = { 0, 5, 6, 1, 0, 11, 12, 0, 0 };
    m.partie[2] = { 0, 1, 2, 4, 3, 11, 11, 12, 12 };
    m.partie[3] = { 0, 1, 2, 3, 4, 11, 11, 11, 11 };

    std::string attendu = "1516111021221010"
                          "1112141321212222"
                          "1112131421212121";
    for (int r = 4; r <= 10; ++r)
        attendu += "1010101010101010";
    attendu += lettre(1) + lettre(2) + lettre(3) + lettre(4);

    EXPECT_EQ(cq::TextePartie(m), attendu);
}

TEST(LitTextePartie, RestoresThePlayedRowsAndTheCodeOfTheTextItWasGiven)
{
    for (int indexJeu : { 1, 3, 6 }) {
        for (int joues : { 0, 1, 4, cq::categorieDe(indexJeu)->nbRangees }) {
            SCOPED_TRACE(testing::Message() << "category " << indexJeu << ", " << joues << " rows");
            const cq::GameModel source = partieJouee(indexJeu, joues);
            cq::GameModel replay = partieDeCategorie(indexJeu);

            ASSERT_TRUE(cq::LitTextePartie(cq::TextePartie(source), joues, replay));

            EXPECT_EQ(replay.partie, source.partie);
            EXPECT_EQ(replay.combinaison, source.combinaison);
        }
    }
}

TEST(LitTextePartie, LeavesTheRowsAfterTheTriesAsTheReplayPreparedThem)
{
    // Five rows are in the text but two are asked for, so row 3 must stay blank although the text
    // has values for it.
    const cq::GameModel source = partieJouee(1, 5);
    cq::GameModel replay = partieDeCategorie(1);
    ASSERT_TRUE(cq::LitTextePartie(cq::TextePartie(source), 2, replay));
    EXPECT_EQ(replay.partie[2], source.partie[2]);
    EXPECT_EQ(replay.partie[3], cq::Rangee {});
    EXPECT_EQ(replay.combinaison, source.combinaison);
}

TEST(LitTextePartie, RefusesAMalformedRecordAndLeavesTheBoardUntouched)
{
    const std::string bon = cq::TextePartie(partieJouee(1, 3));
    // Overwrites characters in place, so the length stays right and only the content can cause the
    // refusal. A row takes 16 characters here: place 18 is the second cell of row 2, place 32 the
    // first cell of row 3.
    auto avec = [&](std::size_t place, const std::string &morceau) {
        return bon.substr(0, place) + morceau + bon.substr(place + morceau.size());
    };
    struct Cas {
        const char *nom;
        std::string texte;
        int K;
    };
    const Cas cas[] = {
        { "empty text", "", 0 },
        { "shorter than its tries", bon.substr(0, 40), 3 },
        { "one character short", bon.substr(1), 3 },
        { "one character long", "1" + bon, 3 },
        { "a record of a longer board", cq::TextePartie(partieJouee(3, 3)), 3 },
        { "a letter in a cell", avec(18, "1x"), 3 },
        { "a sign in a cell", avec(0, "-1"), 3 },
        { "a cell below the empty code", avec(16, "09"), 3 },
        { "a cell above the white key peg", avec(32, "23"), 3 },
        { "a code letter outside the table", avec(bon.size() - 1, "A"), 3 },
        { "a digit as code letter", avec(bon.size() - 4, "1"), 0 },
        { "negative tries", bon, -1 },
        { "more tries than rows", bon, 11 },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // The target holds one row, while the record holds three. A reader that stored rows while
        // still parsing would leave row 2 behind when the bad cell is in row 3.
        cq::GameModel m = partieJouee(1, 1);
        const cq::GameModel avant = m;
        EXPECT_FALSE(cq::LitTextePartie(c.texte, c.K, m));
        EXPECT_EQ(m.partie, avant.partie);
        EXPECT_EQ(m.combinaison, avant.combinaison);
    }
}

TEST(LitTextePartie, RefusesToReadOnABoardWithoutAValidSize)
{
    const std::string texte = cq::TextePartie(partieJouee(1, 3));
    // Each pair spoils one size and keeps the other usable: 7 pegs and 16 rows are one more than
    // the largest board above, 6 by 15.
    for (auto [nbPions, nbRangees] :
        { std::pair { 0, 10 }, std::pair { 7, 10 }, std::pair { 4, 16 }, std::pair { 4, 0 } }) {
        cq::GameModel m;
        m.nbPions = nbPions;
        m.nbRangees = nbRangees;
        EXPECT_FALSE(cq::LitTextePartie(texte, 3, m)) << nbPions << " pegs, " << nbRangees << " rows";
    }
}

} // namespace
