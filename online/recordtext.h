#pragma once

#include "game/gamemodel.h"

#include <string>
#include <string_view>

namespace cq
{

// The one-line text of a game sent to the score server: every row's cells as
// code + 10 in two digits, then the code in letters.
std::string TextePartie(const GameModel &m);

// Reads rows 1..K and the code of a record into m (whose nbPions and nbRangees are
// already set). A malformed record is refused whole: false, and m is left untouched.
bool LitTextePartie(std::string_view texte, int K, GameModel &m);

} // namespace cq
