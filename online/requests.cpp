#include "online/requests.h"

#include "game/clocktext.h"

#include <initializer_list>
#include <utility>

namespace cq
{

namespace
{

    using Valeur = std::pair<const char *, QString>;

    QByteArray requete(const char *script, std::initializer_list<Valeur> valeurs)
    {
        QByteArray r = QByteArrayLiteral("/cqroyale/") + script;
        char separateur = '?';
        for (const auto &[cle, valeur] : valeurs) {
            r += separateur;
            r += cle;
            r += '=';
            r += QUrl::toPercentEncoding(valeur);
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
    return requete("cqroyale_sendversion.php", {});
}

QByteArray RequeteVerificationScore(const PartieGagnee &g)
{
    const auto temps = TempsEnSecondes(g.temps.toStdString());
    if (!temps)
        return {};
    const CategorieScore &c = g.categorie;
    return requete("cqroyale_meilleur_temps.php",
        { { "nbpions", nombre(c.nbPions) }, { "nbcouleurs", nombre(c.nbCouleurs) },
            { "doublons", permis(c.sansDoublons) }, { "trous", permis(c.sansTrous) },
            { "nbcoups", nombre(g.nbCoups) }, { "temps", nombre(*temps) } });
}

QByteArray RequeteMeilleurScore(const CategorieScore &c, Critere critereScore)
{
    return requete("cqroyale_recupere_scores.php",
        { { "nbpions", nombre(c.nbPions) }, { "nbcouleurs", nombre(c.nbCouleurs) },
            { "doublons", permis(c.sansDoublons) }, { "trous", permis(c.sansTrous) },
            { "temps_nbcoups", critere(critereScore) } });
}

QByteArray RequeteScore(const EnvoiScore &e)
{
    const auto temps = TempsEnSecondes(e.gagnee.temps.toStdString());
    if (!temps)
        return {};
    const CategorieScore &c = e.gagnee.categorie;
    return requete(e.insert ? "cqroyale_insert_score.php" : "cqroyale_update_score.php",
        { { "pseudo", e.pseudo }, { "email", e.email }, { "temps", nombre(*temps) },
            { "nbcoups", nombre(e.gagnee.nbCoups) }, { "nbpions", nombre(c.nbPions) },
            { "nbcouleurs", nombre(c.nbCouleurs) }, { "doublons", permis(c.sansDoublons) },
            { "temps_nbcoups", critere(e.critere) }, { "trous", permis(c.sansTrous) },
            { "partie", e.gagnee.partie } });
}

QByteArray RequeteTableScores(const QString &lang)
{
    return requete("cqroyale_affiche_scores.php", { { "lang", lang } });
}

QUrl AdresseRequete(const QUrl &base, const QByteArray &requete)
{
    if (requete.isEmpty())
        return {};
    return QUrl::fromEncoded(base.toEncoded() + requete, QUrl::StrictMode);
}

} // namespace cq
