#pragma once

#include "game/categories.h"
#include "game/codeoptions.h"

namespace cq
{

// How a game ended; the records store it as these numbers.
enum class Outcome { Won = 0, Lost = 1, GivenUp = 2 };

// Who broke the code: the player (the game's own way), or the computer, the
// player having composed the code and answered its rows.
enum class Decodeur { Joueur = 0, Ordinateur = 1 };

// A game as the player's records keep it.
struct FinishedGame {
    int indexJeu = kIndexJeuParDefaut;
    CodeOptions options; // those the game's code was drawn with
    Outcome outcome = Outcome::Won;
    int tries = 0; // rows validated
    int seconds = 0;
    bool assisted = false; // a hint was used
    Decodeur decodeur = Decodeur::Joueur;
};

} // namespace cq
