#pragma once

#include "game/firstguesses.h"
#include "game/hint.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace cq
{

// How hard the computer thinks about its next guess.
enum class Strength {
    Low, // any code that fits every answer, drawn at random
    Medium, // the fitting code that best splits the codes still possible
    Strong, // any code the options allow, looking two guesses ahead
};

// "low", "medium", "strong": the command line's and the extra settings' words.
std::optional<Strength> strengthFromName(std::string_view name);
std::string_view strengthName(Strength s);

// How much of the game the solver looks at. Up to enumereJusqua codes still
// possible are all listed; beyond, a uniform sample of echantillon of them.
// The candidate guesses of the strong solver are the codes still possible and
// every code the options allow when they are at most candidatsEspace
// (counting as one the codes that differ by unplayed colours only), otherwise
// candidatsTires of them drawn at random. The best premiers of those by the
// one-guess measure are looked at two guesses ahead, as long as the scorings
// of a code against another stay within travail (travailIndice for the hint):
// each answer's codes are then split by the best of the retenus first
// candidates and of the codes of that answer.
struct SolverSettings {
    int enumereJusqua = 1500;
    int echantillon = 700;
    int candidatsEspace = 1500;
    int candidatsTires = 400;
    int premiers = 50;
    int retenus = 60;
    std::int64_t travail = 8'000'000;
    std::int64_t travailIndice = 3'000'000;
    // The first guesses and the aim: the stored table's by default; the
    // program that writes that table works them out with its own.
    const FirstGuesses *(*premiersCoups)(int nbPions, int nbCouleurs, CodeOptions options) = firstGuessesFor;
};

// The next guess from the answers so far alone, never the hidden code; nothing
// when no code gives every answer or the sizes are no category's. Low draws
// with rnd; medium and strong are the same for the same answers, their samples
// coming from a generator seeded with them, their ties going to the lowest code.
std::optional<Code> NextGuess(
    const HintQuery &q, Strength s, RandomSource &rnd, const SolverSettings &reglages = SolverSettings {});

// The code that fits every answer which the strong measure puts first.
std::optional<Code> BestFittingCode(const HintQuery &q, const SolverSettings &reglages = SolverSettings {});

} // namespace cq
