// Peak resident memory of an empty window against the game showing its
// largest board, each in a process of its own:
//   build/bench/window_memory empty; build/bench/window_memory board
#include "game/frmmain.h"
#include "tests/game/testenvironment.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <cstdio>
#include <cstring>

namespace
{

long picResidentKo()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &ligne : f.readAll().split('\n'))
        if (ligne.startsWith("VmHWM:"))
            return ligne.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool plateau = argc > 1 && std::strcmp(argv[1], "board") == 0;
    if (plateau) {
        cq::test::TestEnvironment env;
        QFile f(env.cheminIni());
        if (f.open(QIODevice::WriteOnly))
            f.write("[Parametres Jeu]\nIndexJeu=6\n[Infos Fenetre]\nLeft=0\nTop=0\nWidth=640\nHeight=1080\n");
        f.close();
        cq::TfrmMain w(env);
        w.show();
        w.AffichePage(3);
        w.repaint();
        std::printf("board window: peak resident %ld kB\n", picResidentKo());
    } else {
        QMainWindow w;
        w.resize(640, 1080);
        w.show();
        w.repaint();
        std::printf("empty window: peak resident %ld kB\n", picResidentKo());
    }
    return 0;
}
