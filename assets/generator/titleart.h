#pragma once

#include <QImage>

namespace cq::art
{

// The home page's title (400 x 100): the game's name in gold over the ten
// peg colours.
QImage drawTitle();
// The background of every panel window (673 x 723): grey with a bevelled edge.
QImage drawPanelBackground();

} // namespace cq::art
