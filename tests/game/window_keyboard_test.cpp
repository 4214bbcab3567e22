// Playing from the keyboard: the same game as with the mouse, nothing while
// the game waits, and the open panel's own button on Escape.
#include "tests/game/extrasfixture.h"

namespace cq::test
{

class KeyboardWindow : public ExtrasWindow
{
protected:
    struct Partie {
        QMap<QString, QString> etat;
        QByteArray ini;
    };
    // Starts a game with the validate button or Return, plays the rows and
    // validates each, then closes the window.
    Partie joue(bool clavier, const std::vector<std::vector<int>> &rangees)
    {
        env.random.values = kCode1234;
        env.horloge = env.debut;
        QFile::remove(env.cheminIni());
        ouvrePlateau();
        clavier ? touche(Qt::Key_Return) : valide();
        for (const auto &r : rangees) {
            clavier ? tape(r) : joueRangee(r);
            clavier ? touche(Qt::Key_Return) : valide();
        }
        Partie p { etat(), {} };
        ferme();
        p.ini = litIni();
        return p;
    }
};

TEST_F(KeyboardWindow, aGamePlayedFromTheKeyboardIsTheGamePlayedByClicks)
{
    const std::vector<int> perdue(4, 5);
    const struct {
        const char *nom;
        std::vector<std::vector<int>> rangees;
    } cas[] = {
        { "won", { { 1, 1, 1, 1 }, { 2, 0, 4, 3 }, { 1, 2, 3, 4 } } },
        { "lost", std::vector<std::vector<int>>(10, { 5, 6, 0, 5 }) },
        { "stored while running", { { 6, 5, 2, 1 }, { 0, 3, 0, 4 } } },
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        const Partie souris = joue(false, c.rangees);
        const Partie clavier = joue(true, c.rangees);
        EXPECT_EQ(clavier.etat, souris.etat);
        EXPECT_EQ(clavier.ini, souris.ini);
        EXPECT_TRUE(souris.ini.contains("Partie en cours") || QByteArray(c.nom) != "stored while running");
    }
}

TEST_F(KeyboardWindow, keysDuringEveryWaitAndHeldKeysChangeNothing)
{
    // A first game won, its message closed, and a second started over the full board.
    auto partie = [this](bool avecTouches) {
        int attentes = 0, traitements = 0;
        auto frappe = [this] {
            for (int key : { Qt::Key_5, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Right, Qt::Key_Return,
                     Qt::Key_Escape, Qt::Key_F1 })
                touche(key);
        };
        if (avecTouches) {
            env.pendantAttente = [&] { ++attentes, frappe(); };
            env.pendantTraitement = [&] {
                if (w && w->occupe())
                    ++traitements, frappe();
            };
        }
        env.random.values = kCode1234;
        ouvrePlateau();
        touche(Qt::Key_Return);
        tape({ 1, 1, 2, 2 });
        touche(Qt::Key_Return);
        tape({ 1, 2, 3, 4 });
        touche(Qt::Key_Return);
        clique(w->message().boutonValider());
        env.random.values = kCode1234;
        touche(Qt::Key_Return);
        tape({ 4, 3 });
        env.pendantAttente = nullptr;
        env.pendantTraitement = nullptr;
        // Held down, Space and Return act once, on the first press.
        touche(Qt::Key_2, true);
        touche(Qt::Key_Space, true);
        touche(Qt::Key_Return, true);
        const auto e = etat();
        ferme();
        if (avecTouches) {
            EXPECT_GT(attentes, 0);
            EXPECT_GT(traitements, 0);
        }
        return e;
    };
    const auto sans = partie(false);
    const auto avec = partie(true);
    EXPECT_EQ(avec, sans);
    EXPECT_EQ(sans[QStringLiteral("tour")], QStringLiteral("1"));
    EXPECT_EQ(sans[QStringLiteral("P13")], QStringLiteral("0"));
}

TEST_F(KeyboardWindow, digitsBeyondTheColoursAndTheRowsEndsDoNothing)
{
    ouvrePlateau();
    touche(Qt::Key_Return);
    touche(Qt::Key_6);
    for (int key : { Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0 })
        touche(key); // six colours only
    EXPECT_EQ(w->jeu().couleur, 6);
    touche(Qt::Key_Left); // already on cell 1
    touche(Qt::Key_Space);
    for (int i = 0; i < 6; ++i)
        touche(Qt::Key_Right); // stops on the last cell
    touche(Qt::Key_3);
    touche(Qt::Key_Space);
    touche(Qt::Key_Space); // stays on the last cell
    touche(Qt::Key_Left);
    touche(Qt::Key_Backspace);
    EXPECT_EQ(rangee(1), QStringLiteral("6 0 0 3"));
    touche(Qt::Key_Left);
    touche(Qt::Key_Space);
    EXPECT_EQ(rangee(1), QStringLiteral("6 3 0 3"));
    EXPECT_EQ(w->jeu().coup[2], 3);
    EXPECT_EQ(w->jeu().coup[3], 0);
}

// F1 opens the help from the board; Escape is the help's OK, back to the board.
TEST_F(KeyboardWindow, f1OpensTheHelpAndEscapeClosesIt)
{
    ouvrePlateau();
    touche(Qt::Key_Return);
    touche(Qt::Key_F1);
    ASSERT_FALSE(w->accueil().aide()->isHidden());
    ASSERT_FALSE(w->accueil().page()->isHidden());
    touche(Qt::Key_Return); // the play button is hidden under the help
    EXPECT_FALSE(w->accueil().aide()->isHidden());
    touche(Qt::Key_Escape);
    EXPECT_TRUE(w->accueil().aide()->isHidden());
    EXPECT_FALSE(w->plateau().panneau()->isHidden());
    EXPECT_TRUE(w->jeu().partieEnCours);
}

// The help asked again while it is shown keeps its way back to the board.
TEST_F(KeyboardWindow, f1TwiceThenOkStillLeadsBackToTheBoard)
{
    ouvrePlateau();
    touche(Qt::Key_Return);
    touche(Qt::Key_F1);
    touche(Qt::Key_F1);
    ASSERT_FALSE(w->accueil().aide()->isHidden());
    clique(w->accueil().boutonOK());
    EXPECT_TRUE(w->accueil().aide()->isHidden());
    EXPECT_FALSE(w->plateau().panneau()->isHidden());
    EXPECT_TRUE(w->accueil().page()->isHidden());
    EXPECT_TRUE(w->jeu().partieEnCours);
}

TEST_F(KeyboardWindow, returnOnTheHomePagePlays)
{
    ouvre();
    client(600, 800);
    ASSERT_FALSE(w->accueil().page()->isHidden());
    touche(Qt::Key_Space);
    touche(Qt::Key_3);
    EXPECT_FALSE(w->accueil().page()->isHidden());
    touche(Qt::Key_Return);
    EXPECT_TRUE(w->accueil().page()->isHidden());
    EXPECT_FALSE(w->plateau().panneau()->isHidden());
    EXPECT_FALSE(w->jeu().partieEnCours);
}

TEST_F(KeyboardWindow, escapePressesTheOpenPanelsCancelOrOnlyButton)
{
    const struct {
        const char *nom;
        std::function<void()> ouvre;
        std::function<void()> verifie;
    } cas[] = {
        { "give up", [this] { clique(bouton(2)); }, [this] { EXPECT_TRUE(w->jeu().partieEnCours); } },
        { "change of game", [this] { clique(bouton(4)); },
            [this] {
                EXPECT_TRUE(w->jeu().partieEnCours);
                EXPECT_TRUE(w->choixJeu().panneau()->isHidden());
            } },
        { "won",
            [this] {
                tape({ 1, 2, 3, 4 });
                touche(Qt::Key_Return);
            },
            [this] { EXPECT_TRUE(w->jeu().PartieTerminee); } },
        { "options", [this] { clique(bouton(3)); }, [this] { EXPECT_TRUE(w->jeu().partieEnCours); } },
        { "language", [this] { w->ouvrePanneau(w->choixLangue(), &TfrmMain::AjusteChoixLangue); }, nullptr },
        { "game choice", [this] { w->OuvreChoixJeu(); }, nullptr },
        { "about", [this] { w->menu().action(CommandeMenu::APropos)->trigger(); }, nullptr },
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        env.random.values = kCode1234;
        ouvrePlateau();
        touche(Qt::Key_Return);
        c.ouvre();
        ASSERT_TRUE(w->fenetreOuverte());
        // Only Escape and F1 reach an open panel; F1 makes it blink.
        const auto avant = etat();
        touche(Qt::Key_5);
        touche(Qt::Key_Return);
        EXPECT_EQ(etat(), avant);
        EXPECT_TRUE(w->fenetreOuverte());
        touche(Qt::Key_F1);
        EXPECT_TRUE(w->clignotement().actif());
        touche(Qt::Key_Escape);
        EXPECT_FALSE(w->fenetreOuverte());
        for (Panel *p : { w->message().panneau(), w->optionsJeu().panneau(), w->choixLangue().panneau(),
                 w->aPropos().panneau(), w->choixJeu().panneau() })
            EXPECT_TRUE(p->isHidden()) << p->name().toStdString();
        if (c.verifie)
            c.verifie();
        ferme();
    }
}

// Keys sent as a player's are: to the widget that has the focus. Seen: once a
// menu opened with the mouse was closed with Escape, the menu bar kept the
// focus and swallowed every later Escape.
TEST_F(KeyboardWindow, escapeReachesTheGameThroughTheFocusAfterAMenuClosedWithEscape)
{
    ouvrePlateau();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    const auto parLeFocus = [this](int key) {
        QWidget *f = QApplication::focusWidget();
        QTest::keyClick(f ? f : w.get(), Qt::Key(key));
    };
    QMenuBar *barre = w->menuBar();
    QTest::mouseClick(
        barre, Qt::LeftButton, {}, barre->actionGeometry(w->menu().affichage()->menuAction()).center());
    QWidget *menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    for (int fois = 0; fois < 2; ++fois) {
        SCOPED_TRACE(fois);
        clique(bouton(3));
        ASSERT_FALSE(w->optionsJeu().panneau()->isHidden());
        parLeFocus(Qt::Key_Escape);
        EXPECT_TRUE(w->optionsJeu().panneau()->isHidden());
        // The help, over the board, and back.
        parLeFocus(Qt::Key_F1);
        ASSERT_FALSE(w->accueil().aide()->isHidden());
        parLeFocus(Qt::Key_Escape);
        EXPECT_TRUE(w->accueil().aide()->isHidden());
        EXPECT_FALSE(w->plateau().panneau()->isHidden());
    }
}

// The keyboard cursor starts every game in the first column, whatever
// column the last game left it in; the ring follows a row validated with the
// mouse.
TEST_F(KeyboardWindow, everyGameStartsTheKeyboardCursorInTheFirstColumn)
{
    env.random.values = kCode1234;
    ouvrePlateau();
    touche(Qt::Key_Return);
    tape({ 5, 5, 5 }); // the cursor on column 4
    clique(bouton(2)); // give up
    clique(w->message().boutonValider());
    ASSERT_FALSE(w->jeu().partieEnCours);
    env.random.values = kCode1234;
    touche(Qt::Key_Return);
    tape({ 3 });
    EXPECT_EQ(rangee(1), QStringLiteral("3 0 0 0"));

    // Resumed after a close with the cursor on column 3.
    tape({ 4 });
    ferme();
    ouvre();
    ASSERT_TRUE(w->jeu().partieEnCours);
    tape({ 6 });
    EXPECT_EQ(rangee(1), QStringLiteral("6 4 0 0"));
}

TEST_F(KeyboardWindow, theRingFollowsARowValidatedWithTheMouse)
{
    env.random.values = kCode1234;
    ouvrePlateau();
    touche(Qt::Key_Return);
    tape({ 5, 5 });
    joueRangee({ 5, 5, 6, 6 });
    valide();
    ASSERT_EQ(w->jeu().tour, 2);
    // The ring is the transparent child of a cell; it now stands on row 2.
    QWidget *anneau = nullptr;
    for (QWidget *c : w->plateau().panneau()->findChildren<QWidget *>())
        if (c->testAttribute(Qt::WA_TransparentForMouseEvents) && qobject_cast<Control *>(c->parentWidget()))
            anneau = c;
    ASSERT_NE(anneau, nullptr);
    EXPECT_EQ(anneau->parentWidget(), piece(QStringLiteral("P21")));
    EXPECT_TRUE(anneau->isVisible());
}

} // namespace cq::test
