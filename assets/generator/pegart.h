#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

namespace cq::art
{

// The average colour each peg picture must show, by cell code 1..10.
QColor pegColour(int code);

// The average colour of the fully opaque pixels of a picture.
QColor averageOpaqueColour(const QImage &image);

// Where the ball lies in a peg picture of that size.
QRectF ballRect(QSize size);

// A peg of colour code 1..10 (277 x 299): glossy, or marbled for the second set.
QImage drawPeg(int code, bool marbled);
// A small key peg (139 x 150), black or white.
QImage drawKeyPeg(bool white);

} // namespace cq::art
