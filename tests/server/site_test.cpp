/*
 * Checks what a visitor's browser gets: the language chosen from its header, dates, and a recorded
 * game drawn as SVG within its page. The drawing tests take a record from recordOf or wonRecord,
 * wrap it with bestOf, and search the text that plateauDessine or pagePartieDessinee returns.
 * Languages are numbered from 1 in the order German, English, Spanish, French, Italian, so the
 * bare numbers passed to these functions choose the words expected.
 */
#include "server/acceptlanguage.h"
#include "server/gamepage.h"
#include "server/scoretablepage.h"
#include "servertestsupport.h"
#include "ui/couleurspions.h"
#include "ui/langues.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace cq
{
namespace
{

    // Only one of the game's five languages ever reaches a page, and anything
    // that does not read as the header's grammar gives English.
    TEST(Site, AcceptLanguageGivesOneOfTheGamesLanguages)
    {
        // The highest quality wins and a missing one counts as 1: in "en;q=0.2, es" Spanish has 1
        // against 0.2. A tie goes to the first named, so de and it at 0.5 give German. Quality 0
        // rules a language out, and one the game lacks is passed over: after pt-BR and pt, Italian
        // at 0.4 beats Spanish at 0.3. Letter case and region do not count.
        const std::pair<const char *, const char *> cases[] = {
            { "fr", "fr" },
            { "fr-CH, fr;q=0.9, en;q=0.8, de;q=0.7, *;q=0.5", "fr" },
            { "pt-BR,pt;q=0.9,it;q=0.4,es;q=0.3", "it" },
            { "en;q=0.2, es", "es" },
            { "de;q=0.5, it;q=0.5", "de" },
            { "DE-at", "de" },
            { "es;q=1.000", "es" },
            { "it;Q=0.001, fr;q=0", "it" },
            { "fr;q=0, de;q=0", "en" },
            { "ja, zh-Hant-TW", "en" },
            { "*", "en" },
            { "", "en" },
            { "fr, , de", "fr" },
            // Malformed: the whole header is set aside.
            { "fr;q=x", "en" },
            { "fr;q=1.5", "en" },
            { "fr;q=0.5555", "en" },
            { "fr;level=1", "en" },
            { "fr_FR", "en" },
            { "f r", "en" },
            { "de;q=0.9, 1fr", "en" },
            { "es;q=0.5;q=0.6", "en" },
            { "<script>", "en" },
        };
        for (const auto &[header, lang] : cases) {
            const int langue = langueAcceptee(header);
            // These two stop the test at once, because the number is used as an index just below
            // and a bad one would read outside the table.
            ASSERT_GE(langue, 1) << header;
            ASSERT_LE(langue, kNbLangues) << header;
            EXPECT_STREQ(kLangues[std::size_t(langue - 1)].prefixe, lang) << header;
        }
    }

    // A date as people of each language write it, machine-readable beside.
    TEST(Site, DatesAreWrittenAsEachLanguageWritesThem)
    {
        const std::pair<int, const char *> cases[] = { { 1, "9. März 2024" }, { 2, "9 March 2024" },
            { 3, "9 de marzo de 2024" }, { 4, "9 mars 2024" }, { 5, "9 marzo 2024" } };
        for (const auto &[langue, texte] : cases)
            EXPECT_EQ(dateLisible(QStringLiteral("2024-03-09 18:04:00"), langue),
                QStringLiteral("<time datetime=\"2024-03-09\">") + QString::fromUtf8(texte)
                    + QStringLiteral("</time>"))
                << langue;
        // Text that is no date is shown as it stands, but escaped and without a time element.
        EXPECT_EQ(dateLisible(QStringLiteral("<b>"), 2), QStringLiteral("&lt;b&gt;"));
    }

    // The fixed values are looked for later: "secret" must stay out of the page, and 75 seconds
    // must read as 00:01:15. nbCoups is given apart from the record so that a test can make the
    // two disagree.
    BestScore bestOf(const std::string &partie, int nbCoups, const QString &pseudo = QStringLiteral("Ada"))
    {
        return { pseudo, QStringLiteral("secret@example.org"), QStringLiteral("2024-03-09 18:04:00"), 75,
            nbCoups, QString::fromStdString(partie) };
    }

    // Gives the labels in drawing order. The pattern needs role directly before aria-label, so a
    // change in how the attributes are written empties the list.
    QStringList rowLabels(const QString &svg)
    {
        QStringList labels;
        const QRegularExpression g(QStringLiteral("<g role=\"img\" aria-label=\"([^\"]*)\">"));
        for (auto it = g.globalMatch(svg); it.hasNext();)
            labels << it.next().captured(1);
        return labels;
    }

    // The board of a record the game reads: the code and every row played,
    // each told in words, in the colours the game's pegs have.
    TEST(Site, DrawsARecordTheGameReadsRowByRow)
    {
        const ScoreKey key { 4, 6, false, false };
        // Code 1 2 3 4; a row of 2 1 5 6 (two whites), then the code.
        const std::string partie = test::recordOf(4, { 1, 2, 3, 4 }, { { 2, 1, 5, 6 }, { 1, 2, 3, 4 } });
        const auto svg = plateauDessine(bestOf(partie, 2), key, 2);
        ASSERT_TRUE(svg.has_value());
        // The lists must be equal, so a label for a row that was not played would fail too.
        EXPECT_EQ(rowLabels(*svg),
            QStringList({ QStringLiteral("Code: Red, Orange, Yellow, Green"),
                QStringLiteral("Row 1: Orange, Red, Blue, Purple; 0 black, 2 white"),
                QStringLiteral("Row 2: Red, Orange, Yellow, Green; 4 black, 0 white") }));
        EXPECT_EQ(rowLabels(*plateauDessine(bestOf(partie, 2), key, 4)).front(),
            QStringLiteral("Code: Rouge, Orange, Jaune, Vert"));
        // The code uses colours 1 to 4 and the first row adds 5 and 6, so all six must be in the
        // drawing. The table starts at 0, hence code - 1.
        for (int code : { 1, 2, 3, 4, 5, 6 }) {
            const auto &c = kCouleursPions[std::size_t(code - 1)];
            // Each part is padded to two digits: a component of 5 must give 05, or the colour
            // would be too short to match.
            const QString hex = QStringLiteral("#%1%2%3")
                                    .arg(c[0], 2, 16, QLatin1Char('0'))
                                    .arg(c[1], 2, 16, QLatin1Char('0'))
                                    .arg(c[2], 2, 16, QLatin1Char('0'));
            EXPECT_TRUE(svg->contains(hex)) << code;
        }
        EXPECT_TRUE(svg->startsWith(QStringLiteral("<svg ")));
        EXPECT_FALSE(svg->contains(QStringLiteral("<script")));
    }

    // Only what the game's reader takes is drawn: the page says so otherwise.
    TEST(Site, DrawsNothingFromARecordTheGameRefuses)
    {
        const ScoreKey key { 4, 6, false, false };
        const std::string good = test::recordOf(4, { 1, 2, 3, 4 }, { { 1, 2, 3, 4 } });
        std::string badLetter = good;
        badLetter.back() = '#';
        // In turn: no record, one cut after ten characters, a foreign last character, and a
        // changed start. The last two keep the good record and give 0 and 11 tries, so the count
        // is checked as well as the text.
        const std::pair<std::string, int> refused[] = { { "", 1 }, { good.substr(0, 10), 1 },
            { badLetter, 1 }, { "xx" + good.substr(2), 1 }, { good, 0 }, { good, 11 } };
        for (const auto &[partie, nbCoups] : refused) {
            EXPECT_FALSE(plateauDessine(bestOf(partie, nbCoups), key, 2).has_value()) << partie;
            const QString page
                = QString::fromUtf8(pagePartieDessinee(2, key, Criterion::Tries, bestOf(partie, nbCoups)));
            EXPECT_TRUE(page.contains(QStringLiteral("This game cannot be drawn."))) << partie;
            EXPECT_FALSE(page.contains(QStringLiteral("<svg")));
        }
        // Having no record at all is a different case from an unreadable one and has its own
        // sentence, here in Spanish.
        const QString none = QString::fromUtf8(pagePartieDessinee(3, key, Criterion::Time, std::nullopt));
        EXPECT_TRUE(none.contains(QStringLiteral("Aún sin récord")));
    }

    TEST(Site, TheGamePageEscapesTheNicknameAndHidesTheEmail)
    {
        const ScoreKey key { 5, 8, true, false };
        const std::string partie = test::wonRecord(key, 3);
        // The nickname holds %1 besides the markup: if it were put in before a later QString::arg
        // call, that call would replace it. It must come out unchanged.
        const QString page = QString::fromUtf8(
            pagePartieDessinee(5, key, Criterion::Time, bestOf(partie, 3, QStringLiteral("<i>\"%1&x"))));
        EXPECT_TRUE(page.contains(QStringLiteral("&lt;i&gt;&quot;%1&amp;x")));
        EXPECT_FALSE(page.contains(QStringLiteral("<i>")));
        EXPECT_FALSE(page.contains(QStringLiteral("secret")));
        EXPECT_TRUE(page.contains(QStringLiteral("00:01:15")));
        EXPECT_TRUE(page.contains(QStringLiteral("<html lang=\"it\">")));
        EXPECT_TRUE(page.contains(QStringLiteral("<svg")));
    }

} // namespace
} // namespace cq
