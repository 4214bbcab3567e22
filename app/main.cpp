#include "game/frmmain.h"
#include "game/systemenvironment.h"
#include "game/version.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(cq::kApplicationTitle));
    cq::SystemEnvironment env;
    cq::TfrmMain frmMain(env);
    frmMain.show();
    return app.exec();
}
