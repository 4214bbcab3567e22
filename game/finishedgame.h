#pragma once

#include "game/categories.h"
#include "game/codeoptions.h"

namespace cq
{

// How a game ended; the records store it as these numbers.
enum class Outcome { Won = 0, Lost = 1, GivenUp = 2 };

// A game as the player's records keep it.
struct FinishedGame {
    int indexJeu = kIndexJeuParDefaut;
    CodeOptions options; // those the game's code was drawn with
    Outcome outcome = Outcome::Won;
    int tries = 0; // rows validated
    int seconds = 0;
    bool assisted = false; // a hint was used
};

} // namespace cq
