// The online scores in the real window with the scripted server: the score
// check of a won game, its dialogs, the best games dialog and the replay.
#include "game/gametext.h"
#include "online/recordtext.h"
#include "tests/game/windowfixture.h"
#include "window/formparties.h"
#include "window/formscore.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrlQuery>

namespace cq::test
{

namespace
{

    const std::deque<int> kCode1234 = { 0, 1, 2, 3 };
    const QByteArray kCheck
        = "/cqroyale/"
          "cqroyale_meilleur_temps.php?nbpions=4&nbcouleurs=6&doublons=0&trous=0&nbcoups=3&temps=125";

    QString valeur(const QUrl &u, const char *cle)
    {
        return QUrlQuery(u).queryItemValue(QLatin1String(cle), QUrl::FullyDecoded);
    }

} // namespace

class ScoresWindow : public WindowTest
{
protected:
    void SetUp() override { env.random.values = kCode1234; }
    void ouvrePlateau()
    {
        ouvre();
        // The start's version request is not the scores' business.
        env.requetes.clear();
        client(600, 800);
        w->AffichePage(cq::Page::Plateau);
    }
    void tic(int secondes)
    {
        env.avance(secondes);
        w->session().TimerCompteurTimer();
    }
    // Wins 1 2 3 4 on row 3 after 125 s and confirms the message.
    void gagne()
    {
        valide();
        joue({ 1, 1, 1, 1 });
        valide();
        joue({ 2, 1, 4, 3 });
        valide();
        tic(125);
        joue({ 1, 2, 3, 4 });
        valide();
        ASSERT_EQ(w->message().situation(), TypeMessage::Gagne);
        clique(w->message().boutonValider());
    }
    // The dialog now open, once the queued openings have run.
    template<typename Dialogue> Dialogue *ouvert()
    {
        QCoreApplication::processEvents();
        for (Dialogue *d : w->findChildren<Dialogue *>()) {
            if (d->isVisible())
                return d;
        }
        return nullptr;
    }
    // Closes the open score dialog: the close box, Escape or its cancel button.
    void annuleScore()
    {
        TFormScore *d = ouvert<TFormScore>();
        ASSERT_NE(d, nullptr);
        QTest::keyClick(d, Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
    QString titreScoreOuvert()
    {
        TFormScore *d = ouvert<TFormScore>();
        return d ? d->windowTitle() : QString();
    }
    std::vector<QByteArray> envois() const
    {
        std::vector<QByteArray> r;
        for (const auto &q : env.requetes) {
            if (q.type == TypeRequete::Aucune)
                r.push_back(q.adresse.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority));
        }
        return r;
    }
};

TEST_F(ScoresWindow, confirmingAWinSendsTheScoreCheckOfThatGame)
{
    ouvrePlateau();
    gagne();
    ASSERT_EQ(env.requetes.size(), 1u);
    EXPECT_EQ(env.requetes[0].type, TypeRequete::VerificationScore);
    EXPECT_EQ(env.requetes[0].adresse.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority), kCheck);
    EXPECT_EQ(env.requetes[0].adresse.host(), env.serveur.host());
}

// The time of a game is its own clock's, even when it is won before the
// clock's first tick: the caption still shows the last game's time then.
TEST_F(ScoresWindow, aGameWonBeforeTheClocksFirstTickSendsItsOwnTime)
{
    ouvrePlateau();
    gagne();
    env.sansReponse();
    env.requetes.clear();
    env.random.values = kCode1234;
    valide();
    joue({ 1, 2, 3, 4 });
    valide();
    ASSERT_EQ(w->message().situation(), TypeMessage::Gagne);
    EXPECT_EQ(w->colonne().compteur()->caption(), u"00:02:05");
    EXPECT_TRUE(w->message().texte()->caption().contains(QStringLiteral("00:00:00")))
        << w->message().texte()->caption().toStdString();
    clique(w->message().boutonValider());
    ASSERT_EQ(env.requetes.size(), 1u);
    EXPECT_EQ(valeur(env.requetes[0].adresse, "nbcoups"), u"1");
    EXPECT_EQ(valeur(env.requetes[0].adresse, "temps"), u"0");
}

TEST_F(ScoresWindow, theCheckReplyOpensItsScoreDialogsOneAfterTheOther)
{
    const struct {
        const char *page;
        QStringList titres;
    } cas[] = {
        { "<p>pasdescore</p>", { "Best time", "Best number of tries" } },
        { "tempsbest\nnbcoupsvide", { "Best time", "Best number of tries" } },
        { "nbcoupsbest", { "Best number of tries" } },
        { "<html>Colorquest Royale</html>", {} },
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.page);
        env.random.values = kCode1234;
        ouvrePlateau();
        gagne();
        env.repond(c.page);
        QStringList vus;
        while (TFormScore *d = ouvert<TFormScore>()) {
            // Only one at a time, the window behind it blocked.
            EXPECT_EQ(w->findChildren<TFormScore *>().size(), 1);
            EXPECT_TRUE(d->isModal());
            vus << d->windowTitle();
            annuleScore(); // cancelling one still opens the next
            ASSERT_LE(vus.size(), 4);
        }
        EXPECT_EQ(vus, c.titres);
        EXPECT_TRUE(envois().empty());
        ferme();
    }
}

TEST_F(ScoresWindow, theDialogShowsTheWonGameInTheLanguageOfTheGame)
{
    ecritIni("[Parametres Jeu]\nIndexLangue=4\n");
    ouvrePlateau();
    gagne();
    env.repond("tempsvide");
    TFormScore *d = ouvert<TFormScore>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), u"Meilleur temps");
    EXPECT_EQ(d->size(), TFormScore::kClient);
    EXPECT_EQ(d->LblTemps->text(), u"00:02:05");
    EXPECT_EQ(d->LblNbCoups->text(), u"3");
    EXPECT_EQ(d->LblNbPions->text(), u"Nombre de pions: 4");
    EXPECT_EQ(d->LblNbCouleurs->text(), u"Nombre de couleurs: 6");
    // The default options refuse holes and repeats: the lines tell they were not allowed.
    EXPECT_EQ(d->LblTrous->text(), u"Trous: Non");
    EXPECT_EQ(d->LblDoublons->text(), u"Doublons: Non");
    EXPECT_EQ(d->BtnAnnuler->text(), u"Annuler");
    EXPECT_EQ(d->EdPseudo->maxLength(), 50);
    EXPECT_EQ(d->EdEmail->maxLength(), 50);
    EXPECT_EQ(d->focusWidget(), d->EdPseudo);
    EXPECT_TRUE(d->StatusBar->text().isEmpty());
}

// The server would drop these results without a word: the dialog says so and stays.
TEST_F(ScoresWindow, aNicknameOrAddressTheServerRefusesKeepsTheDialogOpen)
{
    const struct {
        QString pseudo, email;
        const char *erreur;
    } cas[] = {
        { QString(), QString(), "Incorrect nickname" },
        { QStringLiteral("   "), QString(), "Incorrect nickname" },
        { QStringLiteral("<b>Zoe</b>"), QString(), "Incorrect nickname" },
        { QStringLiteral("Zoe\u202e"), QString(), "Incorrect nickname" },
        { QStringLiteral("pasdemeilleurscore"), QString(), "Incorrect nickname" },
        { QStringLiteral("Zoe"), QStringLiteral("z<@b.c"), "Incorrect email" },
        { QStringLiteral("Zoe"), QStringLiteral("tempsbest@b.c"), "Incorrect email" },
    };
    ouvrePlateau();
    gagne();
    env.repond("tempsvide");
    TFormScore *d = ouvert<TFormScore>();
    ASSERT_NE(d, nullptr);
    for (const auto &c : cas) {
        d->EdPseudo->setText(c.pseudo);
        d->EdEmail->setText(c.email);
        clique(d->BtnValider);
        QCoreApplication::processEvents();
        EXPECT_TRUE(d->isVisible()) << c.pseudo.toStdString();
        EXPECT_EQ(d->StatusBar->text(), QLatin1String(c.erreur)) << c.pseudo.toStdString();
        EXPECT_EQ(d->focusWidget(), c.erreur[10] == 'n' ? d->EdPseudo : d->EdEmail);
    }
    EXPECT_TRUE(envois().empty());
    // A nickname with spaces around it is taken, and sent as typed.
    d->EdPseudo->setText(QStringLiteral(" Zoe "));
    d->EdEmail->clear();
    clique(d->BtnValider);
    EXPECT_EQ(ouvert<TFormScore>(), nullptr);
    ASSERT_EQ(envois().size(), 1u);
    EXPECT_TRUE(envois()[0].startsWith("/cqroyale/cqroyale_insert_score.php?pseudo=%20Zoe%20&email=&"));
}

// The player may start another game before the reply comes: the dialogs
// still file the game that was won, not the new game's clock and row.
TEST_F(ScoresWindow, aNewGameStartedBeforeTheReplyStillFilesTheWonGame)
{
    ouvrePlateau();
    gagne();
    const std::string record = TextePartie(w->jeu());
    valide(); // a new game
    ASSERT_TRUE(w->jeu().partieEnCours);
    tic(40);
    joue({ 5, 5, 5, 5 });
    valide();
    env.repond("tempsbest nbcoupsbest");
    const struct {
        const char *pseudo;
        const char *critere;
    } dialogues[] = { { "a&b=c #%é", "0" }, { "Zoë + Co", "1" } };
    for (const auto &dl : dialogues) {
        TFormScore *d = ouvert<TFormScore>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->LblNbCoups->text(), u"3");
        d->EdPseudo->setText(QString::fromUtf8(dl.pseudo));
        d->EdEmail->setText(QStringLiteral("z@b.c"));
        clique(d->BtnValider);
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(envois().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const QUrl u = QUrl::fromEncoded(envois()[i]);
        EXPECT_EQ(u.path(), u"/cqroyale/cqroyale_update_score.php");
        EXPECT_EQ(valeur(u, "pseudo"), QString::fromUtf8(dialogues[i].pseudo));
        EXPECT_EQ(valeur(u, "email"), u"z@b.c");
        EXPECT_EQ(valeur(u, "temps"), u"125");
        EXPECT_EQ(valeur(u, "nbcoups"), u"3");
        EXPECT_EQ(valeur(u, "temps_nbcoups"), QLatin1String(dialogues[i].critere));
        EXPECT_EQ(valeur(u, "partie"), QString::fromStdString(record));
    }
    EXPECT_TRUE(w->jeu().partieEnCours); // the new game goes on
}

TEST_F(ScoresWindow, aServerThatIsDownOrAnswersGarbageChangesNothing)
{
    for (const bool enPanne : { true, false }) {
        env.random.values = kCode1234;
        env.requetes.clear();
        ouvrePlateau();
        gagne();
        if (enPanne)
            env.sansReponse();
        else
            env.repond(QByteArray("\xff\xfe<html>\0tempsb\nest", 20));
        EXPECT_EQ(ouvert<TFormScore>(), nullptr);
        EXPECT_TRUE(w->message().panneau()->isHidden());
        EXPECT_EQ(env.requetes.size(), 1u);
        EXPECT_FALSE(w->fenetreOuverte());
        ferme();
    }
}

// The reply may take its time: the window plays on meanwhile.
TEST_F(ScoresWindow, aSlowReplyDoesNotBlockTheWindow)
{
    ouvrePlateau();
    gagne();
    valide();
    joue({ 1, 1, 1, 1 });
    valide();
    EXPECT_EQ(w->jeu().tour, 2);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(ouvert<TFormScore>(), nullptr);
    env.repond("tempsvide");
    EXPECT_NE(ouvert<TFormScore>(), nullptr);
}

class PartiesWindow : public ScoresWindow
{
protected:
    TFormParties *ouvreParties()
    {
        w->menu().action(CommandeMenu::Parties)->trigger();
        return ouvert<TFormParties>();
    }
    // The best score line of the server for a record.
    static QByteArray ligneMeilleur(const char *pseudo, int temps, int nbCoups, const std::string &partie)
    {
        return QByteArray("<p>meilleurscoretrouve pseudo=") + pseudo
            + "<br>email=z***@b.c<br>date=2026-12-13<br>temps=" + QByteArray::number(temps) + "<br>nbcoups="
            + QByteArray::number(nbCoups) + "<br>partie=" + QByteArray::fromStdString(partie) + "\n</p>";
    }
    QUrl derniere() const { return env.requetes.back().adresse; }
};

TEST_F(PartiesWindow, itAsksForTheBestOfTheWindowsCategoryThenOfEverySelection)
{
    ecritIni("[Parametres Jeu]\nIndexJeu=5\nNbPions=6\nNbCouleurs=8\n[Options Jeu]\nSansTrous=0\n");
    ouvrePlateau();
    TFormParties *d = ouvreParties();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->size(), TFormParties::kClient);
    EXPECT_TRUE(d->cxRadioButton[4]->isChecked());
    EXPECT_FALSE(d->chkSansTrous->isChecked());
    EXPECT_TRUE(d->chkSansDoublons->isChecked());
    EXPECT_FALSE(d->BtnValider->isEnabled());
    ASSERT_FALSE(env.requetes.empty());
    EXPECT_EQ(env.requetes.back().type, TypeRequete::MeilleurScore);
    EXPECT_EQ(derniere().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority),
        "/cqroyale/cqroyale_recupere_scores.php?nbpions=6&nbcouleurs=8&doublons=0&trous=1&temps_nbcoups=0");

    const struct {
        QAbstractButton *selecteur;
        const char *requete;
    } clics[] = {
        { d->rbEssais, "nbpions=6&nbcouleurs=8&doublons=0&trous=1&temps_nbcoups=1" },
        { d->cxRadioButton[1], "nbpions=4&nbcouleurs=8&doublons=0&trous=1&temps_nbcoups=1" },
        { d->chkSansTrous, "nbpions=4&nbcouleurs=8&doublons=0&trous=0&temps_nbcoups=1" },
        { d->chkSansDoublons, "nbpions=4&nbcouleurs=8&doublons=1&trous=0&temps_nbcoups=1" },
        { d->rbTemps, "nbpions=4&nbcouleurs=8&doublons=1&trous=0&temps_nbcoups=0" },
    };
    for (const auto &c : clics) {
        clique(c.selecteur);
        EXPECT_EQ(derniere().query(QUrl::FullyEncoded), QLatin1String(c.requete)) << c.requete;
    }
    // Only the reply channel was used, and the board stays as it was.
    EXPECT_TRUE(envois().empty());
    EXPECT_EQ(w->jeu().indexJeu, 5);
}

TEST_F(PartiesWindow, theReplyFillsTheResultColumnAndNoneWinsOverAFoundBest)
{
    ouvrePlateau();
    TFormParties *d = ouvreParties();
    ASSERT_NE(d, nullptr);
    env.repond(ligneMeilleur("a&b=c #%é", 3725, 7, std::string(164, '1')));
    EXPECT_EQ(d->LblPseudo->text(), u"a&b=c #%é");
    EXPECT_EQ(d->LblEmail->text(), u"z***@b.c");
    EXPECT_EQ(d->LblTemps->text(), u"01:02:05");
    EXPECT_EQ(d->LblNbCoups->text(), u"7");
    EXPECT_EQ(d->LblPartie->text(), u"Yes");
    EXPECT_TRUE(d->BtnValider->isEnabled());

    clique(d->rbEssais);
    env.repond(ligneMeilleur("Zoe", 60, 4, "") + "\npasdemeilleurscore");
    for (QLabel *l : { d->LblPseudo, d->LblEmail, d->LblTemps, d->LblNbCoups, d->LblPartie })
        EXPECT_EQ(l->text(), u"NONE");
    EXPECT_FALSE(d->BtnValider->isEnabled());

    clique(d->rbTemps);
    env.repond(ligneMeilleur("Zoe", 60, 4, ""));
    EXPECT_EQ(d->LblPartie->text(), u"No");
    EXPECT_FALSE(d->BtnValider->isEnabled());

    // A time that is no number stops the reading there; garbage or no answer changes nothing.
    clique(d->rbEssais);
    env.repond("meilleurscoretrouve pseudo=Eve<br>email=e<br>date=d<br>temps=1h<br>nbcoups=4<br>partie=x");
    EXPECT_EQ(d->LblPseudo->text(), u"Eve");
    EXPECT_EQ(d->LblTemps->text(), u"00:01:00");
    EXPECT_FALSE(d->BtnValider->isEnabled());
    clique(d->rbTemps);
    env.repond("<html>Bad gateway</html>");
    clique(d->rbEssais);
    env.sansReponse();
    EXPECT_EQ(d->LblPseudo->text(), u"Eve");
}

TEST_F(PartiesWindow, showingTheGamePutsItOnTheBoardInItsCategory)
{
    // Another player's game of 6 pegs, won on row 3, while the board shows 4 pegs.
    GameModel autre;
    autre.PrendCategorie(6);
    autre.combinaison = { 0, 9, 1, 10, 2, 3, 4 };
    for (int c = 1; c <= 12; ++c)
        autre.partie[1][c] = c <= 6 ? 1 : (c == 7 ? 12 : 0);
    autre.partie[2] = autre.partie[1];
    for (int c = 1; c <= 6; ++c) {
        autre.partie[3][c] = autre.combinaison[std::size_t(c)];
        autre.partie[3][6 + c] = 11;
    }
    ouvrePlateau();
    TFormParties *d = ouvreParties();
    ASSERT_NE(d, nullptr);
    clique(d->cxRadioButton[5]);
    env.repond(ligneMeilleur("Zoe", 3725, 3, TextePartie(autre)));
    ASSERT_TRUE(d->BtnValider->isEnabled());
    clique(d->BtnValider);
    EXPECT_TRUE(d->isVisible()); // it stays open for the next look
    EXPECT_EQ(w->jeu().indexJeu, 6);
    EXPECT_EQ(w->jeu().nbPions, 6);
    EXPECT_EQ(w->jeu().nbRangees, 15);
    EXPECT_EQ(w->jeu().partie, autre.partie);
    EXPECT_EQ(w->jeu().combinaison, autre.combinaison);
    EXPECT_EQ(w->colonne().tour()->caption(), u"3");
    EXPECT_EQ(w->colonne().compteur()->caption(), u"01:02:05");
    EXPECT_EQ(piece(QStringLiteral("P31"))->hint(), u"9");
    EXPECT_EQ(piece(QStringLiteral("P1001"))->hint(), u"12");
    EXPECT_EQ(piece(QStringLiteral("P3006"))->hint(), u"11");
    EXPECT_EQ(piece(QStringLiteral("P41"))->hint(), u"0");
    EXPECT_EQ(piece(QStringLiteral("P166"))->hint(), u"4"); // the code uncovered
    EXPECT_TRUE(w->plateau().cache()->isHidden());
    EXPECT_FALSE(w->jeu().partieEnCours);
    EXPECT_FALSE(w->session().compteurActif());
}

// The best games stay at hand beside the game choice and the options panels;
// the panel left open shows what the replay changed, and its OK keeps it.
TEST_F(PartiesWindow, aReplayBesideAnOpenChoicePanelShowsOnIt)
{
    GameModel autre;
    autre.PrendCategorie(6);
    autre.combinaison = { 0, 1, 2, 3, 4, 5, 6 };
    for (int c = 1; c <= 6; ++c) {
        autre.partie[1][c] = c;
        autre.partie[1][6 + c] = 11;
    }
    // An option's hole (tag 1..4) or check mark (tag 11..14).
    const auto marque = [this](int tag) -> Control * {
        for (Control *c : enfants(w->optionsJeu().panneau()))
            if (c->tag() == tag && c != w->optionsJeu().boutonOK() && qobject_cast<ImageControl *>(c))
                return c;
        return nullptr;
    };
    const auto rejoue = [&](bool optionsOff) {
        TFormParties *d = ouvreParties();
        ASSERT_NE(d, nullptr);
        clique(d->cxRadioButton[5]);
        if (optionsOff) {
            clique(d->chkSansTrous);
            clique(d->chkSansDoublons);
        }
        env.repond(ligneMeilleur("Zoe", 3725, 1, TextePartie(autre)));
        ASSERT_TRUE(d->BtnValider->isEnabled());
        clique(d->BtnValider);
        d->reject();
        QCoreApplication::processEvents();
    };

    ouvrePlateau();
    w->OuvreChoixJeu();
    ASSERT_FALSE(w->choixJeu().panneau()->isHidden());
    rejoue(false);
    ASSERT_EQ(w->jeu().indexJeu, 6);
    EXPECT_FALSE(w->choixJeu().panneau()->isHidden());
    Control *trou6 = nullptr;
    for (Control *c : enfants(w->choixJeu().panneau()))
        if (c->tag() == 6 && c != w->choixJeu().boutonOK() && qobject_cast<ImageControl *>(c))
            trou6 = c;
    ASSERT_NE(trou6, nullptr);
    EXPECT_EQ(w->choixJeu().coche()->y(), trou6->y());
    clique(w->choixJeu().boutonOK());
    EXPECT_TRUE(w->choixJeu().panneau()->isHidden());
    EXPECT_EQ(w->jeu().indexJeu, 6);
    EXPECT_EQ(w->jeu().partie, autre.partie) << "the OK button wiped the replayed board";
    EXPECT_EQ(piece(QStringLiteral("P16"))->hint(), u"6");

    // Both options on, the panel open, a replay with both off.
    ASSERT_TRUE(w->jeu().sansTrous && w->jeu().sansDoublons);
    w->ouvrePanneau(w->optionsJeu(), &TfrmMain::AjusteOptionsJeu);
    ASSERT_TRUE(marque(11) && !marque(11)->isHidden());
    rejoue(true);
    EXPECT_FALSE(w->optionsJeu().panneau()->isHidden());
    EXPECT_FALSE(w->jeu().sansTrous);
    EXPECT_TRUE(marque(11)->isHidden());
    EXPECT_TRUE(marque(12)->isHidden());
    // A click on the first row switches the option on, and its mark shows.
    clique(marque(1));
    EXPECT_TRUE(w->jeu().sansTrous);
    EXPECT_FALSE(marque(11)->isHidden());
}

// A category chosen on the open game choice panel, not yet built: the
// dialog's selection and its first request are both of it. Seen: the radio
// on the chosen category over the board's category's best.
TEST_F(PartiesWindow, itOpensOnTheCategoryTheOpenChoicePanelShows)
{
    ouvrePlateau();
    w->OuvreChoixJeu();
    Control *trou5 = nullptr;
    for (Control *c : enfants(w->choixJeu().panneau()))
        if (c->tag() == 5 && c != w->choixJeu().boutonOK() && qobject_cast<ImageControl *>(c))
            trou5 = c;
    ASSERT_NE(trou5, nullptr);
    clique(trou5);
    ASSERT_EQ(w->jeu().indexJeu, 5);
    TFormParties *d = ouvreParties();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->cxRadioButton[4]->isChecked());
    EXPECT_EQ(derniere().query(QUrl::FullyEncoded),
        QLatin1String("nbpions=6&nbcouleurs=8&doublons=0&trous=0&temps_nbcoups=0"));
}

// What the server sends is not trusted to fit the board.
TEST_F(PartiesWindow, aRecordTheBoardCannotHoldShowsTheEmptyBoardOfTheCategory)
{
    GameModel autre;
    autre.PrendCategorie(1);
    autre.partie[1] = { 0, 1, 2, 3, 4, 11, 11, 11, 11 };
    autre.combinaison = { 0, 1, 2, 3, 4 };
    const std::string bon = TextePartie(autre);
    const struct {
        std::string partie;
        int nbCoups;
    } cas[] = {
        { bon, 11 }, // more tries than rows
        { bon, -1 }, { bon.substr(1), 1 }, // a character short
        { bon.substr(0, bon.size() - 1) + "#", 1 }, // a code letter not in the table
        { "9" + bon.substr(1), 1 }, // a cell that is no code
        { std::string(366, '1'), 1 }, // a 6-peg record for 4 pegs
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.partie + " " + std::to_string(c.nbCoups));
        ouvrePlateau();
        TFormParties *d = ouvreParties();
        ASSERT_NE(d, nullptr);
        env.repond(ligneMeilleur("Zoe", 60, c.nbCoups, c.partie));
        clique(d->BtnValider);
        EXPECT_EQ(w->jeu().indexJeu, 1);
        EXPECT_FALSE(w->plateau().panneau()->isHidden());
        EXPECT_EQ(piece(QStringLiteral("P11"))->hint(), u"0");
        EXPECT_EQ(piece(QStringLiteral("P161"))->hint(), u"0");
        ferme();
    }
}

TEST_F(PartiesWindow, duringAGameItAsksFirstAndOpensOnTheGamesCategory)
{
    ouvrePlateau();
    valide();
    ASSERT_TRUE(w->jeu().partieEnCours);
    w->menu().action(CommandeMenu::Parties)->trigger();
    EXPECT_EQ(w->message().situation(), TypeMessage::MeilleuresParties);
    EXPECT_EQ(ouvert<TFormParties>(), nullptr);
    clique(w->message().boutonAnnuler());
    EXPECT_TRUE(w->jeu().partieEnCours);
    EXPECT_EQ(ouvert<TFormParties>(), nullptr);
    w->menu().action(CommandeMenu::Parties)->trigger();
    clique(w->message().boutonValider());
    EXPECT_FALSE(w->jeu().partieEnCours);
    EXPECT_TRUE(w->plateau().cache()->isHidden());
    TFormParties *d = ouvert<TFormParties>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->cxRadioButton[0]->isChecked());
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_EQ(ouvert<TFormParties>(), nullptr);
}

// Nothing of the network competes with the home page's first frame.
TEST_F(ScoresWindow, theServerChannelsOpenOnceTheHomePageIsOnScreen)
{
    ouvre();
    EXPECT_EQ(env.canauxOuverts, 0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return env.canauxOuverts > 0; }, 5000));
    w->update();
    QTest::qWait(50);
    EXPECT_EQ(env.canauxOuverts, 1);
}

TEST_F(ScoresWindow, theScoreTableOpensInTheBrowserInTheGamesLanguage)
{
    ecritIni("[Parametres Jeu]\nIndexLangue=3\n");
    ouvre();
    env.requetes.clear();
    w->menu().action(CommandeMenu::MeilleursScores)->trigger();
    ASSERT_EQ(env.urlsOuvertes.size(), 1u);
    EXPECT_EQ(env.urlsOuvertes[0].toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority),
        "/cqroyale/cqroyale_affiche_scores.php?lang=es");
    EXPECT_TRUE(env.requetes.empty());
}

} // namespace cq::test
