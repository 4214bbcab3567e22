#pragma once

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

namespace cq::art
{

// The home buttons' words, by language prefix (of kLangues) and button
// ("aide", "options", "jouer", "quitter"); empty when either is unknown.
QString homeWord(const QString &prefix, const QString &button);

// Every oval button is 227 x 177; the word stays inside this ellipse.
QRectF ovalTextArea();
// The largest bold serif (up to the button's natural size) whose drawn word
// fits inside the ellipse.
QFont fittedWordFont(const QString &word);
// The ink of the word in that font, centred on the button.
QRectF wordInkRect(const QString &word, const QFont &font);
bool rectInsideEllipse(const QRectF &r, const QRectF &ellipse);

// A word in gold on a black oval with a gold rim; pressed, the oval is grey.
QImage drawOvalButton(const QString &word, bool pressed);

} // namespace cq::art
