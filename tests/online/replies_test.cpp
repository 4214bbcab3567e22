/*
 * Checks the functions that turn the score server's pages into values. LignesReponse cuts the raw
 * bytes into lines, and the other readers work on such lines: DialoguesVerification looks for
 * switch words and lists the dialogs to open, while LitReponseMeilleurScore looks for a best
 * score, whose fields DecodeMeilleurScore separates. LitEntier turns a number's text into an int
 * or nothing. Pages that hold none of the expected words must give empty results, since an error
 * page can arrive in place of a reply.
 */
#include "online/replies.h"

#include <gtest/gtest.h>

namespace
{

using cq::DialogueScore;
using cq::TypeScore;

// Decodes the literals as UTF-8, the encoding in which LignesReponse reads a page.
QStringList lignes(std::initializer_list<const char *> l)
{
    QStringList r;
    for (const char *s : l)
        r << QString::fromUtf8(s);
    return r;
}

TEST(DialoguesVerification, OpensOneDialogPerRecordInTheFixedOrder)
{
    const DialogueScore meilleurTemps { TypeScore::MeilleurTemps, false };
    const DialogueScore meilleurNbCoups { TypeScore::MeilleurNbCoups, false };
    const DialogueScore premierTemps { TypeScore::PremierTemps, true };
    const DialogueScore premierNbCoups { TypeScore::PremierNbCoups, true };
    // The result follows a fixed order, time before tries, however the words are placed in the
    // page. "pasdescore" stands for both empty switches, so it opens the two first-score dialogs
    // at once.
    const struct {
        QStringList page;
        std::vector<DialogueScore> attendu;
    } cas[] = {
        { lignes({ "pasdescore" }), { premierTemps, premierNbCoups } },
        { lignes({ "tempsvide" }), { premierTemps } },
        { lignes({ "nbcoupsvide" }), { premierNbCoups } },
        { lignes({ "tempsbest" }), { meilleurTemps } },
        { lignes({ "nbcoupsbest" }), { meilleurNbCoups } },
        // The page's order is not the dialogs' order.
        { lignes({ "<html>", "nbcoupsvide tempsbest", "</html>" }), { meilleurTemps, premierNbCoups } },
        { lignes({ "nbcoupsbest", "tempsbest" }), { meilleurTemps, meilleurNbCoups } },
        // A switch set twice opens its dialog once.
        { lignes({ "pasdescore tempsvide", "nbcoupsvide" }), { premierTemps, premierNbCoups } },
        // Anywhere in a line, case-sensitive.
        { lignes({ "<b>xxtempsbestxx</b>" }), { meilleurTemps } },
        { lignes({ "TempsBest PASDESCORE" }), {} },
        { lignes({ "<html><body>Colorquest Royale</body></html>" }), {} },
        { {}, {} },
    };
    for (const auto &c : cas)
        EXPECT_EQ(cq::DialoguesVerification(c.page), c.attendu) << c.page.join(u'|').toStdString();
}

TEST(DialoguesVerification, FilesTimeDialogsUnderTimeAndTriesDialogsUnderTries)
{
    // The first-score and best-score dialogs of one kind share a criterion, so a dialog's
    // criterion does not tell which of the two it is.
    EXPECT_EQ(cq::critereDe(TypeScore::MeilleurTemps), cq::Critere::Temps);
    EXPECT_EQ(cq::critereDe(TypeScore::PremierTemps), cq::Critere::Temps);
    EXPECT_EQ(cq::critereDe(TypeScore::MeilleurNbCoups), cq::Critere::NbCoups);
    EXPECT_EQ(cq::critereDe(TypeScore::PremierNbCoups), cq::Critere::NbCoups);
}

TEST(DecodeMeilleurScore, ReadsEachFieldFromItsOwnPiece)
{
    // The line is cut at "<br>" and each piece at its first "=", so "pseudo==x==" gives "=x==".
    // The blanks and the carriage return around the last field are dropped: "partie= 1112abcd \r"
    // gives "1112abcd".
    const struct {
        const char *ligne;
        std::array<const char *, 6> attendu;
    } cas[] = {
        { "meilleurscoretrouve pseudo=Zoe<br>email=z***@b.c<br>date=2026-12-13<br>temps=125<br>nbcoups=6<br>"
          "partie= 1112abcd \r",
            { "Zoe", "z***@b.c", "2026-12-13", "125", "6", "1112abcd" } },
        // An "=" inside the nickname shifts no later field.
        { "meilleurscoretrouve pseudo=a&b=c #%é<br>email=<br>date=d<br>temps=60<br>nbcoups=3<br>partie=x",
            { "a&b=c #%é", "", "d", "60", "3", "x" } },
        { "meilleurscoretrouve pseudo==x==<br>email=e=f<br>date=d<br>temps=1<br>nbcoups=2<br>partie=",
            { "=x==", "e=f", "d", "1", "2", "" } },
        // Pieces missing at the end, or a piece without its "=", give empty fields.
        { "meilleurscoretrouve pseudo=Zoe<br>email=e", { "Zoe", "e", "", "", "", "" } },
        { "meilleurscoretrouve pseudo=Zoe<br>nothing<br>date=d", { "Zoe", "", "d", "", "", "" } },
        { "meilleurscoretrouve", { "", "", "", "", "", "" } },
    };
    for (const auto &c : cas) {
        const cq::MeilleurScore m = cq::DecodeMeilleurScore(QString::fromUtf8(c.ligne));
        // This order must match the six expected texts of each case, because the loop compares
        // them by position.
        const QStringList lu { m.PseudoStr, m.EmailStr, m.DateStr, m.TempsStr, m.NbCoupsStr, m.PartieStr };
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(lu[qsizetype(i)], QString::fromUtf8(c.attendu[i])) << c.ligne << " field " << i;
    }
}

TEST(LitReponseMeilleurScore, DecodesTheFirstFoundLineAndSeesNone)
{
    // Two lines carry the marker, and the first one wins: the nickname must be A, not B.
    const auto a = cq::LitReponseMeilleurScore(lignes({ "<p>",
        "meilleurscoretrouve pseudo=A<br>email=", "meilleurscoretrouve pseudo=B<br>email=", "</p>" }));
    ASSERT_TRUE(a.trouve.has_value());
    EXPECT_EQ(a.trouve->PseudoStr, u"A");
    EXPECT_FALSE(a.aucun);

    const auto aucun = cq::LitReponseMeilleurScore(lignes({ "<p>pasdemeilleurscore</p>" }));
    EXPECT_FALSE(aucun.trouve.has_value());
    EXPECT_TRUE(aucun.aucun);

    // Both: the dialog fills its labels, then shows none over them.
    const auto lesDeux
        = cq::LitReponseMeilleurScore(lignes({ "meilleurscoretrouve pseudo=A<br>", "pasdemeilleurscore" }));
    EXPECT_TRUE(lesDeux.trouve.has_value());
    EXPECT_TRUE(lesDeux.aucun);

    // With neither marker, both results stay unset, so a caller can tell a failed page from a
    // server that says there is no best score.
    const auto rien = cq::LitReponseMeilleurScore(lignes({ "<html>502 Bad Gateway</html>" }));
    EXPECT_FALSE(rien.trouve.has_value());
    EXPECT_FALSE(rien.aucun);
}

TEST(LignesReponse, SplitsThePageIntoLinesOfUtf8Text)
{
    // A line break ends a line and does not start another: "a\n" is one line, while the blank line
    // inside "a\n\nb\n" is kept. An empty page has no line at all, not one empty line. The
    // carriage return before a break is removed.
    const struct {
        QByteArray page;
        QStringList attendu;
    } cas[] = {
        { "a\r\nb\nc", { "a", "b", "c" } },
        { "a\n", { "a" } },
        { "a\n\nb\n", { "a", "", "b" } },
        { "", {} },
        { "pseudo=Zo\xc3\xab", { QStringLiteral("pseudo=Zoë") } },
    };
    for (const auto &c : cas)
        EXPECT_EQ(cq::LignesReponse(c.page), c.attendu) << c.page.constData();
}

TEST(LitEntier, ReadsOnlyAWholeDecimalNumber)
{
    // The whole text must be the number. A minus sign and leading zeros are accepted, but a plus
    // sign or a blank is not, and 99999999999 is refused because it does not fit an int. The
    // optional keeps a real 0 apart from a text that is no number.
    const struct {
        const char *texte;
        std::optional<int> attendu;
    } cas[] = {
        { "125", 125 }, { "0", 0 }, { "007", 7 }, { "-3", -3 }, { "", std::nullopt }, { " 12", std::nullopt },
        { "12 ", std::nullopt }, { "12a", std::nullopt }, { "+12", std::nullopt }, { "1.5", std::nullopt },
        { "99999999999", std::nullopt }, { "١٢", std::nullopt }, // digits of another script
    };
    for (const auto &c : cas)
        EXPECT_EQ(cq::LitEntier(QString::fromUtf8(c.texte)), c.attendu) << c.texte;
}

} // namespace
