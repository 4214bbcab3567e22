#include "assets/travailleurs.h"

#include <QMutex>
#include <QWaitCondition>
#include <algorithm>
#include <atomic>

namespace cq
{

void surChaqueCoeur(qsizetype n, const std::function<void(qsizetype)> &f, QThreadPool &pool)
{
    if (n <= 0)
        return;
    // Each thread takes the next index until none is left. A helper that
    // starts once the work is over does nothing: only those that took part
    // are waited for, so that none can hold this call back.
    struct Partage {
        std::atomic<qsizetype> suivant { 0 };
        qsizetype n = 0;
        std::function<void(qsizetype)> f;
        QMutex garde;
        QWaitCondition fini;
        int enCours = 0;
        bool ferme = false;

        void travaille()
        {
            for (qsizetype i = suivant++; i < n; i = suivant++)
                f(i);
        }
    };
    const auto partage = std::make_shared<Partage>();
    partage->n = n;
    partage->f = f;
    const int aides = int(std::min<qsizetype>(n - 1, pool.maxThreadCount()));
    for (int k = 0; k < aides; ++k)
        pool.start([partage] {
            {
                const QMutexLocker verrou(&partage->garde);
                if (partage->ferme)
                    return;
                ++partage->enCours;
            }
            partage->travaille();
            const QMutexLocker verrou(&partage->garde);
            if (--partage->enCours == 0)
                partage->fini.wakeAll();
        });
    partage->travaille();
    const QMutexLocker verrou(&partage->garde);
    partage->ferme = true;
    while (partage->enCours > 0)
        partage->fini.wait(&partage->garde);
}

} // namespace cq
