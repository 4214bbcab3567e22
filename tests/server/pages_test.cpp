/*
 * Checks the text and HTML pages the server builds, calling the page functions directly with
 * hand-made records instead of going through requests. Replies meant for the game are judged by
 * the marker words they contain, gathered by a shared helper, or by taking a reply line apart the
 * way the game reads it. The score table is judged as HTML: escaping, wrapping, row counts and
 * wording in each language. The tests share no changing state, so they can run in any order.
 */
#include "server/homepage.h"
#include "server/pages.h"
#include "server/scoretablepage.h"
#include "servertestsupport.h"
#include "ui/langues.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace cq
{
namespace
{

    using test::lineWith;
    using test::readBestLine;

    // A marker missing from this list is invisible to markersIn, so the tests expecting no marker
    // would pass even on a page that holds it.
    const char *const kMarkers[] = { marker::kPasDeScore, marker::kTempsVide, marker::kNbCoupsVide,
        marker::kTempsBest, marker::kNbCoupsBest, marker::kMeilleurScoreTrouve, marker::kPasDeMeilleurScore };

    // The markers of a page in the order they appear.
    QStringList markersIn(const QByteArray &page)
    {
        // Position comes first in the pair so that sorting orders by place in the page. A marker
        // is recorded once, at its first occurrence, however often it is repeated.
        QList<std::pair<qsizetype, QString>> found;
        for (const char *m : kMarkers) {
            if (page.contains(m))
                found.append({ page.indexOf(m), QLatin1String(m) });
        }
        std::sort(found.begin(), found.end());
        QStringList names;
        for (const auto &f : found)
            names << f.second;
        return names;
    }

    // Only the time and the number of tries vary; the email and the game stay empty because the
    // comparisons under test turn on those two numbers.
    BestScore best(int temps, int nbCoups)
    {
        return BestScore { QStringLiteral("p"), QString(), QStringLiteral("2024-01-01 10:00:00"), temps,
            nbCoups, {} };
    }

    TEST(Pages, VersionLineEndsRightAfterTheVersion)
    {
        const QByteArray page = versionPage(QStringLiteral("1.2"));
        const QString line = lineWith(page, QStringLiteral("version:"));
        // 8 is the length of "version:". The rest of the line is compared whole, so even a
        // trailing space or tag after the number fails.
        EXPECT_EQ(line.mid(line.indexOf(QStringLiteral("version:")) + 8), QStringLiteral("1.2"));
        EXPECT_TRUE(markersIn(page).isEmpty());
    }

    TEST(Pages, ScoreCheckNamesWhatTheGameBeatsOrFillsAndNothingElse)
    {
        // Lower is better and a tie is no record: against 100 s, 99 gives "tempsbest" and 100
        // gives nothing. With both bests absent the single "pasdescore" replaces the two "vide"
        // markers; with one absent, only that one is reported as empty while the other is still
        // compared. Time markers come before tries markers.
        const struct {
            std::optional<BestScore> time, tries;
            int temps, coups;
            QStringList expected;
        } cases[] = {
            { std::nullopt, std::nullopt, 10, 3, { "pasdescore" } },
            { best(100, 5), best(100, 5), 99, 5, { "tempsbest" } },
            { best(100, 5), best(100, 5), 100, 4, { "nbcoupsbest" } },
            { best(100, 5), best(100, 5), 100, 5, {} },
            { best(100, 5), best(100, 5), 101, 6, {} },
            { best(100, 5), best(100, 5), 50, 2, { "tempsbest", "nbcoupsbest" } },
            { best(100, 5), std::nullopt, 100, 9, { "nbcoupsvide" } },
            { best(100, 5), std::nullopt, 20, 9, { "tempsbest", "nbcoupsvide" } },
            { std::nullopt, best(100, 5), 500, 5, { "tempsvide" } },
        };
        for (const auto &c : cases) {
            // ScoreCheck takes the tries before the time, the reverse of the order in the table of
            // cases.
            const ScoreCheck check { { 4, 6, false, false }, c.coups, c.temps };
            EXPECT_EQ(markersIn(checkPage(check, BestPair { c.time, c.tries })), c.expected)
                << c.temps << "s " << c.coups << " tries";
        }
    }

    // The game takes the text after the first "=" of each "<br>" piece; a
    // nickname holding "=" and "&" must survive that.
    TEST(Pages, BestLineGivesEveryFieldBackToTheGamesReader)
    {
        // The "=" signs sit in the nickname and in the email's domain, which masking leaves
        // readable, so both fields test the cut at the first "=".
        const BestScore stored { QStringLiteral("a&b=c #%é"), QStringLiteral("x=y&z@ex=ample.org"),
            QStringLiteral("2024-05-01 12:30:00"), 3725, 7, QStringLiteral("1112131410") };
        const QString line = lineWith(bestPage(stored), QStringLiteral("meilleurscoretrouve"));
        EXPECT_EQ(line.left(line.indexOf(u'=')), QStringLiteral("meilleurscoretrouve pseudo"));
        EXPECT_EQ(readBestLine(line),
            (QStringList { stored.pseudo, QStringLiteral("x***@ex=ample.org"), stored.date,
                QStringLiteral("3725"), QStringLiteral("7"), stored.partie }));
    }

    // The reading as first written: each step cuts after the next "=" of what is left.
    TEST(Pages, BestLineAlsoReadsStepByStepWhenTheNicknameHasNoEquals)
    {
        const BestScore stored { QStringLiteral("Zoë & co"), QStringLiteral("zoe@example.org"),
            QStringLiteral("2024-05-01 12:30:00"), 42, 3, QStringLiteral("1112") };
        QString s = lineWith(bestPage(stored), QStringLiteral("meilleurscoretrouve"));
        QStringList fields;
        // The value itself stays at the front of s after each cut, so an "=" inside it would be
        // taken for the next separator and shift every later field. The sixth field has no "<br>"
        // to stop at and is trimmed instead.
        for (int i = 0; i < 6; ++i) {
            s = s.mid(s.indexOf(u'=') + 1);
            fields << (i < 5 ? s.left(s.indexOf(QStringLiteral("<br>"))) : s.trimmed());
        }
        EXPECT_EQ(fields,
            (QStringList { stored.pseudo, QStringLiteral("z***@example.org"), stored.date,
                QStringLiteral("42"), QStringLiteral("3"), stored.partie }));
    }

    TEST(Pages, BestPageWithoutScoreSaysSoAndOnlySo)
    {
        EXPECT_EQ(markersIn(bestPage(std::nullopt)), QStringList { "pasdemeilleurscore" });
    }

    TEST(Pages, MasksTheEmailAddressButKeepsItsShape)
    {
        const std::pair<QString, QString> cases[] = {
            { "jane@example.org", "j***@example.org" },
            { "j@example.org", "j***@example.org" },
            { "@example.org", "***@example.org" },
            { "no-at-sign", "n***" },
            { "a@b@c.org", "a***@c.org" },
            { "", "" },
            { "😀x@example.org", "😀***@example.org" },
        };
        for (const auto &[email, masked] : cases)
            EXPECT_EQ(maskEmail(email), masked) << email.toStdString();
    }

    TEST(Pages, FixedPagesHoldNoMarker)
    {
        for (const QByteArray &page : { pageAccueil(kIndexAnglais, std::nullopt, {}), errorPage(400),
                 errorPage(404), errorPage(503), scoreTablePage(4, {}), versionPage(QStringLiteral("1.1")) })
            EXPECT_TRUE(markersIn(page).isEmpty()) << page.constData();
    }

    TEST(Pages, ScoreTableEscapesStoredTextAndNeverShowsEmail)
    {
        // 3725 seconds is 3600 + 120 + 5, shown as 01:02:05.
        BestScore hostile { QStringLiteral("\"&'x"), QStringLiteral("secret@example.org"),
            QStringLiteral("2024-01-01 00:00:00"), 3725, 4, QStringLiteral("1111") };
        const QList<KeyedBests> stored { { { 4, 6, false, false }, { hostile, hostile } } };
        const QString page = QString::fromUtf8(scoreTablePage(kIndexAnglais, stored));
        // The apostrophe may be escaped or left as it is; the double quote and the ampersand must
        // be escaped.
        EXPECT_TRUE(page.contains(QStringLiteral("&quot;&amp;&#39;x"))
            || page.contains(QStringLiteral("&quot;&amp;'x")));
        EXPECT_FALSE(page.contains(QStringLiteral("\"&'x")));
        EXPECT_FALSE(page.contains(QStringLiteral("secret")));
        EXPECT_TRUE(page.contains(QStringLiteral("01:02:05")));
    }

    // 50 letters without a space would set the width of their column, and of
    // the whole table, past a narrow window: every place showing them lets them break.
    TEST(Pages, ScoreTableLetsALongNicknameBreakAnywhere)
    {
        const QString pseudo = QStringLiteral("W").repeated(50);
        const BestScore longest { pseudo, QString(), QStringLiteral("2024-01-01 00:00:00"), 30, 3, {} };
        const QList<KeyedBests> stored { { { 4, 6, false, false }, { longest, longest } } };
        const QString page = QString::fromUtf8(scoreTablePage(kIndexAnglais, stored));
        // One record serves as both the best time and the best tries, hence two occurrences.
        EXPECT_EQ(page.count(pseudo), 2);
        // The opening span tag is 21 characters long, so the 22 before the nickname are enough to
        // hold it. Each search resumes after the whole nickname, since one step further would
        // still be inside the run of letters.
        for (qsizetype at = page.indexOf(pseudo); at >= 0; at = page.indexOf(pseudo, at + pseudo.size()))
            EXPECT_TRUE(page.mid(at - 22, 22).endsWith(QStringLiteral("<span class=\"pseudo\">")));
        // Unlike "break-word", the value "anywhere" also lowers the minimum width a table column
        // is computed from.
        EXPECT_TRUE(page.contains(QStringLiteral(".pseudo{overflow-wrap:anywhere}")));
        EXPECT_FALSE(page.contains(QStringLiteral("nowrap")));
    }

    // Six categories by their names in the game, four option sets each; an
    // empty best says so in words, never as empty cells.
    TEST(Pages, ScoreTableListsEveryCategoryAndOptionSetInEachLanguage)
    {
        const std::tuple<int, const char *, const char *, const char *> langues[]
            = { { 1, "Bestenliste", "4 Pionen - 6 Farben", "Noch kein Rekord" },
                  { 2, "Best scores", "4 pawns - 6 colors", "No record yet" },
                  { 3, "Mejores puntuaciones", "4 piones - 6 colores", "Aún sin récord" },
                  { 4, "Meilleurs scores", "4 pions - 6 couleurs", "Pas encore de record" },
                  { 5, "Migliori punteggi", "4 pioni - 6 colori", "Ancora nessun record" } };
        for (const auto &[langue, title, category, none] : langues) {
            const QString page = QString::fromUtf8(scoreTablePage(langue, {}));
            EXPECT_TRUE(page.contains(QString::fromUtf8(title))) << langue;
            EXPECT_TRUE(page.contains(QString::fromUtf8(category))) << langue;
            EXPECT_EQ(page.count(QStringLiteral("<h2")), 6) << langue;
            // Each category has one row besides its four option sets, so 30 rows in all.
            EXPECT_EQ(page.count(QStringLiteral("<tr>")), 6 * (1 + 4)) << langue;
            // With nothing stored, both bests of each option set show the phrase: 48 times.
            EXPECT_EQ(page.count(QString::fromUtf8(none)), 6 * 4 * 2) << langue;
            EXPECT_FALSE(page.contains(QStringLiteral("<td></td>")));
        }
    }

} // namespace
} // namespace cq
