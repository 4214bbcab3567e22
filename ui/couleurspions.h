#pragma once

#include <array>

namespace cq
{

// The colours the players know from the palette, by cell code 1..10, in red,
// green and blue: the peg pictures are tuned until their average colour
// matches, and the score site draws its boards with them.
inline constexpr int kNbCouleursPions = 10;
inline constexpr std::array<std::array<int, 3>, kNbCouleursPions> kCouleursPions { {
    { 245, 64, 58 },
    { 252, 131, 23 },
    { 251, 230, 30 },
    { 67, 235, 69 },
    { 50, 153, 251 },
    { 121, 70, 231 },
    { 235, 67, 232 },
    { 236, 234, 234 },
    { 148, 148, 148 },
    { 38, 38, 38 },
} };

} // namespace cq
