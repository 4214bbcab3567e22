#pragma once

#include "board/piece.h"
#include "game/codeoptions.h"
#include "game/gamemodel.h"
#include "game/scoring.h"
#include "game/session.h"
#include "online/replies.h"
#include "online/reponseversion.h"
#include "online/requests.h"
#include "ui/boutons.h"
#include "ui/panellayout.h"
#include "ui/sons.h"
#include "window/clignotement.h"
#include "window/colonnecontroles.h"
#include "window/ecranaccueil.h"
#include "window/ecranapropos.h"
#include "window/menuprincipal.h"
#include "window/panneauchoix.h"
#include "window/panneaufenetre.h"
#include "window/piecesplateau.h"
#include "window/vueplateau.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QKeyEvent;
class QTimer;

namespace cq
{

class Control;
class Environment;
class ImageCollection;
class ImageControl;
class IniFile;
class RecordsStore;
class FileDialogues;
class ScoresEnLigne;

// The two pages of the window: the home page with its picture buttons, and
// the board with its control column.
enum class Page { Accueil, Plateau };

// The main window: it owns the session of the game, its screens (the home
// page, the board view, the control column, the menu bar, the panel windows)
// and the navigation between them; it shows what the session tells and acts
// on what the screens report. Its methods live in short files by concern.
class TfrmMain : public QMainWindow, private SessionListener
{
    Q_OBJECT
public:
    explicit TfrmMain(Environment &env, QWidget *parent = nullptr);
    ~TfrmMain() override;

    Environment &env() const { return m_env; }
    Session &session() { return m_session; }
    const GameModel &jeu() const { return m_session.modele(); }
    ImageCollection &images() const { return *m_images; }

    VuePlateau &plateau() const { return *m_plateau; }
    EcranAccueil &accueil() const { return *m_accueil; }
    ColonneControles &colonne() const { return *m_colonne; }
    MenuPrincipal &menu() const { return *m_menu; }
    Clignotement &clignotement() const { return *m_clignotement; }
    // The panel windows over the page.
    EcranMessage &message() const { return *m_message; }
    PanneauChoix &choixJeu() const { return *m_choixJeu; }
    PanneauChoix &optionsJeu() const { return *m_optionsJeu; }
    PanneauChoix &choixLangue() const { return *m_choixLangue; }
    EcranAPropos &aPropos() const { return *m_aPropos; }
    // The open panel window on top, if any.
    PanneauFenetre *panneauOuvert() const;
    // What the version check has learnt of the server's version.
    const VersionServeur &version() const { return m_version; }

    // --- start-up and shutdown (startup.cpp)
    void FormCreate();
    void FormActivate();
    // False when the settings file could not be written (the terminal is told why).
    bool FormClose();
    // The last write of the settings and the game, as the window goes: the
    // file is let go for the next start.
    void fermeture();
    // Tells the player, in the game's language, that the game was not kept.
    void signalePartiePerdue();
    // Another start of the game asked for this window.
    void ramenePremierPlan();
    // Stores the settings and the game as a close does, without closing: the
    // session asks for it before it ends, and may kill the game right after.
    // During a step, once the step is over.
    void enregistreEtat();
    // Tells what each of the first frames shows of the page shown first (see
    // FrameReport), for the start-up benchmark.
    void rapportePremieresImages(std::function<void(const QString &)> sortie);

    // --- a game's life, as the window shows it (fenetrepartie.cpp)
    // A game resumed (reprise) is the one stored in partieStockee.
    void lancePartie(bool reprise, const IniFile *partieStockee = nullptr);
    void EffacePlateau();
    // Scores the current row, the validate button's action.
    void valideRangee();
    // The stored board of the settings file, as the session takes it.
    PlateauLu litPlateau(const IniFile &ini) const;
    // --- steps that cannot be re-entered (animation.cpp)
    bool occupe() const;
    void PlacePionCombinaison(int position, int code);

    // --- geometry (windowlayout.cpp)
    void AjustePlateau();
    void FormResize();
    void AffichePage(Page page);
    void AjusteAccueil();
    void TailleDePremierDemarrage();
    void DimensionneColonne();

    // --- pieces (pieces.cpp)
    void ConstruitPlateau();
    void DetruitPions();
    void ChargeImage(Control *control, const QString &name);

    // --- placement (placement.cpp)
    // A palette peg pressed; nothing for a selection mark, which puts the colour down.
    void PionJoueurClick(const std::optional<Piece> &pion);
    void PionPlateauClick(const Piece &piece, Qt::MouseButton button);
    void SelectionneCouleur(const std::optional<Piece> &pion);
    void poseDansLaRangee(const Piece &cellule, Qt::MouseButton button);
    void reprendCouleur(const Piece &cellule);

    // --- the whole board in view (scrolling.cpp)
    void ActionAffichPlateauCompletExecute();

    // --- control column and menu (controlcolumn.cpp)
    void CreerBoutons();
    // The play button's picture follows the game: stop while one runs.
    void actualiseBoutonJouer();
    void BtnMouseDown(BoutonColonne bouton);
    void BtnMouseUp(BoutonColonne bouton);
    void boutonJouer();
    // The help line tells what the button under the pointer does; away, the
    // step of the computer's game.
    void ImageBtnMouseEnter(BoutonColonne bouton);
    void ImageBtnMouseLeave();
    void MenuClick();
    void FormClick();
    void SignaleFenetreOuverte();
    void ActionPartiesExecute();
    void TraduitControles();
    void TraduitMenu();

    // --- home page and panels (navigation.cpp)
    void ImageAccueilMouseDown(Control *sender);
    void ImageAccueilMouseUp(Control *sender);
    void actionBoutonImage(BoutonImage bouton);
    void ActivePanneaux(bool actif);
    void TraduitAccueil();
    // The pictures the home page shows first, in the current language.
    QStringList imagesAccueil() const;
    void OuvreChoixJeu();
    // Opening a panel window: laid out, shown above the page, the page blocked.
    void ouvrePanneau(PanneauFenetre &panneau, void (TfrmMain::*ajuste)());
    void fermePanneau(PanneauFenetre &panneau);
    void fermeChoixJeu();
    void fermeMessage(bool valide);

    // --- the choice panels: language, game choice, options (choicepanels.cpp)
    void CreerChoixLangue();
    void CreerChoixJeu();
    void CreerOptionsJeu();
    void AjusteChoixLangue();
    void AjusteChoixJeu();
    void AjusteOptionsJeu();
    // A press on a row of the panel.
    void CocheTrouChoixJeu(int rangee);
    void CocheTrouLangage(int choix);
    void CocheTrouOptionsJeu(int rangee);
    void RafraichitPions();
    // The switch of options row 1..4; nothing for any other row.
    static std::optional<Option> optionDeLaRangee(int rangee);

    // --- help and about (helpabout.cpp)
    void AfficheAide();
    void FermeAide();
    void AjusteAideAccueil();
    void ActionAideExecute();
    void ActionAProposExecute();
    void AjusteAPropos();
    void TraduitAPropos();
    void LblAproposClick(LienAPropos lien);

    // --- message panel (messagepanel.cpp)
    void DemandeConfirmation(TypeMessage kind);
    void MessageFinPartie(Suite outcome);
    void ouvreMessageTexte(TypeMessage kind, const QString &titre, const QString &texte);
    void SuiteConfirmation();

    // --- settings and the saved game (windowsettings.cpp)
    void LitReglages(const IniFile &ini);
    void placeStockee(const QRect &exterieur);
    // The outer place and size of the window in its normal state.
    QRect placeNormale();
    void appliquePlaceStockee();
    // The stored game: resumed, or its board put back, or nothing of it when
    // the game could never have written it.
    void reprendPartieStockee(const IniFile &ini);
    void EcritReglages(IniFile &ini);
    // The stored board in the session, then on screen.
    void RestaurePartie(const IniFile &ini);
    // The board, the try and the clock of a restored game on screen.
    void afficheRestauree();

    // --- the version check and the update (miseajour.cpp)
    // The version reply's lines: the new-version menu shows when the server's
    // version differs from the game's own.
    void LitReponseVersion(const QStringList &lignes);
    void ActionTelechargerExecute();
    // The settings and the game written before the new program starts, which
    // reads them; taken back when it could not start.
    void enregistrePourMiseAJour();
    void reprendEnregistrement();

    // --- online scores (scores.cpp)
    // Every completion of the reply channel, by the kind of its request.
    void WebBrowser1DownloadComplete(TypeRequete type, const std::optional<QStringList> &lignes);
    // The best game of the last reply on the board, in its own category.
    void RestaurePartieAutreJoueur();

    // --- the game's own additions: keyboard play (clavier.cpp), the hint
    // and the local records (extras.cpp), the peg marks (marques.cpp)
    bool toucheClavier(const QKeyEvent &event);
    void toucheEchap();
    void ActionIndiceExecute();
    void ActionRecordsExecute();
    void ActionMarquesExecute();
    RecordsStore &records();
    void litExtras();
    void ecritExtras();

    // --- the computer breaking the player's code (ordinateur.cpp)
    // The menu's strength and key items show the session's, and set them.
    void montreReglagesOrdinateur();
    void ecritReglagesOrdinateur(Strength force, bool clesJoueur);
    void ActionOrdinateurExecute();
    void lanceOrdinateur();
    // A click on a piece of the board during the computer's game.
    void clicOrdinateur(const Piece &piece, Qt::MouseButton button);
    // The validate button during the computer's game: the code, or the
    // player's key pegs.
    void valideOrdinateur();
    // The timer's step: the computer plays its next row, once nothing else
    // holds the board.
    void OrdinateurJoueRangee();
    void apresRangeeOrdinateur();
    // The help line of the computer's game's step, empty outside it.
    QString texteAideEtape() const;

    // Plays the sound unless sound is off.
    void JoueSon(Son son);
    // The decimal text shown by the try counter and the clock.
    QString texteTour() const;
    QString texteCompteur() const;

    // --- state of the window
    // The game's language, a row of the language table.
    int langueChoisie() const { return indexLangue; }
    // Whether a panel window is open.
    bool fenetreOuverte() const { return FenOuverte; }
    // Whether the help was opened from the board, where its OK leads back.
    bool aidePendantJeu() const { return AidePendantJeu; }
    // The outer size of the whole-board view last taken; empty when none.
    QSize plateauEntier() const { return { PlateauEntierX, PlateauEntierY }; }
    // The area under the menu bar that holds the pages and panels.
    Control *zoneClient() const { return client; }
    // Steps the computer's game.
    QTimer *timerOrdinateur() const { return TimerOrdinateur; }

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // What the session tells (fenetrepartie.cpp).
    void codePose(int position, int code) override;
    void coupPose(int colonne, int code) override;
    void clePosee(int rangee, int i, int code) override;
    void rangeeSuivante() override;
    void partieTerminee(const FinishedGame &bilan) override;
    void partieArretee() override;
    void compteurChange() override;
    void changeEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Held while the player's action or a step of it runs: input that comes
    // meanwhile, through a wait that lets events run, waits it out, and a
    // close waits for its end.
    class Occupation
    {
    public:
        explicit Occupation(TfrmMain &fenetre);
        ~Occupation();
        Occupation(const Occupation &) = delete;
        Occupation &operator=(const Occupation &) = delete;

    private:
        TfrmMain &m_fenetre;
    };

    // A menu command, ignored while a step is under way.
    void executeCommande(CommandeMenu commande);
    // A key on the home page, and on the board.
    bool toucheAccueil(int key, bool entree);
    bool touchePlateau(int key, bool entree);
    void creeControles();
    void creeAccueil();
    void creePlateau();
    void creeMinuteries();
    void creeColonne();
    void creePanneaux();
    void creeMessage();
    void creeMenu();
    void branchePanneau(PanneauFenetre *panneau);
    PanneauChoix *creePanneauChoix(Panneau sorte, void (TfrmMain::*choix)(int));
    // The frame around the window, and the same with the menu bar counted in
    // its top: what lies between the outer size and the client area.
    QMargins margesFenetre() const;
    QMargins cadreClient() const;
    void placeFenetre();
    void apresPremiereImage();

    static constexpr int kDelaiOrdinateur = 700; // ms between the computer's rows
    static constexpr int kAttentePionOrdinateur = 90; // ms between the pegs of its row

    Environment &m_env;
    Session m_session;
    Control *client = nullptr;
    QTimer *TimerOrdinateur = nullptr;
    int PlateauEntierX = 0, PlateauEntierY = 0;
    int indexLangue = 0;
    QString PrefixeLangue, LangAbbreg;
    bool AidePendantJeu = false;
    // Whether a panel window is open; whether the window was maximised when
    // last closed.
    bool FenOuverte = false, PleinEcran = false;
    // How the rows ended the game being scored, shown once the scoring is over.
    std::optional<Suite> m_finParLesRangees;
    std::unique_ptr<ImageCollection> m_images;
    VuePlateau *m_plateau = nullptr;
    EcranAccueil *m_accueil = nullptr;
    ColonneControles *m_colonne = nullptr;
    MenuPrincipal *m_menu = nullptr;
    Clignotement *m_clignotement = nullptr;
    EcranMessage *m_message = nullptr;
    PanneauChoix *m_choixJeu = nullptr, *m_optionsJeu = nullptr, *m_choixLangue = nullptr;
    EcranAPropos *m_aPropos = nullptr;
    int m_occupe = 0;
    bool m_fermetureDemandee = false;
    bool m_enregistrementDemande = false;
    bool m_redimensionnementActif = true;
    Page m_page = Page::Accueil;
    VersionServeur m_version;
    // The window is being sized to the whole board: the board is laid out
    // once that is over.
    bool m_plateauEntierEnCours = false;
    bool m_ferme = false;
    bool m_partiePerdue = false; // the last write of the settings failed
    bool m_perteSignalee = false;
    // The outer place and size read from the settings file, when the game can take them again.
    std::optional<QRect> m_placeStockee;
    bool m_dejaAffiche = false;
    bool m_premiereImage = false; // the window's first frame has been painted
    FileDialogues *m_dialogues = nullptr;
    ScoresEnLigne *m_scores = nullptr;
    std::unique_ptr<RecordsStore> m_records; // made on first use
};

} // namespace cq
