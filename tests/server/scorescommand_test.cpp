#include "server/scorescommand.h"
#include "server/scorestore.h"
#include "servertestsupport.h"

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
            m_fixture = std::make_unique<StoreFixture>(GetParam());
            if (!m_fixture->available())
                GTEST_SKIP() << "no PostgreSQL server (set CQ_TEST_POSTGRES_URL)";
            m_config.database = m_fixture->connection();
            m_config.baseDir = m_fixture->baseDir();
            auto store = m_fixture->open();
            ASSERT_NE(store, nullptr);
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

    const QStringList kCategory { QStringLiteral("nbpions=4"), QStringLiteral("nbcouleurs=6"),
        QStringLiteral("doublons=0"), QStringLiteral("trous=0") };

    TEST_P(ScoresCommandTest, ListsEveryBestOrThoseOfOneCategory)
    {
        ASSERT_EQ(run({ QStringLiteral("list") }), 0) << m_err.toStdString();
        EXPECT_EQ(m_out.count(u'\n'), 3) << m_out.toStdString();
        ASSERT_EQ(run(QStringList { QStringLiteral("list") } + kCategory), 0) << m_err.toStdString();
        const QStringList lines = m_out.trimmed().split(u'\n');
        ASSERT_EQ(lines.size(), 2) << m_out.toStdString();
        EXPECT_TRUE(
            lines[0].startsWith(QStringLiteral("nbpions=4 nbcouleurs=6 doublons=0 trous=0 temps_nbcoups=0 ")))
            << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains(QStringLiteral("pseudo=\"forger\""))) << lines[0].toStdString();
        EXPECT_TRUE(lines[1].contains(QStringLiteral("temps_nbcoups=1 "))) << lines[1].toStdString();
    }

    // A forged best can be taken away; the other criterion and categories stay.
    TEST_P(ScoresCommandTest, DeletesOneBestAndLeavesTheRest)
    {
        ASSERT_EQ(run(QStringList { QStringLiteral("delete") } + kCategory
                      + QStringList { QStringLiteral("temps_nbcoups=0") }),
            0)
            << m_err.toStdString();
        auto store = m_fixture->open(QStringLiteral("check"));
        ASSERT_NE(store, nullptr);
        BestPair pair;
        ASSERT_TRUE(store->bests({ 4, 6, false, false }, pair));
        EXPECT_FALSE(pair.time.has_value());
        ASSERT_TRUE(pair.tries.has_value());
        EXPECT_EQ(pair.tries->pseudo, QStringLiteral("honest"));
        EXPECT_EQ(run(QStringList { QStringLiteral("delete") } + kCategory
                      + QStringList { QStringLiteral("temps_nbcoups=0") }),
            1);
        EXPECT_TRUE(m_err.contains(QStringLiteral("nothing stored"))) << m_err.toStdString();
    }

    TEST_P(ScoresCommandTest, RefusesCommandsItDoesNotUnderstand)
    {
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
        EXPECT_EQ(all.size(), 2);
    }

    INSTANTIATE_TEST_SUITE_P(Backends, ScoresCommandTest,
        ::testing::Values(StoreFixture::Backend::Sqlite, StoreFixture::Backend::Postgres),
        [](const auto &info) { return std::string(test::backendName(info.param)); });

} // namespace
} // namespace cq
