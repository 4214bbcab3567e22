// The pictures' work on the pool of threads.
#include "assets/travailleurs.h"

#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <vector>

namespace
{

TEST(Travailleurs, EveryIndexIsDoneOnceWhateverThePool)
{
    struct Cas {
        int threads;
        qsizetype n;
    };
    for (const Cas c : { Cas { 1, 1 }, Cas { 1, 50 }, Cas { 4, 3 }, Cas { 4, 1000 }, Cas { 16, 7 } }) {
        SCOPED_TRACE(testing::Message() << c.threads << " threads, " << c.n << " indices");
        QThreadPool pool;
        pool.setMaxThreadCount(c.threads);
        std::vector<std::atomic<int>> fois(size_t(c.n));
        cq::surChaqueCoeur(
            c.n, [&](qsizetype i) { ++fois[size_t(i)]; }, pool);
        // Every call is over on return: nothing is counted after.
        for (qsizetype i = 0; i < c.n; ++i)
            EXPECT_EQ(fois[size_t(i)], 1) << i;
    }
    QThreadPool pool;
    cq::surChaqueCoeur(
        0, [](qsizetype) { ADD_FAILURE() << "nothing to do"; }, pool);
}

// A decoding started from a worker of a pool whose threads are all busy: the
// helpers it asks for cannot start until it is over, and must not be waited for.
TEST(Travailleurs, WorkAskedFromABusyPoolIsDoneByItsCaller)
{
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    std::atomic<int> faits = 0;
    QFuture<Qt::HANDLE> fil = cq::surUnTravailleur(
        [&] {
            cq::surChaqueCoeur(
                20, [&](qsizetype) { ++faits; }, pool);
            return QThread::currentThreadId();
        },
        pool);
    ASSERT_TRUE(pool.waitForDone(10000)) << "the caller waited for a helper that could not start";
    EXPECT_EQ(faits, 20);
    EXPECT_NE(fil.result(), QThread::currentThreadId());
}

TEST(Travailleurs, AFutureHoldsWhatItsWorkReturned)
{
    QFuture<std::vector<int>> futur = cq::surUnTravailleur([] { return std::vector<int> { 3, 1, 4 }; });
    EXPECT_EQ(futur.result(), (std::vector<int> { 3, 1, 4 }));
    futur.waitForFinished();
    EXPECT_TRUE(futur.isFinished());
}

} // namespace
