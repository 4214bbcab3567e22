// Peak resident memory of an empty window against the game showing its
// largest board, each in a process of its own:
//   build/bench/window_memory empty
//   build/bench/window_memory board         # a 640 x 1060 client area
//   build/bench/window_memory board-large   # a 1920 x 1080 client area, the board 1820 pixels wide
#include "tests/game/testenvironment.h"
#include "ui/controls/control.h"
#include "window/frmmain.h"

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

void montrePlateau(QSize client)
{
    cq::test::TestEnvironment env;
    env.workArea = QRect(QPoint(0, 0), client.grownBy({ 0, 0, 0, 100 }));
    QFile f(env.cheminIni());
    if (f.open(QIODevice::WriteOnly))
        f.write("[Parametres Jeu]\nIndexJeu=6\n");
    f.close();
    cq::TfrmMain w(env);
    w.show();
    for (int essai = 0; essai < 2 && w.zoneClient()->size() != client; ++essai) {
        w.resize(client + (w.size() - w.zoneClient()->size()));
        QCoreApplication::sendPostedEvents();
    }
    w.AffichePage(cq::Page::Plateau);
    w.lancePartie(false);
    w.repaint();
    QCoreApplication::processEvents();
    std::printf("board window %dx%d: peak resident %ld kB\n", w.zoneClient()->width(),
        w.zoneClient()->height(), picResidentKo());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char *mode = argc > 1 ? argv[1] : "empty";
    if (std::strcmp(mode, "board") == 0) {
        montrePlateau(QSize(640, 1060));
    } else if (std::strcmp(mode, "board-large") == 0) {
        montrePlateau(QSize(1920, 1080));
    } else {
        QMainWindow w;
        w.resize(640, 1080);
        w.show();
        w.repaint();
        std::printf("empty window: peak resident %ld kB\n", picResidentKo());
    }
    return 0;
}
