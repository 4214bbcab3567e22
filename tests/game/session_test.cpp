// A game's whole life with no window: the session, its clock and what it
// tells its listeners.
#include "game/clocktext.h"
#include "game/codespace.h"
#include "game/hint.h"
#include "game/randomsource.h"
#include "game/session.h"

#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace cq
{
namespace
{

    // Plays back its values, then counts up.
    class Tirage : public RandomSource
    {
    public:
        // Does nothing, so a reseed can't lose the values a test has queued.
        void reseed() override { }
        int random(int n) override
        {
            // Comes before anything is taken from the queue: a range of zero or less uses up no
            // value, and the remainders below are not computed with n at zero.
            if (n <= 0)
                return 0;
            // With the queue empty, suivant goes on from where it stood, as nothing sets it back
            // between games: 0, 1, 2 and so on, each brought below n by the remainder.
            if (valeurs.empty())
                return suivant++ % n;
            const int v = valeurs.front();
            valeurs.pop_front();
            // A queued value too large for the range wraps instead of failing: 7 drawn with n at 6
            // gives 1.
            return v % n;
        }
        std::deque<int> valeurs;
        int suivant = 0;
    };

    // Every event, as a line, in order.
    class Journal : public SessionListener
    {
    public:
        // Keeps a reference, so the session must outlive the journal. The handlers read its model
        // while an event is being sent, which lets a line show the state the listener would find
        // at that moment.
        explicit Journal(const Session &s)
            : m_session(s)
        {
        }
        void codePose(int position, int code) override { ajoute("code", position, code); }
        void coupPose(int colonne, int code) override { ajoute("cell", colonne, code); }
        void clePosee(int rangee, int i, int code) override { ajoute("key", rangee, i, code); }
        // The event carries no row number. Taking it from the model shows that the turn has
        // already moved on: the line after the first row is "row 2".
        void rangeeSuivante() override { ajoute("row", m_session.modele().tour); }
        void partieTerminee(const FinishedGame &b) override
        {
            // The whole record is kept beside the line, since the line has only the outcome, tries
            // and seconds. Tests read the options, the category and who was breaking the code from
            // here.
            bilans.push_back(b);
            ajoute("end", int(b.outcome), b.tries, b.seconds);
        }
        // Logs the running flag as it stands during the event. The expected "stop 0" therefore
        // means the flag was lowered before the listener was told.
        void partieArretee() override { ajoute("stop", m_session.modele().partieEnCours); }
        // DateDiff is a fraction of a day, so it is turned into whole seconds to give lines such
        // as "tick 65".
        void compteurChange() override { ajoute("tick", SecondesHorloge(m_session.modele().DateDiff)); }

        std::vector<std::string> lignes;
        std::vector<FinishedGame> bilans;

    private:
        // The fold adds a space and a number for each value, in the order given: "key", 1, 2, 12
        // becomes "key 1 2 12". Values must suit std::to_string, which is why the outcome is cast
        // to int; a bool comes out as 0 or 1.
        template<typename... T> void ajoute(const char *quoi, T... valeurs)
        {
            std::string l = quoi;
            ((l += ' ' + std::to_string(valeurs)), ...);
            lignes.push_back(l);
        }
        const Session &m_session;
    };

    // Wires a session to a clock set by hand, a scripted random source and a journal. Time stands
    // still unless a test moves it, and a tick happens only when a test calls the timer's method,
    // so seconds can be checked exactly.
    class SessionTest : public ::testing::Test
    {
    protected:
        // Listening starts in the constructor's body, when the journal, the last member, has been
        // built.
        SessionTest() { session.ecoute(&journal); }
        // Moves only the time the session reads. The elapsed time in the model follows at the next
        // call of TimerCompteurTimer.
        void avance(int secondes) { maintenant = maintenant.addSecs(secondes); }
        // A new game of category 1 whose code is drawn from these values.
        void commence(std::deque<int> code, CodeOptions options = {})
        {
            // Category 1 has 4 pegs and 6 colours. The settings must be in place before the
            // category is taken and the game started, as the code is drawn under them.
            session.prendReglages(1, 4, 6, options.sansTrous, options.sansDoublons, true, false, false, 0);
            session.prendCategorieChoisie();
            // Set just before the start, replacing whatever an earlier game left in the queue.
            // With no holes allowed the values count from the first colour: 0, 1, 2, 3 draws the
            // code 1 2 3 4.
            tirage.valeurs = std::move(code);
            session.DemarrePartie(false);
        }
        // Fills the current row from column 1 and validates it. The row is scored at once, so this
        // call may also end the game.
        void joue(std::initializer_list<int> couleurs)
        {
            int col = 1;
            for (int c : couleurs)
                session.poseCoup(col++, c);
            session.EvalueCoup();
        }

        // The order of these members matters: the session's clock reads maintenant and its draws
        // come from tirage, and the journal refers to the session, so each is built after what it
        // uses.
        QDateTime maintenant = QDateTime(QDate(2026, 3, 14), QTime(9, 0, 0));
        Tirage tirage;
        // The clock is a function that reads maintenant at each call, so a later change by avance
        // is seen without telling the session.
        Session session { [this] { return maintenant; }, tirage };
        Journal journal { session };
    };

    TEST_F(SessionTest, aGameDrawsItsCodeScoresItsRowsAndEndsOnTheWinningRow)
    {
        commence({ 0, 1, 2, 3 });
        EXPECT_EQ(
            journal.lignes, (std::vector<std::string> { "code 1 1", "code 2 2", "code 3 3", "code 4 4" }));
        EXPECT_TRUE(session.modele().partieEnCours);
        EXPECT_EQ(session.modele().tour, 1);
        EXPECT_TRUE(session.compteurActif());
        EXPECT_EQ(session.optionsPartie(), (CodeOptions { true, true }));
        journal.lignes.clear();

        joue({ 1, 3, 5, 5 }); // one black, one white
        avance(65);
        session.TimerCompteurTimer();
        joue({ 1, 2, 3, 4 });
        // Against 1 2 3 4, the row 1 3 5 5 has its 1 in place and its 3 out of place, hence key
        // pegs 11 then 12. The winning row opens no third one: its four 11s are followed by "end"
        // with outcome 0, 2 tries and 65 seconds, and only then by "stop".
        EXPECT_EQ(journal.lignes,
            (std::vector<std::string> { "cell 1 1", "cell 2 3", "cell 3 5", "cell 4 5", "key 1 1 11",
                "key 1 2 12", "row 2", "tick 65", "cell 1 1", "cell 2 2", "cell 3 3", "cell 4 4",
                "key 2 1 11", "key 2 2 11", "key 2 3 11", "key 2 4 11", "end 0 2 65", "stop 0" }));
        // In a stored row, index 0 is unused, the pegs stand at 1 to 4 and the key pegs follow
        // from 5.
        const GameModel &m = session.modele();
        // The rows and their key pegs stay on the record; the try is emptied.
        EXPECT_EQ(m.partie[1], (Rangee { 0, 1, 3, 5, 5, 11, 12, 0, 0 }));
        EXPECT_EQ(m.partie[2], (Rangee { 0, 1, 2, 3, 4, 11, 11, 11, 11 }));
        EXPECT_EQ(m.coup, Code {});
        EXPECT_TRUE(m.PartieTerminee);
        EXPECT_FALSE(m.partieEnCours);
        EXPECT_FALSE(session.compteurActif());
        // Scoring a row of no game changes nothing.
        journal.lignes.clear();
        session.EvalueCoup();
        EXPECT_TRUE(journal.lignes.empty());
    }

    TEST_F(SessionTest, theEndOfAGameIsRecordedByHowItEnded)
    {
        struct Cas {
            const char *nom;
            // Each of these rows is 5 5 6 6, which shares no colour with the code 1 2 3 4 and so
            // can't win by accident.
            int rangeesPerdues; // rows played wrong before the last action
            bool gagne, abandonne;
            Outcome issue;
            int essais;
        };
        // Ten wrong rows fill the board of category 1, so the lost case needs no last action. A
        // game given up on row 4 counts 3 tries, since the fourth row was not validated.
        const Cas cas[] = {
            { "won on row 3", 2, true, false, Outcome::Won, 3 },
            { "lost on the last row", 10, false, false, Outcome::Lost, 10 },
            // A game given up counts the rows it validated.
            { "given up on row 4", 3, false, true, Outcome::GivenUp, 3 },
            { "given up before a row", 0, false, true, Outcome::GivenUp, 0 },
        };
        for (const Cas &c : cas) {
            SCOPED_TRACE(c.nom);
            journal.bilans.clear();
            commence({ 0, 1, 2, 3 });
            // 3725 seconds is 1 h 2 min 5 s, which takes in hours, minutes and seconds. The time
            // passes before the rows are played, so each ending must report the same figure.
            avance(3725);
            session.TimerCompteurTimer();
            for (int r = 0; r < c.rangeesPerdues; ++r)
                joue({ 5, 5, 6, 6 });
            if (c.abandonne)
                session.abandonne();
            else if (c.gagne)
                joue({ 1, 2, 3, 4 });
            // One record exactly: an ending reported twice, or not at all, stops the test here
            // before front() is read.
            ASSERT_EQ(journal.bilans.size(), 1u);
            const FinishedGame &b = journal.bilans.front();
            EXPECT_EQ(b.outcome, c.issue);
            EXPECT_EQ(b.tries, c.essais);
            EXPECT_EQ(b.seconds, 3725);
            EXPECT_EQ(b.indexJeu, 1);
            EXPECT_FALSE(session.modele().partieEnCours);
            EXPECT_FALSE(session.compteurActif());
            // Puts the clock back so that the next case starts from the same moment.
            maintenant = QDateTime(QDate(2026, 3, 14), QTime(9, 0, 0));
        }
        // Giving up with no game running records nothing, and still stops.
        journal.lignes.clear();
        journal.bilans.clear();
        // The last case has already ended its game, so this call finds none running. The listener
        // is still told of the stop, but gets no record.
        session.abandonne();
        EXPECT_TRUE(journal.bilans.empty());
        EXPECT_EQ(journal.lignes, std::vector<std::string> { "stop 0" });
    }

    TEST_F(SessionTest, theClockCountsFromTheStartOrFromTheStoredTime)
    {
        commence({ 0, 1, 2, 3 });
        avance(59);
        session.TimerCompteurTimer();
        EXPECT_EQ(FormatHorloge(session.modele().DateDiff), "00:00:59");
        // A game resumed goes on from its stored time, before any tick.
        PlateauLu lu { session.modele(), 3725.0 / 86400 };
        lu.modele.partie[1] = Rangee { 0, 5, 5, 6, 6, 0, 0, 0, 0 };
        session.DemarrePartie(true, &lu);
        EXPECT_EQ(FormatHorloge(session.modele().DateDiff), "01:02:05");
        EXPECT_EQ(session.modele().partie[1], lu.modele.partie[1]);
        // Ten more seconds must add to the stored time, not replace it: 3725 + 10 gives 01:02:15.
        avance(10);
        session.TimerCompteurTimer();
        EXPECT_EQ(FormatHorloge(session.modele().DateDiff), "01:02:15");
        // A new game counts from nothing, even before its first tick.
        session.DemarrePartie(false);
        // The resumed game had reached 3735 seconds; the start itself must clear them, as no tick
        // has come since.
        EXPECT_EQ(session.modele().DateDiff, 0);
        EXPECT_EQ(session.bilan(Outcome::GivenUp).seconds, 0);
    }

    TEST_F(SessionTest, theOptionsAndTheCategoryOnlyChangeTheNextCode)
    {
        commence({ 0, 1, 2, 3 }, { true, true });
        // Both options were on, so one switch turns each off. SansDoublons is left alone to show
        // that a switch touches no other option.
        session.basculeOption(Option::SansTrous);
        session.basculeOption(Option::SansSon);
        EXPECT_FALSE(session.option(Option::SansTrous));
        EXPECT_FALSE(session.option(Option::SansSon));
        EXPECT_TRUE(session.option(Option::SansDoublons));
        // The game keeps the options its code was drawn with.
        EXPECT_EQ(session.optionsPartie(), (CodeOptions { true, true }));
        // The record must carry the options of the game and not the settings just switched, or it
        // would describe a code drawn under other rules.
        EXPECT_EQ(session.bilan(Outcome::GivenUp).options, (CodeOptions { true, true }));

        // Notes the present choice, which categorieChangee then compares with. Categories run from
        // 1 to 6, so 0, 7 and -1 lie just outside or below zero.
        session.retientCategorie();
        for (const int k : { 0, 7, -1 })
            session.choisitCategorie(k); // no category: nothing changes
        EXPECT_FALSE(session.categorieChangee());
        session.choisitCategorie(6);
        EXPECT_TRUE(session.categorieChangee());
        // Choosing and applying are two steps. The running board keeps its 4 pegs until
        // prendCategorieChoisie brings in the sizes of category 6: 6 pegs, 10 colours and 15 rows.
        EXPECT_EQ(session.modele().nbPions, 4); // until the board is built again
        session.prendCategorieChoisie();
        EXPECT_EQ(session.modele().nbPions, 6);
        EXPECT_EQ(session.modele().nbCouleurs, 10);
        EXPECT_EQ(session.modele().nbRangees, 15);
    }

    TEST_F(SessionTest, theHintFitsEveryAnswerAndMarksTheGame)
    {
        // Against 1 2 3 4, the row 1 1 2 2 scores one black and one white, and 3 4 5 6 scores two
        // whites. The hint has to agree with both at once.
        commence({ 0, 1, 2, 3 });
        joue({ 1, 1, 2, 2 });
        joue({ 3, 4, 5, 6 });
        journal.lignes.clear();
        // A source of its own, so that draws for a hint would not touch the one the game's code
        // came from.
        Tirage indices;
        ASSERT_TRUE(session.Indice(indices));
        EXPECT_TRUE(session.partieAssistee());
        // It is put on the current row, cell by cell, and fits both answers.
        ASSERT_EQ(journal.lignes.size(), 4u);
        const Code essai = session.modele().coup;
        // Treats the hint as if it were the secret: each validated row scored against it must give
        // the answer that row really received.
        for (const Answer &a : ValidatedAnswers(session.modele()))
            EXPECT_EQ(CompteNoirsBlancs(essai, a.coup, 4), a.score);
        EXPECT_TRUE(session.bilan(Outcome::Won).assisted);
        // None once the game is over.
        session.abandonne();
        EXPECT_FALSE(session.Indice(indices));
    }

    // The computer breaking the player's code: the player composes it, the
    // computer plays its rows from the answers alone.
    class OrdinateurTest : public SessionTest
    {
    protected:
        // The category must exist, since the result of categorieDe is dereferenced unchecked. With
        // clesDuJoueur false the game scores the computer's rows itself; with true each row waits
        // for the player's answer. After the start the session waits for a code, and no row can be
        // played yet.
        void commenceOrdinateur(int indexJeu, CodeOptions options, Strength force, bool clesDuJoueur)
        {
            const Categorie c = *categorieDe(indexJeu);
            session.prendReglages(indexJeu, c.nbPions, c.nbCouleurs, options.sansTrous, options.sansDoublons,
                true, false, false, 0);
            session.prendCategorieChoisie();
            session.prendReglagesOrdinateur(force, clesDuJoueur);
            session.DemarrePartieOrdinateur();
        }
        // Places the pegs from column 1 and returns whether the whole code was taken. A hole or a
        // repeat passes peg by peg and is judged only by valideCode. A list shorter than the row
        // leaves the last cells empty.
        bool compose(const std::vector<int> &code)
        {
            for (std::size_t i = 0; i < code.size(); ++i)
                EXPECT_TRUE(session.poseCode(int(i) + 1, code[i]));
            return session.valideCode();
        }
    };

    TEST_F(OrdinateurTest, theComputerBreaksTheCodeComposedWithTheGamesKeyPegs)
    {
        struct Cas {
            int indexJeu;
            CodeOptions options;
            Strength force;
            std::vector<int> code;
        };
        const Cas cas[] = {
            { 1, { true, true }, Strength::Low, { 6, 5, 4, 3 } },
            { 1, { true, true }, Strength::Medium, { 2, 4, 6, 1 } },
            { 1, { true, true }, Strength::Strong, { 3, 1, 2, 5 } },
            { 2, { false, false }, Strength::Medium, { 0, 0, 7, 7 } },
            { 3, { true, false }, Strength::Strong, { 1, 1, 1, 2, 2 } },
            { 6, { false, true }, Strength::Medium, { 10, 0, 3, 9, 1, 4 } },
        };
        for (const Cas &c : cas) {
            SCOPED_TRACE(::testing::Message() << "category " << c.indexJeu << " strength " << int(c.force));
            journal.lignes.clear();
            journal.bilans.clear();
            commenceOrdinateur(c.indexJeu, c.options, c.force, false);
            EXPECT_EQ(session.etapeOrdinateur(), EtapeOrdinateur::Code);
            EXPECT_FALSE(session.compteurActif()); // the clock waits for the code
            ASSERT_TRUE(compose(c.code));
            EXPECT_TRUE(session.compteurActif());
            // Index 0 stays unused, as in the session's codes, so the two can be compared whole.
            Code secret {};
            for (std::size_t i = 0; i < c.code.size(); ++i)
                secret[i + 1] = c.code[i];
            EXPECT_EQ(session.modele().combinaison, secret);

            int rangees = 0;
            // The winning row also returns true, and it is the call after it that returns false.
            // The loop therefore counts each row played, the last included.
            while (session.OrdinateurJoue()) {
                ++rangees;
                avance(2);
                session.TimerCompteurTimer();
            }
            const GameModel &m = session.modele();
            EXPECT_FALSE(m.partieEnCours);
            ASSERT_EQ(journal.bilans.size(), 1u);
            const FinishedGame &b = journal.bilans.front();
            EXPECT_EQ(b.outcome, Outcome::Won);
            EXPECT_EQ(b.decodeur, Decodeur::Ordinateur);
            EXPECT_EQ(b.tries, rangees);
            // The clock moves 2 seconds after each row, but the game has ended by the time it
            // moves after the last one. Five rows give 8 seconds, not 10.
            EXPECT_EQ(b.seconds, 2 * (rangees - 1));
            EXPECT_EQ(b.options, c.options);
            EXPECT_LE(rangees, m.nbRangees);
            // Every row carries the key pegs the game gives it against the code.
            for (int r = 1; r <= rangees; ++r) {
                // Starts from a copy of the stored row and writes freshly counted key pegs over
                // its own. The two stay equal only if the stored key pegs were right.
                Rangee attendue = m.partie[std::size_t(r)];
                Code essai {};
                for (int col = 1; col <= m.nbPions; ++col)
                    essai[std::size_t(col)] = attendue[std::size_t(col)];
                EnregistreCles(attendue, m.nbPions, CompteNoirsBlancs(secret, essai, m.nbPions));
                EXPECT_EQ(m.partie[std::size_t(r)], attendue) << "row " << r;
            }
            // The winning row opens no next one, so there is one "row" event fewer than rows
            // played.
            EXPECT_EQ(std::count_if(journal.lignes.begin(), journal.lignes.end(),
                          [](const std::string &l) { return l.starts_with("row "); }),
                rangees - 1);
        }
    }

    TEST_F(OrdinateurTest, theCodeComposedFollowsTheOptions)
    {
        struct Cas {
            const char *nom;
            CodeOptions options;
            std::vector<int> code;
            bool accepte;
        };
        const Cas cas[] = {
            { "a full code of different colours", { true, true }, { 1, 2, 3, 4 }, true },
            { "a hole with no holes allowed", { true, true }, { 1, 0, 3, 4 }, false },
            { "a repeat with no repeats allowed", { true, true }, { 1, 2, 2, 4 }, false },
            { "a hole when holes are allowed", { false, true }, { 1, 0, 3, 4 }, true },
            // A hole is a value as a colour is, as in the codes the game draws.
            { "two holes, no repeats", { false, true }, { 0, 0, 3, 4 }, false },
            { "a repeat when repeats are allowed", { true, false }, { 5, 5, 5, 5 }, true },
            { "an empty code", { false, false }, { 0, 0, 0, 0 }, true },
            { "a code left half made", { true, true }, { 1, 2 }, false },
        };
        for (const Cas &c : cas) {
            SCOPED_TRACE(c.nom);
            commenceOrdinateur(1, c.options, Strength::Medium, false);
            EXPECT_EQ(compose(c.code), c.accepte);
            // A refused code leaves the session composing at turn 0, so the player can still mend
            // it; an accepted one opens row 1 for the computer.
            EXPECT_EQ(session.etapeOrdinateur(), c.accepte ? EtapeOrdinateur::Coup : EtapeOrdinateur::Code);
            EXPECT_EQ(session.modele().tour, c.accepte ? 1 : 0);
        }
        // No peg outside the code row or the category's colours.
        commenceOrdinateur(1, { true, true }, Strength::Medium, false);
        // Category 1 takes columns 1 to 4 and values 0 to 6, so each call is one step outside a
        // bound.
        EXPECT_FALSE(session.poseCode(0, 1));
        EXPECT_FALSE(session.poseCode(5, 1));
        EXPECT_FALSE(session.poseCode(1, 7));
        EXPECT_FALSE(session.poseCode(1, -1));
        // Nor once the code is taken.
        ASSERT_TRUE(compose({ 1, 2, 3, 4 }));
        EXPECT_FALSE(session.poseCode(1, 5));
        EXPECT_EQ(session.modele().combinaison[1], 1);
    }

    TEST_F(OrdinateurTest, thePlayersKeyPegsAreTakenOnlyWhenSomeCodeGivesThem)
    {
        commenceOrdinateur(1, { true, true }, Strength::Medium, true);
        ASSERT_TRUE(compose({ 5, 6, 1, 2 }));
        journal.lignes.clear();
        ASSERT_TRUE(session.OrdinateurJoue());
        // The rest of the test needs a second row, which a lucky first guess would not leave.
        ASSERT_NE(session.modele().coup, session.modele().combinaison);
        // The row waits for the player's answer.
        EXPECT_EQ(session.etapeOrdinateur(), EtapeOrdinateur::Cles);
        // Until the row is answered the computer can't play another. Four events, one for each
        // cell, and an empty stored row show that nothing has been scored yet.
        EXPECT_FALSE(session.OrdinateurJoue());
        const Code premier = session.modele().coup;
        EXPECT_EQ(journal.lignes.size(), 4u);
        EXPECT_EQ(session.modele().partie[1], Rangee {});
        const Score vraie = CompteNoirsBlancs(session.modele().combinaison, premier, 4);

        struct Cas {
            const char *nom;
            Score reponse;
        };
        // With three pegs in place, the fourth is either in place too or has no other place to go,
        // so 3 and 1 can't occur. 3 and 2 makes five key pegs for four pegs.
        const Cas impossibles[] = {
            { "three blacks and a white", { 3, 1 } },
            { "more pegs than the row", { 3, 2 } },
            { "negative", { -1, 0 } },
        };
        for (const Cas &c : impossibles) {
            SCOPED_TRACE(c.nom);
            journal.lignes.clear();
            EXPECT_FALSE(session.reponsePossible(c.reponse));
            // A refusal must leave no trace: no event, the same turn, an empty row and the same
            // step, so the player can answer again.
            EXPECT_FALSE(session.RepondCles(c.reponse));
            EXPECT_TRUE(journal.lignes.empty());
            EXPECT_EQ(session.modele().tour, 1);
            EXPECT_EQ(session.modele().partie[1], Rangee {});
            EXPECT_EQ(session.etapeOrdinateur(), EtapeOrdinateur::Cles);
        }
        ASSERT_TRUE(session.RepondCles(vraie));
        EXPECT_EQ(session.modele().tour, 2);
        EXPECT_EQ(session.etapeOrdinateur(), EtapeOrdinateur::Coup);
        for (int col = 1; col <= 4; ++col)
            EXPECT_EQ(session.modele().partie[1][std::size_t(col)], premier[std::size_t(col)]);

        // The second row: an answer that no code gives together with the first.
        ASSERT_TRUE(session.OrdinateurJoue());
        const Code second = session.modele().coup;
        const Score deuxieme = CompteNoirsBlancs(session.modele().combinaison, second, 4);
        int refusees = 0;
        // Goes through the 15 answers whose blacks and whites add up to 4 at most.
        for (int noirs = 0; noirs <= 4; ++noirs)
            for (int blancs = 0; noirs + blancs <= 4; ++blancs) {
                const Score s { noirs, blancs };
                // Checked against every code of the space by hand.
                bool possible = false;
                // Walks the codes that agree with the first answer and looks for one that would
                // give s for the second row. Returning false ends the walk at the first one found.
                ForEachConsistentCode(
                    HintQuery { 4, 6, { true, true }, { { premier, vraie } } }, [&](const Code &code) {
                        possible = possible || CompteNoirsBlancs(code, second, 4) == s;
                        return !possible;
                    });
                EXPECT_EQ(session.reponsePossible(s), possible) << noirs << " " << blancs;
                refusees += !possible;
            }
        // Keeps the comparison above from passing on answers that are all possible.
        EXPECT_GT(refusees, 1);
        EXPECT_TRUE(session.RepondCles(deuxieme));

        // Four blacks end it: the computer won.
        journal.bilans.clear();
        // True answers keep the secret among the codes still possible, so each must be accepted
        // until four blacks end the game.
        while (session.etapeOrdinateur() != EtapeOrdinateur::Aucune) {
            ASSERT_TRUE(session.OrdinateurJoue());
            ASSERT_TRUE(session.RepondCles(
                CompteNoirsBlancs(session.modele().combinaison, session.modele().coup, 4)));
        }
        ASSERT_EQ(journal.bilans.size(), 1u);
        EXPECT_EQ(journal.bilans.front().outcome, Outcome::Won);
        EXPECT_EQ(journal.bilans.front().decodeur, Decodeur::Ordinateur);
    }

    TEST_F(OrdinateurTest, theKeyPegsThePlayerPutsAreCountedAndLaidOutAsTheGamesOwn)
    {
        commenceOrdinateur(1, { true, true }, Strength::Medium, true);
        // No key peg before the computer has a row to answer.
        EXPECT_FALSE(session.proposeCle(1, kCleNoire));
        ASSERT_TRUE(compose({ 5, 6, 1, 2 }));
        ASSERT_TRUE(session.OrdinateurJoue());
        const Score vraie = CompteNoirsBlancs(session.modele().combinaison, session.modele().coup, 4);
        // Four blacks would end the game, leaving no second row to look at below.
        ASSERT_LT(vraie.noirs, 4);
        journal.lignes.clear();
        // Put anywhere on the row, in any order; a peg put again replaces the one there.
        int place = 4;
        for (int i = 0; i < vraie.blancs; ++i)
            ASSERT_TRUE(session.proposeCle(place--, kCleBlanche));
        for (int i = 0; i < vraie.noirs; ++i)
            ASSERT_TRUE(session.proposeCle(place--, kCleNoire));
        ASSERT_TRUE(session.proposeCle(1, kCleBlanche));
        // Undoes the white just put on place 1. If the loops stopped short of it, 0 empties it
        // again; if they filled all four places, place 1 held the last peg put, a black if there
        // was one. The count is then the true answer again.
        ASSERT_TRUE(session.proposeCle(1, place >= 1 ? 0 : (vraie.noirs > 0 ? kCleNoire : kCleBlanche)));
        EXPECT_EQ(session.clesProposees(), vraie);
        // Places 0 and 5 lie on either side of the row, and the last code is no key peg.
        for (const auto &[p, code] : { std::pair { 0, kCleNoire }, { 5, kCleNoire }, { 1, kCleNoire + 5 } })
            EXPECT_FALSE(session.proposeCle(p, code)) << p << " " << code;
        EXPECT_EQ(session.modele().partie[1], Rangee {});

        journal.lignes.clear();
        ASSERT_TRUE(session.RepondClesProposees());
        // The places filled are emptied, then the answer is laid out blacks first.
        std::vector<std::string> attendu;
        // n pegs put from the right fill places 5 - n to 4. With one black and one white, places 3
        // and 4 are emptied, then place 1 gets the black and place 2 the white.
        for (int i = 5 - vraie.noirs - vraie.blancs; i <= 4; ++i)
            attendu.push_back("key 1 " + std::to_string(i) + " 0");
        for (int i = 1; i <= vraie.noirs + vraie.blancs; ++i)
            attendu.push_back("key 1 " + std::to_string(i) + " "
                + std::to_string(i <= vraie.noirs ? kCleNoire : kCleBlanche));
        attendu.push_back("row 2");
        EXPECT_EQ(journal.lignes, attendu);
        // The next row starts with none put.
        ASSERT_TRUE(session.OrdinateurJoue());
        EXPECT_EQ(session.clesProposees(), Score {});
    }

    // Another player's best game shown after the computer's is the player's kind
    // of board again: a close stores it as such.
    TEST_F(OrdinateurTest, aBoardPutBackAfterTheComputersGameIsThePlayers)
    {
        // Goes through both ways of putting a board back, each after a computer's game of its own.
        for (const bool autreJoueur : { true, false }) {
            commenceOrdinateur(1, { true, true }, Strength::Medium, false);
            ASSERT_TRUE(compose({ 5, 6, 1, 2 }));
            session.abandonne();
            // The computer must still be the one on record after its game is given up, or the
            // check below would hold without the restore doing anything.
            ASSERT_EQ(session.decodeur(), Decodeur::Ordinateur);
            if (autreJoueur)
                session.RestaurePartieAutreJoueur(GameModel {});
            else
                session.RestaurePartie(PlateauLu {});
            EXPECT_EQ(session.decodeur(), Decodeur::Joueur) << autreJoueur;
            EXPECT_EQ(session.etapeOrdinateur(), EtapeOrdinateur::Aucune);
        }
    }

    TEST_F(OrdinateurTest, thePlayersOwnWaysOfPlayingHaveNoHoldOnTheComputersGame)
    {
        commenceOrdinateur(1, { true, true }, Strength::Medium, false);
        // Giving up a code still being composed is no game.
        session.abandonne();
        EXPECT_TRUE(journal.bilans.empty());
        EXPECT_FALSE(session.modele().partieEnCours);

        // The player answers in this game, so after one row it stands waiting for key pegs, a
        // moment when validating or asking for a hint must change nothing.
        commenceOrdinateur(1, { true, true }, Strength::Medium, true);
        ASSERT_TRUE(compose({ 1, 2, 3, 4 }));
        ASSERT_TRUE(session.OrdinateurJoue());
        journal.lignes.clear();
        // The validate button and the hint belong to the player's game.
        session.EvalueCoup();
        Tirage indices;
        EXPECT_FALSE(session.Indice(indices));
        EXPECT_TRUE(journal.lignes.empty());
        EXPECT_EQ(session.modele().tour, 1);
        // Given up after a row, it is the computer's game given up.
        session.abandonne();
        ASSERT_EQ(journal.bilans.size(), 1u);
        EXPECT_EQ(journal.bilans.front().outcome, Outcome::GivenUp);
        EXPECT_EQ(journal.bilans.front().decodeur, Decodeur::Ordinateur);
        // The row played was still unanswered, so it doesn't count as a try.
        EXPECT_EQ(journal.bilans.front().tries, 0);

        // The player's next game is the player's again.
        journal.bilans.clear();
        // The ordinary start must take the game back from the computer without any other call,
        // both in the session and in the record made when the player wins.
        commence({ 0, 1, 2, 3 });
        EXPECT_EQ(session.decodeur(), Decodeur::Joueur);
        joue({ 1, 2, 3, 4 });
        ASSERT_EQ(journal.bilans.size(), 1u);
        EXPECT_EQ(journal.bilans.front().decodeur, Decodeur::Joueur);
    }

} // namespace
} // namespace cq
