// The computer breaking the player's code, played in the real window: the
// code composed on the code row, the computer's rows, the player's key pegs,
// and what is kept of it.
#include "game/gametext.h"
#include "game/scoring.h"
#include "settings/recordsstore.h"
#include "tests/game/extrasfixture.h"

#include <QSettings>

namespace cq::test
{

class ComputerWindowTest : public ExtrasWindow
{
protected:
    void ordinateur() { w->menu().action(CommandeMenu::Ordinateur)->trigger(); }
    // The computer's delay is over.
    void joueOrdinateur()
    {
        w->timerOrdinateur()->stop();
        w->OrdinateurJoueRangee();
    }
    // Colours clicked on the palette, then onto the code row (0: a right click, a hole).
    void composeCode(const std::vector<int> &couleurs)
    {
        int col = 1;
        for (int c : couleurs) {
            Control *cellule = piece(NomPiece({ RolePiece::Code, 0, col++ }));
            if (c == 0) {
                clique(cellule, Qt::RightButton);
                continue;
            }
            clique(trouveParNom(w->plateau().panneau(), QStringLiteral("P%1").arg(c)));
            clique(cellule);
        }
    }
    // The key pegs of the current row clicked: a black takes one click, a white two.
    void donneCles(Score s)
    {
        int place = 1;
        for (int i = 0; i < s.noirs + s.blancs; ++i) {
            Control *cle = piece(NomPiece({ RolePiece::Cle, w->jeu().tour, place++ }));
            clique(cle);
            if (i >= s.noirs)
                clique(cle);
        }
    }
    Score vraieReponse() const
    {
        return CompteNoirsBlancs(w->jeu().combinaison, w->jeu().coup, w->jeu().nbPions);
    }
    std::vector<FilingRecords> lesRecords() { return RecordsStore(env.cheminRecords()).records(); }
};

TEST_F(ComputerWindowTest, theComputerBreaksTheCodeComposedOnTheCodeRow)
{
    ouvrePlateau();
    ordinateur();
    ASSERT_TRUE(w->jeu().partieEnCours);
    EXPECT_EQ(w->session().etapeOrdinateur(), EtapeOrdinateur::Code);
    // The code row is the player's to see and fill.
    EXPECT_TRUE(w->plateau().cache()->isHidden());
    EXPECT_EQ(w->colonne().aide()->caption(), QStringLiteral("Your code on top"));
    // A change of language tells it in the new one.
    w->CocheTrouLangage(4);
    EXPECT_EQ(w->colonne().aide()->caption(), QStringLiteral("Votre code en haut"));
    w->CocheTrouLangage(2);

    // Half a code, with holes refused: not taken.
    composeCode({ 5, 6 });
    valide();
    EXPECT_EQ(w->session().etapeOrdinateur(), EtapeOrdinateur::Code);
    EXPECT_EQ(w->jeu().tour, 0);
    // The computer's cells are not the player's to fill meanwhile.
    clique(piece(QStringLiteral("P11")));
    EXPECT_EQ(w->jeu().coup, Code {});

    composeCode({ 5, 6, 1, 2 });
    EXPECT_EQ(w->jeu().combinaison, (Code { 0, 5, 6, 1, 2 }));
    valide();
    ASSERT_EQ(w->session().etapeOrdinateur(), EtapeOrdinateur::Coup);
    EXPECT_EQ(w->jeu().tour, 1);
    EXPECT_TRUE(w->timerOrdinateur()->isActive());
    // The code stays as composed: the player's own pegs at the board's top.
    EXPECT_EQ(piece(NomPiece({ RolePiece::Code, 0, 1 }))->hint(), QStringLiteral("5"));

    // An open panel holds the computer back.
    w->ouvrePanneau(w->optionsJeu(), &TfrmMain::AjusteOptionsJeu);
    joueOrdinateur();
    EXPECT_EQ(w->jeu().tour, 1);
    EXPECT_TRUE(w->timerOrdinateur()->isActive());
    clique(w->optionsJeu().boutonOK());

    int rangees = 0;
    while (w->session().etapeOrdinateur() == EtapeOrdinateur::Coup && rangees++ < 10)
        joueOrdinateur();
    ASSERT_EQ(w->message().situation(), TypeMessage::OrdinateurGagne);
    EXPECT_FALSE(w->jeu().partieEnCours);
    EXPECT_TRUE(w->message().texte()->caption().contains(QStringLiteral(" %1 ").arg(w->jeu().tour)));
    // Each row the computer played shows its key pegs, the last four blacks.
    for (int j = 1; j <= 4; ++j)
        EXPECT_EQ(piece(NomPiece({ RolePiece::Cle, w->jeu().tour, j }))->hint(), QString::number(kCleNoire));
    clique(w->message().boutonValider());

    // Never an online score; recorded as the computer's.
    EXPECT_TRUE(env.requetes.empty()
        || std::none_of(env.requetes.begin(), env.requetes.end(),
            [](const auto &r) { return r.type == TypeRequete::VerificationScore; }));
    const auto r = lesRecords();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].filing.decodeur, Decodeur::Ordinateur);
    EXPECT_EQ(r[0].wins, 1);
}

TEST_F(ComputerWindowTest, theKeyPegsThePlayerGivesAreCheckedBeforeTheyAreTaken)
{
    ouvrePlateau();
    w->menu().actionClesJoueur()->trigger();
    ASSERT_TRUE(w->session().clesDuJoueur());
    ordinateur();
    composeCode({ 5, 6, 1, 2 });
    valide();
    joueOrdinateur();
    ASSERT_EQ(w->session().etapeOrdinateur(), EtapeOrdinateur::Cles);
    // The computer waits for the answer.
    EXPECT_FALSE(w->timerOrdinateur()->isActive());
    const Score vraie = vraieReponse();
    ASSERT_NE(vraie.noirs, 4);

    // Three blacks and a white: no code gives that.
    donneCles({ 3, 1 });
    EXPECT_EQ(w->session().clesProposees(), (Score { 3, 1 }));
    // The peg marks drawn on and off keep the key pegs put, and the computer's row.
    const auto avant = etat();
    w->menu().action(CommandeMenu::Marques)->trigger();
    EXPECT_EQ(etat(), avant);
    EXPECT_TRUE(qobject_cast<ImageControl *>(piece(NomPiece({ RolePiece::Cle, 1, 4 })))->hasPicture());
    w->menu().action(CommandeMenu::Marques)->trigger();
    EXPECT_EQ(etat(), avant);
    valide();
    ASSERT_EQ(w->message().situation(), TypeMessage::ReponseImpossible);
    EXPECT_FALSE(w->message().panneau()->isHidden());
    EXPECT_EQ(w->jeu().tour, 1);
    clique(w->message().boutonValider());
    EXPECT_TRUE(w->message().panneau()->isHidden());
    EXPECT_EQ(w->session().etapeOrdinateur(), EtapeOrdinateur::Cles);

    // Emptied with right clicks, then the true answer.
    for (int j = 1; j <= 4; ++j)
        clique(piece(NomPiece({ RolePiece::Cle, 1, j })), Qt::RightButton);
    EXPECT_EQ(w->session().clesProposees(), Score {});
    donneCles(vraie);
    valide();
    EXPECT_EQ(w->jeu().tour, 2);
    EXPECT_TRUE(w->timerOrdinateur()->isActive());
    for (int j = 1; j <= 4; ++j) {
        const int attendu = j <= vraie.noirs ? kCleNoire : j <= vraie.noirs + vraie.blancs ? kCleBlanche : 0;
        EXPECT_EQ(piece(NomPiece({ RolePiece::Cle, 1, j }))->hint(), QString::number(attendu)) << j;
    }

    // Played to its end with true answers: the computer wins.
    int rangees = 0;
    while (w->jeu().partieEnCours && rangees++ < 10) {
        joueOrdinateur();
        donneCles(vraieReponse());
        valide();
    }
    EXPECT_EQ(w->message().situation(), TypeMessage::OrdinateurGagne);
}

TEST_F(ComputerWindowTest, startingItDuringAGameAsksFirstAndItIsNeverStored)
{
    ouvrePlateau();
    valide(); // a game of the player's
    joueRangee({ 5, 6, 5, 6 });
    valide();
    ASSERT_EQ(w->jeu().tour, 2);
    ordinateur();
    ASSERT_EQ(w->message().situation(), TypeMessage::Ordinateur);
    clique(w->message().boutonAnnuler());
    EXPECT_EQ(w->session().decodeur(), Decodeur::Joueur);
    EXPECT_EQ(w->jeu().tour, 2);

    ordinateur();
    clique(w->message().boutonValider());
    EXPECT_EQ(w->session().etapeOrdinateur(), EtapeOrdinateur::Code);
    // The player's game was given up.
    const auto r = lesRecords();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].filing.decodeur, Decodeur::Joueur);
    EXPECT_EQ(r[0].games, 1);

    w->menu().actionForce(Strength::Strong)->trigger();
    composeCode({ 6, 5, 4, 3 });
    valide();
    joueOrdinateur();
    ASSERT_TRUE(w->jeu().partieEnCours);
    ASSERT_EQ(w->jeu().tour, 2);
    ferme();
    // The settings file holds no game; the extra file the computer's settings.
    const QByteArray ini = litIni();
    EXPECT_TRUE(ini.contains("Partie en cours=0")) << ini.constData();
    const Code code { 0, 6, 5, 4, 3 };
    EXPECT_FALSE(ini.contains("=" + QByteArray::fromStdString(CodeEnLettres(code, 4)))) << ini.constData();
    {
        QSettings extra(cheminExtra(), QSettings::IniFormat);
        EXPECT_EQ(extra.value(QStringLiteral("ComputerGame/Strength")).toString(), QStringLiteral("strong"));
    }

    ouvrePlateau();
    EXPECT_FALSE(w->jeu().partieEnCours);
    EXPECT_EQ(w->session().force(), Strength::Strong);
    EXPECT_TRUE(w->menu().actionForce(Strength::Strong)->isChecked());
    EXPECT_FALSE(w->menu().actionForce(Strength::Medium)->isChecked());
}

// A keyboard player composes the code and answers the computer's rows: a
// colour and Space put a peg and move on; on a key peg Space turns it black,
// then white, and the cursor stays.
TEST_F(ComputerWindowTest, theKeyboardComposesTheCodeAndGivesTheKeyPegs)
{
    ouvrePlateau();
    w->menu().actionClesJoueur()->trigger();
    ordinateur();
    tape({ 5, 6, 1, 2 });
    EXPECT_EQ(w->jeu().combinaison, (Code { 0, 5, 6, 1, 2 }));
    touche(Qt::Key_Return);
    ASSERT_EQ(w->session().etapeOrdinateur(), EtapeOrdinateur::Coup);
    joueOrdinateur();
    ASSERT_EQ(w->session().etapeOrdinateur(), EtapeOrdinateur::Cles);
    const Score vraie = vraieReponse();
    for (int i = 0; i < vraie.noirs; ++i) {
        touche(Qt::Key_Space);
        touche(Qt::Key_Right);
    }
    for (int i = 0; i < vraie.blancs; ++i) {
        touche(Qt::Key_Space);
        touche(Qt::Key_Space);
        touche(Qt::Key_Right);
    }
    EXPECT_EQ(w->session().clesProposees(), vraie);
    touche(Qt::Key_Return);
    EXPECT_EQ(w->jeu().tour, 2);
    EXPECT_EQ(w->session().etapeOrdinateur(), EtapeOrdinateur::Coup);
}

} // namespace cq::test
