#include "game/hint.h"

#include "game/solver.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace cq
{

namespace
{

    // Values run from the hole to the last colour, below the key peg codes.
    constexpr int kNbValeurs = kCleNoire;
    using Comptes = std::array<std::int64_t, kNbValeurs>;

    // What a code being built already earns against one try.
    struct Gain {
        int noirs = 0;
        int communs = 0; // blacks and whites together
    };

    struct Ligne {
        const Answer *reponse;
        std::array<int, kNbValeurs> dansCoup {}; // pegs of each value in the try
    };

    // The codes are walked in code order (position 1 first, values rising), one
    // position at a time, each row's earnings kept as they grow. A peg set at
    // position p can earn a black only from the try's own peg at p, and a value
    // has no more pegs in common with a try than the try holds of it; so a new
    // position adds at most one black and one peg in common, and a prefix that
    // has earned more than an answer, or is too far short to catch up with the
    // positions left, has no consistent code under it and is skipped whole.
    // Those counts only prune: a full code counts when CompteNoirsBlancs, the one
    // rule the rows were answered by, gives every row its answer.
    //
    // Values no try holds are alike for every row, so one of them is walked and
    // the others take its count: early in a game most values are unplayed and
    // the tree shrinks to the few values the rows speak of.
    //
    // Uniform choice without a list: count the consistent codes under each value
    // of position 1, draw one index among them all, go down the value it falls
    // under and count again one level lower, and so on. The first count walks the
    // whole tree, each later one a subtree about nbCouleurs times smaller, so a
    // hint costs little more than one count and one draw from the random source.
    class Recherche
    {
    public:
        explicit Recherche(const HintQuery &q)
            : m_q(q)
            , m_n(q.nbPions)
            , m_premier(q.options.sansTrous ? 1 : 0)
        {
            for (const Answer &a : q.answers) {
                Ligne l { &a };
                for (int p = 1; p <= m_n; ++p) {
                    if (a.coup[p] >= 0 && a.coup[p] < kNbValeurs) {
                        ++l.dansCoup[a.coup[p]];
                        m_joues |= 1u << a.coup[p];
                    }
                }
                m_lignes.push_back(l);
            }
            for (auto &gains : m_gains)
                gains.resize(m_lignes.size());
        }

        // The consistent codes under each value of position k + 1, positions 1..k chosen.
        Comptes comptesEnfants(int k)
        {
            Comptes c {};
            std::int64_t nonJoue = -1;
            for (int v = m_premier; v <= m_q.nbCouleurs; ++v) {
                if (!libre(v))
                    continue;
                const bool jamaisJoue = !(m_joues & (1u << v));
                if (jamaisJoue && nonJoue >= 0) {
                    c[v] = nonJoue;
                    continue;
                }
                if (choisit(k + 1, v)) {
                    c[v] = k + 1 == m_n ? confirme() : compte(k + 1);
                    retire(k + 1, v);
                }
                if (jamaisJoue)
                    nonJoue = c[v];
            }
            return c;
        }

        // Sets value v at position p unless some row can no longer get its answer.
        bool choisit(int p, int v)
        {
            if (!avance(p, v))
                return false;
            m_code[p] = v;
            ++m_nb[v];
            return true;
        }

        // Hands every consistent code under positions 1..k, in code order, to
        // visite until it returns false; false when it stopped the walk.
        template<typename Visite> bool enumere(int k, const Visite &visite)
        {
            for (int v = m_premier; v <= m_q.nbCouleurs; ++v) {
                if (!libre(v) || !choisit(k + 1, v))
                    continue;
                const bool suite = k + 1 == m_n ? !confirme() || visite(code()) : enumere(k + 1, visite);
                retire(k + 1, v);
                if (!suite)
                    return false;
            }
            return true;
        }

        Code code() const
        {
            Code c {};
            std::copy(m_code.begin() + 1, m_code.begin() + 1 + m_n, c.begin() + 1);
            return c;
        }

    private:
        bool libre(int v) const { return !m_q.options.sansDoublons || m_nb[v] == 0; }

        void retire(int p, int v)
        {
            m_code[p] = kTrou;
            --m_nb[v];
        }

        bool avance(int p, int v)
        {
            const int reste = m_n - p;
            for (std::size_t r = 0; r < m_lignes.size(); ++r) {
                const Ligne &l = m_lignes[r];
                const Gain &avant = m_gains[p - 1][r];
                const Gain g { avant.noirs + (l.reponse->coup[p] == v),
                    avant.communs + (m_nb[v] < l.dansCoup[v]) };
                const Score &s = l.reponse->score;
                const int voulus = s.noirs + s.blancs;
                if (g.noirs > s.noirs || g.noirs + reste < s.noirs || g.communs > voulus
                    || g.communs + reste < voulus)
                    return false;
                m_gains[p][r] = g;
            }
            return true;
        }

        bool confirme() const
        {
            return std::all_of(m_q.answers.begin(), m_q.answers.end(),
                [&](const Answer &a) { return CompteNoirsBlancs(m_code, a.coup, m_n) == a.score; });
        }

        std::int64_t compte(int k)
        {
            const Comptes c = comptesEnfants(k);
            return std::accumulate(c.begin(), c.end(), std::int64_t { 0 });
        }

        const HintQuery &m_q;
        const int m_n;
        const int m_premier;
        std::vector<Ligne> m_lignes;
        // Per position chosen (0..nbPions), per row.
        std::array<std::vector<Gain>, kMaxPions + 1> m_gains;
        Code m_code {};
        std::array<int, kNbValeurs> m_nb {}; // pegs of each value in the prefix
        unsigned m_joues = 0; // values some try holds
    };

    // Sizes of no category, or a try holding what no cell can (the scoring's own
    // mark for a matched peg, -1, would then match): no hint to give.
    bool questionValide(const HintQuery &q)
    {
        if (q.nbPions < 1 || q.nbPions > kMaxPions || q.nbCouleurs < 1 || q.nbCouleurs >= kNbValeurs)
            return false;
        return std::all_of(q.answers.begin(), q.answers.end(), [&](const Answer &a) {
            return std::all_of(a.coup.begin() + 1, a.coup.begin() + 1 + q.nbPions,
                [](int v) { return v >= kTrou && v <= kPlusGrandCode; });
        });
    }

    std::int64_t somme(const Comptes &c)
    {
        return std::accumulate(c.begin(), c.end(), std::int64_t { 0 });
    }

    // The value whose share of the counts holds index r; r becomes the index inside it.
    int valeurDe(const Comptes &c, std::int64_t &r)
    {
        int v = 0;
        while (r >= c[v]) {
            r -= c[v];
            ++v;
        }
        return v;
    }

} // namespace

std::vector<Answer> ValidatedAnswers(const GameModel &m)
{
    std::vector<Answer> out;
    const int n = pionsBornes(m.nbPions);
    for (int r = 1; r < m.tour && r <= kMaxRangees; ++r) {
        const auto cellules = m.partie[r].begin() + 1;
        Answer a;
        std::copy(cellules, cellules + n, a.coup.begin() + 1);
        a.score.noirs = int(std::count(cellules + n, cellules + 2 * n, kCleNoire));
        a.score.blancs = int(std::count(cellules + n, cellules + 2 * n, kCleBlanche));
        out.push_back(a);
    }
    return out;
}

std::int64_t CountConsistentCodes(const HintQuery &q)
{
    if (!questionValide(q))
        return 0;
    Recherche recherche(q);
    return somme(recherche.comptesEnfants(0));
}

void ForEachConsistentCode(const HintQuery &q, const std::function<bool(const Code &)> &visite)
{
    if (!questionValide(q))
        return;
    Recherche recherche(q);
    recherche.enumere(0, visite);
}

std::optional<Code> DrawConsistentCode(const HintQuery &q, RandomSource &rnd)
{
    if (!questionValide(q))
        return std::nullopt;
    Recherche recherche(q);
    Comptes comptes = recherche.comptesEnfants(0);
    const std::int64_t total = somme(comptes);
    if (total == 0)
        return std::nullopt;
    // At most 11^6 codes, well inside an int.
    std::int64_t r = std::clamp<std::int64_t>(rnd.random(int(total)), 0, total - 1);
    for (int p = 1;; ++p) {
        recherche.choisit(p, valeurDe(comptes, r));
        if (p == q.nbPions)
            return recherche.code();
        comptes = recherche.comptesEnfants(p);
    }
}

std::optional<Code> DrawHint(const HintQuery &q, RandomSource &)
{
    return BestFittingCode(q);
}

} // namespace cq
