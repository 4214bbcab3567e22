/*
 * Checks the step from decoded query values to typed requests: rowsOfCategory, parseScoreCheck,
 * parseBestRequest and parseSubmission. The helpers query and submission build a QueryValues by
 * hand, so no percent-decoding is involved here. Most refusal tests start from a request that
 * would pass and change one value, which ties the empty result to that value.
 */
#include "server/scorerequest.h"

#include <gtest/gtest.h>

namespace cq
{
namespace
{

    // Keys are plain Latin-1 names, while values are QStrings so that a test can pass any
    // character.
    QueryValues query(std::initializer_list<std::pair<const char *, QString>> items)
    {
        QueryValues q;
        for (const auto &[k, v] : items)
            q.add(QString::fromLatin1(k), v);
        return q;
    }

    // Gives the ten keys of a submission in the 4/6 category, which has 10 rows. The record is
    // just "x" and parsing still succeeds, so these tests do not depend on the record proving
    // anything.
    QueryValues submission(
        const QString &pseudo, const QString &email, const char *temps = "100", const char *nbcoups = "5")
    {
        return query({ { "pseudo", pseudo }, { "email", email }, { "temps", temps }, { "nbcoups", nbcoups },
            { "nbpions", "4" }, { "nbcouleurs", "6" }, { "doublons", "0" }, { "temps_nbcoups", "0" },
            { "trous", "1" }, { "partie", "x" } });
    }

    TEST(ScoreRequest, KnowsTheRowsOfExactlyTheSixCategories)
    {
        // 0 means that there is no such category. 4/10 and 5/6 are refused although each number
        // occurs in some valid pair: the pair counts, not its parts.
        const struct {
            int pions, couleurs, rows;
        } cases[] = { { 4, 6, 10 }, { 4, 8, 10 }, { 5, 8, 12 }, { 5, 10, 12 }, { 6, 8, 15 }, { 6, 10, 15 },
            { 4, 10, 0 }, { 5, 6, 0 }, { 6, 6, 0 }, { 7, 10, 0 }, { 0, 0, 0 } };
        for (const auto &c : cases)
            EXPECT_EQ(rowsOfCategory(c.pions, c.couleurs), c.rows) << c.pions << "/" << c.couleurs;
    }

    TEST(ScoreRequest, ReadsAScoreCheckAsTheGameSendsIt)
    {
        // 12 tries is the last row of the 5/8 category and 86400 seconds is a full day, so both
        // values sit on their upper limit and must still pass.
        const auto check = parseScoreCheck(query({ { "nbpions", "5" }, { "nbcouleurs", "8" },
            { "doublons", "1" }, { "trous", "0" }, { "nbcoups", "12" }, { "temps", "86400" } }));
        ASSERT_TRUE(check.has_value());
        EXPECT_EQ(check->key, (ScoreKey { 5, 8, true, false }));
        EXPECT_EQ(check->nbCoups, 12);
        EXPECT_EQ(check->temps, 86400);
    }

    // Each bad value alone must sink the request.
    TEST(ScoreRequest, RefusesAScoreCheckWithAnyBadValue)
    {
        // Numbers must be in plain form: "04", "+3", " 5" and "1e3" are refused even though a
        // lenient parser could read them. "10" colours fails because the category has 4 pegs, 11
        // tries because it has 10 rows, and "99999999999" does not fit in 32 bits.
        const std::pair<const char *, const char *> bad[] = { { "nbpions", "7" }, { "nbpions", "04" },
            { "nbcouleurs", "10" }, { "doublons", "2" }, { "trous", "-1" }, { "trous", "true" },
            { "nbcoups", "0" }, { "nbcoups", "11" }, { "nbcoups", "+3" }, { "temps", "86401" },
            { "temps", "1e3" }, { "temps", " 5" }, { "temps", "99999999999" } };
        for (const auto &[key, value] : bad) {
            QueryValues q;
            const std::pair<const char *, const char *> good[] = { { "nbpions", "4" }, { "nbcouleurs", "6" },
                { "doublons", "0" }, { "trous", "0" }, { "nbcoups", "3" }, { "temps", "40" } };
            // Copies the good values in order and swaps in the bad one where the key matches, so
            // each request has one fault and no missing or repeated key.
            for (const auto &[k, v] : good)
                q.add(QString::fromLatin1(k), QString::fromLatin1(qstrcmp(k, key) == 0 ? value : v));
            EXPECT_FALSE(parseScoreCheck(q).has_value()) << key << "=" << value;
        }
    }

    TEST(ScoreRequest, RefusesMissingAndExtraKeys)
    {
        // The criterion, temps_nbcoups, is missing here.
        EXPECT_FALSE(parseBestRequest(
            query({ { "nbpions", "4" }, { "nbcouleurs", "6" }, { "doublons", "0" }, { "trous", "0" } }))
                         .has_value());
        EXPECT_FALSE(parseBestRequest(query({ { "nbpions", "4" }, { "nbcouleurs", "6" }, { "doublons", "0" },
                                          { "trous", "0" }, { "temps_nbcoups", "1" }, { "debug", "1" } }))
                         .has_value());
        // The same five keys without "debug" pass, which shows that the refusal above comes from
        // the extra key alone.
        EXPECT_TRUE(parseBestRequest(query({ { "nbpions", "4" }, { "nbcouleurs", "6" }, { "doublons", "0" },
                                         { "trous", "0" }, { "temps_nbcoups", "1" } }))
                        .has_value());
    }

    TEST(ScoreRequest, AcceptsNicknamesWithAnyLetterAndTheGamesPunctuation)
    {
        // Fifty emoji are 100 UTF-16 units in a QString, so the limit of 50 has to count whole
        // characters and not size().
        const QString cases[] = { QStringLiteral("a&b=c #%é"), QStringLiteral("  Zoë  "),
            QStringLiteral("李小龙"), QStringLiteral("x").repeated(50), QStringLiteral("😀").repeated(50),
            QStringLiteral("O'Brien; --") };
        for (const QString &pseudo : cases) {
            const auto s = parseSubmission(submission(pseudo, QStringLiteral("a&b=c@example.org")));
            ASSERT_TRUE(s.has_value()) << pseudo.toStdString();
            // Blanks around the name are dropped, so "  Zoë  " comes out as "Zoë".
            EXPECT_EQ(s->pseudo, pseudo.trimmed());
        }
    }

    TEST(ScoreRequest, RefusesNicknamesThatWouldBreakTheReply)
    {
        const QString cases[] = { QString(), QStringLiteral("   "), QStringLiteral("x").repeated(51),
            QStringLiteral("<script>"), QStringLiteral("a>b"), QStringLiteral("a\nb"), QStringLiteral("a\rb"),
            QStringLiteral("a\u2028b"), QStringLiteral("a\tb"), QStringLiteral("a<br>b") };
        for (const QString &pseudo : cases)
            EXPECT_FALSE(parseSubmission(submission(pseudo, QString())).has_value()) << pseudo.toStdString();
    }

    // A name that shows nothing, or that turns the score table's text around,
    // is no name; the same goes for an e-mail address that is not empty.
    TEST(ScoreRequest, RefusesInvisibleNamesAndDirectionControls)
    {
        // The tag characters lie above U+FFFF, hence the UTF-32 literal. The last four cases do
        // have visible letters and must fail for their direction controls alone.
        const QString cases[] = {
            QStringLiteral("\u200D"),
            QStringLiteral("\u200B\u200C\u2060\uFEFF"),
            QStringLiteral("\u3000\u00A0"),
            QStringLiteral("\u3164\u115F"),
            QStringLiteral("\u0301\u034F"),
            QStringLiteral("\u2800"),
            QString::fromUcs4(U"\U000E0041\U000E0020"),
            QStringLiteral("gnissim\u202Eadmin"),
            QStringLiteral("a\u202Ab"),
            QStringLiteral("a\u2066b\u2069"),
            QStringLiteral("a\u2068b"),
        };
        for (const QString &text : cases) {
            EXPECT_FALSE(parseSubmission(submission(text, QString())).has_value()) << text.toStdString();
            // Blanks around an e-mail address are trimmed, and no address is allowed.
            if (!text.trimmed().isEmpty()) {
                // The nickname "p" is valid, so a refusal here can come from the address alone.
                // The ideographic and no-break spaces do not get this far, as trimmed() leaves
                // nothing of them.
                EXPECT_FALSE(parseSubmission(submission(QStringLiteral("p"), text)).has_value())
                    << text.toStdString();
            }
        }
        // Joiners and marks inside a visible name are part of writing it.
        for (const QString &pseudo : { QStringLiteral("👩\u200D💻"), QStringLiteral("Zoe\u0308"),
                 QStringLiteral("\u05E9\u05DC\u05D5\u05DD") })
            EXPECT_TRUE(parseSubmission(submission(pseudo, QString())).has_value()) << pseudo.toStdString();
    }

    TEST(ScoreRequest, BoundsTheEmailAddressLikeTheNicknameButAllowsItEmpty)
    {
        // An empty address passes, and so do exactly 50 characters; the 51st is one too many.
        EXPECT_TRUE(parseSubmission(submission(QStringLiteral("p"), QString())).has_value());
        EXPECT_TRUE(
            parseSubmission(submission(QStringLiteral("p"), QStringLiteral("e").repeated(50))).has_value());
        EXPECT_FALSE(
            parseSubmission(submission(QStringLiteral("p"), QStringLiteral("e").repeated(51))).has_value());
        EXPECT_FALSE(parseSubmission(submission(QStringLiteral("p"), QStringLiteral("a<b@c"))).has_value());
    }

    TEST(ScoreRequest, BoundsTheTimeToADayAndTheTriesToTheRowsOfTheCategory)
    {
        // Both ends are allowed: a time of 0 and a win on row 10, the last one of the category.
        EXPECT_TRUE(parseSubmission(submission(QStringLiteral("p"), {}, "0", "10")).has_value());
        EXPECT_FALSE(parseSubmission(submission(QStringLiteral("p"), {}, "86401", "5")).has_value());
        EXPECT_FALSE(parseSubmission(submission(QStringLiteral("p"), {}, "10", "11")).has_value());
    }

} // namespace
} // namespace cq
