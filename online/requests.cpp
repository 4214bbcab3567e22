/*
 * Turns game values into paths with percent-encoded queries for the server's pages, then joins a
 * path to the base address. The builders hand key and value pairs to requete(), which takes the
 * keys and their order from clesPage(), so a builder's own order does not matter. A clock text
 * that cannot be read gives an empty path, which AdresseRequete turns into an empty address.
 */
#include "online/requests.h"

#include "game/clocktext.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace cq
{

namespace
{

    using Valeur = std::pair<CleRequete, QString>;

    // The page's address and its keys in the protocol's order, each with its value.
    QByteArray requete(PageServeur page, std::initializer_list<Valeur> valeurs)
    {
        QByteArray r = cheminPage(page);
        // '?' goes before the first key and '&' before the next ones; a page without keys gets
        // neither.
        char separateur = '?';
        for (const CleRequete cle : clesPage(page)) {
            // The page's key list drives the search, so a pair whose key the page does not name is
            // left out without notice.
            const auto valeur = std::find_if(
                valeurs.begin(), valeurs.end(), [cle](const Valeur &v) { return v.first == cle; });
            // A key without a value stops a debug build here; in a release build it goes out with
            // nothing after its '='.
            Q_ASSERT(valeur != valeurs.end());
            r += separateur;
            r += nomCle(cle);
            r += '=';
            if (valeur != valeurs.end())
                r += QUrl::toPercentEncoding(valeur->second);
            separateur = '&';
        }
        return r;
    }

    QString nombre(int n)
    {
        return QString::number(n);
    }

    // "1" when the option lets the code hold them: the server speaks of what is allowed.
    QString permis(bool sans)
    {
        return sans ? QStringLiteral("0") : QStringLiteral("1");
    }

    QString critere(Critere c)
    {
        return nombre(int(c));
    }

} // namespace

QByteArray RequeteVersion()
{
    return requete(PageServeur::Version, {});
}

QByteArray RequeteVerificationScore(const PartieGagnee &g)
{
    const auto temps = TempsEnSecondes(g.temps.toStdString());
    if (!temps)
        return {};
    const CategorieScore &c = g.categorie;
    return requete(PageServeur::VerificationScore,
        { { CleRequete::NbPions, nombre(c.nbPions) }, { CleRequete::NbCouleurs, nombre(c.nbCouleurs) },
            { CleRequete::Doublons, permis(c.sansDoublons) }, { CleRequete::Trous, permis(c.sansTrous) },
            { CleRequete::NbCoups, nombre(g.nbCoups) }, { CleRequete::Temps, nombre(*temps) } });
}

QByteArray RequeteMeilleurScore(const CategorieScore &c, Critere critereScore)
{
    return requete(PageServeur::MeilleurScore,
        { { CleRequete::NbPions, nombre(c.nbPions) }, { CleRequete::NbCouleurs, nombre(c.nbCouleurs) },
            { CleRequete::Doublons, permis(c.sansDoublons) }, { CleRequete::Trous, permis(c.sansTrous) },
            { CleRequete::TempsNbCoups, critere(critereScore) } });
}

QByteArray RequeteScore(const EnvoiScore &e)
{
    const auto temps = TempsEnSecondes(e.gagnee.temps.toStdString());
    if (!temps)
        return {};
    const CategorieScore &c = e.gagnee.categorie;
    // Both pages are given the same pairs: insert chooses the page, and the page's own key list
    // then sets the order.
    return requete(e.insert ? PageServeur::InsertionScore : PageServeur::MiseAJourScore,
        { { CleRequete::Pseudo, e.pseudo }, { CleRequete::Email, e.email },
            { CleRequete::Temps, nombre(*temps) }, { CleRequete::NbCoups, nombre(e.gagnee.nbCoups) },
            { CleRequete::NbPions, nombre(c.nbPions) }, { CleRequete::NbCouleurs, nombre(c.nbCouleurs) },
            { CleRequete::Doublons, permis(c.sansDoublons) },
            { CleRequete::TempsNbCoups, critere(e.critere) }, { CleRequete::Trous, permis(c.sansTrous) },
            { CleRequete::Partie, e.gagnee.partie } });
}

QByteArray RequeteTableScores(const QString &lang)
{
    return requete(PageServeur::TableScores, { { CleRequete::Lang, lang } });
}

QUrl AdresseRequete(const QUrl &base, const QByteArray &requete)
{
    if (requete.isEmpty())
        return {};
    // Both parts are already encoded, so they are joined as bytes and parsed as encoded text; a
    // "%26" in a value must not become a plain "&".
    return QUrl::fromEncoded(base.toEncoded() + requete, QUrl::StrictMode);
}

} // namespace cq
