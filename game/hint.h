#pragma once

#include "game/codeoptions.h"
#include "game/gamemodel.h"
#include "game/randomsource.h"
#include "game/scoring.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace cq
{

// A validated row and the key pegs it earned.
struct Answer {
    Code coup {};
    Score score;
    bool operator==(const Answer &) const = default;
};

// Everything a hint may know of a game: its sizes, the options of its code and
// the answers so far. Never the code itself.
struct HintQuery {
    int nbPions = kCategorieParDefaut.nbPions;
    int nbCouleurs = kCategorieParDefaut.nbCouleurs;
    CodeOptions options;
    std::vector<Answer> answers;
};

// Rows 1..tour-1 of the board record with their key pegs (blacks and whites
// counted from the key cells), as the player sees them.
std::vector<Answer> ValidatedAnswers(const GameModel &m);

// How many codes drawable under the options give every answer's score.
std::int64_t CountConsistentCodes(const HintQuery &q);

// Hands those codes to visite in code order (position 1 first, values rising)
// until it returns false.
void ForEachConsistentCode(const HintQuery &q, const std::function<bool(const Code &)> &visite);

// A code drawn uniformly among those, with one draw from rnd (never reseeded);
// nothing when no code fits (junk answers) or the sizes are no category's.
std::optional<Code> DrawConsistentCode(const HintQuery &q, RandomSource &rnd);

// The hint: the fitting code the strong solver rates best (BestFittingCode in
// game/solver.h), the same for the same answers; rnd is left alone.
std::optional<Code> DrawHint(const HintQuery &q, RandomSource &rnd);

} // namespace cq
