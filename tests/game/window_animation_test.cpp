// The player's input in the middle of a row being scored: while the key pegs
// come and the cursor climbs, nothing that changes the game runs, and the
// game afterwards is one the player could have reached without the race.
#include "board/layout.h"
#include "game/gametext.h"
#include "tests/game/windowfixture.h"

#include <QMenu>

namespace cq::test
{

namespace
{

    // The code 1 2 3 4; the try 1 2 5 6 earns two black key pegs.
    const std::deque<int> kCode1234 = { 0, 1, 2, 3 };
    const Rangee kRangee1Notee = { 0, 1, 2, 5, 6, 11, 11, 0, 0 };

    // The waits of scoring a try with two key pegs: 100 ms after each key
    // peg, then 10 ms after each of the cursor's five steps.
    constexpr int kAttenteCles = 1;
    constexpr int kAttenteMontee = 4;

} // namespace

class AnimationWindow : public WindowTest
{
protected:
    // A fresh start on the board page, a game running, row 1 filled with 1 2 5 6.
    void prepare()
    {
        QFile::remove(env.cheminIni());
        env.random.values = kCode1234;
        ouvre();
        client(600, 800);
        w->AffichePage(cq::Page::Plateau);
        valide();
        joue({ 1, 2, 5, 6 });
    }

    // Validates the row and runs the race at the given wait.
    void valideAvec(int attente, const std::function<void()> &course)
    {
        int n = 0;
        env.pendantAttente = [&] {
            if (++n == attente)
                course();
        };
        valide();
        env.pendantAttente = nullptr;
        ASSERT_GE(n, attente) << "the race never ran";
    }

    // What any game shows: every piece shows the model's code, the cursor
    // stands beside row tour, the counter says tour.
    void verifieCoherent()
    {
        const Layout l = w->plateau().layoutCourant();
        for (Control *c : enfants(w->plateau().panneau())) {
            const auto p = LitNomPiece(c->name());
            if (const auto code = p ? CodeDuModele(w->jeu(), *p) : std::nullopt) {
                EXPECT_EQ(c->hint(), QString::number(*code)) << c->name().toStdString();
            }
        }
        EXPECT_EQ(w->colonne().tour()->caption(), QString::number(w->jeu().tour));
        if (w->jeu().partieEnCours) {
            EXPECT_EQ(w->plateau().curseur()->geometry(), l.rectCurseur(w->jeu().tour));
        }
    }

    // The first row scored once, the game on row 2, nothing open.
    void verifieRangeeSuivante()
    {
        EXPECT_TRUE(w->jeu().partieEnCours);
        EXPECT_EQ(w->jeu().tour, 2);
        EXPECT_EQ(w->jeu().partie[1], kRangee1Notee);
        EXPECT_EQ(w->jeu().coup, Code {});
        EXPECT_FALSE(w->fenetreOuverte());
        for (Panel *p : { w->message().panneau(), w->choixJeu().panneau(), w->optionsJeu().panneau(),
                 w->choixLangue().panneau(), w->aPropos().panneau() })
            EXPECT_TRUE(p->isHidden()) << p->name().toStdString();
        EXPECT_FALSE(w->plateau().panneau()->isHidden());
        EXPECT_TRUE(w->accueil().page()->isHidden());
        verifieCoherent();
    }

    void cliqueMenu(QMenu *menu)
    {
        QTest::mouseClick(
            w->menuBar(), Qt::LeftButton, {}, w->menuBar()->actionGeometry(menu->menuAction()).center());
    }
};

TEST_F(AnimationWindow, clicksOnTheBoardTheColumnAndThePagesWaitTheScoringOut)
{
    const struct {
        const char *nom;
        std::function<void()> course;
    } courses[] = {
        { "a peg into the row being scored", [this] { clique(piece(QStringLiteral("P13"))); } },
        { "a peg emptied by the right button",
            [this] { clique(piece(QStringLiteral("P14")), Qt::RightButton); } },
        { "a colour picked on the palette", [this] { clique(piece(QStringLiteral("P4"))); } },
        { "validate again", [this] { valide(); } },
        { "give up and confirm",
            [this] {
                clique(bouton(2));
                clique(w->message().boutonValider());
            } },
        { "back to the home page", [this] { clique(bouton(5)); } },
        { "the options", [this] { clique(bouton(3)); } },
        { "the game choice and confirm",
            [this] {
                clique(bouton(4));
                clique(w->message().boutonValider());
            } },
        { "the language, from the home page behind",
            [this] { clique(w->accueil().bouton(BoutonImage::Langue)); } },
        { "quit, from the home page behind", [this] { clique(w->accueil().bouton(BoutonImage::Quitter)); } },
    };
    for (const int attente : { kAttenteCles, kAttenteMontee }) {
        for (const auto &c : courses) {
            SCOPED_TRACE(testing::Message() << c.nom << ", wait " << attente);
            prepare();
            valideAvec(attente, c.course);
            verifieRangeeSuivante();
            EXPECT_TRUE(w->isVisible());
            // Afterwards the same clicks act again.
            clique(piece(QStringLiteral("P3")));
            clique(piece(QStringLiteral("P21")));
            EXPECT_EQ(w->jeu().coup[1], 3);
            ferme();
        }
    }
}

// A button pressed while the row is scored and released afterwards is no click.
TEST_F(AnimationWindow, aPressDuringTheScoringIsNotCompletedByItsReleaseAfterwards)
{
    prepare();
    Control *options = bouton(3);
    Control *cellule = piece(QStringLiteral("P23"));
    valideAvec(kAttenteMontee, [&] {
        QTest::mousePress(options, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mousePress(cellule, Qt::LeftButton, {}, QPoint(2, 2));
    });
    QTest::mouseRelease(options, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(cellule, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(w->optionsJeu().panneau()->isHidden());
    EXPECT_EQ(cellule->hint(), QStringLiteral("0"));
    verifieRangeeSuivante();
}

TEST_F(AnimationWindow, menuCommandsWaitTheScoringOut)
{
    for (const int attente : { kAttenteCles, kAttenteMontee }) {
        SCOPED_TRACE(attente);
        prepare();
        const QSize taille = w->size();
        valideAvec(attente, [&] {
            cliqueMenu(w->menu().affichage());
            EXPECT_FALSE(w->menu().affichage()->isVisible());
            w->menu().action(CommandeMenu::PlateauComplet)->trigger();
            w->menu().action(CommandeMenu::Parties)->trigger();
            w->menu().action(CommandeMenu::Aide)->trigger();
            w->menu().action(CommandeMenu::APropos)->trigger();
        });
        verifieRangeeSuivante();
        EXPECT_EQ(w->size(), taille);
        EXPECT_EQ(w->plateauEntier().width(), 0);
        // The best games command asks again once the row is scored.
        w->menu().action(CommandeMenu::Parties)->trigger();
        EXPECT_EQ(w->message().situation(), TypeMessage::MeilleuresParties);
        ferme();
    }
}

// Three resizes within a validation used to leave the cursor beside another
// row than the counter's until the next layout.
TEST_F(AnimationWindow, aResizeDuringTheScoringLeavesTheCursorBesideTheNewRow)
{
    for (const int attente : { kAttenteCles, kAttenteMontee, kAttenteMontee + 2 }) {
        SCOPED_TRACE(attente);
        prepare();
        valideAvec(attente, [&] {
            client(700, 500);
            client(900, 1000);
            client(640, 700);
        });
        verifieRangeeSuivante();
        const Layout l = w->plateau().layoutCourant();
        EXPECT_EQ(w->plateau().positionDefilement(),
            std::clamp(l.cibleDefilement(l.rectCurseur(2).top()), 0, w->plateau().defilement()->extent()));
        ferme();
    }
}

TEST_F(AnimationWindow, aCloseDuringTheScoringStoresTheRowWhole)
{
    // The player's close, and the session ending: its request for the game's
    // data (the window stays), then its quit, which closes every window.
    const struct {
        const char *cas;
        std::function<void(TfrmMain &)> fin;
        bool fermee;
    } fins[] = {
        { "window close", [](TfrmMain &f) { f.close(); }, true },
        { "session asks for the data", [](TfrmMain &f) { f.enregistreEtat(); }, false },
        { "session quits",
            [](TfrmMain &) {
                QEvent quitte(QEvent::Quit);
                QCoreApplication::sendEvent(qApp, &quitte);
            },
            true },
    };
    for (const auto &f : fins) {
        for (const int attente : { kAttenteCles, kAttenteMontee }) {
            SCOPED_TRACE(std::string(f.cas) + " at wait " + std::to_string(attente));
            QFile::remove(env.cheminIni());
            prepare();
            valideAvec(attente, [&] { f.fin(*w); });
            verifieRangeeSuivante();
            EXPECT_EQ(w->isVisible(), !f.fermee);
            const QByteArray ini = litIni();
            EXPECT_TRUE(ini.contains("Partie en cours=1\nTour=2\n"));
            EXPECT_TRUE(
                ini.contains("Tour00=" + QByteArray::fromStdString(CellulesEnTexte(kRangee1Notee, 4))));
            EXPECT_TRUE(ini.contains("Tour01=1010101010101010"));
            w.reset();
            // The next start resumes the game on row 2.
            ouvre();
            EXPECT_TRUE(w->jeu().partieEnCours);
            EXPECT_EQ(w->jeu().tour, 2);
            EXPECT_EQ(w->jeu().partie[1], kRangee1Notee);
            verifieCoherent();
            ferme();
        }
    }
}

TEST_F(AnimationWindow, aGiveUpDuringAWinningRowLeavesTheWinAnnounced)
{
    prepare();
    joue({ 1, 2, 3, 4 }); // overwrite the row with the code
    valideAvec(kAttenteCles, [&] {
        clique(bouton(2));
        w->close();
    });
    EXPECT_TRUE(w->jeu().PartieTerminee);
    EXPECT_FALSE(w->jeu().partieEnCours);
    EXPECT_EQ(w->message().situation(), TypeMessage::Gagne);
    EXPECT_FALSE(w->message().panneau()->isHidden());
    verifieCoherent();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(litIni().contains("Partie en cours=0\nTour=1\n"));
}

} // namespace cq::test
