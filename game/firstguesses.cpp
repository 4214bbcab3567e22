// Written by build/bench/solvertables (bench/solvertables.cpp): do not edit by hand.
#include "game/firstguesses.h"

#include <algorithm>
#include <array>

namespace cq
{

namespace
{

    // Pegs, colours, { no holes, no repeats }, medium, strong, aim.
    constexpr std::array<FirstGuesses, 24> kTable { {
        { 4, 6, { true, false }, { 0, 1, 2, 3, 4 }, { 0, 1, 1, 2, 3 }, 5 },
        { 4, 6, { true, true }, { 0, 1, 2, 3, 4 }, { 0, 1, 2, 3, 4 }, 10 },
        { 4, 6, { false, false }, { 0, 0, 1, 2, 3 }, { 0, 0, 0, 1, 2 }, 10 },
        { 4, 6, { false, true }, { 0, 0, 1, 2, 3 }, { 0, 0, 1, 2, 3 }, 10 },
        { 4, 8, { true, false }, { 0, 1, 2, 3, 4 }, { 0, 1, 2, 3, 4 }, 10 },
        { 4, 8, { true, true }, { 0, 1, 2, 3, 4 }, { 0, 1, 2, 3, 4 }, 10 },
        { 4, 8, { false, false }, { 0, 0, 1, 2, 3 }, { 0, 0, 1, 2, 3 }, 10 },
        { 4, 8, { false, true }, { 0, 0, 1, 2, 3 }, { 0, 0, 1, 2, 3 }, 10 },
        { 5, 8, { true, false }, { 0, 1, 1, 2, 3, 4 }, { 0, 1, 2, 2, 3, 4 }, 12 },
        { 5, 8, { true, true }, { 0, 1, 2, 3, 4, 5 }, { 0, 1, 2, 3, 4, 5 }, 12 },
        { 5, 8, { false, false }, { 0, 0, 1, 2, 3, 4 }, { 0, 0, 1, 2, 3, 0 }, 12 },
        { 5, 8, { false, true }, { 0, 0, 1, 2, 3, 4 }, { 0, 0, 1, 2, 3, 4 }, 12 },
        { 5, 10, { true, false }, { 0, 1, 2, 3, 4, 5 }, { 0, 1, 2, 1, 3, 4 }, 12 },
        { 5, 10, { true, true }, { 0, 1, 2, 3, 4, 5 }, { 0, 1, 2, 3, 4, 5 }, 12 },
        { 5, 10, { false, false }, { 0, 0, 1, 2, 3, 4 }, { 0, 0, 1, 2, 3, 4 }, 12 },
        { 5, 10, { false, true }, { 0, 0, 1, 2, 3, 4 }, { 0, 0, 1, 2, 3, 4 }, 12 },
        { 6, 8, { true, false }, { 0, 1, 1, 2, 2, 3, 4 }, { 0, 1, 2, 2, 3, 1, 4 }, 15 },
        { 6, 8, { true, true }, { 0, 1, 2, 3, 4, 5, 6 }, { 0, 1, 2, 3, 4, 5, 6 }, 15 },
        { 6, 8, { false, false }, { 0, 0, 0, 1, 1, 2, 3 }, { 0, 0, 1, 2, 1, 3, 2 }, 15 },
        { 6, 8, { false, true }, { 0, 0, 1, 2, 3, 4, 5 }, { 0, 0, 1, 2, 3, 4, 5 }, 15 },
        { 6, 10, { true, false }, { 0, 1, 1, 2, 3, 4, 5 }, { 0, 1, 2, 2, 3, 3, 4 }, 15 },
        { 6, 10, { true, true }, { 0, 1, 2, 3, 4, 5, 6 }, { 0, 1, 2, 3, 4, 5, 6 }, 15 },
        { 6, 10, { false, false }, { 0, 0, 1, 2, 3, 4, 5 }, { 0, 0, 1, 2, 3, 4, 1 }, 15 },
        { 6, 10, { false, true }, { 0, 0, 1, 2, 3, 4, 5 }, { 0, 0, 1, 2, 3, 4, 5 }, 15 },
    } };

} // namespace

const FirstGuesses *firstGuessesFor(int nbPions, int nbCouleurs, CodeOptions options)
{
    const auto ligne = std::find_if(kTable.begin(), kTable.end(), [&](const FirstGuesses &f) {
        return f.nbPions == nbPions && f.nbCouleurs == nbCouleurs && f.options == options;
    });
    return ligne == kTable.end() ? nullptr : &*ligne;
}

} // namespace cq
