#pragma once

#include "game/codeoptions.h"
#include "game/gamemodel.h"

namespace cq
{

// What the solver plays before any answer, worked out once over the whole
// code space by the solvertables program (see the README) and written into
// firstguesses.cpp: before the first answer every code is still possible, and
// the largest spaces hold too many codes to split at each game's start.
struct FirstGuesses {
    int nbPions;
    int nbCouleurs;
    CodeOptions options;
    Code medium;
    Code strong;
    // The number of guesses the strong solver keeps every game within, when it
    // can do better than the board's rows: it refuses a guess that could leave
    // more codes than its last guesses can tell apart.
    int aim;
};

// The row of those sizes and options; nothing for sizes of no category.
const FirstGuesses *firstGuessesFor(int nbPions, int nbCouleurs, CodeOptions options);

} // namespace cq
