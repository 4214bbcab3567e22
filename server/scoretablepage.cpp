#include "scoretablepage.h"

#include "game/categories.h"
#include "game/clocktext.h"
#include "online/requests.h"
#include "siteframe.h"
#include "sitetexts.h"
#include "ui/textes.h"

#include <QDate>
#include <QLocale>

namespace cq
{

namespace
{

    QString mots(const char *texte)
    {
        return QString::fromUtf8(texte).toHtmlEscaped();
    }

    BestPair storedFor(const QList<KeyedBests> &stored, const ScoreKey &key)
    {
        for (const auto &k : stored) {
            if (k.key == key)
                return k.bests;
        }
        return {};
    }

    QString bestCell(const TextesSite &t, const std::optional<BestScore> &best, const ScoreKey &key,
        Criterion criterion, int indexLangue)
    {
        if (!best)
            return QStringLiteral("<td class=\"vide\">") + mots(t.aucunRecord) + QStringLiteral("</td>");
        const QString result = criterion == Criterion::Time
            ? QString::fromStdString(SecondesEnTemps(best->temps))
            : QString::number(best->nbCoups) + u' ' + mots(t.coups);
        return QStringLiteral(
            "<td><a href=\"%1\">%2</a><span class=\"qui\">%3 <span class=\"pseudo\">%4</span>, "
            "%5</span></td>")
            .arg(lienPartieDessinee(key, criterion, indexLangue).toHtmlEscaped(), result, mots(t.par),
                best->pseudo.toHtmlEscaped(), dateLisible(best->date, indexLangue));
    }

    QString optionCell(const TextesSite &t, bool doublons, bool trous)
    {
        return QStringLiteral("<th scope=\"row\">%1: %2<br>%3: %4</th>")
            .arg(
                mots(t.doublons), mots(doublons ? t.oui : t.non), mots(t.trous), mots(trous ? t.oui : t.non));
    }

} // namespace

QString lienPartieDessinee(const ScoreKey &key, Criterion criterion, int indexLangue)
{
    const QByteArray requete
        = RequeteMeilleurScore(CategorieScore { key.nbPions, key.nbCouleurs, !key.trous, !key.doublons },
            criterion == Criterion::Time ? Critere::Temps : Critere::NbCoups);
    return lienRelatif(kCheminPartieDessinee) + QString::fromLatin1(requete.mid(requete.indexOf('?'))) + u'&'
        + QLatin1String(nomCle(CleRequete::Lang)) + u'=' + prefixeLangue(indexLangue);
}

QString dateLisible(const QString &date, int indexLangue)
{
    const QDate jour = QDate::fromString(date.left(10), Qt::ISODate);
    if (!jour.isValid())
        return date.toHtmlEscaped();
    return QStringLiteral("<time datetime=\"%1\">%2</time>")
        .arg(jour.toString(Qt::ISODate),
            QLocale(prefixeLangue(indexLangue))
                .toString(jour, QString::fromUtf8(textesSite(indexLangue).formatDate)));
}

QByteArray scoreTablePage(int indexLangue, const QList<KeyedBests> &stored)
{
    const TextesSite &t = textesSite(indexLangue);
    QString corps;
    corps.reserve(32768);
    corps += QStringLiteral("<h1>") + mots(t.meilleursScores) + QStringLiteral("</h1>\n");
    const QString entete = QStringLiteral("<thead><tr><th scope=\"col\">%1</th><th scope=\"col\">%2</th>"
                                          "<th scope=\"col\">%3</th></tr></thead>\n")
                               .arg(mots(t.options), mots(t.meilleurTemps), mots(t.moinsDeCoups));
    for (int indexJeu = 1; indexJeu <= kNbCategories; ++indexJeu) {
        const Categorie &c = kCategories[std::size_t(indexJeu - 1)];
        corps += QStringLiteral("<section aria-labelledby=\"c%1\"><h2 id=\"c%1\">%2</h2>\n<table>")
                     .arg(QString::number(indexJeu), texteChoixJeu(indexLangue, indexJeu).toHtmlEscaped())
            + entete + QStringLiteral("<tbody>\n");
        for (const bool doublons : { false, true }) {
            for (const bool trous : { false, true }) {
                const ScoreKey key { c.nbPions, c.nbCouleurs, doublons, trous };
                const BestPair bests = storedFor(stored, key);
                corps += QStringLiteral("<tr>") + optionCell(t, doublons, trous)
                    + bestCell(t, bests.time, key, Criterion::Time, indexLangue)
                    + bestCell(t, bests.tries, key, Criterion::Tries, indexLangue)
                    + QStringLiteral("</tr>\n");
            }
        }
        corps += QStringLiteral("</tbody></table></section>\n");
    }
    return pageSite({ indexLangue, QStringLiteral("Colorquest Royale - ") + mots(t.meilleursScores),
        lienRelatif(cheminPage(PageServeur::TableScores)) + u'?' + QLatin1String(nomCle(CleRequete::Lang))
            + u'=',
        corps });
}

} // namespace cq
