/*
 * Checks the score store against two database backends with one set of tests, so SQLite and
 * PostgreSQL have to behave alike. The parameterized fixture opens a fresh store for each test,
 * and the tests submit results built by a small helper, then read them back through the store's
 * own calls. Tests about persistence drop the store first and open the same fixture again under
 * another name. Two plain tests at the end cover opening itself: which addresses are refused, and
 * that the schema version is recorded once.
 */
#include "server/migrations.h"
#include "server/scorestore.h"
#include "servertestsupport.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace cq
{
namespace
{

    using test::StoreFixture;

    // The player name is built from the two numbers, so a stored best tells which submission it
    // came from: temps 90 and nbCoups 9 give "p90-9". The e-mail is left empty.
    Submission result(
        int temps, int nbCoups, Criterion criterion = Criterion::Time, ScoreKey key = { 4, 6, false, false })
    {
        return Submission { key, criterion, QStringLiteral("p%1-%2").arg(temps).arg(nbCoups), QString(),
            temps, nbCoups, QStringLiteral("record") };
    }

    class ScoreStoreTest : public ::testing::TestWithParam<StoreFixture::Backend>
    {
    protected:
        // A skip or a fatal failure here keeps the test body from running, so the bodies may use
        // m_store without checking it. Availability is asked before open(), which turns a missing
        // PostgreSQL server into a skip and not a failure.
        void SetUp() override
        {
            m_fixture = std::make_unique<StoreFixture>(GetParam());
            if (!m_fixture->available())
                GTEST_SKIP() << "no PostgreSQL server (set CQ_TEST_POSTGRES_URL)";
            m_store = m_fixture->open();
            ASSERT_NE(m_store, nullptr);
        }

        // A failed read marks the test as failed but does not stop it. The caller then goes on
        // with whatever the pair holds, so a test checks an optional before it dereferences it.
        BestPair bestsOf(const ScoreKey &key = { 4, 6, false, false })
        {
            BestPair pair;
            EXPECT_TRUE(m_store->bests(key, pair));
            return pair;
        }

        // The stored best time of a key, -1 when none is stored.
        int bestTimeOf(const ScoreKey &key = { 4, 6, false, false })
        {
            const BestPair pair = bestsOf(key);
            return pair.time ? pair.time->temps : -1;
        }

        // Members are destroyed in reverse order, so the store goes before the fixture that opened
        // it. Keep this order.
        std::unique_ptr<StoreFixture> m_fixture;
        std::unique_ptr<ScoreStore> m_store;
    };

    TEST_P(ScoreStoreTest, StartsWithNothingStored)
    {
        const BestPair pair = bestsOf();
        EXPECT_FALSE(pair.time.has_value());
        EXPECT_FALSE(pair.tries.has_value());
    }

    // Only a strictly better result replaces the stored best, whatever the order.
    TEST_P(ScoreStoreTest, KeepsTheStrictlyBetterResultPerCriterion)
    {
        // The first four steps compete on time: 100 is stored, a second 100 is kept out although
        // it took 2 tries and not 8, 120 is worse, and 90 wins. The last three compete on tries: 6
        // is stored, another 6 is kept out although its time is 10 and not 50, and 5 wins despite
        // the slower time of 99.
        const struct {
            Submission s;
            SubmitOutcome outcome;
        } steps[] = {
            { result(100, 8), SubmitOutcome::Stored },
            { result(100, 2), SubmitOutcome::Kept },
            { result(120, 1), SubmitOutcome::Kept },
            { result(90, 9), SubmitOutcome::Stored },
            { result(50, 6, Criterion::Tries), SubmitOutcome::Stored },
            { result(10, 6, Criterion::Tries), SubmitOutcome::Kept },
            { result(99, 5, Criterion::Tries), SubmitOutcome::Stored },
        };
        for (const auto &step : steps)
            EXPECT_EQ(m_store->submit(step.s, QStringLiteral("2024-01-01 00:00:00")), step.outcome)
                << step.s.pseudo.toStdString();
        const BestPair pair = bestsOf();
        ASSERT_TRUE(pair.time && pair.tries);
        EXPECT_EQ(pair.time->pseudo, QStringLiteral("p90-9"));
        EXPECT_EQ(pair.tries->pseudo, QStringLiteral("p99-5"));
    }

    TEST_P(ScoreStoreTest, KeepsEachCategoryAndOptionSetApart)
    {
        // Keys a and b differ in one option only, and b gets the better time. A store that mixed
        // them up would answer 20 for a as well. Nothing is submitted for c, so its best time
        // reads -1 and the full list holds two entries.
        const ScoreKey a { 4, 6, false, false }, b { 4, 6, true, false }, c { 6, 10, false, true };
        m_store->submit(result(30, 3, Criterion::Time, a), QString());
        m_store->submit(result(20, 3, Criterion::Time, b), QString());
        EXPECT_EQ(bestTimeOf(a), 30);
        EXPECT_EQ(bestTimeOf(b), 20);
        EXPECT_EQ(bestTimeOf(c), -1);
        QList<KeyedBests> all;
        ASSERT_TRUE(m_store->allBests(all));
        EXPECT_EQ(all.size(), 2);
    }

    // Values reach SQL only as parameters: hostile text is stored as text.
    TEST_P(ScoreStoreTest, StoresHostileTextVerbatim)
    {
        // The name would end a quoted SQL string and drop the table if it were pasted into a
        // statement, and the e-mail would widen a condition. Both have to come back unchanged.
        Submission s = result(10, 3);
        s.pseudo = QStringLiteral("'); DROP TABLE best_scores;--");
        s.email = QStringLiteral("a' OR '1'='1@x.org");
        ASSERT_EQ(m_store->submit(s, QStringLiteral("2024-01-01 00:00:00")), SubmitOutcome::Stored);
        const BestPair pair = bestsOf();
        ASSERT_TRUE(pair.time.has_value());
        EXPECT_EQ(pair.time->pseudo, s.pseudo);
        EXPECT_EQ(pair.time->email, s.email);
        EXPECT_EQ(pair.time->date, QStringLiteral("2024-01-01 00:00:00"));
    }

    TEST_P(ScoreStoreTest, RemovesOneBestOfOneCriterion)
    {
        ASSERT_EQ(m_store->submit(result(30, 3), QString()), SubmitOutcome::Stored);
        ASSERT_EQ(m_store->submit(result(30, 3, Criterion::Tries), QString()), SubmitOutcome::Stored);
        // The second removal finds the place already empty and must say so. The third names a key
        // that differs in one option, so it must not touch the Tries best stored above. The
        // closing submission, with a temps of 300, would lose against the removed 30 if any trace
        // of it were left.
        EXPECT_EQ(m_store->remove({ 4, 6, false, false }, Criterion::Time), RemoveOutcome::Removed);
        EXPECT_EQ(m_store->remove({ 4, 6, false, false }, Criterion::Time), RemoveOutcome::NothingStored);
        EXPECT_EQ(m_store->remove({ 4, 6, true, false }, Criterion::Tries), RemoveOutcome::NothingStored);
        const BestPair pair = bestsOf();
        EXPECT_FALSE(pair.time.has_value());
        EXPECT_TRUE(pair.tries.has_value());
        // Once removed, any result may take the place again.
        EXPECT_EQ(m_store->submit(result(300, 9), QString()), SubmitOutcome::Stored);
    }

    TEST_P(ScoreStoreTest, ProbeWritesNothing)
    {
        QString error;
        // The probe runs twice because a first one that left something behind could make the next
        // one fail. The store is then reopened, so the check reads the database and not the state
        // of the old object.
        ASSERT_TRUE(m_store->probeWrite(&error)) << error.toStdString();
        ASSERT_TRUE(m_store->probeWrite(&error)) << error.toStdString();
        m_store.reset();
        m_store = m_fixture->open(QStringLiteral("again"));
        ASSERT_NE(m_store, nullptr);
        EXPECT_FALSE(bestsOf().time.has_value());
    }

    TEST_P(ScoreStoreTest, ReopensAnExistingDatabaseWithItsScores)
    {
        // The first store is destroyed before the second opens, so the score can only come from
        // the database itself.
        m_store->submit(result(10, 3), QString());
        m_store.reset();
        m_store = m_fixture->open(QStringLiteral("second"));
        ASSERT_NE(m_store, nullptr);
        EXPECT_EQ(bestTimeOf(), 10);
    }

    // The last argument names each instance after its backend, so a failure shows which database
    // it concerns. These names must be unique and valid in a test name.
    INSTANTIATE_TEST_SUITE_P(Backends, ScoreStoreTest,
        ::testing::Values(StoreFixture::Backend::Sqlite, StoreFixture::Backend::Postgres),
        [](const auto &info) { return std::string(test::backendName(info.param)); });

    TEST(ScoreStoreOpen, RefusesAddressesItCannotUse)
    {
        QString error;
        // In order: no address at all, a scheme without a file, an unknown scheme, a PostgreSQL
        // address without a host, and one with a host but no database name.
        for (const char *address : { "", "sqlite:", "mysql://x/y", "postgresql://", "postgresql://host" }) {
            EXPECT_EQ(openScoreStore(
                          QString::fromLatin1(address), QStringLiteral("."), QStringLiteral("bad"), &error),
                nullptr)
                << address;
            EXPECT_FALSE(error.isEmpty()) << address;
        }
    }

    // A second start must find the schema done and not run a step again.
    TEST(ScoreStoreOpen, RecordsTheSchemaVersionItReached)
    {
        StoreFixture fixture(StoreFixture::Backend::Sqlite);
        // Each store is a temporary that is gone at the end of its statement, so the second open
        // starts after the first store has closed.
        ASSERT_NE(fixture.open(QStringLiteral("first")), nullptr);
        ASSERT_NE(fixture.open(QStringLiteral("again")), nullptr);
        {
            // The inner block ends the query and the database handle before removeDatabase() runs
            // below. Qt warns that a connection is still in use when a handle outlives its
            // removal.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
            db.setDatabaseName(fixture.baseDir() + QStringLiteral("/scores.db"));
            ASSERT_TRUE(db.open());
            QSqlQuery q(QStringLiteral("SELECT version FROM schema_version"), db);
            ASSERT_TRUE(q.next());
            // The table must hold exactly one row, carrying the version of the last entry in
            // migrations(). A second row would mean that a start added a version and did not keep
            // the one there.
            EXPECT_EQ(q.value(0).toInt(), migrations().last().version);
            EXPECT_FALSE(q.next());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    }

} // namespace
} // namespace cq
