#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>

namespace cq::art
{

// The symbol of colour code 1..10, centred on the origin, about two units across.
QPainterPath markShape(int code);

// Black or white, whichever stands out more from the peg's colour.
QColor markInk(int code);

// The mark of colour code 1..10: its symbol alone on a transparent picture of a
// peg's size, centred on the ball, so it is laid over the peg's own rectangle.
QImage drawPegMark(int code);

} // namespace cq::art
