#include "online/progressiontele.h"

#include "online/textestele.h"

namespace cq
{

namespace
{

    constexpr qint64 kKio = 1024;

    // Megabytes with two decimals and the thousands separator.
    QString megaOctets(qint64 octets, const QLocale &locale)
    {
        return locale.toString(double(octets) / kKio / kKio, 'f', 2);
    }

    // At least two digits: "05", "49", "123".
    QString deuxChiffres(qint64 n)
    {
        return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    }

    QString minutesSecondes(const char *debut, qint64 minutes, qint64 secondes)
    {
        QString ligne = QString::fromUtf8(debut);
        if (minutes != 0)
            ligne += deuxChiffres(minutes) + QStringLiteral(" min ");
        return ligne + deuxChiffres(secondes) + QStringLiteral(" s");
    }

} // namespace

LignesProgression lignesProgression(
    const TextesTele &t, qint64 recus, qint64 prevu, qint64 ecouleMs, const QLocale &locale)
{
    // The time of day of the elapsed time: after an hour the count starts
    // again, for the speed as for the elapsed line.
    const qint64 secondesJour = std::max<qint64>(0, ecouleMs / 1000) % 3600;
    const qint64 minutes = secondesJour / 60, secondes = secondesJour % 60;
    const qint64 e = secondesJour;
    const QString unite = QString::fromUtf8(t.uniteTaille);
    const qint64 recusKio = recus / kKio, prevuKio = prevu / kKio;

    LignesProgression lignes;
    lignes.delai = minutesSecondes(t.temps, minutes, secondes);
    lignes.tempsRestant = QString::fromUtf8(t.tempsRestant);
    if (e < 1 || prevu < 1)
        return lignes;
    const qint64 vitesse = recusKio / e;
    // Under 1 Kb announced there is no percentage to give.
    const QString pourcentage
        = prevuKio > 0 ? QStringLiteral(" (%1%)").arg(recusKio * 100 / prevuKio) : QString();
    lignes.quantite = QString::fromUtf8(t.quantite) + megaOctets(recus, locale) + QStringLiteral(" M") + unite
        + QStringLiteral(" / ") + megaOctets(prevu, locale) + QStringLiteral(" M") + unite + pourcentage
        + QString::fromUtf8(t.a) + QString::number(vitesse) + QStringLiteral(" K") + unite
        + QStringLiteral("/s");
    if (vitesse >= 1) {
        const qint64 restant = std::max<qint64>(0, prevuKio - recusKio) / vitesse;
        lignes.tempsRestant = minutesSecondes(t.tempsRestant, restant / 60, restant % 60);
    }
    return lignes;
}

} // namespace cq
