#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace cq
{

struct TextesTele;

// The download dialog's three progress lines after a progress notice.
struct LignesProgression {
    // None while no second has passed or no size was announced: the line
    // keeps what it shows.
    std::optional<QString> quantite;
    QString delai;
    // Only its leading text while no speed of at least 1 Kb/s is known.
    QString tempsRestant;
};

// recus of prevu bytes (prevu < 0 when the server announced no size), ecouleMs
// after the transfer's start. The amounts take the separators of the system's
// locale, whatever the interface language.
LignesProgression lignesProgression(
    const TextesTele &textes, qint64 recus, qint64 prevu, qint64 ecouleMs, const QLocale &locale);

} // namespace cq
