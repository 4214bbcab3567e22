// Start-up to the first painted home page, against an empty window that
// paints once, each as a whole process (library loading and platform set-up
// included, as a player waits for them):
//   build/bench/startup_bench [runs]
// Each child process exits as soon as its window has painted once.
#include "game/frmmain.h"
#include "tests/game/testenvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Quits once the first paint of the window has reached the screen.
class PremierePeinture : public QObject {
public:
    bool eventFilter(QObject *objet, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(objet, event);
    }
};

int enfant(const char *mode)
{
    int argc = 1;
    char nom[] = "startup_bench";
    char *argv[] = {nom, nullptr};
    QApplication app(argc, argv);
    PremierePeinture filtre;
    if (std::strcmp(mode, "empty") == 0) {
        QMainWindow w;
        w.resize(640, 1000);
        w.installEventFilter(&filtre);
        w.show();
        return app.exec();
    }
    cq::test::TestEnvironment env;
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
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.start(programme, {QString::fromLatin1(mode)});
    p.waitForFinished(30000);
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && (std::strcmp(argv[1], "empty") == 0 || std::strcmp(argv[1], "game") == 0))
        return enfant(argv[1]);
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
