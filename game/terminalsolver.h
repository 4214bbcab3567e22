#pragma once

#include "game/codeoptions.h"
#include "game/randomsource.h"
#include "game/scoring.h"
#include "game/solver.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace cq
{

// The computer breaks a code hidden on a board on the table: what it plays with.
struct TerminalSolve {
    Categorie categorie = kCategorieParDefaut;
    CodeOptions options; // no holes, no repeats by default
    Strength force = Strength::Strong;
};

// An answer line: blacks then whites, two non-negative numbers apart by blanks,
// blanks around them and a carriage return at the end ignored. Nothing, with
// the reason in erreur, for any other line, for more pegs than the row holds,
// and for all pegs but one black and one white (that last peg would be black).
std::optional<Score> readAnswer(std::string_view ligne, int nbPions, std::string &erreur);

// Plays every guess on its own line of out (colour numbers apart by single
// spaces, 0 an empty hole), flushed, then reads its answer from in; a line
// that is no answer is said on err and the next line answers the same guess.
// Returns the exit code: 0 once an answer is all blacks; 1 when the answers fit
// no code, after the category's last row, or when in ends.
int runTerminalSolver(
    const TerminalSolve &partie, std::istream &in, std::ostream &out, std::ostream &err, RandomSource &rnd);

} // namespace cq
