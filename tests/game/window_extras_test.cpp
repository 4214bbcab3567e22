// The hint, the local records, the peg marks and the additions' own settings
// file, in the real window.
#include "assets/imagecollection.h"
#include "game/gametext.h"
#include "game/scoring.h"
#include "settings/recordsstore.h"
#include "tests/game/extrasfixture.h"
#include "window/recordsdialog.h"

#include <QDialog>
#include <QSettings>
#include <QTableWidget>
#include <random>
#include <set>

namespace cq::test
{

// Drives the window through its buttons and menu actions, then compares what the pegs show with
// what w->jeu() holds and with what reaches the files on disk. Chance and time come from env, so
// random values are queued before the step that draws them. Several tests close the window and
// open another on the same files to see what outlives it, and delete the settings file first where
// a case must start without a stored game.
class ExtrasWindowTest : public ExtrasWindow
{
protected:
    // Category k with these options, its board shown and a game started.
    void commence(int k, CodeOptions options, std::deque<int> tirage)
    {
        // An open window is kept, so a test can chain games. No game may be running by then, or
        // valide() below would score a row instead of starting one.
        if (!w)
            ouvrePlateau();
        w->session().choisitCategorie(k);
        // The number of pegs and colours follows the category, so the old board is taken down and
        // built again before the game starts.
        w->DetruitPions();
        w->ConstruitPlateau();
        // Set before valide(), because the code is drawn, under these options, when the game
        // starts.
        w->session().prendOptionsCode(options);
        env.random.values = std::move(tirage);
        valide();
    }
    // Reads row r back from the hints of its pegs, which carry the colour number: row 3, column 2
    // is the piece P32. Cell 0 stays 0 and columns count from 1, as in w->jeu().coup, so the two
    // can be compared whole.
    Code codeRangee(int r) const
    {
        Code c {};
        for (int col = 1; col <= w->jeu().nbPions; ++col)
            c[std::size_t(col)] = piece(QStringLiteral("P%1").arg(10 * r + col))->hint().toInt();
        return c;
    }
    void indice() { w->menu().action(CommandeMenu::Indice)->trigger(); }
    // Opens the file afresh, so a test sees what was written to it and not what the window holds
    // in memory.
    std::vector<FilingRecords> lesRecords() { return RecordsStore(env.cheminRecords()).records(); }
};

// Random games of every category and option: the hint fits every row played
// before it, under the options the code was drawn with.
TEST_F(ExtrasWindowTest, theHintFitsEveryAnswerSoFarInEveryCategory)
{
    // The fixed seed gives the same games at every run, so a failure can be reproduced.
    std::mt19937 gen(16);
    for (int k = 1; k <= kNbCategories; ++k) {
        for (const CodeOptions options : { CodeOptions { true, true }, CodeOptions { false, false },
                 CodeOptions { true, false }, CodeOptions { false, true } }) {
            SCOPED_TRACE(testing::Message() << "category " << k << " holes " << !options.sansTrous
                                            << " repeats " << !options.sansDoublons);
            std::deque<int> tirage;
            for (int i = 0; i < 40; ++i)
                tirage.push_back(int(gen() % 1000));
            commence(k, options, tirage);
            const int rangees = 1 + int(gen() % 4);
            // A random row may hit the code and end the game, hence the second condition.
            for (int r = 0; r < rangees && w->jeu().partieEnCours; ++r) {
                std::vector<int> essai;
                // Colours from 1 to nbCouleurs, repeats included whatever the options: these limit
                // the code, not the rows tried.
                for (int col = 0; col < w->jeu().nbPions; ++col)
                    essai.push_back(1 + int(gen() % unsigned(w->jeu().nbCouleurs)));
                joueRangee(essai);
                valide();
            }
            if (!w->jeu().partieEnCours)
                continue;
            indice();
            // The hint fills the row being played. It is read from the pegs, then compared with
            // coup, so the display and the game's own data must agree.
            const Code h = codeRangee(w->jeu().tour);
            EXPECT_EQ(h, w->jeu().coup);
            for (int r = 1; r < w->jeu().tour; ++r) {
                // A row's key pegs follow its colour pegs: with 4 pegs, cells 1 to 4 hold the
                // colours and 5 to 8 the keys. The second pointer is one past the last key, as
                // std::count expects.
                const Score attendu { int(std::count(&w->jeu().partie[r][w->jeu().nbPions + 1],
                                          &w->jeu().partie[r][2 * w->jeu().nbPions + 1], kCleNoire)),
                    int(std::count(&w->jeu().partie[r][w->jeu().nbPions + 1],
                        &w->jeu().partie[r][2 * w->jeu().nbPions + 1], kCleBlanche)) };
                // The hint is scored as if it were the secret code. It fits when each earlier row
                // would then have earned the key pegs it really got.
                const Score s = CompteNoirsBlancs(h, codeRangee(r), w->jeu().nbPions);
                EXPECT_EQ(s.noirs, attendu.noirs) << "row " << r;
                EXPECT_EQ(s.blancs, attendu.blancs) << "row " << r;
            }
            std::set<int> couleurs;
            for (int col = 1; col <= w->jeu().nbPions; ++col) {
                const int c = h[std::size_t(col)];
                // Colour 0 is a hole, accepted in a hint when the code itself could have one.
                EXPECT_TRUE(c >= (options.sansTrous ? 1 : 0) && c <= w->jeu().nbCouleurs) << c;
                // Holes stay out of the set, so two of them do not count as a repeat.
                if (c > 0 && options.sansDoublons) {
                    EXPECT_TRUE(couleurs.insert(c).second) << "repeat " << c;
                }
            }
            EXPECT_TRUE(w->session().partieAssistee());
            // Ends the game, so that the valide() of the next commence() starts a new one.
            clique(bouton(2));
            clique(w->message().boutonValider()); // given up
        }
    }
}

// Both codes answer 1 2 3 4 with three blacks and 4 5 6 1 with two whites. The player cannot tell
// them apart, so with equal random draws a hint that differed would have used the secret.
TEST_F(ExtrasWindowTest, twoSecretsWithTheSameAnswersGiveTheSameHints)
{
    std::vector<QString> indices;
    for (const int dernier : { 5, 6 }) {
        // Without this the second pass would find the game stored by the first.
        QFile::remove(env.cheminIni());
        // The code is 1 2 3 5 or 1 2 3 6.
        commence(1, {}, { 0, 1, 2, dernier - 1 });
        ASSERT_EQ(w->jeu().combinaison[4], dernier);
        joueRangee({ 1, 2, 3, 4 });
        valide();
        joueRangee({ 4, 5, 6, 1 });
        valide();
        ASSERT_EQ(w->jeu().tour, 3);
        for (int i = 0; i < 3; ++i) {
            // Draws that depend on i alone: hint i of the first code and hint i of the second
            // start from the same values. They are 1, 5, 3, then 8, 5, 3, then 15, 5, 3.
            env.random.values = { 7 * i + 1, 5, 3 };
            indice();
            indices.push_back(rangee(3));
        }
        ferme();
    }
    ASSERT_EQ(indices.size(), 6u);
    // The first three entries belong to the code ending in 5, the next three to the one ending in
    // 6.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(indices[std::size_t(i)], indices[std::size_t(i + 3)]);
}

TEST_F(ExtrasWindowTest, theHintDoesNothingWithoutAGameNorDuringAWait)
{
    ouvrePlateau();
    indice();
    EXPECT_FALSE(w->jeu().partieEnCours);
    EXPECT_FALSE(w->session().partieAssistee());
    valide();
    joueRangee({ 5, 6, 5, 6 });
    // Called back while the window waits during the scoring of the row, when row 2 is not yet open
    // to play.
    env.pendantAttente = [this] { indice(); };
    valide();
    env.pendantAttente = nullptr;
    // A hint accepted during the wait would have left pegs in row 2 or marked the game as
    // assisted.
    EXPECT_EQ(rangee(2), QStringLiteral("0 0 0 0"));
    EXPECT_FALSE(w->session().partieAssistee());
}

// The mark and the options the code was drawn with come back with the game,
// and an assisted win is recorded apart.
TEST_F(ExtrasWindowTest, anAssistedGameStaysAssistedAfterACloseAndIsRecordedApart)
{
    commence(1, { false, true }, kCode1234);
    joueRangee({ 5, 6, 5, 6 });
    valide();
    indice();
    w->session().metOption(Option::SansTrous, true); // the options panel changes only the next code
    ferme();
    // The assisted mark has no place in the main settings file; the additions keep it in a file of
    // their own.
    EXPECT_FALSE(litIni().contains("Assist"));

    ouvre();
    ASSERT_TRUE(w->jeu().partieEnCours);
    EXPECT_TRUE(w->session().partieAssistee());
    EXPECT_EQ(w->session().optionsPartie(), (CodeOptions { false, true }));
    w->AffichePage(cq::Page::Plateau);
    // The code is read from the resumed game, and its pegs then replace those the hint left in row
    // 2.
    const Code code = w->jeu().combinaison;
    joueRangee({ code[1], code[2], code[3], code[4] });
    valide();
    ASSERT_EQ(w->message().situation(), TypeMessage::Gagne);
    clique(w->message().boutonValider());
    const auto r = lesRecords();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].filing, (Filing { 1, { false, true }, true }));
    EXPECT_EQ(r[0].wins, 1);
    // Row 1 and the winning row 2: asking for a hint is not a try.
    EXPECT_EQ(r[0].bestTries, 2);

    // The next game starts unassisted, under the options of its own code.
    valide();
    EXPECT_FALSE(w->session().partieAssistee());
    EXPECT_EQ(w->session().optionsPartie(), (CodeOptions { true, true }));
}

// A win asks the server whether it is a best score, unless a hint helped,
// also when the game was closed and resumed between the hint and the win.
TEST_F(ExtrasWindowTest, anAssistedWinSendsNoScoreCheck)
{
    // All four combinations of a hint and a restart, so that neither the mark nor its absence may
    // be lost on the way through the files.
    const struct {
        bool indice, reprise;
    } cas[] = { { false, false }, { true, false }, { false, true }, { true, true } };
    for (const auto &c : cas) {
        SCOPED_TRACE(testing::Message() << "hint " << c.indice << " resumed " << c.reprise);
        QFile::remove(env.cheminIni());
        // Requests of the previous case, and of earlier openings, must not be taken for this
        // one's.
        env.requetes.clear();
        commence(1, {}, kCode1234);
        joueRangee({ 5, 5, 6, 6 });
        valide();
        if (c.indice)
            indice();
        if (c.reprise) {
            ferme();
            ouvrePlateau();
            ASSERT_TRUE(w->jeu().partieEnCours);
        }
        joueRangee({ 1, 2, 3, 4 });
        valide();
        ASSERT_EQ(w->message().situation(), TypeMessage::Gagne);
        clique(w->message().boutonValider());
        // Looked up after the message is confirmed, so a request sent at the win or at its
        // confirmation counts alike.
        const bool verifie = std::any_of(env.requetes.begin(), env.requetes.end(),
            [](const auto &r) { return r.type == TypeRequete::VerificationScore; });
        EXPECT_EQ(verifie, !c.indice);
        ferme();
    }
}

TEST_F(ExtrasWindowTest, everyFinishedGameIsRecordedAndTheDialogShowsThem)
{
    ouvrePlateau();
    EXPECT_FALSE(QFile::exists(env.cheminRecords())) << "opened before its first use";
    // Refills the draw at each call, since every new game takes its code from the queue.
    auto partie = [this] {
        env.random.values = kCode1234;
        valide();
    };
    // Won in 3 tries and 65 s, then in 2 tries and 30 s.
    for (const auto &[essais, secondes] : { std::pair { 3, 65 }, std::pair { 2, 30 } }) {
        partie();
        // Wrong rows before the winning one: for 3 tries, two of them, then the code on row 3.
        for (int r = 1; r < essais; ++r) {
            joueRangee({ 5, 5, 6, 6 });
            valide();
        }
        // The clock is moved and the tick is fired by hand, so the test does not wait for real
        // seconds.
        env.avance(secondes);
        w->session().TimerCompteurTimer();
        // The winning row comes 0.9 s after the clock's last tick: the records
        // keep the time the clock and the end message show.
        env.horloge = env.horloge.addMSecs(900);
        joueRangee({ 1, 2, 3, 4 });
        valide();
        clique(w->message().boutonValider());
    }
    // Lost.
    partie();
    for (int r = 1; r <= 10; ++r) {
        joueRangee({ 5, 5, 6, 6 });
        valide();
    }
    clique(w->message().boutonValider());
    // Given up three ways: the stop button, the size button, the best games.
    for (const auto &abandon :
        std::vector<std::function<void()>> { [this] { clique(bouton(2)); }, [this] { clique(bouton(4)); },
            [this] { w->menu().action(CommandeMenu::Parties)->trigger(); } }) {
        partie();
        joueRangee({ 5, 5, 6, 6 });
        valide();
        abandon();
        ASSERT_FALSE(w->message().panneau()->isHidden());
        clique(w->message().boutonValider());
        EXPECT_FALSE(w->jeu().partieEnCours);
        // Confirming after the size button opens the choice panel, which would stand in the way of
        // the next game.
        w->fermeChoixJeu();
        // The best games dialog closed again.
        QCoreApplication::processEvents();
        // Confirming after the menu item opens a dialog once the events have run; left open, it
        // would stay beside the next games.
        for (QDialog *d : w->findChildren<QDialog *>())
            d->reject();
    }
    // Cancelled, a give-up is no end: the game ends when confirmed.
    partie();
    clique(bouton(2));
    clique(w->message().boutonAnnuler());
    clique(bouton(2));
    clique(w->message().boutonValider());
    // An assisted win, in another category: a hint, then the code itself.
    commence(2, {}, kCode1234);
    // Marks the game as assisted; the pegs it places are then replaced by the code, won on row 1.
    indice();
    joueRangee({ 1, 2, 3, 4 });
    valide();
    ASSERT_EQ(w->message().situation(), TypeMessage::Gagne);
    clique(w->message().boutonValider());

    // Seven games: two wins, one loss, three give-ups and the one first cancelled, which counts
    // once. The best time is 30 s, the fewest tries 2, and the mean (3 + 2) / 2 = 2.5 takes in the
    // wins alone.
    FilingRecords ordinaires { { 1, {}, false }, 7, 2, 30, 2, 2.5, {} };
    // Indexed by the number of tries: one win in 2 and one in 3.
    ordinaires.winsByTries[2] = 1;
    ordinaires.winsByTries[3] = 1;
    // Filed apart by category and by the assisted flag. The clock never ticked in this game, hence
    // a time of 0.
    FilingRecords assistees { { 2, {}, true }, 1, 1, 0, 1, 1.0, {} };
    assistees.winsByTries[1] = 1;
    EXPECT_EQ(lesRecords(), (std::vector<FilingRecords> { ordinaires, assistees }));

    w->menu().action(CommandeMenu::Records)->trigger();
    QCoreApplication::processEvents();
    auto *dialogue = w->findChild<RecordsDialog *>();
    ASSERT_TRUE(dialogue);
    const QTableWidget *t = dialogue->table();
    ASSERT_EQ(t->rowCount(), 2);
    QStringList lignes;
    for (int r = 0; r < t->rowCount(); ++r) {
        QStringList l;
        for (int c = 0; c < t->columnCount(); ++c)
            l << t->item(r, c)->text();
        lignes << l.join(QLatin1Char('|'));
    }
    EXPECT_EQ(lignes,
        (QStringList { QStringLiteral("4 × 6|no holes, no repeats|7|2|00:00:30|2|2.5"),
            QStringLiteral("4 × 8|no holes, no repeats, with hints|1|1|00:00:00|1|1.0") }));
    // Nothing was selected in the table: the chart opens on the first line.
    EXPECT_EQ(dialogue->graphique()->victoires(), ordinaires.winsByTries);
    dialogue->close();
}

TEST_F(ExtrasWindowTest, withPegMarksOnEveryColourPegShowsItsMarkInBothSets)
{
    for (const bool luxe : { false, true }) {
        SCOPED_TRACE(luxe ? "second set" : "first set");
        QFile::remove(env.cheminIni());
        // Written before the window opens, as the peg set is read from the settings at the start.
        ecritIni(luxe ? "[Options Jeu]\nPionsLuxe=1\n" : "");
        ouvrePlateau();
        ASSERT_EQ(w->jeu().PionsLuxe, luxe);
        valide();
        joueRangee({ 1, 2, 5, 6 });
        valide();
        // Two pegs of an unfinished row, so the marks are also checked on a row not yet validated.
        // Switching them on now must change the pegs already in place.
        joueRangee({ 3, 4 });
        w->menu().action(CommandeMenu::Marques)->trigger();
        ASSERT_TRUE(w->plateau().marquesPions());
        // Every peg of the board and the strip, and the choice panels' check marks.
        auto verifie = [this](bool marques, int attendus) {
            // Two separate counts: pions for the colour pegs of the board and strip, coches for
            // the pictures found in the choice panels.
            int pions = 0, coches = 0;
            for (QWidget *panel : { static_cast<QWidget *>(w->plateau().panneau()),
                     static_cast<QWidget *>(w->plateau().bande()),
                     static_cast<QWidget *>(w->choixJeu().panneau()),
                     static_cast<QWidget *>(w->optionsJeu().panneau()),
                     static_cast<QWidget *>(w->choixLangue().panneau()) }) {
                for (Control *c : enfants(panel)) {
                    const auto *image = qobject_cast<ImageControl *>(c);
                    bool nombre = false;
                    // Pieces without a number in their hint, and empty cells with 0, are left out.
                    // Codes 1 to 10 are colours; 11 and 12 are the key pegs.
                    const int code = c->hint().toInt(&nombre);
                    if (!image || !nombre || code < 1 || code > 12)
                        continue;
                    const QString nom = NomImagePion(code, w->jeu().PionsLuxe);
                    // Key pegs keep their plain picture even when the marks are on.
                    const bool marque = marques && code <= 10;
                    EXPECT_EQ(image->pictureKey(), marque ? nom + QStringLiteral("+marque%1").arg(code) : nom)
                        << c->name().toStdString() << " in " << panel->objectName().toStdString();
                    EXPECT_FALSE(image->picture().isNull()) << c->name().toStdString();
                    const bool surPlateau = panel == w->plateau().panneau() || panel == w->plateau().bande();
                    pions += surPlateau && code <= 10;
                    coches += !surPlateau;
                }
            }
            EXPECT_EQ(pions, attendus);
            EXPECT_GE(coches, 3) << "a check mark of each choice panel";
        };
        // Both palettes, the code, six pegs played, the selection marks.
        verifie(true, 2 * 6 + 4 + 6 + 2);
        ferme();
        // Resumed with the marks, without a colour chosen yet.
        ouvrePlateau();
        EXPECT_TRUE(w->plateau().marquesPions());
        EXPECT_TRUE(w->menu().action(CommandeMenu::Marques)->isChecked());
        // The two selection marks are missing here, as no colour is chosen after the restart: 12 +
        // 4 + 6 = 22 instead of 24.
        verifie(true, 2 * 6 + 4 + 6);
        w->menu().action(CommandeMenu::Marques)->trigger();
        verifie(false, 2 * 6 + 4 + 6);
        ferme();
    }
}

// The same moves with and without the additions used leave the same settings file.
TEST_F(ExtrasWindowTest, theSettingsFileIsTheSameWithAndWithoutTheAdditions)
{
    auto partie = [this](bool additions) {
        QFile::remove(env.cheminIni());
        QFile::remove(cheminExtra());
        // Same clock and same code in both runs, so a difference between the files can come from
        // the additions alone.
        env.horloge = env.debut;
        env.random.values = kCode1234;
        ouvrePlateau();
        if (additions)
            w->menu().action(CommandeMenu::Marques)->trigger();
        valide();
        joueRangee({ 5, 5, 6, 6 });
        valide();
        if (additions) {
            // Queued after the game has started, so that the hint's draw does not disturb the
            // code's.
            env.random.values = { 3 };
            indice();
            w->menu().action(CommandeMenu::Records)->trigger();
            QCoreApplication::processEvents();
            auto *dialogue = w->findChild<RecordsDialog *>();
            EXPECT_TRUE(dialogue);
            if (dialogue)
                dialogue->reject();
        }
        // Covers the pegs the hint placed, so both runs close with the same unfinished row 2.
        joueRangee({ 4, 3, 2, 1 });
        ferme();
        return litIni();
    };
    const QByteArray sans = partie(false);
    // Read before the second run, which begins by deleting this file.
    EXPECT_FALSE(QSettings(cheminExtra(), QSettings::IniFormat).value("StoredGame/Assisted").toBool());
    const QByteArray avec = partie(true);
    EXPECT_EQ(avec, sans);
    // Shows that a running game was really stored, so the equality above is not between two empty
    // files.
    EXPECT_TRUE(sans.contains("Partie en cours"));
    EXPECT_TRUE(QSettings(cheminExtra(), QSettings::IniFormat).value("StoredGame/Assisted").toBool());
}

// The additions' items follow the display menu's rules: hidden beside an
// open panel, like the whole-board item.
TEST_F(ExtrasWindowTest, theNewMenuItemsHideBesideAnOpenPanel)
{
    ouvrePlateau();
    const QList<QAction *> items { w->menu().action(CommandeMenu::Records),
        w->menu().action(CommandeMenu::Marques), w->menu().action(CommandeMenu::Indice),
        w->menu().separateurOrdinateur(), w->menu().action(CommandeMenu::Ordinateur),
        w->menu().actionForce(Strength::Low), w->menu().actionForce(Strength::Medium),
        w->menu().actionForce(Strength::Strong), w->menu().actionClesJoueur() };
    // The items come after the first three of the display menu, in this exact order.
    EXPECT_EQ(w->menu().affichage()->actions().mid(3), items);
    for (const bool panneau : { true, false }) {
        // The open panel comes first, so the loop ends with it closed and a game can start below.
        panneau ? clique(bouton(3)) : w->fermePanneau(w->optionsJeu());
        // The visibility is set as the menu opens, so it has to be asked for again after each
        // change of panel.
        w->MenuClick();
        for (QAction *a : items)
            EXPECT_EQ(a->isVisible(), !panneau) << a->text().toStdString();
        EXPECT_EQ(w->menu().action(CommandeMenu::PlateauComplet)->isVisible(), !panneau);
    }
    // In the middle of a scored row the items do nothing.
    valide();
    joueRangee({ 5, 5, 6, 6 });
    // Triggers each action directly, hidden or not, so the refusal has to come from the window and
    // not from the menu.
    env.pendantAttente = [&] {
        for (QAction *a : items)
            a->trigger();
    };
    valide();
    env.pendantAttente = nullptr;
    // Gives a dialog whose opening was merely postponed the chance to appear before the checks.
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->plateau().marquesPions());
    EXPECT_FALSE(w->session().partieAssistee());
    EXPECT_FALSE(w->findChild<RecordsDialog *>());
}

} // namespace cq::test
