#pragma once

#include "game/codeoptions.h"
#include "game/gamemodel.h"
#include "settings/settings.h"

#include <string>
#include <vector>

// Inputs written the way the game and the server write them, for the seeds.
namespace cq::fuzz
{

// A game of a category played by the game's own rules: a code drawn under the
// options, `rows` validated tries with their key pegs, the last one winning
// when `won`. A game not won is still running, its next row half built.
GameModel playedGame(int indexJeu, int rows, bool won, unsigned seed, CodeOptions options = {});

// The settings file as the game writes it at close.
std::string settingsText(const Settings &s, const GameModel &m);

// Request targets as the game sends them ("/path?query", percent-encoded).
std::vector<std::string> requestTargets();

// The server's addresses, query keys, markers and separators.
std::vector<std::string> serverWords();

} // namespace cq::fuzz
