#pragma once

#include "ui/couleurs.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace cq::art
{

QColor mix(const QColor &a, const QColor &b, double t);
QColor scaled(const QColor &c, double factor);

// A transparent ARGB canvas of the given size.
QImage canvas(int width, int height);
// A painter with antialiasing and smooth pixmap transforms switched on.
void prepare(QPainter &p);

// The serif of every word drawn into a picture.
QFont serif(qreal pixelSize, bool bold = true);
bool serifAvailable();

QLinearGradient goldGradient(qreal top, qreal bottom);
// Text as a path, centred on box, filled with gold and given a dark edge and
// a soft shadow.
void drawGoldText(QPainter &p, const QRectF &box, const QString &text, const QFont &font);

// A blurred ellipse of darkness, for things that stand on a surface.
void drawSoftShadow(QPainter &p, const QRectF &ellipse, int alpha);
// A glossy ball: shaded body, a bounce light underneath and a highlight.
// A bright colour cannot be shaded fully and still keep its brightness:
// shade (0..1) scales the darkening.
void drawSphereShading(QPainter &p, const QRectF &ball, double shade = 1.0);
// A sunken round hole in a surface of the given colour.
void drawHole(QPainter &p, const QRectF &circle, const QColor &surface);
// A raised edge: light on the top and left, shade on the bottom and right.
void drawBevel(QPainter &p, const QRectF &r, qreal width, const QColor &base, qreal radius = 0);
// Shape pressed into (depth < 0) or raised from (depth > 0) a surface.
// A face brush, when given, paints the shape's top instead of the surface colour.
void drawEmbossed(QPainter &p, const QPainterPath &shape, const QColor &surface, qreal depth,
    const QBrush &face = QBrush());

} // namespace cq::art
