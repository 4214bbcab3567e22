#pragma once

#include "scorerequest.h"

#include <string_view>

namespace cq
{

// True only when the record text is a game of this category and options that
// was won on row nbCoups: the code obeys the options, every played row holds
// colours of the category with exactly the key pegs the game's own scoring
// gives, no earlier row wins, and the rows after the winning one are empty.
// The time of a game cannot be proven from its record.
bool recordProvesWin(std::string_view partie, const ScoreKey &key, int nbCoups);

} // namespace cq
