// The window the game's start-up is measured against (bench/startup_x.sh): an
// empty main window of the game's size with the same two-title menu bar, that
// reports its first frame as the game does.
//   startup_x_window WIDTH HEIGHT
#include "ui/controls/framereport.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <cstdlib>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(argc > 2 ? std::atoi(argv[1]) : 640, argc > 2 ? std::atoi(argv[2]) : 1000);
    QMenu *help = window.menuBar()->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("Help"));
    help->addAction(QStringLiteral("About CQ Royale"));
    QMenu *display = window.menuBar()->addMenu(QStringLiteral("Display"));
    display->addAction(QStringLiteral("Show the whole board"));
    display->addAction(QStringLiteral("Best scores"));
    display->addAction(QStringLiteral("Show the best games"));
    new cq::FrameReport(&window, {}, {}, cq::FrameReport::standardError(false));
    window.show();
    return app.exec();
}
