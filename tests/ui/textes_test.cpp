/*
 * Checks the functions that give the rows of the game choice, the help and the version text of the
 * about panel. The first two take a language number, where 1 to 5 are German, English, Spanish,
 * French and Italian. The expected texts go through fromUtf8 so that their accents compare
 * correctly. Numbers out of range must give empty words or an empty text, not a failure.
 */
#include "ui/textes.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace
{

TEST(TexteChoixJeu, WritesEachRowsCountsWithTheWordsOfTheLanguage)
{
    // Each category from 1 to 6 appears once with a real language: 4, 1 is French with 4 pegs and
    // 6 colours. Category 7 is past the last one and gives nothing.
    const struct {
        int langue, jeu;
        const char *texte;
    } cas[] = {
        { 4, 1, "4 pions - 6 couleurs" },
        { 2, 2, "4 pawns - 8 colors" },
        { 1, 3, "5 Pionen - 8 Farben" },
        { 5, 4, "5 pioni - 10 colori" },
        { 3, 5, "6 piones - 8 colores" },
        { 4, 6, "6 pions - 10 couleurs" },
        // No language: the row keeps its numbers.
        { 0, 6, "6  - 10 " },
        { 4, 7, "" },
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(testing::Message() << c.langue << " " << c.jeu);
        EXPECT_EQ(cq::texteChoixJeu(c.langue, c.jeu), QString::fromUtf8(c.texte));
    }
}

// The help's texts are the game's own, odd wordings and spacing included.
TEST(TexteAide, KeepsEachLanguagesLinesAndEmptyLines)
{
    const struct {
        int langue;
        int lignes;
        int titreComment; // the line of "how to play"
        const char *ligneCinq;
    } cas[] = {
        { 1, 12, 8,
            "-Eine kleine schwarze Bauer entspricht einem gut platzierten Bauer (gute Farbe, gute Lage)." },
        { 2, 13, 9, "- A small black pawn is a pawn positioned (good color, good position)." },
        { 3, 12, 8, "- Un peón negro pequeño es un peón bien colocado (buen color,  posición, bueno)." },
        { 4, 12, 8, "- Un petit pion noir correspond à un pion bien placé (bonne couleur, bonne position)." },
        { 5, 12, 8,
            "-Un pedone piccolo nero corrisponde ad una pedina in buona posizione (buona colori, buona "
            "posizione)." },
    };
    const char *comment[]
        = { "Wie zu spielen", "How to play", "Cómo jugar", "Comment jouer", "Come si gioca" };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.langue);
        // split keeps empty parts, so an empty line counts and the indexes, from 0, are true line
        // positions.
        const QStringList lignes = cq::texteAide(c.langue).split(QLatin1Char('\n'));
        ASSERT_EQ(lignes.size(), c.lignes);
        EXPECT_EQ(lignes[4], QString::fromUtf8(c.ligneCinq));
        EXPECT_EQ(lignes[c.titreComment], QString::fromUtf8(comment[c.langue - 1]));
        EXPECT_TRUE(lignes[1].isEmpty());
        EXPECT_TRUE(lignes[c.titreComment - 1].isEmpty());
        EXPECT_TRUE(lignes[c.titreComment + 1].isEmpty());
        // A line break at the very end would leave an empty last part.
        EXPECT_FALSE(lignes.back().isEmpty());
        EXPECT_FALSE(cq::texteAide(c.langue).contains(QLatin1Char('\r')));
    }
    // The English title is at index 9, so 7 and 8 are the empty pair above it.
    EXPECT_TRUE(cq::texteAide(2).split(QLatin1Char('\n'))[7].isEmpty()) << "two empty lines in English";
    EXPECT_TRUE(cq::texteAide(0).isEmpty());
    EXPECT_TRUE(cq::texteAide(6).isEmpty());
}

TEST(TexteVersionAPropos, PutsTheReleaseDateUnderTheProductAndVersion)
{
    // The date is shown as given, with no reformatting.
    EXPECT_EQ(cq::texteVersionAPropos(QStringLiteral("29.09.13")),
        QStringLiteral("Colorquest Royale 1.1\n29.09.13"));
}

} // namespace
