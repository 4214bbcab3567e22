#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QList>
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

// How many bands of a picture are decoded at once: side by side on every core
// when a frame waits for the picture; one after the other, with the memory of
// one decoding only, when it is decoded ahead of time.
enum class Bands { SideBySide, OneAfterAnother };

// A picture carried as horizontal bands of whole rows, each a PNG of its own,
// all of one width and kind, top to bottom, shrunk to that size as the one
// picture they make, to the same pixels. Null when any band is damaged or does
// not match the first.
QImage decodePngBandsScaled(const QList<QByteArrayView> &bands, QSize size, Bands how = Bands::SideBySide);

// The size decodePngScaled(png, width) gives a picture of that size.
QSize shrunkSize(QSize source, int width);

} // namespace cq
