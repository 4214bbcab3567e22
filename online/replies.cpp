/*
 * Turns the score server's pages into values the game can use. A page is first cut into lines; the
 * two reply readers then search those lines for markers anywhere in the text, so other content
 * around a marker does no harm. Nothing here keeps state or reports an error: what is not found
 * comes back as an empty list, an empty field or nullopt.
 */
#include "online/replies.h"

#include "online/markers.h"

#include <QStringDecoder>
#include <charconv>

namespace cq
{

namespace
{

    bool contient(const QStringList &lignes, const char *marqueur)
    {
        for (const QString &ligne : lignes) {
            if (ligne.contains(QLatin1String(marqueur)))
                return true;
        }
        return false;
    }

    // Each marker sets one or two switches.
    struct Interrupteurs {
        bool meilleurTemps = false, meilleurNbCoups = false, tempsLibre = false, nbCoupsLibre = false;
    };

} // namespace

QStringList LignesReponse(const QByteArray &page)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    // "a\r\nb\n" splits into "a\r", "b" and "", and ends as "a" and "b". An empty page splits into
    // one empty string, which is dropped below, leaving no lines. Only one final empty line goes:
    // "a\n\n" keeps "a" and "".
    QStringList lignes = QString(utf8(page)).split(u'\n');
    for (QString &ligne : lignes) {
        if (ligne.endsWith(u'\r'))
            ligne.chop(1);
    }
    // The break that ends the last line starts no line of its own.
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    return lignes;
}

std::vector<DialogueScore> DialoguesVerification(const QStringList &lignes)
{
    Interrupteurs s;
    if (contient(lignes, marker::kPasDeScore))
        s.tempsLibre = s.nbCoupsLibre = true;
    // The general "no score" marker has already set both switches, and the || keeps them set when
    // the specific marker is absent.
    s.tempsLibre = s.tempsLibre || contient(lignes, marker::kTempsVide);
    s.nbCoupsLibre = s.nbCoupsLibre || contient(lignes, marker::kNbCoupsVide);
    s.meilleurTemps = contient(lignes, marker::kTempsBest);
    s.meilleurNbCoups = contient(lignes, marker::kNbCoupsBest);
    // The order of these tests is the order in which the dialogs open. Time and tries are
    // independent: a best time with no stored number of tries gives MeilleurTemps, then
    // PremierNbCoups.
    std::vector<DialogueScore> dialogues;
    if (s.meilleurTemps)
        dialogues.push_back({ TypeScore::MeilleurTemps, false });
    if (s.meilleurNbCoups)
        dialogues.push_back({ TypeScore::MeilleurNbCoups, false });
    if (s.tempsLibre)
        dialogues.push_back({ TypeScore::PremierTemps, true });
    if (s.nbCoupsLibre)
        dialogues.push_back({ TypeScore::PremierNbCoups, true });
    return dialogues;
}

Critere critereDe(TypeScore type)
{
    return type == TypeScore::MeilleurTemps || type == TypeScore::PremierTemps ? Critere::Temps
                                                                               : Critere::NbCoups;
}

MeilleurScore DecodeMeilleurScore(const QString &ligne)
{
    const QStringList morceaux = ligne.split(QStringLiteral("<br>"));
    // Fields are found by position alone; the name before "=" is not checked. A piece "x=a=b"
    // gives "a=b", and one without "=" gives an empty field, as does an index past the end, for
    // which value() returns an empty string.
    const auto champ = [&morceaux](qsizetype i) {
        const QString morceau = morceaux.value(i);
        const qsizetype egal = morceau.indexOf(u'=');
        return egal < 0 ? QString() : morceau.mid(egal + 1);
    };
    return { champ(0), champ(1), champ(2), champ(3), champ(4), champ(5).trimmed() };
}

ReponseMeilleurScore LitReponseMeilleurScore(const QStringList &lignes)
{
    ReponseMeilleurScore r;
    for (const QString &ligne : lignes) {
        // The first match wins, but the loop goes on, because the "none" marker may stand on a
        // later line. Both members can therefore be set, and the caller has to test aucun as well.
        if (!r.trouve && ligne.contains(QLatin1String(marker::kMeilleurScoreTrouve)))
            r.trouve = DecodeMeilleurScore(ligne);
        if (ligne.contains(QLatin1String(marker::kPasDeMeilleurScore)))
            r.aucun = true;
    }
    return r;
}

std::optional<int> LitEntier(const QString &texte)
{
    // Only ASCII reaches from_chars: any other letter would read as '?' and stop it anyway.
    for (const QChar c : texte) {
        if (c.unicode() > 0x7F)
            return std::nullopt;
    }
    const QByteArray octets = texte.toLatin1();
    const char *fin = octets.constData() + octets.size();
    int valeur = 0;
    const auto [ptr, ec] = std::from_chars(octets.constData(), fin, valeur);
    // from_chars stops at the first character it can't use, so "12 " leaves ptr short of fin and
    // is refused. It takes no leading "+" or space, and "99999999999" comes back with an out of
    // range error.
    if (octets.isEmpty() || ec != std::errc() || ptr != fin)
        return std::nullopt;
    return valeur;
}

} // namespace cq
