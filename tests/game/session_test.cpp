// A game's whole life with no window: the session, its clock and what it
// tells its listeners.
#include "game/clocktext.h"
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
        void reseed() override { }
        int random(int n) override
        {
            if (n <= 0)
                return 0;
            if (valeurs.empty())
                return suivant++ % n;
            const int v = valeurs.front();
            valeurs.pop_front();
            return v % n;
        }
        std::deque<int> valeurs;
        int suivant = 0;
    };

    // Every event, as a line, in order.
    class Journal : public SessionListener
    {
    public:
        explicit Journal(const Session &s)
            : m_session(s)
        {
        }
        void codePose(int position, int code) override { ajoute("code", position, code); }
        void coupPose(int colonne, int code) override { ajoute("cell", colonne, code); }
        void clePosee(int rangee, int i, int code) override { ajoute("key", rangee, i, code); }
        void rangeeSuivante() override { ajoute("row", m_session.modele().tour); }
        void partieTerminee(const FinishedGame &b) override
        {
            bilans.push_back(b);
            ajoute("end", int(b.outcome), b.tries, b.seconds);
        }
        void partieArretee() override { ajoute("stop", m_session.modele().partieEnCours); }
        void compteurChange() override { ajoute("tick", SecondesHorloge(m_session.modele().DateDiff)); }

        std::vector<std::string> lignes;
        std::vector<FinishedGame> bilans;

    private:
        template<typename... T> void ajoute(const char *quoi, T... valeurs)
        {
            std::string l = quoi;
            ((l += ' ' + std::to_string(valeurs)), ...);
            lignes.push_back(l);
        }
        const Session &m_session;
    };

    class SessionTest : public ::testing::Test
    {
    protected:
        SessionTest() { session.ecoute(&journal); }
        void avance(int secondes) { maintenant = maintenant.addSecs(secondes); }
        // A new game of category 1 whose code is drawn from these values.
        void commence(std::deque<int> code, CodeOptions options = {})
        {
            session.prendReglages(1, 4, 6, options.sansTrous, options.sansDoublons, true, false, false, 0);
            session.prendCategorieChoisie();
            tirage.valeurs = std::move(code);
            session.DemarrePartie(false);
        }
        void joue(std::initializer_list<int> couleurs)
        {
            int col = 1;
            for (int c : couleurs)
                session.poseCoup(col++, c);
            session.EvalueCoup();
        }

        QDateTime maintenant = QDateTime(QDate(2026, 3, 14), QTime(9, 0, 0));
        Tirage tirage;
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
        EXPECT_EQ(journal.lignes,
            (std::vector<std::string> { "cell 1 1", "cell 2 3", "cell 3 5", "cell 4 5", "key 1 1 11",
                "key 1 2 12", "row 2", "tick 65", "cell 1 1", "cell 2 2", "cell 3 3", "cell 4 4",
                "key 2 1 11", "key 2 2 11", "key 2 3 11", "key 2 4 11", "end 0 2 65", "stop 0" }));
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
            int rangeesPerdues; // rows played wrong before the last action
            bool gagne, abandonne;
            Outcome issue;
            int essais;
        };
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
            avance(3725);
            session.TimerCompteurTimer();
            for (int r = 0; r < c.rangeesPerdues; ++r)
                joue({ 5, 5, 6, 6 });
            if (c.abandonne)
                session.abandonne();
            else if (c.gagne)
                joue({ 1, 2, 3, 4 });
            ASSERT_EQ(journal.bilans.size(), 1u);
            const FinishedGame &b = journal.bilans.front();
            EXPECT_EQ(b.outcome, c.issue);
            EXPECT_EQ(b.tries, c.essais);
            EXPECT_EQ(b.seconds, 3725);
            EXPECT_EQ(b.indexJeu, 1);
            EXPECT_FALSE(session.modele().partieEnCours);
            EXPECT_FALSE(session.compteurActif());
            maintenant = QDateTime(QDate(2026, 3, 14), QTime(9, 0, 0));
        }
        // Giving up with no game running records nothing, and still stops.
        journal.lignes.clear();
        journal.bilans.clear();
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
        avance(10);
        session.TimerCompteurTimer();
        EXPECT_EQ(FormatHorloge(session.modele().DateDiff), "01:02:15");
        // A new game counts from nothing, even before its first tick.
        session.DemarrePartie(false);
        EXPECT_EQ(session.modele().DateDiff, 0);
        EXPECT_EQ(session.bilan(Outcome::GivenUp).seconds, 0);
    }

    TEST_F(SessionTest, theOptionsAndTheCategoryOnlyChangeTheNextCode)
    {
        commence({ 0, 1, 2, 3 }, { true, true });
        session.basculeOption(Option::SansTrous);
        session.basculeOption(Option::SansSon);
        EXPECT_FALSE(session.option(Option::SansTrous));
        EXPECT_FALSE(session.option(Option::SansSon));
        EXPECT_TRUE(session.option(Option::SansDoublons));
        // The game keeps the options its code was drawn with.
        EXPECT_EQ(session.optionsPartie(), (CodeOptions { true, true }));
        EXPECT_EQ(session.bilan(Outcome::GivenUp).options, (CodeOptions { true, true }));

        session.retientCategorie();
        for (const int k : { 0, 7, -1 })
            session.choisitCategorie(k); // no category: nothing changes
        EXPECT_FALSE(session.categorieChangee());
        session.choisitCategorie(6);
        EXPECT_TRUE(session.categorieChangee());
        EXPECT_EQ(session.modele().nbPions, 4); // until the board is built again
        session.prendCategorieChoisie();
        EXPECT_EQ(session.modele().nbPions, 6);
        EXPECT_EQ(session.modele().nbCouleurs, 10);
        EXPECT_EQ(session.modele().nbRangees, 15);
    }

    TEST_F(SessionTest, theHintFitsEveryAnswerAndMarksTheGame)
    {
        commence({ 0, 1, 2, 3 });
        joue({ 1, 1, 2, 2 });
        joue({ 3, 4, 5, 6 });
        journal.lignes.clear();
        Tirage indices;
        ASSERT_TRUE(session.Indice(indices));
        EXPECT_TRUE(session.partieAssistee());
        // It is put on the current row, cell by cell, and fits both answers.
        ASSERT_EQ(journal.lignes.size(), 4u);
        const Code essai = session.modele().coup;
        for (const Answer &a : ValidatedAnswers(session.modele()))
            EXPECT_EQ(CompteNoirsBlancs(essai, a.coup, 4), a.score);
        EXPECT_TRUE(session.bilan(Outcome::Won).assisted);
        // None once the game is over.
        session.abandonne();
        EXPECT_FALSE(session.Indice(indices));
    }

} // namespace
} // namespace cq
