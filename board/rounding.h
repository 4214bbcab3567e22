#pragma once

#include <cmath>

namespace cq
{

// Every real-to-pixel conversion of the layout goes through here, so that one
// rule holds everywhere: nearest integer, halves to the even neighbour
// (2.5 -> 2, 3.5 -> 4). Callers compute the whole expression in double and
// round once; rounding the parts separately would shift pieces by a pixel.
// std::nearbyint follows the current rounding mode, and nothing in the game
// ever leaves the default round-to-nearest-even mode.
inline int arrondi(double x)
{
    return static_cast<int>(std::nearbyint(x));
}

} // namespace cq
