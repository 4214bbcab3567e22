/*
 * Plays the solver against a person who types the key pegs of each guess. Each turn asks NextGuess
 * for a code, prints it, reads lines until readAnswer accepts one, then adds guess and answer to
 * the query, which is all the solver learns from. Guesses alone go to the output stream and
 * everything else to the error stream, so another program can read the guesses.
 */
#include "game/terminalsolver.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <limits>
#include <ostream>
#include <vector>

namespace cq
{

namespace
{

    bool blanc(char c)
    {
        return c == ' ' || c == '\t';
    }

    // The words of a line, apart by blanks.
    std::vector<std::string_view> mots(std::string_view ligne)
    {
        // The words are views into ligne and hold only as long as its text does.
        std::vector<std::string_view> sortie;
        std::size_t i = 0;
        while (i < ligne.size()) {
            while (i < ligne.size() && blanc(ligne[i]))
                ++i;
            const std::size_t debut = i;
            while (i < ligne.size() && !blanc(ligne[i]))
                ++i;
            // After trailing blanks i equals debut, and this test keeps an empty word out: " 1  2
            // " gives "1" and "2".
            if (i > debut)
                sortie.push_back(ligne.substr(debut, i - debut));
        }
        return sortie;
    }

    // A word of digits only; one too large to read is still too many pegs.
    std::optional<long long> nombre(std::string_view mot)
    {
        // all_of is true for an empty word, hence the first test. A sign is refused too, so "-1"
        // is no number.
        if (mot.empty() || !std::all_of(mot.begin(), mot.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        long long valeur = 0;
        // With digits only, the one possible failure is overflow. Half the maximum lets readAnswer
        // add two such values without overflowing.
        if (std::from_chars(mot.data(), mot.data() + mot.size(), valeur).ec != std::errc {})
            return std::numeric_limits<long long>::max() / 2;
        return valeur;
    }

    std::string texteCode(const Code &c, int nbPions)
    {
        std::string texte;
        for (int p = 1; p <= nbPions; ++p) {
            if (p > 1)
                texte += ' ';
            texte += std::to_string(c[p]);
        }
        return texte;
    }

} // namespace

std::optional<Score> readAnswer(std::string_view ligne, int nbPions, std::string &erreur)
{
    if (!ligne.empty() && ligne.back() == '\r')
        ligne.remove_suffix(1);
    const std::vector<std::string_view> m = mots(ligne);
    // Any count of words but two leaves both numbers empty, so one test below covers every
    // malformed line.
    const std::optional<long long> noirs = m.size() == 2 ? nombre(m[0]) : std::nullopt;
    const std::optional<long long> blancs = m.size() == 2 ? nombre(m[1]) : std::nullopt;
    if (!noirs || !blancs) {
        erreur = "give the black pegs, then the white pegs, as two numbers such as \"1 2\"";
        return std::nullopt;
    }
    if (*noirs + *blancs > nbPions) {
        erreur = "a row has only " + std::to_string(nbPions) + " pegs";
        return std::nullopt;
    }
    if (*noirs == nbPions - 1 && *blancs == 1) {
        erreur = "all pegs right but one, and that one in the wrong place, cannot be: it would be black too";
        return std::nullopt;
    }
    // The sum is at most nbPions here, so neither cast to int can lose anything.
    return Score { int(*noirs), int(*blancs) };
}

int runTerminalSolver(
    const TerminalSolve &partie, std::istream &in, std::ostream &out, std::ostream &err, RandomSource &rnd)
{
    const Categorie &categorie = partie.categorie;
    HintQuery q { categorie.nbPions, categorie.nbCouleurs, partie.options, {} };
    for (int rangee = 1;; ++rangee) {
        const std::optional<Code> coup = NextGuess(q, partie.force, rnd);
        if (!coup) {
            err << "No code gives all these answers: check the key pegs of each row.\n";
            return 1;
        }
        out << texteCode(*coup, q.nbPions) << '\n' << std::flush;
        std::optional<Score> score;
        std::string ligne;
        while (!score) {
            if (!std::getline(in, ligne)) {
                err << "The answers ended before the code was found.\n";
                return 1;
            }
            std::string erreur;
            score = readAnswer(ligne, q.nbPions, erreur);
            if (!score) {
                // A carriage return left in the message would send a terminal's cursor back over
                // it.
                if (!ligne.empty() && ligne.back() == '\r')
                    ligne.pop_back();
                err << "'" << ligne << "' is no answer: " << erreur << ".\n";
            }
        }
        if (score->noirs == q.nbPions) {
            err << "Found in " << rangee << (rangee == 1 ? " guess.\n" : " guesses.\n");
            return 0;
        }
        q.answers.push_back({ *coup, *score });
        // Checked as soon as the answer is in, so a contradiction on the last row is reported as
        // one and not as a board used up.
        if (CountConsistentCodes(q) == 0) {
            err << "No code gives all these answers: check the key pegs of each row.\n";
            return 1;
        }
        if (rangee >= categorie.nbRangees) {
            err << "The board's " << rangee << " rows are used up.\n";
            return 1;
        }
    }
}

} // namespace cq
