/*
 * Checks how an answer line is parsed, then plays whole terminal games in memory. A fake player
 * sits behind the solver's input stream and looks at the solver's output stream to work out each
 * reply, so a guess must be written before the next line is read. One helper wires the streams and
 * a fixed random sequence together and returns the exit code, the printed lines and the error
 * text. The tests compare these for won games, rejected lines and games that stop early.
 */
#include "game/terminalsolver.h"
#include "tests/game/codes.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace
{

using cq::Strength;

using cq::test::code;

TEST(ReadAnswer, TakesTwoNumbersApartByBlanksAndNothingElse)
{
    struct Cas {
        const char *ligne;
        std::optional<cq::Score> score;
        const char *erreur;
    };
    // The accepted forms show that leading zeros, tabs and runs of blanks are harmless and that
    // one carriage return may end the line, but not two. A number too long for an int still counts
    // as too many pegs, not as a malformed line. With four pegs "3 1" is impossible: once three
    // are right in place, the last has no other position to belong to.
    const Cas cas[] = {
        { "1 2", cq::Score { 1, 2 }, "" },
        { "0 0", cq::Score { 0, 0 }, "" },
        { "4 0", cq::Score { 4, 0 }, "" },
        { "0 4", cq::Score { 0, 4 }, "" },
        { "  2\t \t1  ", cq::Score { 2, 1 }, "" },
        { "2 2\r", cq::Score { 2, 2 }, "" },
        { "02 01", cq::Score { 2, 1 }, "" },
        { "", std::nullopt, "two numbers" },
        { "\r", std::nullopt, "two numbers" },
        { "1", std::nullopt, "two numbers" },
        { "1 2 0", std::nullopt, "two numbers" },
        { "12", std::nullopt, "two numbers" },
        { "1,2", std::nullopt, "two numbers" },
        { "-1 2", std::nullopt, "two numbers" },
        { "+1 2", std::nullopt, "two numbers" },
        { "a b", std::nullopt, "two numbers" },
        { "1 2x", std::nullopt, "two numbers" },
        { "1\r2", std::nullopt, "two numbers" },
        { "1 2\r\r", std::nullopt, "two numbers" },
        { "1\n2", std::nullopt, "two numbers" },
        { "5 0", std::nullopt, "only 4 pegs" },
        { "2 3", std::nullopt, "only 4 pegs" },
        { "99999999999999999999999 0", std::nullopt, "only 4 pegs" },
        { "3 1", std::nullopt, "cannot be" },
    };
    for (const Cas &c : cas) {
        // Declared inside the loop so that a message from one case cannot satisfy the next.
        std::string erreur;
        EXPECT_EQ(cq::readAnswer(c.ligne, 4, erreur), c.score) << '"' << c.ligne << '"';
        EXPECT_NE(erreur.find(c.erreur), std::string::npos) << '"' << c.ligne << "\": " << erreur;
    }
    std::string erreur;
    // The impossible score depends on the row length: five blacks of six leave one peg, which
    // cannot be a white, while four blacks leave two, so one white is possible.
    EXPECT_EQ(cq::readAnswer("5 1", 6, erreur), std::nullopt) << "six pegs";
    EXPECT_EQ(cq::readAnswer("4 1", 6, erreur), (cq::Score { 4, 1 })) << "six pegs";
}

// A player at the board: each line it gives is read from the guess printed
// last. "=" is the true answer for the secret; any other line goes as it is.
// After its lines, the true answer again and again, or the end of the input.
class Joueur : public std::streambuf
{
public:
    // The output stream is kept by reference and must outlive this object.
    Joueur(const std::ostringstream &sortie, int nbPions, cq::Code secret, std::vector<std::string> lignes,
        bool ensuiteVrai)
        : m_sortie(sortie)
        , m_nbPions(nbPions)
        , m_secret(secret)
        , m_lignes(std::move(lignes))
        , m_ensuiteVrai(ensuiteVrai)
    {
    }

protected:
    // Called when the reader has used up the current line. Handing over one line at a time
    // matters: a true answer prepared earlier would be scored against an older guess.
    int_type underflow() override
    {
        // With true answers to follow, the input never ends, so the solver itself has to stop by
        // finding the code or running out of rows.
        if (m_suivante == m_lignes.size() && !m_ensuiteVrai)
            return traits_type::eof();
        const std::string ligne = m_suivante < m_lignes.size() ? m_lignes[m_suivante++] : "=";
        // The added newline also keeps the buffer non-empty for a blank scripted line, so reading
        // its first character below is valid.
        m_ligne = (ligne == "=" ? vraieReponse() : ligne) + "\n";
        // The stream reads straight from this member, which therefore has to stay unchanged until
        // the next call.
        setg(m_ligne.data(), m_ligne.data(), m_ligne.data() + m_ligne.size());
        return traits_type::to_int_type(m_ligne[0]);
    }

private:
    // Scores the last line of the output. For the secret 6 5 3 4 and the guess 1 2 3 4 it returns
    // "2 0".
    std::string vraieReponse() const
    {
        const std::string texte = m_sortie.str();
        std::istringstream lignes(texte);
        std::string derniere, l;
        while (std::getline(lignes, l))
            derniere = l;
        std::istringstream valeurs(derniere);
        cq::Code coup {};
        // Codes are filled from index 1, here as in the rest of these tests.
        for (int p = 1; p <= m_nbPions; ++p)
            valeurs >> coup[p];
        const cq::Score s = cq::CompteNoirsBlancs(m_secret, coup, m_nbPions);
        return std::to_string(s.noirs) + " " + std::to_string(s.blancs);
    }

    const std::ostringstream &m_sortie;
    int m_nbPions;
    cq::Code m_secret;
    std::vector<std::string> m_lignes;
    bool m_ensuiteVrai;
    std::size_t m_suivante = 0;
    std::string m_ligne;
};

struct Session {
    // Starts at a value that none of the tests expects.
    int code = -1;
    std::vector<std::string> coups;
    std::string erreurs;
};

Session joue(const cq::TerminalSolve &partie, const cq::Code &secret, std::vector<std::string> lignes,
    bool ensuiteVrai)
{
    std::ostringstream sortie, erreurs;
    Joueur joueur(sortie, partie.categorie.nbPions, secret, std::move(lignes), ensuiteVrai);
    std::istream entree(&joueur);
    // A fixed seed and a reseed that does nothing make each game repeatable, and two calls with
    // the same game and answers draw the same numbers. The test for n avoids a division by zero.
    struct Source : cq::RandomSource {
        std::mt19937 g { 1 };
        void reseed() override { }
        int random(int n) override { return n <= 0 ? 0 : int(g() % unsigned(n)); }
    } source;
    Session s;
    s.code = cq::runTerminalSolver(partie, entree, sortie, erreurs, source);
    // Every output line is taken as a guess, so stray text on that stream would upset the counts
    // and comparisons.
    std::istringstream lignesSortie(sortie.str());
    for (std::string l; std::getline(lignesSortie, l);)
        s.coups.push_back(l);
    s.erreurs = erreurs.str();
    return s;
}

std::string texte(const cq::Code &c, int n)
{
    std::string s;
    for (int p = 1; p <= n; ++p)
        s += (p > 1 ? " " : "") + std::to_string(c[p]);
    return s;
}

// Games against a truthful player in every category, at every strength: the
// output holds the guesses only, each one line of colour numbers apart by
// single spaces (10 as "10", an empty hole as "0"), the secret last.
TEST(RunTerminalSolver, PrintsOnlyItsGuessesUntilTheAnswerIsAllBlacks)
{
    struct Cas {
        int indexJeu;
        cq::CodeOptions options;
        Strength force;
        cq::Code secret;
    };
    const Cas cas[] = {
        { 1, {}, Strength::Strong, code({ 6, 5, 4, 3 }) },
        { 1, { true, false }, Strength::Medium, code({ 2, 2, 2, 2 }) },
        { 2, { false, true }, Strength::Low, code({ 8, 0, 1, 7 }) },
        { 4, { false, false }, Strength::Strong, code({ 10, 0, 10, 0, 9 }) },
        { 6, { false, false }, Strength::Medium, code({ 0, 10, 10, 1, 0, 5 }) },
        { 6, { true, true }, Strength::Low, code({ 10, 9, 8, 7, 6, 5 }) },
    };
    for (const Cas &c : cas) {
        cq::TerminalSolve partie { *cq::categorieDe(c.indexJeu), c.options, c.force };
        const int n = partie.categorie.nbPions;
        SCOPED_TRACE(texte(c.secret, n));
        const Session s = joue(partie, c.secret, {}, true);
        EXPECT_EQ(s.code, 0);
        // Stops here when nothing was printed, because back() needs at least one line.
        ASSERT_FALSE(s.coups.empty());
        EXPECT_LE(int(s.coups.size()), partie.categorie.nbRangees);
        EXPECT_EQ(s.coups.back(), texte(c.secret, n));
        for (const std::string &l : s.coups) {
            // Reads the line back and formats it again: a doubled space, a trailing blank or an
            // extra word would make the two texts differ.
            std::istringstream valeurs(l);
            cq::Code coup {};
            for (int p = 1; p <= n; ++p)
                valeurs >> coup[p];
            EXPECT_EQ(l, texte(coup, n));
        }
        EXPECT_NE(s.erreurs.find("Found in " + std::to_string(s.coups.size()) + " guess"), std::string::npos)
            << s.erreurs;
    }
}

// A line that is no answer is told on the error output, and the next line
// answers the same guess, which is not printed again.
TEST(RunTerminalSolver, SaysWhatIsWrongWithALineAndReadsTheNextForTheSameGuess)
{
    const cq::TerminalSolve partie;
    const cq::Code secret = code({ 3, 6, 1, 2 });
    // The undisturbed game serves as the reference. Equal guesses below show that rejected lines
    // neither use up a row nor change the solver's later choices.
    const Session vrai = joue(partie, secret, {}, true);
    // The first six lines are refused for the first guess, then "=" answers it. "-1 1" is refused
    // for the second guess before its true answer.
    const Session s = joue(partie, secret, { "", "x", "1", "2 1 0", "5 0", "3 1", "=", "-1 1", "=" }, true);
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(s.coups, vrai.coups);
    for (const char *message :
        { "'' is no answer", "'x' is no answer", "'1' is no answer", "'2 1 0' is no answer",
            "'5 0' is no answer: a row has only 4 pegs", "'3 1' is no answer", "'-1 1' is no answer" })
        EXPECT_NE(s.erreurs.find(message), std::string::npos) << message << " in " << s.erreurs;
}

// Answers no code gives, the end of the input and the last row end the game
// with 1, said on the error output, with no guess after them.
TEST(RunTerminalSolver, StopsWith1WhenTheAnswersFitNoCodeTheInputEndsOrTheRowsRunOut)
{
    struct Cas {
        const char *nom;
        int nbRangees;
        std::vector<std::string> lignes;
        bool ensuiteVrai;
        // Counts the guesses printed, including one left unanswered: two answers followed by the
        // end of the input make three.
        std::size_t coups;
        const char *message;
    };
    const Cas cas[] = {
        // 1 2 3 4 with nothing right leaves 5 and 6 for four pegs that never repeat.
        { "no code fits", 10, { "0 0" }, false, 1, "No code gives all these answers" },
        { "no code fits after a good answer", 10, { "=", "0 0", "0 0" }, false, 2,
            "No code gives all these answers" },
        { "input ends before any answer", 10, {}, false, 1, "The answers ended" },
        { "input ends after two", 10, { "=", "=" }, false, 3, "The answers ended" },
        { "the last row", 2, {}, true, 2, "The board's 2 rows are used up" },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // A new game for each case, since its row count is changed next.
        cq::TerminalSolve partie;
        partie.categorie.nbRangees = c.nbRangees;
        const Session s = joue(partie, code({ 6, 5, 3, 4 }), c.lignes, c.ensuiteVrai);
        EXPECT_EQ(s.code, 1);
        EXPECT_EQ(s.coups.size(), c.coups);
        EXPECT_NE(s.erreurs.find(c.message), std::string::npos) << s.erreurs;
    }
}

} // namespace
