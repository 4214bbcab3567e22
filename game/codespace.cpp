/*
 * Describes the set of codes a game allows and the compact forms used to compare and draw them.
 * EspaceCodes counts, checks and draws codes, and reduces those that differ only by the naming of
 * unplayed values to one representative. ValeursJouees supplies the bit set of played values that
 * this reduction takes. Codes are read from position 1, and a hole counts as a value like the
 * colours.
 */
#include "game/codespace.h"

#include <algorithm>

namespace cq
{

// Position 1 goes in the lowest nibble. The code 1 1 2 3 gives positions 0x3211 and comptes
// 0x1120: two pegs of value 1, one of 2, one of 3. Values must fit a nibble.
PackedCode Compacte(const Code &c, int nbPions)
{
    PackedCode p;
    for (int i = 1; i <= nbPions; ++i) {
        p.positions |= std::uint32_t(c[i]) << (4 * (i - 1));
        p.comptes += std::uint64_t(1) << (4 * c[i]);
    }
    return p;
}

// Undoes IndexReponse: with 4 pegs, index 17 is 2 pegs not black and 1 white, so 2 blacks and 1
// white.
Score ScoreDeIndex(int index, int nbPions)
{
    return { nbPions - index / 8, index % 8 };
}

std::uint64_t SuiteGraine::suivant()
{
    // splitmix64: every seed, even 0, starts a full-period sequence.
    std::uint64_t z = (m_etat += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// For n = 10 the six highest 64-bit values are drawn again. One call may thus use up several
// numbers of the sequence, yet the same seed still repeats it.
std::uint64_t SuiteGraine::sous(std::uint64_t n)
{
    // Draws above the last whole multiple of n are drawn again, so that every
    // value is as likely as the others.
    const std::uint64_t limite = ~std::uint64_t(0) - ~std::uint64_t(0) % n;
    std::uint64_t x = suivant();
    while (x >= limite)
        x = suivant();
    return x % n;
}

namespace
{

    // Four positions over six values give 1296 codes, or 6 × 5 × 4 × 3 = 360 without repeats. With
    // fewer values than positions a factor is 0, and so is the size.
    std::int64_t tailleEspace(int n, int nbValeurs, bool sansDoublons)
    {
        std::int64_t t = 1;
        for (int p = 0; p < n; ++p)
            t *= sansDoublons ? nbValeurs - p : nbValeurs;
        return std::max<std::int64_t>(t, 0);
    }

    bool contient(const Code &c, int jusqua, int v)
    {
        return std::find(c.begin() + 1, c.begin() + 1 + jusqua, v) != c.begin() + 1 + jusqua;
    }

} // namespace

// m_taille is computed from m_premier, so m_premier must stay declared before it in the class.
EspaceCodes::EspaceCodes(int nbPions, int nbCouleurs, CodeOptions options)
    : m_nbPions(nbPions)
    , m_nbCouleurs(nbCouleurs)
    , m_options(options)
    , m_premier(options.sansTrous ? 1 : 0)
    , m_taille(tailleEspace(nbPions, nbCouleurs + 1 - m_premier, options.sansDoublons))
{
}

bool EspaceCodes::permet(const Code &c) const
{
    for (int p = 1; p <= m_nbPions; ++p) {
        if (c[p] < m_premier || c[p] > m_nbCouleurs || (m_options.sansDoublons && contient(c, p - 1, c[p])))
            return false;
    }
    // Cells past the code's length must be holes, so a longer code is not accepted for its first
    // pegs.
    return std::all_of(c.begin() + 1 + m_nbPions, c.end(), [](int v) { return v == kTrou; });
}

// Without repeats the space must hold at least one code, or the redraw would never end.
Code EspaceCodes::tire(SuiteGraine &g) const
{
    Code c {};
    const auto nbValeurs = std::uint64_t(m_nbCouleurs + 1 - m_premier);
    for (int p = 1; p <= m_nbPions; ++p) {
        // Drawn again while it repeats, as the secret code is.
        do
            c[p] = m_premier + int(g.sous(nbValeurs));
        while (m_options.sansDoublons && contient(c, p - 1, c[p]));
    }
    return c;
}

// Renames the unplayed values in order of appearance, each to the smallest unplayed value left;
// played values stay. With 1 and 3 played and no holes, 5 1 4 5 becomes 2 1 4 2.
Code EspaceCodes::representant(const Code &c, unsigned joues) const
{
    std::array<int, kCleNoire> nouvelle;
    nouvelle.fill(-1);
    int prochaine = m_premier;
    Code r = c;
    for (int p = 1; p <= m_nbPions; ++p) {
        const int v = c[p];
        if (joues & (1u << v))
            continue;
        if (nouvelle[v] < 0) {
            while (joues & (1u << prochaine))
                ++prochaine;
            nouvelle[v] = prochaine++;
        }
        r[p] = nouvelle[v];
    }
    return r;
}

namespace
{

    // The walk of EspaceCodes::representants: position p takes any value
    // played, any new value already used, or the next new value.
    struct Parcours {
        const EspaceCodes &espace;
        bool sansDoublons;
        unsigned joues;
        std::size_t limite;
        std::vector<Code> &sortie;
        Code c {};

        // utilises holds the values placed before p, and prochaine is the smallest new value not
        // yet used. False means the limit was passed and stops the whole walk.
        bool place(int p, unsigned utilises, int prochaine)
        {
            if (p > espace.nbPions()) {
                sortie.push_back(c);
                // The code is added before the test, so exactly limite codes still succeed and one
                // more fails.
                return sortie.size() <= limite;
            }
            // Rising values at each position make the codes come out in code order. With nothing
            // played, four pegs over six colours give 15 codes with repeats and only 1 2 3 4
            // without.
            for (int v = espace.premiereValeur(); v <= espace.derniereValeur(); ++v) {
                const bool jouee = joues & (1u << v);
                if (!jouee && !(utilises & (1u << v)) && v != prochaine)
                    continue;
                if (sansDoublons && (utilises & (1u << v)))
                    continue;
                c[p] = v;
                int suivante = prochaine;
                // Only taking the next new value opens the one after it. Once past the last value,
                // prochaine matches no v and no new value can enter.
                if (v == prochaine) {
                    do
                        ++suivante;
                    while (suivante <= espace.derniereValeur() && (joues & (1u << suivante)));
                }
                if (!place(p + 1, utilises | (1u << v), suivante))
                    return false;
            }
            c[p] = kTrou;
            return true;
        }
    };

} // namespace

std::vector<Code> EspaceCodes::representants(unsigned joues, std::size_t limite) const
{
    std::vector<Code> sortie;
    int prochaine = m_premier;
    while (prochaine <= m_nbCouleurs && (joues & (1u << prochaine)))
        ++prochaine;
    Parcours parcours { *this, m_options.sansDoublons, joues, limite, sortie };
    // A walk cut short leaves a partial list, emptied so that it is not taken for the full one.
    if (!parcours.place(1, 0, prochaine))
        sortie.clear();
    return sortie;
}

// Bit v stands for value v, the hole included: the code 1 1 3 0 gives binary 1011.
unsigned ValeursJouees(const std::vector<Code> &codes, int nbPions)
{
    unsigned joues = 0;
    for (const Code &c : codes) {
        for (int p = 1; p <= pionsBornes(nbPions); ++p) {
            // A value no code holds (a junk answer's) is no colour played.
            if (c[p] >= kTrou && c[p] <= kMaxCouleurs)
                joues |= 1u << c[p];
        }
    }
    return joues;
}

} // namespace cq
