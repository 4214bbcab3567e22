#pragma once

#include <QImage>
#include <QString>
#include <utility>
#include <vector>

namespace cq::art
{

// Every colour of both peg sets with its mark laid over it, scaled as the board
// scales them: at the smallest peg the layout shows (also blown up pixel by
// pixel, to judge it), and large.
QImage markSheet(const std::vector<std::pair<QString, QImage>> &pictures);

// The smallest peg on screen: the six-peg board in the whole-board view on a
// 1024 x 600 screen is some 260 pixels wide, which makes its pegs 24 wide.
inline constexpr QSize kSmallestPeg(24, 26);

} // namespace cq::art
