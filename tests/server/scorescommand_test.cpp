/*
 * Runs the scores command against a real store and checks its exit code, its output and what is
 * left in the database. SetUp stores three bests in two categories, run() calls runScoresCommand
 * on the same database and keeps the text of both streams, and the tests then read that text or
 * open the store again to look for themselves. The codes seen are 0 for success, 1 when there is
 * nothing to delete and 2 with a usage text for arguments that are not understood. Each test runs
 * once per backend.
 */
#include "server/scorescommand.h"
#include "server/scorestore.h"
#include "servertestsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <gtest/gtest.h>

namespace cq
{
namespace
{

    using test::StoreFixture;

    class ScoresCommandTest : public ::testing::TestWithParam<StoreFixture::Backend>
    {
    protected:
        void SetUp() override
        {
            // The fixture comes first because the configuration takes its connection and directory
            // from it. If the backend is not there, the skip returns from SetUp and the test body
            // does not run.
            m_fixture = std::make_unique<StoreFixture>(GetParam());
            if (!m_fixture->available())
                GTEST_SKIP() << "no PostgreSQL server (set CQ_TEST_POSTGRES_URL)";
            m_config.database = m_fixture->connection();
            m_config.baseDir = m_fixture->baseDir();
            auto store = m_fixture->open();
            ASSERT_NE(store, nullptr);
            // Two bests share the 4/6 category, one per criterion, and the third has a category of
            // its own. The tests rely on these counts: three lines in a full list, two for
            // kCategory.
            for (const auto &[key, criterion, pseudo] : {
                     std::tuple { ScoreKey { 4, 6, false, false }, Criterion::Time, "forger" },
                     std::tuple { ScoreKey { 4, 6, false, false }, Criterion::Tries, "honest" },
                     std::tuple { ScoreKey { 6, 10, true, true }, Criterion::Time, "other" },
                 })
                ASSERT_EQ(store->submit(Submission { key, criterion, QString::fromLatin1(pseudo),
                                            QStringLiteral("x@example.org"), 30, 3, QStringLiteral("r") },
                              QStringLiteral("2024-01-01 00:00:00")),
                    SubmitOutcome::Stored);
        }

        // Returns the exit code. The texts are emptied first, so m_out and m_err hold just what
        // the latest run wrote.
        int run(const QStringList &args)
        {
            m_out.clear();
            m_err.clear();
            QTextStream out(&m_out), err(&m_err);
            return runScoresCommand(m_config, args, out, err);
        }

        std::unique_ptr<StoreFixture> m_fixture;
        ServerConfig m_config;
        QString m_out, m_err;
    };

    struct ListedBest {
        QString date, pseudo, email;
    };

    // The quoted values of a listed line, read back by Qt's own JSON reader: the
    // key words, then date, pseudo and email, each a JSON string, and nothing after.
    std::optional<ListedBest> readListedLine(const QString &line)
    {
        // The reading position, shared by the three calls of next below. It is -1 when the line
        // has no date, which next checks before it slices.
        qsizetype at = line.indexOf(QStringLiteral(" date="));
        // Reads one label and its quoted value at the current position, then moves the position
        // past the closing quote. Any mismatch gives an empty optional.
        const auto next = [&](const QString &label) -> std::optional<QString> {
            if (at < 0 || !QStringView(line).sliced(at).startsWith(label))
                return std::nullopt;
            const qsizetype open = at + label.size();
            qsizetype close = open + 1;
            // A backslash is skipped together with the character after it, so an escaped quote
            // does not end the value. In "a\"b" the index goes 1, 2, 4, 5 and stops at the last
            // quote.
            while (close < line.size() && line[close] != u'"')
                close += line[close] == u'\\' ? 2 : 1;
            // The step of two can run past the end of the line when it ends in a backslash, so
            // close is compared with the size before it is used.
            if (open >= line.size() || line[open] != u'"' || close >= line.size())
                return std::nullopt;
            // QJsonDocument reads an array or an object at the top level, not a lone string, so
            // the value is wrapped in brackets.
            const auto doc
                = QJsonDocument::fromJson((u'[' + line.sliced(open, close + 1 - open) + u']').toUtf8());
            at = close + 1;
            if (!doc.isArray() || !doc.array().at(0).isString())
                return std::nullopt;
            return doc.array().at(0).toString();
        };
        // The order of these calls matters, since each goes on where the one before stopped.
        const auto date = next(QStringLiteral(" date="));
        const auto pseudo = next(QStringLiteral(" pseudo="));
        const auto email = next(QStringLiteral(" email="));
        // A position short of the end means that something follows the e-mail address, which also
        // makes the line invalid.
        if (!date || !pseudo || !email || at != line.size())
            return std::nullopt;
        return ListedBest { *date, *pseudo, *email };
    }

    const QStringList kCategory { QStringLiteral("nbpions=4"), QStringLiteral("nbcouleurs=6"),
        QStringLiteral("doublons=0"), QStringLiteral("trous=0") };

    TEST_P(ScoresCommandTest, ListsEveryBestOrThoseOfOneCategory)
    {
        ASSERT_EQ(run({ QStringLiteral("list") }), 0) << m_err.toStdString();
        EXPECT_EQ(m_out.count(u'\n'), 3) << m_out.toStdString();
        ASSERT_EQ(run(QStringList { QStringLiteral("list") } + kCategory), 0) << m_err.toStdString();
        // Without trimmed() the final line break would give split() a third, empty line.
        const QStringList lines = m_out.trimmed().split(u'\n');
        ASSERT_EQ(lines.size(), 2) << m_out.toStdString();
        EXPECT_TRUE(
            lines[0].startsWith(QStringLiteral("nbpions=4 nbcouleurs=6 doublons=0 trous=0 temps_nbcoups=0 ")))
            << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains(QStringLiteral("pseudo=\"forger\""))) << lines[0].toStdString();
        EXPECT_TRUE(lines[1].contains(QStringLiteral("temps_nbcoups=1 "))) << lines[1].toStdString();
        // Pins the whole line, its double space included, so any change of format shows up here.
        EXPECT_EQ(lines[0],
            QStringLiteral("nbpions=4 nbcouleurs=6 doublons=0 trous=0 temps_nbcoups=0  temps=30 nbcoups=3 "
                           "date=\"2024-01-01 00:00:00\" pseudo=\"forger\" email=\"x@example.org\""));
    }

    // Whatever a nickname or an address holds, its listed line is one line and
    // gives back exactly what is stored: a quote cannot end the value early
    // nor forge the next one, a line break cannot split the line.
    TEST_P(ScoresCommandTest, ListedLineReadsBackWhateverTheNicknameHolds)
    {
        // The fourth name is shaped like the end of its own value followed by an email field. If
        // its quotes were written as they are, the reader would find the forged address instead of
        // the real one.
        const std::pair<QString, QString> cases[] = {
            { QStringLiteral("say \"hi\""), QStringLiteral("x@example.org") },
            { QStringLiteral("back\\slash\\"), QStringLiteral("x@example.org") },
            { QStringLiteral("\\\""), QStringLiteral("x@example.org") },
            { QStringLiteral("x\" email=\"forged@example.org"), QStringLiteral("real@example.org") },
            { QStringLiteral("plain"), QStringLiteral("\"odd\\\"@example.org") },
            { QStringLiteral("two\nlines\r\ttab"), QString() },
            { QStringLiteral("esc\x1b[31mred\x7f"), QString() },
            { QString::fromUtf8("next\u0085line\u2028sep"), QString() },
            { QString::fromUtf8("Zoë 李小龙 😀"), QString() },
        };
        const ScoreKey key { 5, 8, false, false };
        const QStringList category { QStringLiteral("list"), QStringLiteral("nbpions=5"),
            QStringLiteral("nbcouleurs=8"), QStringLiteral("doublons=0"), QStringLiteral("trous=0") };
        for (const auto &[pseudo, email] : cases) {
            {
                auto store = m_fixture->open(QStringLiteral("case"));
                ASSERT_NE(store, nullptr);
                // Each case submits the same time and tries, so the best of the case before is
                // removed first and the new one does not have to beat it. Nothing is stored yet in
                // the first round, so the result is not checked.
                store->remove(key, Criterion::Time);
                ASSERT_EQ(store->submit(Submission { key, Criterion::Time, pseudo, email, 30, 3, {} },
                              QStringLiteral("2024-01-01 00:00:00")),
                    SubmitOutcome::Stored);
            }
            ASSERT_EQ(run(category), 0) << m_err.toStdString();
            EXPECT_EQ(m_out.count(u'\n'), 1) << m_out.toStdString();
            EXPECT_TRUE(m_out.endsWith(u'\n')) << m_out.toStdString();
            const QString line = m_out.trimmed();
            const auto read = readListedLine(line);
            EXPECT_TRUE(read.has_value()) << line.toStdString();
            // A line that cannot be read has already failed above; the test goes on to the next
            // case instead of reading an empty optional.
            if (read) {
                EXPECT_EQ(read->pseudo, pseudo) << line.toStdString();
                EXPECT_EQ(read->email, email) << line.toStdString();
                EXPECT_EQ(read->date, QStringLiteral("2024-01-01 00:00:00"));
            }
            // Other_Control takes in U+007F and U+0085 as well as the codes below U+0020, and the
            // cases hold some of each.
            const auto isControl = [](QChar c) { return c.category() == QChar::Other_Control; };
            EXPECT_FALSE(std::any_of(line.begin(), line.end(), isControl)) << line.toStdString();
        }
    }

    // A forged best can be taken away; the other criterion and categories stay.
    TEST_P(ScoresCommandTest, DeletesOneBestAndLeavesTheRest)
    {
        ASSERT_EQ(run(QStringList { QStringLiteral("delete") } + kCategory
                      + QStringList { QStringLiteral("temps_nbcoups=0") }),
            0)
            << m_err.toStdString();
        // A store opened apart from the command shows what the database really holds. bests()
        // returns true even though one of the two places is now empty.
        auto store = m_fixture->open(QStringLiteral("check"));
        ASSERT_NE(store, nullptr);
        BestPair pair;
        ASSERT_TRUE(store->bests({ 4, 6, false, false }, pair));
        EXPECT_FALSE(pair.time.has_value());
        ASSERT_TRUE(pair.tries.has_value());
        EXPECT_EQ(pair.tries->pseudo, QStringLiteral("honest"));
        // The same command again finds nothing to delete, which is exit code 1 and not the 2 of a
        // usage error.
        EXPECT_EQ(run(QStringList { QStringLiteral("delete") } + kCategory
                      + QStringList { QStringLiteral("temps_nbcoups=0") }),
            1);
        EXPECT_TRUE(m_err.contains(QStringLiteral("nothing stored"))) << m_err.toStdString();
    }

    TEST_P(ScoresCommandTest, RefusesCommandsItDoesNotUnderstand)
    {
        // Deleting needs the full category and a criterion of 0 or 1; listing takes no key or the
        // full category. A part of a category, a key given twice and a word without "=" are
        // refused as well.
        const QStringList cases[] = {
            {},
            { QStringLiteral("drop") },
            { QStringLiteral("delete") },
            QStringList { QStringLiteral("delete") } + kCategory,
            QStringList { QStringLiteral("delete") } + kCategory
                + QStringList { QStringLiteral("temps_nbcoups=2") },
            { QStringLiteral("list"), QStringLiteral("nbpions=4") },
            QStringList { QStringLiteral("list") } + kCategory + QStringList { QStringLiteral("nbpions=5") },
            { QStringLiteral("list"), QStringLiteral("all") },
        };
        for (const QStringList &args : cases) {
            EXPECT_EQ(run(args), 2) << args.join(u' ').toStdString();
            EXPECT_TRUE(m_err.startsWith(QStringLiteral("usage:"))) << args.join(u' ').toStdString();
        }
        QList<KeyedBests> all;
        auto store = m_fixture->open(QStringLiteral("check"));
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->allBests(all));
        // None of the refused commands touched the data. Three bests make two entries, because
        // allBests groups both criteria of a category.
        EXPECT_EQ(all.size(), 2);
    }

    // The last argument turns the backend into the suffix of the test name.
    INSTANTIATE_TEST_SUITE_P(Backends, ScoresCommandTest,
        ::testing::Values(StoreFixture::Backend::Sqlite, StoreFixture::Backend::Postgres),
        [](const auto &info) { return std::string(test::backendName(info.param)); });

} // namespace
} // namespace cq
