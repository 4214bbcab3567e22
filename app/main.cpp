#include "app/miseajour.h"
#include "app/stopsignals.h"
#include "app/travailavance.h"
#include "environment/systemenvironment.h"
#include "game/buildconfig.h"
#include "game/commandline.h"
#include "game/version.h"
#include "ui/controls/framereport.h"
#include "ui/controls/premiereimage.h"
#include "window/frmmain.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDirIterator>
#include <QIcon>
#include <QSessionManager>
#include <QThread>
#include <cstdio>
#include <fontconfig/fontconfig.h>
#include <iostream>

namespace
{

// The window shows the desktop's icon of the game, in every size it was drawn.
QIcon iconeDuJeu()
{
    QIcon icone;
    QDirIterator tailles(
        QStringLiteral(":/icon"), { QStringLiteral("*.png") }, QDir::Files, QDirIterator::Subdirectories);
    while (tailles.hasNext())
        icone.addFile(tailles.next());
    return icone;
}

} // namespace

int main(int argc, char *argv[])
{
    // Read before the application object, which needs a display: what only
    // prints and exits answers in a terminal without one.
    const cq::LigneCommande ligne = cq::litLigneCommande(
        cq::argumentsDuProgramme(argc, argv), QString::fromUtf8(cq::kServeurParDefaut));
    switch (ligne.action) {
    case cq::LigneCommande::Action::Aide:
    case cq::LigneCommande::Action::Version:
        std::fputs(qPrintable(ligne.texte), stdout);
        return 0;
    case cq::LigneCommande::Action::Erreur:
        std::fputs(qPrintable(ligne.texte), stderr);
        return cq::kSortieLigneCommandeRefusee;
    case cq::LigneCommande::Action::AutoTest:
        return cq::autoTest(argv[0]);
    case cq::LigneCommande::Action::Resoudre: {
        cq::ClockRandomSource hasard;
        return cq::runTerminalSolver(ligne.resolution, std::cin, std::cout, std::cerr, hasard);
    }
    case cq::LigneCommande::Action::Jouer:
        break;
    }
    cq::retientSignauxDArret();
    // While the application object connects to the display: the system's
    // font configuration, whose files take the font system a few
    // milliseconds that the first frame's menu bar would wait for (read on
    // one thread at a time: waited for before the window is built)...
    cq::TravailAvance polices([] { FcInit(); });
    // ...and the desktop's session bus, asked for by the menu bar (the
    // desktop may show menus of its own) and the accessibility bridge; where
    // no bus runs, the system tries to start one. The window's own ask then
    // finds the connection made, or waits for it. Qt takes the first thread
    // that asks for its thread as the main one: this one asks first.
    QThread::currentThread();
    const cq::TravailAvance bureau([] { QDBusConnection::sessionBus(); });
    QApplication app(argc, argv);
    polices.attend();
    QApplication::setApplicationName(QString::fromLatin1(cq::kApplicationTitle));
    QApplication::setApplicationVersion(QString::fromLatin1(cq::kVersion));
    // Lets the desktop match the window with the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(CQ_APP_ID));
    cq::SystemEnvironment env(ligne.serveur, ligne.apresMiseAJour);
    // One game per settings file: a second start brings the first one to the front.
    if (const cq::Reservation r = env.reserveSettings(); r != cq::Reservation::Obtenue)
        return r == cq::Reservation::AutreJeuAuPremierPlan ? 0 : 1;
    cq::TfrmMain frmMain(env);
    cq::fermeSurSignalDArret(frmMain);
    // Logging out: the session manager first asks for the game's data (and may
    // kill the game after), then ends it with a quit that closes the window.
    QObject::connect(
        &app, &QGuiApplication::commitDataRequest, &frmMain,
        [&frmMain](QSessionManager &) { frmMain.enregistreEtat(); }, Qt::DirectConnection);
    // Asked for by the start-up benchmark only (bench/startup_x.sh).
    if (const QByteArray rapport = qgetenv("CQ_FRAME_REPORT"); !rapport.isEmpty())
        frmMain.rapportePremieresImages(cq::FrameReport::standardError(rapport == "stop"));
    if (ligne.apresMiseAJour)
        cq::rapporteDemarrage(frmMain);
    // The icon's sizes are decoded, and the picture formats' plugins loaded,
    // once the home page is on the screen: the desktop shows it a moment later.
    apresPremiereImage(frmMain, [] { QApplication::setWindowIcon(iconeDuJeu()); });
    frmMain.show();
    return app.exec();
}
