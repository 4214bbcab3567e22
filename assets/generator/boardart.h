#pragma once

#include <QImage>

namespace cq::art
{

// The board picture of 4, 5 or 6 pegs, at its full size.
QImage drawBoard(int nbPions);
// The lid over the code of 4, 5 or 6 pegs.
QImage drawShield(int nbPions);
// One sunken hole, the mark of an unselected choice (93 x 100).
QImage drawChoiceHole();
// The row cursor (48 x 48), pointing at the row being played.
QImage drawCursor();

// Where a peg picture shows its ball, as a fraction of the picture's height:
// the holes are centred there, so a laid peg hides its hole.
constexpr double kBallCentreY = 0.443;

} // namespace cq::art
