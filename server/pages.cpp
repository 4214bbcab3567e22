/*
 * Builds the small pages that answer the game, whose body carries markers and "name=value" pieces
 * for it to read. The version, check, best score and error pages each prepare their line of text
 * and pass it to page() for the common HTML. Stored e-mail addresses go through maskEmail() before
 * they are shown.
 */
#include "pages.h"

#include "online/protocole.h"

#include <QStringList>

namespace cq
{

namespace
{

    // One marker per stored criterion: free when nothing is stored, best when beaten.
    void addMarker(QStringList &out, const std::optional<BestScore> &best, int played, int stored,
        const char *free, const char *beaten)
    {
        // An equal result beats nothing: 120 played against 120 stored adds no marker.
        if (!best)
            out << QLatin1String(free);
        else if (played < stored)
            out << QLatin1String(beaten);
    }

} // namespace

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 301:
        return "Moved Permanently";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 413:
        return "Content Too Large";
    case 414:
        return "URI Too Long";
    case 431:
        return "Request Header Fields Too Large";
    case 503:
        return "Service Unavailable";
    // A status without its own case still gets a phrase, so errorPage(505) reads "505 Error".
    default:
        return "Error";
    }
}

QByteArray page(const QString &title, const QString &bodyLines)
{
    // Both texts go in through one arg() call, so a "%1" or "%2" inside the title is left as it
    // stands.
    return QStringLiteral(
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>\n"
        "%2\n</body></html>\n")
        .arg(title, bodyLines)
        .toUtf8();
}

QByteArray versionPage(const QString &version)
{
    return page(QStringLiteral("Colorquest Royale"), QStringLiteral("version:") + version);
}

QByteArray checkPage(const ScoreCheck &check, const std::optional<BestPair> &bests)
{
    QStringList markers;
    // No pair at all leaves the body without markers, while a pair with both sides empty gives the
    // single kPasDeScore.
    if (bests && !bests->time && !bests->tries) {
        markers << QLatin1String(marker::kPasDeScore);
    } else if (bests) {
        // The 0 is never compared: addMarker() looks first at whether a best exists.
        addMarker(markers, bests->time, check.temps, bests->time ? bests->time->temps : 0, marker::kTempsVide,
            marker::kTempsBest);
        // Tries are judged apart from time. With 90 and 8 stored, a game of 80 and 8 yields
        // kTempsBest alone.
        addMarker(markers, bests->tries, check.nbCoups, bests->tries ? bests->tries->nbCoups : 0,
            marker::kNbCoupsVide, marker::kNbCoupsBest);
    }
    return page(QStringLiteral("Colorquest Royale"), markers.join(u' '));
}

QByteArray bestPage(const std::optional<BestScore> &best)
{
    if (!best)
        return page(QStringLiteral("Colorquest Royale"), QLatin1String(marker::kPasDeMeilleurScore));
    // The marker and the pseudo share the first piece; the other fields follow in this order, each
    // after a line break tag.
    const QStringList pieces {
        QLatin1String(marker::kMeilleurScoreTrouve) + QStringLiteral(" pseudo=") + best->pseudo,
        QStringLiteral("email=") + maskEmail(best->email),
        QStringLiteral("date=") + best->date,
        QStringLiteral("temps=") + QString::number(best->temps),
        QStringLiteral("nbcoups=") + QString::number(best->nbCoups),
        QStringLiteral("partie=") + best->partie,
    };
    return page(QStringLiteral("Colorquest Royale"), pieces.join(QStringLiteral("<br>")));
}

QByteArray errorPage(int status)
{
    const QString text = QString::number(status) + u' ' + QString::fromLatin1(reasonPhrase(status));
    return page(text, text);
}

QString maskEmail(const QString &email)
{
    // An empty address stays empty, so it does not look like a hidden one.
    if (email.isEmpty())
        return email;
    // The last @ splits the address and stays with the domain: "anna@host" becomes "a***@host".
    // Without an @ the whole text counts as the local part, and "anna" becomes "a***".
    const qsizetype at = email.lastIndexOf(u'@');
    const QString local = at < 0 ? email : email.left(at);
    const QString domain = at < 0 ? QString() : email.mid(at);
    // Keep the first character whole, even when it is a surrogate pair.
    const qsizetype firstLength
        = !local.isEmpty() && local.front().isHighSurrogate() && local.size() > 1 ? 2 : 1;
    // With nothing before the @, no character is kept: "@host" becomes "***@host".
    return local.left(local.isEmpty() ? 0 : firstLength) + QStringLiteral("***") + domain;
}

} // namespace cq
