// Start-up and shutdown of the main window.
#include "assets/imagecollection.h"
#include "board/layout.h"
#include "environment/environment.h"
#include "game/version.h"
#include "online/fichiersmiseajour.h"
#include "online/requests.h"
#include "settings/inifile.h"
#include "ui/controls/control.h"
#include "ui/controls/framereport.h"
#include "ui/textes.h"
#include "ui/textesextra.h"
#include "window/chargeimage.h"
#include "window/frmmain.h"

#include <QDir>
#include <QMessageBox>
#include <QTimer>

namespace cq
{

void TfrmMain::FormCreate()
{
    // Started by an update, the old executable is the older game's, which
    // waits to learn that this one works and deletes it itself.
    if (!m_env.apresMiseAJour())
        supprimeAncienExecutable(m_env.fichiers(), m_env.cheminExecutable());

    IniFile ini;
    ini.load(m_env.fichiersSettings().lu);
    LitReglages(ini);

    if (indexLangue == 0) {
        LangAbbreg = m_env.langueSysteme().left(2);
        indexLangue = langueDepuisSysteme(LangAbbreg);
    }

    // The home page's pictures are decoded on a worker while the rest of the
    // window is built and shown.
    m_images->prefetch(imagesAccueil());
    setWindowTitle(QString::fromLatin1(kWindowCaption));
    m_env.traiteEvenements();
    // The channel holds the version request until the home page is on screen.
    m_version.attend();
    m_env.chargeReponse(TypeRequete::Version, AdresseRequete(m_env.adresseServeur(), RequeteVersion()));

    m_accueil->page()->setGeometry(client->rect());
    TraduitAccueil();
    CreerChoixLangue();
    ConstruitPlateau();
    CreerBoutons();
    CreerChoixJeu();
    CreerOptionsJeu();
    TraduitAPropos();
    TraduitControles();
    TraduitMenu();
    m_session.InitPartie();

    reprendPartieStockee(ini);
    litExtras();
    // A game in progress shows its board page first: its pegs, holes and
    // buttons are decoded side by side on the cores while the window shows,
    // rather than one after the other in its first frame.
    if (m_page == Page::Plateau)
        m_images->prefetch(imagesAttendues(client), ImageCollection::Prefetch::EveryCore);

    m_plateau->defilement()->setPosition(0);
    // The window's first size and place are taken when it first shows, once
    // its frame is known (showEvent).
    m_colonne->aide()->setCaption(QString());
}

void TfrmMain::placeFenetre()
{
    if (m_placeStockee)
        appliquePlaceStockee();
    else
        TailleDePremierDemarrage();
    const QRect bureau = m_env.zoneTravail();
    const QPoint p = rameneDansBureau(frameGeometry(), QSize(bureau.right() + 1, bureau.bottom() + 1));
    if (p != frameGeometry().topLeft())
        move(p);
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The frame around the window is known once it is on screen: the first
    // place is taken again with it.
    if (!m_dejaAffiche) {
        m_dejaAffiche = true;
        placeFenetre();
        FormActivate();
        // Laid out: the pictures shown at another size than their own are
        // scaled on the cores while the window maps, rather than one after
        // the other in its first paint. Asked once the window is on its way
        // to the screen: a picture still decoding is waited for meanwhile.
        QTimer::singleShot(0, this, [this] {
            for (ImageControl *image : client->findChildren<ImageControl *>())
                image->prepareDessin();
        });
    }
}

void TfrmMain::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    // What the first page does not need waits until its first frame is on
    // screen, so that it never competes with that frame for the processor.
    // The call is queued: it runs once the frame being painted has been sent.
    if (!m_premiereImage) {
        m_premiereImage = true;
        QTimer::singleShot(0, this, &TfrmMain::apresPremiereImage);
    }
}

void TfrmMain::apresPremiereImage()
{
    ImageControl::oublieDessinsPrepares();
    // The board is decoded while the player looks at the home page, so that
    // the board page comes at once.
    if (m_page != Page::Plateau)
        m_images->prefetchBoard(m_plateau->nomImage(), client->width() - kLargeurColonne);
    m_env.ouvreCanaux();
}

void TfrmMain::FormActivate()
{
    if (PleinEcran) {
        if (!isMaximized())
            showMaximized();
        FormResize();
    } else if (PlateauEntierX == frameGeometry().width() && PlateauEntierY == frameGeometry().height()) {
        ActionAffichPlateauCompletExecute();
    }
}

bool TfrmMain::FormClose()
{
    const FichiersSettings &fichiers = m_env.fichiersSettings();
    // The lines of the file read at start that the game does not know are kept.
    IniFile ini;
    ini.load(fichiers.lu);
    EcritReglages(ini);
    // Whole or not at all: when it cannot be written, the file keeps the
    // settings and the game of the last close.
    QString raison;
    const bool ecrit
        = m_env.fichiers().ecritEntier(fichiers.ecrit, QByteArray::fromStdString(ini.text()), raison);
    if (!ecrit)
        m_env.journal(QStringLiteral("the settings and the game could not be saved in %1: %2")
                          .arg(QDir::toNativeSeparators(fichiers.ecrit), raison));
    ecritExtras();
    return ecrit;
}

void TfrmMain::fermeture()
{
    if (m_ferme)
        return;
    m_ferme = true;
    m_partiePerdue = !FormClose();
    // Written for the last time: a start from now on plays on the file.
    m_env.libereSettings();
}

void TfrmMain::signalePartiePerdue()
{
    const TextesExtra *t = textesExtra(indexLangue);
    const QString texte = QString::fromUtf8((t ? t : textesExtra(2))->partieNonEnregistree)
                              .arg(QDir::toNativeSeparators(m_env.fichiersSettings().ecrit));
    auto *boite = new QMessageBox(
        QMessageBox::NoIcon, QString::fromLatin1(kApplicationTitle), texte, QMessageBox::Ok, this);
    boite->setAttribute(Qt::WA_DeleteOnClose);
    // The window goes once the player has read it.
    connect(boite, &QMessageBox::finished, this, &QWidget::close);
    boite->open();
}

void TfrmMain::ramenePremierPlan()
{
    // Once written for the last time, the window no longer plays on the file.
    if (m_ferme)
        return;
    // A minimised window comes back as it was, maximised or not.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TfrmMain::enregistreEtat()
{
    if (occupe())
        m_enregistrementDemande = true;
    else if (!m_ferme)
        FormClose();
}

void TfrmMain::rapportePremieresImages(std::function<void(const QString &)> sortie)
{
    // The page is whole once these are on screen: the title and the four
    // buttons of the home page, or the board.
    QList<const QWidget *> images { m_plateau->image() };
    if (m_page == Page::Accueil)
        images = { m_accueil->titre(), m_accueil->bouton(BoutonImage::Aide),
            m_accueil->bouton(BoutonImage::Langue), m_accueil->bouton(BoutonImage::Jouer),
            m_accueil->bouton(BoutonImage::Quitter) };
    auto image = [](const QWidget *widget) {
        const auto *control = qobject_cast<const ImageControl *>(widget);
        if (!control || !control->hasPicture())
            return QString();
        return control->pictureKey().isEmpty() ? QStringLiteral("picture") : control->pictureKey();
    };
    new FrameReport(this, images, image, std::move(sortie));
}

} // namespace cq
