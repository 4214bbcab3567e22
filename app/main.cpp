#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Colorquest Royale"));
    QMainWindow w;
    w.setWindowTitle(QStringLiteral(" Colorquest Royale 1.1"));
    w.resize(640, 900);
    w.show();
    return app.exec();
}
