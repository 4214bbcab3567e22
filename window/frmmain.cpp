/*
 * Assembles the main window and routes what happens in it. The constructor registers with the
 * session, builds the menu, board, control column, home page, panels and timer, then connects each
 * one's signals to a handler of the window. Server replies and calls from another start of the
 * game arrive through callbacks set on the environment. The rest answers window events: a resize
 * lays the page out again, an activation and the wheel are passed on, and a close first waits for
 * a running step, then stores the game.
 */
#include "window/frmmain.h"

#include "assets/imagecollection.h"
#include "assets/soundoutput.h"
#include "environment/environment.h"
#include "game/version.h"
#include "settings/recordsstore.h"
#include "ui/boutons.h"
#include "ui/controls/control.h"
#include "ui/couleurs.h"
#include "window/filedialogues.h"
#include "window/scoresenligne.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>
#include <utility>

namespace cq
{

// The session reads the time through a function, so it asks the environment again at each use
// instead of keeping one fixed value.
TfrmMain::TfrmMain(Environment &env, QWidget *parent)
    : QMainWindow(parent)
    , m_env(env)
    , m_session([&env] { return env.maintenant(); }, env.hasard())
    , m_images(std::make_unique<ImageCollection>(env.largeurEcranMax()))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromLatin1(kCreationCaption));
    // Closing only hides the window; the object lives until its owner destroys it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_session.ecoute(this);
    creeControles();
    // From here on the application's events pass through eventFilter, so this comes after the
    // controls exist.
    qApp->installEventFilter(this);
    m_env.recoitReponses([this](TypeRequete type, const std::optional<QStringList> &lignes) {
        WebBrowser1DownloadComplete(type, lignes);
    });
    m_env.recoitAppels([this] { ramenePremierPlan(); });
    // Last, because the start-up steps may use the controls and callbacks set up above.
    FormCreate();
}

// The callbacks hold this window's pointer, so they are emptied before it goes; the environment,
// held by reference, can outlive it.
TfrmMain::~TfrmMain()
{
    m_env.recoitReponses({});
    m_env.recoitAppels({});
    m_session.ignore(this);
}

// The client area comes first because the page screens and panels take it as their parent.
void TfrmMain::creeControles()
{
    client = new Control(this, QStringLiteral("client"));
    client->setColor(kNoir);
    // The game's keys reach the window through the client area, which keeps
    // the focus: a menu bar left in charge of the keyboard (a menu closed
    // with Escape) hands it back there, and a click anywhere takes it back.
    client->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(client);
    client->setFocus();
    // A click is the left button's: the others do nothing beside a panel.
    connect(client, &Control::mouseDown, this, [this](Qt::MouseButton bouton) {
        if (bouton == Qt::LeftButton)
            FormClick();
    });
    creeMenu();
    creePlateau();
    creeColonne();
    creeAccueil();
    creePanneaux();
    creeMessage();
    creeMinuteries();
}

void TfrmMain::creeMinuteries()
{
    TimerOrdinateur = new QTimer(this);
    // One start gives one row: after kDelaiOrdinateur (700 ms) the timer fires once, and the next
    // row needs a new start.
    TimerOrdinateur->setSingleShot(true);
    TimerOrdinateur->setInterval(kDelaiOrdinateur);
    connect(TimerOrdinateur, &QTimer::timeout, this, &TfrmMain::OrdinateurJoueRangee);
    m_clignotement = new Clignotement(this);
    m_dialogues = new FileDialogues(this, [this] { return occupe(); });
    // Needs m_dialogues already made, as it is dereferenced here. The language is passed as a
    // function, so a later change of indexLangue is seen.
    m_scores = new ScoresEnLigne({ this, m_env, m_session, *m_dialogues, [this] { return indexLangue; },
        [this] { return occupe(); } });
    connect(m_scores, &ScoresEnLigne::partieDemandee, this, &TfrmMain::RestaurePartieAutreJoueur);
}

void TfrmMain::creeAccueil()
{
    m_accueil = new EcranAccueil(client, *m_images);
    connect(m_accueil, &EcranAccueil::presse, this, &TfrmMain::ImageAccueilMouseDown);
    connect(m_accueil, &EcranAccueil::relache, this, &TfrmMain::ImageAccueilMouseUp);
}

void TfrmMain::creePlateau()
{
    m_plateau = new VuePlateau(client, m_env, *m_images, m_session);
    // The empty option stands for a selection mark, so marks and palette pegs share one handler.
    connect(m_plateau, &VuePlateau::selectionCliquee, this, [this] { PionJoueurClick(std::nullopt); });
    connect(
        m_plateau, &VuePlateau::paletteCliquee, this, [this](const Piece &pion) { PionJoueurClick(pion); });
    connect(m_plateau, &VuePlateau::pieceRelachee, this, &TfrmMain::PionPlateauClick);
}

void TfrmMain::creeColonne()
{
    m_colonne = new ColonneControles(client, *m_images);
    connect(m_colonne, &ColonneControles::presse, this, &TfrmMain::BtnMouseDown);
    connect(m_colonne, &ColonneControles::relache, this, &TfrmMain::BtnMouseUp);
    connect(m_colonne, &ColonneControles::survole, this, &TfrmMain::ImageBtnMouseEnter);
    connect(m_colonne, &ColonneControles::quitte, this, [this] { ImageBtnMouseLeave(); });
}

// Panel buttons go through the same press and release handlers as the home page's, which tell them
// apart by the sender.
void TfrmMain::branchePanneau(PanneauFenetre *panneau)
{
    connect(panneau, &PanneauFenetre::presse, this, &TfrmMain::ImageAccueilMouseDown);
    connect(panneau, &PanneauFenetre::relache, this, &TfrmMain::ImageAccueilMouseUp);
}

void TfrmMain::creePanneaux()
{
    m_choixJeu = creePanneauChoix(Panneau::ChoixJeu, &TfrmMain::CocheTrouChoixJeu);
    m_optionsJeu = creePanneauChoix(Panneau::OptionsJeu, &TfrmMain::CocheTrouOptionsJeu);
    m_choixLangue = creePanneauChoix(Panneau::Langue, &TfrmMain::CocheTrouLangage);
    m_aPropos = new EcranAPropos(client, *m_images, PrefixeLangue);
    branchePanneau(m_aPropos);
    connect(m_aPropos, &EcranAPropos::lienClique, this, &TfrmMain::LblAproposClick);
}

void TfrmMain::creeMessage()
{
    m_message = new EcranMessage(client, *m_images, PrefixeLangue);
    branchePanneau(m_message);
}

void TfrmMain::creeMenu()
{
    m_menu = new MenuPrincipal(menuBar());
    connect(m_menu, &MenuPrincipal::commande, this, &TfrmMain::executeCommande);
    connect(m_menu, &MenuPrincipal::ouverture, this, &TfrmMain::MenuClick);
    // Strength and key choice are written together, so each handler takes the half that did not
    // change from the session.
    connect(m_menu, &MenuPrincipal::forceChoisie, this,
        [this](Strength force) { ecritReglagesOrdinateur(force, m_session.clesDuJoueur()); });
    connect(m_menu, &MenuPrincipal::clesJoueurChoisies, this,
        [this](bool clesJoueur) { ecritReglagesOrdinateur(m_session.force(), clesJoueur); });
    TraduitMenu();
    montreReglagesOrdinateur();
}

// Returns the first open panel in the list, so the list's order is the stacking order. The panels
// must have been created, as none is checked for null.
PanneauFenetre *TfrmMain::panneauOuvert() const
{
    // The message may open over the game choice: it is the one on top.
    const std::initializer_list<PanneauFenetre *> panneaux
        = { m_message, m_choixLangue, m_choixJeu, m_optionsJeu, m_aPropos };
    for (PanneauFenetre *p : panneaux)
        if (p->ouvert())
            return p;
    return nullptr;
}

void TfrmMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Layout can be suspended by clearing m_redimensionnementActif while the size is being changed
    // in code.
    if (m_redimensionnementActif)
        FormResize();
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // Closing is never refused, but waits for a row being scored: the game is
    // stored whole, never half-scored.
    if (occupe()) {
        // Remembers the request, since this close event is dropped and the player will not repeat
        // it.
        m_fermetureDemandee = true;
        event->ignore();
        return;
    }
    fermeture();
    // A game that could not be kept is said before the window goes, once: the
    // close waits for the player to read it.
    if (m_partiePerdue && !std::exchange(m_perteSignalee, true)) {
        signalePartiePerdue();
        event->ignore();
        return;
    }
    event->accept();
}

void TfrmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Qt sends ActivationChange on losing the focus too, hence the second test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TfrmMain::wheelEvent(QWheelEvent *event)
{
    // The vertical angle is in eighths of a degree, usually 120 for one notch, and its sign gives
    // the direction.
    m_plateau->FormMouseWheel(event->angleDelta().y());
    event->ignore();
}

void TfrmMain::JoueSon(Son son)
{
    if (!jeu().sansSon)
        m_env.sons().JoueSon(nomSon(son));
}

} // namespace cq
