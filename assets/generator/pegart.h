#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

namespace cq::art
{

// The size of a colour peg's picture, and of the mark laid over it.
inline constexpr QSize kPegPictureSize(277, 299);
// The size of a small key peg's picture.
inline constexpr QSize kKeyPegPictureSize(139, 150);

// The average colour each peg picture must show, by cell code 1..10.
QColor pegColour(int code);

// The average colour of the fully opaque pixels of a picture.
QColor averageOpaqueColour(const QImage &image);

// Where the ball lies in a peg picture of that size.
QRectF ballRect(QSize size);

// A peg of colour code 1..10 (kPegPictureSize): glossy, or marbled for the second set.
QImage drawPeg(int code, bool marbled);
// A small key peg (kKeyPegPictureSize), black or white.
QImage drawKeyPeg(bool white);

} // namespace cq::art
