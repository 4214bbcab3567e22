// Whole games in the real window: start, rows, win, loss, give up, the
// message panel, and a game closed and found again at the next start.
#include "board/layout.h"
#include "tests/game/windowfixture.h"
#include "ui/textesextra.h"

#include <QDir>
#include <QMessageBox>

namespace cq::test
{

namespace
{

    // The code 1 2 3 4 with the default options (holes and repeats refused).
    const std::deque<int> kCode1234 = { 0, 1, 2, 3 };

} // namespace

// Plays whole games by clicks and checks them twice, in the data of w->jeu() and in the hints of
// the pieces on the board. The environment supplies the code, the clock, the sounds and the
// refusals of the disk, so a test decides each of them before the step that uses it. Tests of
// storage close the window, read the settings file, then open a new window on it and look for the
// same game.
class SessionWindow : public WindowTest
{
protected:
    // Finds the system message box among the window's children. A closed box may still be a child,
    // hence the test of visibility; null means that no box is on screen.
    QMessageBox *message() const
    {
        for (QMessageBox *b : w->findChildren<QMessageBox *>())
            if (b->isVisible())
                return b;
        return nullptr;
    }
    // Queues the code of the first game. A test that plays another and relies on its code queues
    // the values again.
    void SetUp() override { env.random.values = kCode1234; }
    void ouvrePlateau(int largeur = 600, int hauteur = 800)
    {
        ouvre();
        client(largeur, hauteur);
        w->AffichePage(cq::Page::Plateau);
    }
    void confirme() { clique(w->message().boutonValider()); }
    void annule() { clique(w->message().boutonAnnuler()); }
    // Moves the clock first, then fires one tick by hand. The counter works from the time elapsed,
    // so a single tick after 125 s shows 00:02:05.
    void tic(int secondes)
    {
        env.avance(secondes);
        w->session().TimerCompteurTimer();
    }
};

TEST_F(SessionWindow, aWinOnRowKAnnouncesTheTriesAndTheClock)
{
    ouvrePlateau();
    valide(); // no game yet: validating starts one
    ASSERT_TRUE(w->jeu().partieEnCours);
    EXPECT_EQ(w->jeu().tour, 1);
    EXPECT_TRUE(bouton(2)->hint().isEmpty());
    // Against 1 2 3 4 the first peg alone is right: one black key, then empty key cells.
    joue({ 1, 1, 1, 1 });
    valide();
    // The right colours, each in the wrong place: four white keys.
    joue({ 2, 1, 4, 3 });
    valide();
    ASSERT_EQ(w->jeu().tour, 3);
    EXPECT_EQ(w->colonne().tour()->caption(), QStringLiteral("3"));
    tic(125);
    joue({ 1, 2, 3, 4 });
    valide();

    EXPECT_FALSE(w->jeu().partieEnCours);
    EXPECT_TRUE(w->jeu().PartieTerminee);
    // A win does not move on to another row: tour remains the number of tries the message
    // announces.
    EXPECT_EQ(w->jeu().tour, 3);
    EXPECT_TRUE(w->plateau().cache()->isHidden());
    EXPECT_TRUE(w->plateau().curseur()->isHidden());
    EXPECT_FALSE(w->session().compteurActif());
    EXPECT_EQ(w->message().situation(), TypeMessage::Gagne);
    EXPECT_FALSE(w->message().panneau()->isHidden());
    EXPECT_TRUE(w->message().boutonAnnuler()->isHidden());
    EXPECT_EQ(w->message().titre()->caption(), QStringLiteral("You won"));
    EXPECT_EQ(w->message().texte()->caption(), QStringLiteral("Solved in: 3 tries\nTime: 00:02:05"));
    EXPECT_TRUE(w->fenetreOuverte());
    EXPECT_EQ(w->plateau().positionDefilement(), 0); // the revealed code is in view
    // The board record holds the rows with their key pegs, blacks first.
    EXPECT_EQ(w->jeu().partie[1][5], 11);
    // Key cells 5 to 8 hold 11 for a black, 12 for a white and 0 for none.
    EXPECT_EQ(w->jeu().partie[1][6], 0);
    EXPECT_EQ(w->jeu().partie[2][5], 12);
    EXPECT_EQ(w->jeu().partie[2][8], 12);
    EXPECT_EQ(w->jeu().partie[3][8], 11);
    // Key pegs are named by 1000 times the row plus their rank: P3004 is the fourth key of row 3.
    EXPECT_EQ(piece(QStringLiteral("P3004"))->hint(), QStringLiteral("11"));
    confirme();
    EXPECT_TRUE(w->message().panneau()->isHidden());
    EXPECT_FALSE(w->fenetreOuverte());
}

TEST_F(SessionWindow, theLastRowDecidesBetweenLossAndWin)
{
    for (const bool gagne : { false, true }) {
        env.random.values = kCode1234;
        ouvrePlateau();
        valide();
        // Nine rows that share no colour with the code, leaving row 10 to decide.
        for (int r = 1; r < 10; ++r) {
            joue({ 5, 5, 5, 5 });
            valide();
        }
        ASSERT_EQ(w->jeu().tour, 10);
        // Seven seconds on the clock, which the text of a loss must give as well, though without a
        // number of tries.
        tic(7);
        if (gagne)
            joue({ 1, 2, 3, 4 });
        else
            joue({ 4, 3, 2, 1 });
        valide();
        // There is no row 11: tour stays at 10 whether the last row wins or loses.
        EXPECT_EQ(w->jeu().tour, 10);
        EXPECT_TRUE(w->jeu().PartieTerminee);
        EXPECT_FALSE(w->jeu().partieEnCours);
        EXPECT_EQ(w->message().situation(), gagne ? TypeMessage::Gagne : TypeMessage::Perdu);
        EXPECT_EQ(
            w->message().titre()->caption(), gagne ? QStringLiteral("You won") : QStringLiteral("You lost"));
        EXPECT_EQ(w->message().texte()->caption(),
            gagne ? QStringLiteral("Solved in: 10 tries\nTime: 00:00:07") : QStringLiteral("Time: 00:00:07"));
        confirme(); // a lost game's message only closes
        EXPECT_TRUE(w->message().panneau()->isHidden());
        EXPECT_TRUE(w->jeu().PartieTerminee);
        ferme();
    }
}

TEST_F(SessionWindow, givingUpAsksFirstAndCancelLetsTheGameGoOn)
{
    ouvrePlateau();
    valide();
    // One row is validated first, so that the give-up happens on row 2 with pegs on the board.
    joue({ 1, 1, 2, 2 });
    valide();
    clique(bouton(2));
    EXPECT_EQ(w->message().situation(), TypeMessage::Abandon);
    EXPECT_FALSE(w->message().boutonAnnuler()->isHidden());
    EXPECT_EQ(w->message().texte()->caption(), QStringLiteral("You give up?"));
    // The board is disabled while the question is open, and cancelling must enable it again.
    EXPECT_FALSE(w->plateau().panneau()->isEnabled());
    annule();
    EXPECT_TRUE(w->jeu().partieEnCours);
    // The question does not end the timing: the clock is still running after a cancel.
    EXPECT_TRUE(w->session().compteurActif());
    EXPECT_TRUE(w->plateau().panneau()->isEnabled());

    clique(bouton(2));
    confirme();
    EXPECT_FALSE(w->jeu().partieEnCours);
    // A game given up is neither running nor finished; PartieTerminee is kept for a win or a loss.
    EXPECT_FALSE(w->jeu().PartieTerminee);
    EXPECT_EQ(w->jeu().tour, 2);
    // Giving up lifts the shield, so the player sees the code.
    EXPECT_TRUE(w->plateau().cache()->isHidden());
    EXPECT_EQ(piece(QStringLiteral("P11"))->hint(), QStringLiteral("1")); // the board stays
    // A new game first empties the board, then draws its code under the shield.
    env.random.values = { 5, 4, 3, 2 };
    // The same button starts a game when none is running.
    clique(bouton(2));
    EXPECT_TRUE(w->jeu().partieEnCours);
    EXPECT_EQ(piece(QStringLiteral("P11"))->hint(), QStringLiteral("0"));
    EXPECT_EQ(piece(QStringLiteral("P1001"))->hint(), QStringLiteral("0"));
    // The pieces P161 to P164 show the code. The first value drawn, 5, gives colour 6, just as the
    // values 0 1 2 3 give the code 1 2 3 4.
    EXPECT_EQ(piece(QStringLiteral("P161"))->hint(), QStringLiteral("6"));
    EXPECT_FALSE(w->plateau().cache()->isHidden());
}

TEST_F(SessionWindow, changingTheGameAsksBeforeTheChoicePanelOpens)
{
    ouvrePlateau();
    valide();
    // With a game running the button asks first; the choice panel stays closed until the answer.
    clique(bouton(4));
    EXPECT_TRUE(w->choixJeu().panneau()->isHidden());
    EXPECT_EQ(w->message().situation(), TypeMessage::ChangementJeu);
    EXPECT_EQ(w->message().texte()->caption(),
        QStringLiteral("The current game will be lost.\nDo you want to change the game?"));
    confirme();
    // Confirming does two things in turn: it ends the game, then opens the choice panel.
    EXPECT_FALSE(w->jeu().partieEnCours);
    EXPECT_FALSE(w->choixJeu().panneau()->isHidden());
    EXPECT_TRUE(w->fenetreOuverte());
    EXPECT_FALSE(w->plateau().panneau()->isEnabled());
    // Without a game the panel opens at once.
    clique(w->choixJeu().boutonOK());
    EXPECT_TRUE(w->choixJeu().panneau()->isHidden());
    // The same button again, now with nothing to lose: no message comes in between.
    clique(bouton(4));
    EXPECT_FALSE(w->choixJeu().panneau()->isHidden());
    EXPECT_TRUE(w->message().panneau()->isHidden());
}

TEST_F(SessionWindow, keyPegsComeOneByOneWithTheirSoundAHundredMillisecondsApart)
{
    // Turns the sound on, as the test times the key pegs by the sounds the environment records.
    ecritIni("[Options Jeu]\nSansSon=0\n");
    ouvrePlateau();
    valide();
    // Against 1 2 3 4: 1 and 2 are in place and 4 is misplaced, so two blacks and one white, three
    // pegs in all.
    joue({ 1, 2, 4, 5 });
    // Placing the colour pegs may have made sounds too; the list must start with the validation.
    env.sons_.joues.clear();
    valide();
    std::vector<qint64> poses;
    // Keeps the times of the peg sounds alone, whatever else was played during the scoring.
    for (const auto &s : env.sons_.joues)
        if (s.nom == QLatin1String("pion_pose"))
            poses.push_back(s.ms);
    ASSERT_EQ(poses.size(), 3u);
    EXPECT_EQ(poses[1] - poses[0], 100);
    EXPECT_EQ(poses[2] - poses[1], 100);
    EXPECT_EQ(w->jeu().partie[1][5], 11);
    EXPECT_EQ(w->jeu().partie[1][6], 11);
    EXPECT_EQ(w->jeu().partie[1][7], 12);
    EXPECT_EQ(w->jeu().partie[1][8], 0);
    // A row with no key peg: no sound, the cursor still climbs.
    joue({ 5, 6, 5, 6 });
    env.sons_.joues.clear();
    // Rows climb towards the top of the window, so the next row has a smaller y.
    const int avant = w->plateau().curseur()->y();
    valide();
    EXPECT_EQ(w->jeu().tour, 3);
    EXPECT_LT(w->plateau().curseur()->y(), avant);
    EXPECT_EQ(env.sons_.noms().count(QStringLiteral("pion_pose")), 0);
}

TEST_F(SessionWindow, aSecondValidationDuringTheAnimationNeverScoresTwice)
{
    ouvrePlateau();
    valide();
    // Two pegs in place give two black keys, which are set one after the other with a wait in
    // which the callback can run.
    joue({ 1, 2, 5, 6 });
    int relances = 0;
    // Validates again from inside the wait. The limit of three keeps the test from nesting without
    // end if a second scoring did start and wait in its turn.
    env.pendantAttente = [&] {
        if (relances++ < 3)
            valide();
    };
    valide();
    env.pendantAttente = nullptr;
    // Without this the test would pass even if no wait had called back.
    EXPECT_GT(relances, 0);
    EXPECT_EQ(w->jeu().tour, 2);
    // A second scoring would have written to row 2 or moved tour to 3.
    EXPECT_EQ(w->jeu().partie[2], Rangee {});
    EXPECT_EQ(piece(QStringLiteral("P2001"))->hint(), QStringLiteral("0"));
    EXPECT_EQ(w->plateau().curseur()->y(), w->plateau().layoutCourant().rectCurseur(2).y());
}

TEST_F(SessionWindow, theMessagePanelTakesItsSizeFromTheWindow)
{
    ouvrePlateau(600, 800);
    valide();
    clique(bouton(2));
    // Three quarters of the width, 450 of 600, and centred: (600 - 450) / 2 = 75 on the left.
    EXPECT_EQ(w->message().panneau()->geometry(), QRect(75, 288, 450, 225));
    // Positions are relative to the panel: two buttons of 90 with gaps of 90 fill the 450 exactly,
    // from 90 to 180 and from 270 to 360.
    EXPECT_EQ(w->message().boutonValider()->geometry(), QRect(90, 128, 90, 90));
    EXPECT_EQ(w->message().boutonAnnuler()->geometry(), QRect(270, 128, 90, 90));
    EXPECT_EQ(w->message().titre()->fontHeight(), 28);
    EXPECT_EQ(w->message().titre()->height(), 56);
    annule();
    client(1000, 300);
    clique(bouton(4));
    EXPECT_EQ(w->message().panneau()->size(), QSize(382, 225));
    // A resize lays the open message out again for its kind.
    client(600, 800);
    // The same window as at first, yet 265 high instead of 225: the height depends on the kind of
    // message, and this one has two lines of text.
    EXPECT_EQ(w->message().panneau()->size(), QSize(450, 265));
}

TEST_F(SessionWindow, aGameClosedMidwayComesBackWithItsRowsCodeAndClock)
{
    ouvrePlateau();
    valide();
    joue({ 1, 1, 2, 2 });
    valide();
    // Picks colour 6 in the palette, then puts it in the first two cells of row 2, which is left
    // unvalidated.
    clique(piece(QStringLiteral("P6")));
    clique(piece(QStringLiteral("P21")));
    clique(piece(QStringLiteral("P22")));
    tic(600);
    // Copies, since the window that owns the originals is about to go.
    const auto partie = w->jeu().partie;
    const auto code = w->jeu().combinaison;
    ferme();
    // The two pegs of colour 6 are stored although their row was never validated.
    EXPECT_TRUE(litIni().contains("Tour01=1616101010101010"));

    env.avance(3600); // time away does not count
    // Would give a code of four equal pegs: a new draw at the start could not pass for the stored
    // code.
    env.random.values = { 5, 5, 5, 5 };
    ouvre();
    EXPECT_TRUE(w->jeu().partieEnCours);
    EXPECT_EQ(w->jeu().tour, 2);
    EXPECT_EQ(w->jeu().partie, partie);
    EXPECT_EQ(w->jeu().combinaison, code);
    // The current row comes back in coup as well as on the board, or validating it would score
    // other pegs than those shown.
    EXPECT_EQ(w->jeu().coup[1], 6);
    EXPECT_EQ(w->jeu().coup[2], 6);
    EXPECT_EQ(piece(QStringLiteral("P21"))->hint(), QStringLiteral("6"));
    EXPECT_EQ(piece(QStringLiteral("P1001"))->hint(), QStringLiteral("11"));
    EXPECT_EQ(piece(QStringLiteral("P162"))->hint(), QStringLiteral("2"));
    EXPECT_FALSE(w->plateau().cache()->isHidden());
    EXPECT_FALSE(w->plateau().panneau()->isHidden());
    // The 600 s played before the close, without the hour spent away.
    EXPECT_EQ(w->colonne().compteur()->caption(), QStringLiteral("00:10:00"));
    tic(5);
    EXPECT_EQ(w->colonne().compteur()->caption(), QStringLiteral("00:10:05"));
    // The row goes on where it was left.
    clique(piece(QStringLiteral("P3")));
    clique(piece(QStringLiteral("P23")));
    clique(piece(QStringLiteral("P4")));
    clique(piece(QStringLiteral("P24")));
    valide();
    // Row 2 is scored as 6 6 3 4, the first two pegs from before the close and the others from
    // after it.
    EXPECT_EQ(w->jeu().partie[2][1], 6);
    EXPECT_EQ(w->jeu().partie[2][3], 3);
    EXPECT_EQ(w->jeu().tour, 3);
}

// The player's close, the session's request for the game's data before it
// ends, and its quit: each leaves the same settings file.
TEST_F(SessionWindow, theSessionEndingStoresWhatACloseStores)
{
    // Kept so that each case can start at the same instant; the file holds times, and a later
    // start could change it.
    const QDateTime debut = env.horloge;
    const struct {
        const char *cas;
        std::function<void(TfrmMain &)> fin;
    } fins[] = {
        { "window close", [](TfrmMain &f) { f.close(); } },
        { "session asks for the data", [](TfrmMain &f) { f.enregistreEtat(); } },
        { "session quits",
            [](TfrmMain &) {
                // sendEvent delivers the event before it returns, so the settings are already
                // stored when the file is read.
                QEvent quitte(QEvent::Quit);
                QCoreApplication::sendEvent(qApp, &quitte);
            } },
    };
    QByteArray attendu;
    for (const auto &f : fins) {
        SCOPED_TRACE(f.cas);
        // Each case starts from no file, the same time and the same code, which leaves the way of
        // ending as the one difference.
        QFile::remove(env.cheminIni());
        env.horloge = debut;
        env.random.values = kCode1234;
        ouvrePlateau();
        valide();
        joue({ 1, 1, 2, 2 });
        valide();
        clique(piece(QStringLiteral("P5")));
        clique(piece(QStringLiteral("P22")));
        tic(42);
        f.fin(*w);
        const QByteArray ini = litIni();
        // Checks the content first, so that the cases cannot agree on an empty file.
        EXPECT_TRUE(ini.contains("Partie en cours=1\nTour=2\n")) << ini.toStdString();
        // The first case, the player's own close, gives the file the others must match byte for
        // byte.
        if (attendu.isEmpty())
            attendu = ini;
        EXPECT_EQ(ini, attendu);
        // Two of the three ways need not close the window, so it is destroyed here before the next
        // case opens its own.
        w.reset();
    }
}

// A close whose settings cannot be written (a full disk, a folder gone
// read-only) keeps the file of the last close whole, and its game.
TEST_F(SessionWindow, aCloseThatCannotWriteItsSettingsLeavesTheLastOnesWhole)
{
    ouvrePlateau();
    valide();
    joue({ 1, 1, 2, 2 });
    valide();
    ferme();
    // The state to preserve: one row played and row 2 to come.
    const QByteArray avant = litIni();
    ASSERT_TRUE(avant.contains("Partie en cours=1\nTour=2\n"));

    ouvre();
    ASSERT_EQ(w->jeu().tour, 2);
    joue({ 5, 6, 5, 6 });
    valide();
    ASSERT_EQ(w->jeu().tour, 3);
    // Refusals go by file name, and last until the list is cleared.
    env.disque.ecrituresRefusees = { QStringLiteral("Colorquest.ini") };
    ferme();
    EXPECT_EQ(litIni(), avant);
    // The pattern also matches a name with something added after it, so a temporary file left
    // beside the settings would be found.
    EXPECT_EQ(QDir(env.dossier.path()).entryList({ QStringLiteral("Colorquest.ini*") }, QDir::Files),
        QStringList { QStringLiteral("Colorquest.ini") });

    env.disque.ecrituresRefusees.clear();
    ouvre();
    EXPECT_TRUE(w->jeu().partieEnCours);
    // Back to the game of the first close: the row 5 6 5 6 played since then is not in it, so row
    // 2 is empty.
    EXPECT_EQ(w->jeu().tour, 2);
    EXPECT_EQ(w->jeu().partie[1][1], 1);
    EXPECT_EQ(w->jeu().partie[2][1], 0);
}

// A settings file the player cannot write (mode 444) lost the game at close
// without a word: the player is told, in the game's language, before the
// window goes, and the terminal gets the system's reason.
TEST_F(SessionWindow, aCloseThatCannotWriteItsSettingsSaysSoBeforeTheWindowGoes)
{
    // The language number with the first words of its message. The number goes into the settings
    // file, as the window takes its language from there.
    const struct {
        int langue;
        const char *debut;
    } langues[]
        = { { 1, "Die Partie" }, { 2, "The game" }, { 3, "No se han" }, { 4, "La partie" }, { 5, "Non è" } };
    // The message and the log show the path in the platform's form, so the test must look for that
    // form.
    const QString chemin = QDir::toNativeSeparators(env.cheminIni());
    for (const auto &l : langues) {
        SCOPED_TRACE(l.langue);
        // Lifts the refusal left by the previous language before its settings are replaced.
        env.disque.ecrituresRefusees.clear();
        ecritIni("[Parametres Jeu]\nIndexLangue=" + QByteArray::number(l.langue) + "\n");
        ouvrePlateau();
        valide();
        env.disque.ecrituresRefusees = { QStringLiteral("Colorquest.ini") };
        // Emptied after the opening, so that the count below concerns the close alone.
        env.lignesJournal.clear();

        // close() returns false when the window refuses to go: the write has failed and the
        // message has to be read first.
        EXPECT_FALSE(w->close()) << "the window went before the player could read why";
        EXPECT_TRUE(w->isVisible());
        QMessageBox *boite = message();
        ASSERT_NE(boite, nullptr);
        EXPECT_TRUE(boite->text().startsWith(QString::fromUtf8(l.debut))) << boite->text().toStdString();
        EXPECT_TRUE(boite->text().contains(chemin)) << boite->text().toStdString();
        ASSERT_EQ(env.lignesJournal.size(), 1u);
        EXPECT_TRUE(env.lignesJournal[0].contains(chemin));
        EXPECT_TRUE(env.lignesJournal[0].endsWith(QStringLiteral(": No space left on device")));

        // Accepting the message lets the window go; the events are run so that this close is over
        // before the checks.
        boite->accept();
        QCoreApplication::processEvents();
        EXPECT_FALSE(w->isVisible());
        // The second close must not bring the message up again, or the player could not leave.
        EXPECT_EQ(message(), nullptr);
        // The file was tried once, as the window went.
        EXPECT_EQ(env.lignesJournal.size(), 1u);
        w.reset();
    }
    // The table above checks the first words; this fixes the whole English text, with the path in
    // place of %1.
    EXPECT_EQ(QString::fromUtf8(textesExtra(2)->partieNonEnregistree).arg(chemin),
        QStringLiteral("The game and the settings could not be saved. This file cannot be written:\n%1")
            .arg(chemin));

    // Saved: nothing to say.
    env.disque.ecrituresRefusees.clear();
    env.lignesJournal.clear();
    ouvre();
    // With the write accepted, close() succeeds at the first attempt, without message or log line.
    EXPECT_TRUE(w->close());
    EXPECT_EQ(message(), nullptr);
    EXPECT_TRUE(env.lignesJournal.empty());
}

// The end of the session, or Ctrl+C, closes the window and then quits: the
// message is shown, and the quit that follows takes the window with it.
TEST_F(SessionWindow, aCloseThatCannotWriteItsSettingsStillEndsWhenAskedAgain)
{
    ouvrePlateau();
    valide();
    env.disque.ecrituresRefusees = { QStringLiteral("Colorquest.ini") };
    EXPECT_FALSE(w->close());
    ASSERT_NE(message(), nullptr);
    // The message is still open and unanswered: a second request closes the window anyway.
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(w->isVisible());
    // One line for two closes: the second neither tries the file again nor reports it again.
    EXPECT_EQ(env.lignesJournal.size(), 1u);
}

TEST_F(SessionWindow, aFinishedGameComesBackUncoveredOnTheHomePage)
{
    ouvrePlateau();
    valide();
    // Won on row 1, so the keys of that row are four blacks.
    joue({ 1, 2, 3, 4 });
    valide();
    confirme();
    ferme();
    ouvre();
    EXPECT_FALSE(w->jeu().partieEnCours);
    // A running game reopens on the board; a finished one leaves the player on the home page, with
    // the board ready behind it.
    EXPECT_FALSE(w->accueil().page()->isHidden());
    EXPECT_TRUE(w->plateau().panneau()->isHidden());
    // The code was already shown at the win, so the shield must not come back over it.
    EXPECT_TRUE(w->plateau().cache()->isHidden());
    EXPECT_EQ(piece(QStringLiteral("P14"))->hint(), QStringLiteral("4"));
    EXPECT_EQ(piece(QStringLiteral("P1004"))->hint(), QStringLiteral("11"));
    EXPECT_EQ(piece(QStringLiteral("P163"))->hint(), QStringLiteral("3"));
}

TEST_F(SessionWindow, theClockShowsTheTimeOfDayPartOfTheElapsedTime)
{
    ouvrePlateau();
    valide();
    EXPECT_EQ(w->colonne().compteur()->caption(), QStringLiteral("00:00:00"));
    tic(25 * 3600);
    // 25 hours are 90000 s; whole days drop out, and 90000 - 86400 = 3600 s shows as one hour.
    EXPECT_EQ(w->colonne().compteur()->caption(), QStringLiteral("01:00:00"));
    // The clock goes on behind the home page.
    clique(bouton(5));
    // Going to the home page neither ends nor pauses the game.
    EXPECT_FALSE(w->accueil().page()->isHidden());
    EXPECT_TRUE(w->session().compteurActif());
    EXPECT_TRUE(w->jeu().partieEnCours);
}

} // namespace cq::test

namespace cq::test
{

TEST_F(SessionWindow, hoverHelpNamesTheButtonAsTheGameStandsWhenEntered)
{
    ecritIni("[Parametres Jeu]\nIndexLangue=4\n");
    ouvrePlateau();
    // An event built by hand and sent straight to the button, so the test does not depend on where
    // the real pointer is.
    QEnterEvent entree(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(bouton(2), &entree);
    EXPECT_EQ(w->colonne().aide()->caption(), QStringLiteral("Jouer"));
    clique(bouton(2)); // starts a game; the text stays until the pointer comes again
    EXPECT_EQ(w->colonne().aide()->caption(), QStringLiteral("Jouer"));
    QEvent sortie(QEvent::Leave);
    QCoreApplication::sendEvent(bouton(2), &sortie);
    // Leaving empties the text; the next entry then chooses it from the state of the game at that
    // moment.
    EXPECT_EQ(w->colonne().aide()->caption(), QString());
    QCoreApplication::sendEvent(bouton(2), &entree);
    EXPECT_EQ(w->colonne().aide()->caption(), QStringLiteral("Arrêter"));
}

TEST_F(SessionWindow, aClickBesideAnOpenPanelMakesItBlinkWithTheErrorSound)
{
    ecritIni("[Options Jeu]\nSansSon=0\n");
    ouvrePlateau();
    valide();
    // No panel open: a click on the window does nothing.
    w->FormClick();
    EXPECT_FALSE(w->clignotement().actif());
    clique(bouton(2));
    // Opening the message may have played sounds of its own; the click must add exactly one.
    env.sons_.joues.clear();
    // A corner of the client area, outside the centred panel.
    QTest::mouseClick(w->zoneClient(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(w->clignotement().actif());
    EXPECT_EQ(env.sons_.noms(), QStringList({ "erreur" }));
    // The cancel button blinks when the message has one, together with the title.
    EXPECT_EQ(w->clignotement().bouton(), w->message().boutonAnnuler());
    EXPECT_EQ(w->clignotement().titre(), w->message().titre());
    // Eleven ticks fired by hand run the blinking to its end.
    for (int i = 0; i < 11; ++i)
        w->clignotement().TimerClignoteTimer();
    EXPECT_FALSE(w->clignotement().actif());
    // Blinking hides and shows in turn, so it must end with both the button and the title shown.
    EXPECT_FALSE(w->message().boutonAnnuler()->isHidden());
    EXPECT_FALSE(w->message().titre()->isHidden());
    // The menus open with only the best scores and best games while a panel is open.
    w->MenuClick();
    EXPECT_FALSE(w->menu().action(CommandeMenu::PlateauComplet)->isVisible());
    EXPECT_FALSE(w->menu().action(CommandeMenu::Aide)->isVisible());
    EXPECT_TRUE(w->menu().action(CommandeMenu::MeilleursScores)->isVisible());
    EXPECT_TRUE(w->menu().action(CommandeMenu::Parties)->isVisible());
    annule();
    // Asked again after the cancel, as the menu's items are chosen when it opens.
    w->MenuClick();
    EXPECT_TRUE(w->menu().action(CommandeMenu::PlateauComplet)->isVisible());
}

} // namespace cq::test

namespace cq::test
{

TEST_F(SessionWindow, aNewGameClosedBeforeItsFirstTickIsStoredWithItsOwnTime)
{
    ouvrePlateau();
    valide();
    // Gives the first game a time of five minutes, which the second must not inherit.
    tic(300);
    clique(bouton(2));
    confirme();
    valide(); // a new game; its clock has not ticked yet
    // Until its first tick the column still shows the time of the last game. The stored time
    // therefore cannot be taken from this caption.
    EXPECT_EQ(w->colonne().compteur()->caption(), QStringLiteral("00:05:00"));
    ferme();
    // The new game has lasted no time, whatever the column shows.
    EXPECT_TRUE(litIni().contains("Temps=00:00:00"));
}

} // namespace cq::test
