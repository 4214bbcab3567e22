// A start of the game reduced to its reservation of the settings file, for the
// tests of one game per file:
//   instanceholder PATH PATIENCE_MS [WINDOW_MS]
// prints "held", answers later starts once its window would be up (WINDOW_MS
// later, at once by default) and then prints "called" at each later start that
// asks for it, until killed; or "front" when another game holds the file and
// answered (exit 0), "silent" when it did not (exit 3), "unlocked" when no
// lock could be made (exit 4).
#include "environment/instanceunique.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace
{

void dit(const char *ligne)
{
    std::puts(ligne);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 4)
        return 1;
    cq::InstanceUnique instance([] { dit("called"); });
    const auto patience = std::chrono::milliseconds(std::atoi(argv[2]));
    switch (instance.reserve(QString::fromLocal8Bit(argv[1]), patience)) {
    case cq::InstanceUnique::Resultat::Obtenue:
        dit("held");
        QTimer::singleShot(argc == 4 ? std::atoi(argv[3]) : 0, &app, [&instance] {
            if (!instance.ecouteDemarrages())
                dit("unreachable");
        });
        return QCoreApplication::exec();
    case cq::InstanceUnique::Resultat::AutreJeuAuPremierPlan:
        dit("front");
        return 0;
    case cq::InstanceUnique::Resultat::AutreJeuMuet:
        dit("silent");
        return 3;
    case cq::InstanceUnique::Resultat::SansVerrou:
        dit("unlocked");
        return 4;
    }
    return 1;
}
