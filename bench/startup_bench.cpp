// Start-up to the first painted home page, against an empty window that
// paints once, each as a whole process (library loading and platform set-up
// included, as a player waits for them):
//   build/bench/startup_bench [runs]
// Each child process exits as soon as its window has painted once.
#include "tests/game/testenvironment.h"
#include "window/frmmain.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QMainWindow>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{

// At the end of the window's first paint, prints the time since the parent
// launched this process and leaves at once (background work such as the
// board's decoding is not waited for: the player already sees the page).
class PremierePeinture : public QObject
{
public:
    explicit PremierePeinture(qint64 lancement)
        : m_lancement(lancement)
    {
    }
    // A folder to remove once the time is out: the quick exit leaves what
    // destructors would have removed.
    QString aSupprimer;
    bool eventFilter(QObject *objet, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, [this] {
                std::printf("%lld\n", QDateTime::currentMSecsSinceEpoch() - m_lancement);
                std::fflush(stdout);
                if (!aSupprimer.isEmpty())
                    QDir(aSupprimer).removeRecursively();
                std::_Exit(0);
            });
        return QObject::eventFilter(objet, event);
    }

private:
    qint64 m_lancement;
};

int enfant(const char *mode, qint64 lancement)
{
    int argc = 1;
    char nom[] = "startup_bench";
    char *argv[] = { nom, nullptr };
    QApplication app(argc, argv);
    PremierePeinture filtre(lancement);
    if (std::strcmp(mode, "empty") == 0) {
        QMainWindow w;
        w.resize(640, 1000);
        w.installEventFilter(&filtre);
        w.show();
        return app.exec();
    }
    cq::test::TestEnvironment env;
    filtre.aSupprimer = env.dossier.path();
    cq::TfrmMain w(env);
    w.installEventFilter(&filtre);
    w.show();
    return app.exec();
}

double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double lance(const QString &programme, const char *mode)
{
    QProcess p;
    p.start(programme, { QString::fromLatin1(mode), QString::number(QDateTime::currentMSecsSinceEpoch()) });
    p.waitForFinished(30000);
    return p.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 2 && (std::strcmp(argv[1], "empty") == 0 || std::strcmp(argv[1], "game") == 0))
        return enfant(argv[1], std::atoll(argv[2]));
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const QString moi = QString::fromLocal8Bit(argv[0]);
    std::vector<double> vide, jeu;
    for (int i = 0; i < runs; ++i) {
        vide.push_back(lance(moi, "empty"));
        jeu.push_back(lance(moi, "game"));
    }
    const double mv = mediane(vide), mj = mediane(jeu);
    std::printf("empty window to first paint: median %.1f ms\n", mv);
    std::printf("game home page to first paint: median %.1f ms\n", mj);
    std::printf("ratio: %.2f (goal: at most 1.50)\n", mj / mv);
    return 0;
}
