#pragma once

#include <QFuture>
#include <QPromise>
#include <QThreadPool>
#include <functional>
#include <memory>
#include <type_traits>

namespace cq
{

// The picture decoders' work on Qt's pool of threads, with Qt Core alone: the
// game loads no library of parallel algorithms before its first frame.

// Runs f on a thread of the pool; the future holds what it returns.
template<class F>
QFuture<std::invoke_result_t<F>> surUnTravailleur(F f, QThreadPool &pool = *QThreadPool::globalInstance())
{
    using Resultat = std::invoke_result_t<F>;
    auto promesse = std::make_shared<QPromise<Resultat>>();
    QFuture<Resultat> futur = promesse->future();
    promesse->start();
    pool.start([promesse, f = std::move(f)]() mutable {
        promesse->addResult(f());
        promesse->finish();
    });
    return futur;
}

// Calls f(i) for every i from 0 to n - 1, on this thread and on the pool's
// free threads, and returns once every call is over. Called from a thread of
// a pool whose threads are all busy, it does the whole work itself.
void surChaqueCoeur(
    qsizetype n, const std::function<void(qsizetype)> &f, QThreadPool &pool = *QThreadPool::globalInstance());

} // namespace cq
