#pragma once

#include "scorestore.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace cq
{

// The public table of the bests in a language (1..5): the six categories by
// their names in the game, each with its four option sets, and per set the
// best time and the fewest tries with the nickname, the date as people of the
// language write it and a link to the game drawn; a best not yet set says so.
// E-mail addresses never appear, and every stored text is HTML-escaped.
QByteArray scoreTablePage(int indexLangue, const QList<KeyedBests> &stored);

// The query of the page that draws a best's game, for the table's links:
// the keys and values of the game's own best score request, and the language.
QString lienPartieDessinee(const ScoreKey &key, Criterion criterion, int indexLangue);

// "2024-03-09 18:04:00" as people of the language write the day, in a <time> element.
QString dateLisible(const QString &date, int indexLangue);

} // namespace cq
