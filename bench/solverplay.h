#pragma once

// Every code of a list played against the solver at once. The medium and
// strong solvers give the same guess for the same answers, so the games are
// played together as one tree: each guess is asked once for every code that
// led to it. The low one draws with a source seeded from a fixed number and
// the answers so far, so it plays as one tree too.

#include "game/codespace.h"
#include "game/solver.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <set>
#include <string>

namespace cq::bench
{

inline double tempsCpu()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The low solver's draws: fixed for a given game so far.
class SourceFixe : public RandomSource
{
public:
    explicit SourceFixe(std::uint64_t graine)
        : m_suite(graine)
    {
    }
    void reseed() override { }
    int random(int n) override { return n <= 0 ? 0 : int(m_suite.sous(std::uint64_t(n))); }

private:
    SuiteGraine m_suite;
};

inline std::string texteCode(const Code &c, int n)
{
    std::string s;
    for (int p = 1; p <= n; ++p)
        s += (p > 1 ? " " : "") + std::to_string(c[p]);
    return s;
}

struct Resultats {
    std::int64_t parties = 0, coups = 0, perdues = 0, questions = 0;
    int pire = 0;
    std::map<int, std::int64_t> parNombre;
    double plusLent = 0;
    std::string plusLentApres;

    double moyenne() const { return double(coups) / double(std::max<std::int64_t>(parties, 1)); }
};

class Partie
{
public:
    Partie(int nbPions, int nbCouleurs, CodeOptions options, Strength force, int rangees,
        const SolverSettings &reglages)
        : m_q { nbPions, nbCouleurs, options, {} }
        , m_force(force)
        , m_rangees(rangees)
        , m_reglages(reglages)
    {
    }

    Resultats joue(const std::vector<Code> &codes)
    {
        m_r = {};
        joue(codes, 1);
        return m_r;
    }

private:
    std::uint64_t graineFaible() const
    {
        std::uint64_t h = 7;
        for (const Answer &a : m_q.answers) {
            for (int p = 1; p <= m_q.nbPions; ++p)
                h = h * 31 + std::uint64_t(a.coup[p]);
            h = h * 131 + std::uint64_t(a.score.noirs * 8 + a.score.blancs);
        }
        return h;
    }

    std::string historique() const
    {
        std::string s;
        for (const Answer &a : m_q.answers)
            s += "[" + texteCode(a.coup, m_q.nbPions) + " : " + std::to_string(a.score.noirs) + "/"
                + std::to_string(a.score.blancs) + "] ";
        return s;
    }

    // The codes, all alike so far, from guess number tour on.
    void joue(const std::vector<Code> &codes, int tour)
    {
        if (tour > m_rangees) {
            m_r.perdues += std::int64_t(codes.size());
            return;
        }
        SourceFixe source(graineFaible());
        const double debut = tempsCpu();
        const std::optional<Code> coup = NextGuess(m_q, m_force, source, m_reglages);
        const double duree = tempsCpu() - debut;
        ++m_r.questions;
        if (duree > m_r.plusLent) {
            m_r.plusLent = duree;
            m_r.plusLentApres = historique();
        }
        if (!coup) {
            std::fprintf(stderr, "no guess after %s\n", historique().c_str());
            m_r.perdues += std::int64_t(codes.size());
            return;
        }
        std::map<int, std::vector<Code>> parts;
        for (const Code &c : codes) {
            const Score s = CompteNoirsBlancs(c, *coup, m_q.nbPions);
            parts[s.noirs * 8 + s.blancs].push_back(c);
        }
        for (const auto &[index, part] : parts) {
            const Score s { index / 8, index % 8 };
            if (s.noirs == m_q.nbPions) {
                m_r.parties += 1;
                m_r.coups += tour;
                m_r.pire = std::max(m_r.pire, tour);
                ++m_r.parNombre[tour];
                continue;
            }
            m_q.answers.push_back({ *coup, s });
            joue(part, tour + 1);
            m_q.answers.pop_back();
        }
    }

    HintQuery m_q;
    Strength m_force;
    int m_rangees;
    const SolverSettings &m_reglages;
    Resultats m_r;
};

// Every code of the space in code order.
inline std::vector<Code> tousLesCodes(const EspaceCodes &espace)
{
    std::vector<Code> codes;
    const int n = espace.nbPions();
    Code c {};
    std::fill(c.begin() + 1, c.begin() + 1 + n, espace.premiereValeur());
    for (;;) {
        if (espace.permet(c))
            codes.push_back(c);
        int p = n;
        while (p >= 1 && c[p] == espace.derniereValeur())
            c[p--] = espace.premiereValeur();
        if (p < 1)
            return codes;
        ++c[p];
    }
}

// The codes a benchmark plays: all of them up to 100,000, otherwise always
// the same 10,000.
inline std::vector<Code> codesJoues(const EspaceCodes &espace)
{
    if (espace.taille() <= 100000)
        return tousLesCodes(espace);
    SuiteGraine g(20261214);
    std::set<Code> tires;
    while (tires.size() < 10000)
        tires.insert(espace.tire(g));
    return { tires.begin(), tires.end() };
}

} // namespace cq::bench
