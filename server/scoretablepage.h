#pragma once

#include "scorestore.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace cq
{

// The public table of every category and option set with its best time and
// best tries, in one of the game's languages (its prefix); any other lang, empty
// included, gives the English page. E-mail addresses never appear, and every
// stored text is HTML-escaped.
QByteArray scoreTablePage(const QString &lang, const QList<KeyedBests> &stored);

} // namespace cq
