#pragma once

#include "game/codeoptions.h"
#include "game/gamemodel.h"
#include "game/scoring.h"

#include <cstdint>
#include <vector>

namespace cq
{

// A code packed for the solver, which scores millions of pairs a guess: one
// nibble per position, and one nibble per value counting its pegs.
struct PackedCode {
    std::uint32_t positions = 0;
    std::uint64_t comptes = 0;
};

PackedCode Compacte(const Code &c, int nbPions);

// The key pegs of a try against a code as one index below kNbIndexReponses:
// 8 × (pegs not black) + whites, so 0 is the won row whatever the length.
// CompteNoirsBlancs gives the same counts (the tests compare them).
inline constexpr int kNbIndexReponses = 56;
inline constexpr int kIndexGagne = 0;

inline int IndexReponse(const PackedCode &a, const PackedCode &b, int nbPions)
{
    // A position is black when its two nibbles are equal: the others leave a
    // bit at the foot of their nibble, and a product adds those bits up into
    // the sixth nibble (without a popcount instruction on every processor).
    const std::uint32_t x = a.positions ^ b.positions;
    const std::uint32_t differentes = (x | x >> 1 | x >> 2 | x >> 3) & 0x111111u;
    const int autres = int(((differentes * 0x111111u) >> 20) & 0xF);
    // Pegs in common: the smaller count of each value, summed. Counts stay below
    // 8, so the top bit of each nibble can take the borrow of a - b.
    constexpr std::uint64_t kHauts = 0x88888888888ull;
    const std::uint64_t aPlusGrand = (((a.comptes | kHauts) - b.comptes) & kHauts) >> 3;
    const std::uint64_t choixB = aPlusGrand * 0xF;
    const std::uint64_t minimum = (b.comptes & choixB) | (a.comptes & ~choixB);
    // No sum exceeds nbPions, so the top nibble of the product holds it whole.
    const int communs = int(((minimum * 0x11111111111ull) >> 40) & 0xF);
    return 8 * autres + communs - (nbPions - autres);
}

Score ScoreDeIndex(int index, int nbPions);

// The pseudo-random numbers of the solver: the same seed gives the same
// numbers on every machine and with every standard library.
class SuiteGraine
{
public:
    explicit SuiteGraine(std::uint64_t graine)
        : m_etat(graine)
    {
    }
    std::uint64_t suivant();
    // Uniform over 0..n-1, n > 0.
    std::uint64_t sous(std::uint64_t n);

private:
    std::uint64_t m_etat;
};

// Every code a category and its options allow: values from the hole (when
// holes are allowed) or colour 1 up to the last colour, repeated or not.
class EspaceCodes
{
public:
    EspaceCodes(int nbPions, int nbCouleurs, CodeOptions options);

    int nbPions() const { return m_nbPions; }
    int premiereValeur() const { return m_premier; }
    int derniereValeur() const { return m_nbCouleurs; }
    std::int64_t taille() const { return m_taille; }
    bool permet(const Code &c) const;

    // A code drawn uniformly among them.
    Code tire(SuiteGraine &g) const;

    // The values no earlier try holds are alike: exchanging two of them changes
    // no answer and no code's place in the space. Of the codes that differ only
    // so, the first in code order is the one whose new values come in rising
    // order from the smallest. That one, for c.
    Code representant(const Code &c, unsigned joues) const;

    // Every such first code, in code order; nothing when there are more than
    // limite of them.
    std::vector<Code> representants(unsigned joues, std::size_t limite) const;

private:
    int m_nbPions;
    int m_nbCouleurs;
    CodeOptions m_options;
    int m_premier;
    std::int64_t m_taille;
};

// The values some code of the list holds, as bits; values no code can hold are left out.
unsigned ValeursJouees(const std::vector<Code> &codes, int nbPions);

} // namespace cq
