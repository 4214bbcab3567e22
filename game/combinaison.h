#pragma once

#include "game/gamemodel.h"
#include "game/randomsource.h"

#include <functional>

namespace cq
{

using PlacePion = std::function<void(int position, int code)>;

// Draws the secret code of a new game under the two code options and hands every
// drawn peg to PlacePionCombinaison as it is drawn (the board lays it on its code cell).
// Refusing repeats needs more values than positions, which every category offers.
void GenereCombinaison(GameModel &m, RandomSource &rnd, const PlacePion &PlacePionCombinaison);

} // namespace cq
