#include "game/solver.h"

#include "game/codespace.h"
#include "game/firstguesses.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>

namespace cq
{

namespace
{
    struct NomForce {
        Strength force;
        std::string_view nom;
    };
    constexpr NomForce kNomsForces[] = {
        { Strength::Low, "low" },
        { Strength::Medium, "medium" },
        { Strength::Strong, "strong" },
    };
} // namespace

std::optional<Strength> strengthFromName(std::string_view name)
{
    for (const NomForce &n : kNomsForces)
        if (n.nom == name)
            return n.force;
    return std::nullopt;
}

std::string_view strengthName(Strength s)
{
    for (const NomForce &n : kNomsForces)
        if (n.force == s)
            return n.nom;
    return {};
}

namespace
{

    // Costs are whole numbers of 1/65536 guess, so that equal splits cost exactly
    // the same and the lowest code wins their tie on every machine.
    using Cout = std::int64_t;
    constexpr double kUnite = 65536;
    constexpr Cout kInfini = std::numeric_limits<Cout>::max() / 4;
    // A guess that could leave codes its remaining guesses cannot tell apart
    // costs this many guesses more per such code.
    constexpr double kPenalite = 1000;

    // The guesses, all codes together and the next one included, that n codes
    // take to break: 2n - 1 while one guess can tell them all apart (the first
    // found at once, each other one guess later), then growing as n log n.
    // The factor is the one that gives the best games on 4 pegs and 6 colours.
    double coupsPour(double n)
    {
        constexpr double kFacteur = 0.47;
        if (n <= 1)
            return n;
        return std::max(2 * n - 1, n * (1 + kFacteur * std::log(n)));
    }

    // The codes one guess can leave at most apart from one another: one per
    // answer, the won row included, but never all the pegs but one black and one white.
    int separablesEnUnCoup(int nbPions)
    {
        return (nbPions + 1) * (nbPions + 2) / 2 - 1;
    }

    std::uint64_t graine(const HintQuery &q)
    {
        std::uint64_t h = 0xcbf29ce484222325ull;
        auto mele = [&h](std::int64_t v) {
            h ^= std::uint64_t(v);
            h *= 0x100000001b3ull;
        };
        mele(q.nbPions);
        mele(q.nbCouleurs);
        mele(q.options.sansTrous * 2 + q.options.sansDoublons);
        for (const Answer &a : q.answers) {
            for (int p = 1; p <= q.nbPions; ++p)
                mele(a.coup[p]);
            mele(a.score.noirs);
            mele(a.score.blancs);
        }
        return h;
    }

    struct Candidat {
        Code code;
        PackedCode compact;
        bool possible;
    };

    bool avant(const Candidat &a, const Candidat &b)
    {
        return a.code < b.code;
    }

    // What the solver knows of a game: its codes still possible (all of them or
    // a sample) and how many guesses it may still take.
    struct Position {
        const HintQuery &q;
        const SolverSettings &tailles;
        EspaceCodes espace;
        SuiteGraine hasard;
        std::int64_t nbPossibles = 0;
        std::vector<Code> possibles;
        std::vector<PackedCode> compacts;
        bool exacte = true;
        // Guesses left, this one included, before the aim or the last row.
        int restants = kMaxRangees;
        unsigned joues = 0;

        Position(const HintQuery &query, const SolverSettings &t)
            : q(query)
            , tailles(t)
            , espace(query.nbPions, query.nbCouleurs, query.options)
            , hasard(graine(query))
        {
            std::vector<Code> coups;
            for (const Answer &a : q.answers)
                coups.push_back(a.coup);
            joues = ValeursJouees(coups, q.nbPions);
            const FirstGuesses *table = t.premiersCoups(q.nbPions, q.nbCouleurs, q.options);
            const int joue = int(q.answers.size());
            const int rangees = nbRangeesPour(q.nbPions) > 0 ? nbRangeesPour(q.nbPions) : kMaxRangees;
            restants = (table && table->aim > joue ? table->aim : rangees) - joue;
        }

        double poids() const { return double(nbPossibles) / double(possibles.size()); }

        void listePossibles();

    private:
        void garde(const Code &c)
        {
            possibles.push_back(c);
            compacts.push_back(Compacte(c, q.nbPions));
        }
        void tireParmiTous();
        void tireDansEspace();
    };

    void Position::listePossibles()
    {
        nbPossibles = CountConsistentCodes(q);
        if (nbPossibles <= std::max(tailles.enumereJusqua, tailles.echantillon)) {
            ForEachConsistentCode(q, [this](const Code &c) {
                garde(c);
                return true;
            });
            return;
        }
        exacte = false;
        // Walking every possible code costs about as much as the draws that
        // find a sample among all the codes when nbPossibles² = sample × space.
        const double echantillon = tailles.echantillon;
        if (double(nbPossibles) * double(nbPossibles) <= echantillon * double(espace.taille()))
            tireParmiTous();
        else
            tireDansEspace();
    }

    // Robert Floyd's draw of distinct indices, then one walk that keeps the codes at them.
    void Position::tireParmiTous()
    {
        std::set<std::int64_t> indices;
        for (std::int64_t j = nbPossibles - tailles.echantillon; j < nbPossibles; ++j) {
            const auto t = std::int64_t(hasard.sous(std::uint64_t(j + 1)));
            indices.insert(indices.count(t) ? j : t);
        }
        auto prochain = indices.begin();
        std::int64_t i = 0;
        ForEachConsistentCode(q, [&](const Code &c) {
            if (i++ == *prochain) {
                garde(c);
                ++prochain;
            }
            return prochain != indices.end();
        });
    }

    // Codes drawn among all those the options allow, kept when they give every answer.
    void Position::tireDansEspace()
    {
        std::vector<std::pair<PackedCode, int>> reponses;
        for (const Answer &a : q.answers)
            reponses.push_back(
                { Compacte(a.coup, q.nbPions), 8 * (q.nbPions - a.score.noirs) + a.score.blancs });
        std::set<Code> vus;
        // The draws it takes on average, many times over: a bound that only
        // junk could reach.
        const double attendus = tailles.echantillon * double(espace.taille()) / double(nbPossibles);
        for (double n = 0; n < 64 * attendus + 1000 && int(vus.size()) < tailles.echantillon; ++n) {
            const Code c = espace.tire(hasard);
            const PackedCode p = Compacte(c, q.nbPions);
            if (std::all_of(reponses.begin(), reponses.end(),
                    [&](const auto &r) { return IndexReponse(p, r.first, q.nbPions) == r.second; }))
                vus.insert(c);
        }
        for (const Code &c : vus)
            garde(c);
    }

    using Comptes = std::array<int, kNbIndexReponses>;

    // The cost of what a guess leaves, answer by answer, from the count of
    // sampled codes each answer leaves: one table per number of guesses left.
    class Couts
    {
    public:
        Couts(const Position &p, int restants)
            : m_debut(p.exacte ? kIndexGagne + 1 : kIndexGagne)
        {
            const double poids = p.poids();
            const int separables = separablesEnUnCoup(p.q.nbPions);
            m_cout.resize(p.possibles.size() + 1);
            for (std::size_t n = 0; n < m_cout.size(); ++n) {
                double c = coupsPour(double(n) * poids);
                // Sampled codes say too little of the last guesses.
                if (p.exacte && n > 0) {
                    const int nb = int(n);
                    if (restants <= 0)
                        c += kPenalite * nb;
                    else if (restants == 1)
                        c += kPenalite * (nb - 1);
                    else if (restants == 2 && nb > separables)
                        c += kPenalite * (nb - separables);
                }
                m_cout[n] = Cout(std::llround(c * kUnite));
            }
        }
        Cout operator()(int n) const { return m_cout[std::size_t(n)]; }

        // The first answer that costs anything: every answer but the won row.
        // A sampled code stands for many that the guess does not win: its row counts too.
        int premiereReponse() const { return m_debut; }

        Cout apres(const Comptes &c, Cout plafond = kInfini) const
        {
            Cout total = 0;
            for (int i = m_debut; i < kNbIndexReponses && total < plafond; ++i)
                total += m_cout[std::size_t(c[std::size_t(i)])];
            return total;
        }

        // The same for the codes a guess splits, adding only the answers they give.
        Cout apres(
            const PackedCode &coup, const std::vector<PackedCode> &codes, int nbPions, Cout plafond) const
        {
            Comptes c {};
            std::array<int, kNbIndexReponses> donnees;
            int nbDonnees = 0;
            for (const PackedCode &code : codes) {
                const int r = IndexReponse(coup, code, nbPions);
                if (c[std::size_t(r)]++ == 0)
                    donnees[std::size_t(nbDonnees++)] = r;
            }
            Cout total = 0;
            for (int i = 0; i < nbDonnees && total < plafond; ++i) {
                const int r = donnees[std::size_t(i)];
                if (r >= m_debut)
                    total += m_cout[std::size_t(c[std::size_t(r)])];
            }
            return total;
        }

    private:
        int m_debut;
        std::vector<Cout> m_cout;
    };

    Comptes partage(const PackedCode &coup, const std::vector<PackedCode> &codes, int nbPions)
    {
        Comptes c {};
        for (const PackedCode &code : codes)
            ++c[std::size_t(IndexReponse(coup, code, nbPions))];
        return c;
    }

    struct Note {
        Cout cout;
        int candidat;
        // Scorings the look-ahead spends on it: each answer's codes against
        // the retained candidates and against one another.
        std::int64_t travail;
    };

    // The candidates by what their answers leave, the best first and ties in code order.
    std::vector<Note> classe(const Position &p, const std::vector<Candidat> &candidats, const Couts &couts)
    {
        std::vector<Note> notes;
        notes.reserve(candidats.size());
        const std::int64_t parRetenu = std::int64_t(p.compacts.size()) * p.tailles.retenus;
        for (std::size_t i = 0; i < candidats.size(); ++i) {
            const Comptes c = partage(candidats[i].compact, p.compacts, p.q.nbPions);
            std::int64_t travail = parRetenu;
            for (int n : c)
                travail += std::int64_t(n) * n;
            notes.push_back({ couts.apres(c), int(i), travail });
        }
        std::stable_sort(
            notes.begin(), notes.end(), [](const Note &a, const Note &b) { return a.cout < b.cout; });
        return notes;
    }

    // The strong measure: a guess's answers, each split again by the best
    // guess that follows it.
    class DeuxCoups
    {
    public:
        DeuxCoups(const Position &p, const std::vector<Candidat> &candidats, const std::vector<Note> &notes)
            : m_p(p)
            , m_couts(p, p.restants - 1)
            , m_coutsSuivants(p, p.restants - 2)
        {
            const std::size_t retenus = std::min(notes.size(), std::size_t(p.tailles.retenus));
            for (std::size_t i = 0; i < retenus; ++i)
                m_retenus.push_back(candidats[std::size_t(notes[i].candidat)].compact);
        }

        Cout cout(const Candidat &c, Cout plafond) const
        {
            std::array<std::vector<PackedCode>, kNbIndexReponses> parts;
            for (const PackedCode &code : m_p.compacts)
                parts[std::size_t(IndexReponse(c.compact, code, m_p.q.nbPions))].push_back(code);
            Cout total = 0;
            for (int r = m_couts.premiereReponse(); r < kNbIndexReponses && total < plafond; ++r) {
                if (!parts[std::size_t(r)].empty())
                    total += coutPart(parts[std::size_t(r)]);
            }
            return total;
        }

    private:
        Cout coutPart(const std::vector<PackedCode> &part) const
        {
            const int n = int(part.size());
            // Two codes or fewer, all known: one guess of the two tells them apart.
            if (m_p.exacte && n <= 2)
                return m_couts(n);
            // No guess does better than leave every code alone, the guess itself won.
            const Cout borne = (m_p.exacte ? n - 1 : n) * m_coutsSuivants(1);
            Cout meilleur = kInfini;
            auto essaie = [&](const PackedCode &coup) {
                meilleur = std::min(meilleur, m_coutsSuivants.apres(coup, part, m_p.q.nbPions, meilleur));
                return meilleur > borne;
            };
            // The codes of the answer first: they are the likeliest to reach that bound.
            std::all_of(part.begin(), part.end(), essaie)
                && std::all_of(m_retenus.begin(), m_retenus.end(), essaie);
            return Cout(std::llround(n * m_p.poids() * kUnite)) + meilleur;
        }

        const Position &m_p;
        Couts m_couts;
        Couts m_coutsSuivants;
        std::vector<PackedCode> m_retenus;
    };

    Candidat candidat(const Code &c, bool possible, int nbPions)
    {
        return { c, Compacte(c, nbPions), possible };
    }

    // The codes still possible, as the first of those that differ by unplayed
    // values only: they split the codes alike, and the first wins the tie.
    std::vector<Code> possiblesDistincts(const Position &p)
    {
        std::vector<Code> codes;
        for (const Code &c : p.possibles)
            codes.push_back(p.espace.representant(c, p.joues));
        std::sort(codes.begin(), codes.end());
        codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
        return codes;
    }

    // The codes still possible, then any code the options allow.
    std::vector<Candidat> candidatsForts(Position &p)
    {
        const std::vector<Code> possibles = possiblesDistincts(p);
        std::vector<Candidat> tous;
        for (const Code &c : possibles)
            tous.push_back(candidat(c, true, p.q.nbPions));
        std::vector<Code> autres = p.espace.representants(p.joues, std::size_t(p.tailles.candidatsEspace));
        if (autres.empty()) {
            for (int i = 0; i < p.tailles.candidatsTires; ++i)
                autres.push_back(p.espace.representant(p.espace.tire(p.hasard), p.joues));
        }
        std::sort(autres.begin(), autres.end());
        autres.erase(std::unique(autres.begin(), autres.end()), autres.end());
        for (const Code &c : autres) {
            if (!std::binary_search(possibles.begin(), possibles.end(), c))
                tous.push_back(candidat(c, false, p.q.nbPions));
        }
        std::sort(tous.begin(), tous.end(), avant);
        return tous;
    }

    std::optional<Code> choisit(const HintQuery &q, Strength force, bool indice, const SolverSettings &t)
    {
        if (q.answers.empty()) {
            if (const FirstGuesses *table = t.premiersCoups(q.nbPions, q.nbCouleurs, q.options))
                return force == Strength::Medium ? table->medium : table->strong;
        }
        Position p(q, t);
        p.listePossibles();
        if (p.possibles.empty())
            return std::nullopt;
        if (p.exacte && p.possibles.size() <= 2)
            return p.possibles.front();
        if (force == Strength::Medium) {
            std::vector<Candidat> candidats;
            for (const Code &c : possiblesDistincts(p))
                candidats.push_back(candidat(c, true, q.nbPions));
            // A plain measure: no aim.
            const std::vector<Note> notes = classe(p, candidats, Couts(p, kMaxRangees));
            return candidats[std::size_t(notes.front().candidat)].code;
        }
        const std::vector<Candidat> candidats = candidatsForts(p);
        const std::vector<Note> notes = classe(p, candidats, Couts(p, p.restants - 1));
        const DeuxCoups deuxCoups(p, candidats, notes);
        Cout meilleurCout = kInfini;
        const Candidat *meilleur = nullptr;
        int vus = 0;
        std::int64_t travail = indice ? t.travailIndice : t.travail;
        for (const Note &n : notes) {
            const Candidat &c = candidats[std::size_t(n.candidat)];
            if (indice && !c.possible)
                continue;
            // The best by one guess is always looked at, whatever it costs.
            if (meilleur && (vus == t.premiers || n.travail > travail))
                break;
            ++vus;
            travail -= n.travail;
            const Cout cout = deuxCoups.cout(c, meilleurCout + 1);
            if (cout < meilleurCout || (cout == meilleurCout && c.code < meilleur->code)) {
                meilleurCout = cout;
                meilleur = &c;
            }
        }
        if (!meilleur)
            return std::nullopt;
        return meilleur->code;
    }

} // namespace

std::optional<Code> NextGuess(
    const HintQuery &q, Strength s, RandomSource &rnd, const SolverSettings &reglages)
{
    if (s == Strength::Low)
        return DrawConsistentCode(q, rnd);
    return choisit(q, s, false, reglages);
}

std::optional<Code> BestFittingCode(const HintQuery &q, const SolverSettings &reglages)
{
    return choisit(q, Strength::Strong, true, reglages);
}

} // namespace cq
