#pragma once

#include "online/markers.h"
#include "scorestore.h"

#include <QByteArray>
#include <QString>

namespace cq
{

// A small UTF-8 HTML page around lines of text.
QByteArray page(const QString &title, const QString &bodyLines);

// "version:" then the version and the end of the line: the game takes the
// rest of that line, blanks included, as the version.
QByteArray versionPage(const QString &version);

// Markers for a won game against the stored bests; equal is not better.
// Without bests (std::nullopt), a page without any marker.
QByteArray checkPage(const ScoreCheck &check, const std::optional<BestPair> &bests);

// The best line: the marker first, so the first "=" of the line ends the
// nickname's label, then six "label=value" pieces joined by "<br>", the record
// last. Values go unescaped (the game reads text, not HTML); the checks on input
// keep "<", ">" and line breaks out of them, and the e-mail address is masked.
QByteArray bestPage(const std::optional<BestScore> &best);

QByteArray errorPage(int status);
QByteArray reasonPhrase(int status);

// "jane@example.org" -> "j***@example.org": its shape stays, the person does not.
QString maskEmail(const QString &email);

} // namespace cq
