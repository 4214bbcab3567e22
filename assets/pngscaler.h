#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>

namespace cq
{

// The pixel size written in a PNG's header; invalid when the bytes are not a PNG.
QSize pngSize(QByteArrayView png);

// Decodes a PNG row by row straight to the given width (height in proportion,
// halves rounded to even), averaging the area of source pixels that falls on
// each output pixel. Only the output and a few rows are ever in memory, so a
// 6-peg board never costs its full 70 MB. Never enlarges: a width above the
// source's gives the source's size. Null on a damaged or interlaced PNG.
QImage decodePngScaled(QByteArrayView png, int width);

// The same, to exactly that size, each side at most the source's: a smaller
// copy of a picture decoded to the size the picture itself would give.
QImage decodePngScaled(QByteArrayView png, QSize size);

// The size decodePngScaled(png, width) gives a picture of that size.
QSize shrunkSize(QSize source, int width);

} // namespace cq
