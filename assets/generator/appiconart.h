#pragma once

#include <QByteArray>
#include <QImage>

class QPainter;

namespace cq::art
{

// The game's icon on the desktop: four pegs in their holes on a tile of the
// board. Drawn on a square of 256 units; below 32 pixels the holes would be
// mud, so the small icon shows bigger pegs on a plain tile.
void drawAppIcon(QPainter &p, bool small);

// The icon at size x size pixels.
QImage appIcon(int size);
// The icon as a scalable picture (SVG text).
QByteArray appIconSvg();

} // namespace cq::art
