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

    // What every cell of one page shares, made once per page: the table is
    // written straight into one buffer.
    struct Ecriture {
        const TextesSite &t;
        int indexLangue;
        QLocale locale;
        QString formatDate;
        QString vide;
        QString par;
        QString coups;
        QString &html;
    };

    void dateEcrite(QString &html, const QString &date, const QLocale &locale, const QString &format)
    {
        const QDate jour = QDate::fromString(QStringView(date).left(10), Qt::ISODate);
        if (!jour.isValid()) {
            html += date.toHtmlEscaped();
            return;
        }
        html += QStringLiteral("<time datetime=\"");
        html += jour.toString(Qt::ISODate);
        html += QStringLiteral("\">");
        html += locale.toString(jour, format);
        html += QStringLiteral("</time>");
    }

    void bestCell(Ecriture &e, const std::optional<BestScore> &best, const ScoreKey &key, Criterion criterion)
    {
        QString &html = e.html;
        if (!best) {
            html += e.vide;
            return;
        }
        html += QStringLiteral("<td><a href=\"");
        html += lienPartieDessinee(key, criterion, e.indexLangue).toHtmlEscaped();
        html += QStringLiteral("\">");
        if (criterion == Criterion::Time) {
            html += QString::fromStdString(SecondesEnTemps(best->temps));
        } else {
            html += QString::number(best->nbCoups);
            html += u' ';
            html += e.coups;
        }
        html += QStringLiteral("</a><span class=\"qui\">");
        html += e.par;
        html += QStringLiteral(" <span class=\"pseudo\">");
        html += best->pseudo.toHtmlEscaped();
        html += QStringLiteral("</span>, ");
        dateEcrite(html, best->date, e.locale, e.formatDate);
        html += QStringLiteral("</span></td>");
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
    QString html;
    dateEcrite(html, date, QLocale(prefixeLangue(indexLangue)),
        QString::fromUtf8(textesSite(indexLangue).formatDate));
    return html;
}

QByteArray scoreTablePage(int indexLangue, const QList<KeyedBests> &stored)
{
    const TextesSite &t = textesSite(indexLangue);
    QString html;
    html.reserve(36 * 1024);
    Ecriture e { t, indexLangue, QLocale(prefixeLangue(indexLangue)), QString::fromUtf8(t.formatDate),
        QStringLiteral("<td class=\"vide\">") + mots(t.aucunRecord) + QStringLiteral("</td>"), mots(t.par),
        mots(t.coups), html };
    debutPageSite({ indexLangue, QStringLiteral("Colorquest Royale - ") + mots(t.meilleursScores),
                      lienRelatif(cheminPage(PageServeur::TableScores)) + u'?'
                          + QLatin1String(nomCle(CleRequete::Lang)) + u'=' },
        html);
    html += QStringLiteral("<h1>") + mots(t.meilleursScores) + QStringLiteral("</h1>\n");
    const QString entete = QStringLiteral("<thead><tr><th scope=\"col\">%1</th><th scope=\"col\">%2</th>"
                                          "<th scope=\"col\">%3</th></tr></thead>\n<tbody>\n")
                               .arg(mots(t.options), mots(t.meilleurTemps), mots(t.moinsDeCoups));
    const QString options[2][2] = { { optionCell(t, false, false), optionCell(t, false, true) },
        { optionCell(t, true, false), optionCell(t, true, true) } };
    for (int indexJeu = 1; indexJeu <= kNbCategories; ++indexJeu) {
        const Categorie &c = kCategories[std::size_t(indexJeu - 1)];
        html += QStringLiteral("<section aria-labelledby=\"c%1\"><h2 id=\"c%1\">%2</h2>\n<table>")
                    .arg(QString::number(indexJeu), texteChoixJeu(indexLangue, indexJeu).toHtmlEscaped());
        html += entete;
        for (const bool doublons : { false, true }) {
            for (const bool trous : { false, true }) {
                const ScoreKey key { c.nbPions, c.nbCouleurs, doublons, trous };
                const BestPair bests = storedFor(stored, key);
                html += QStringLiteral("<tr>");
                html += options[doublons][trous];
                bestCell(e, bests.time, key, Criterion::Time);
                bestCell(e, bests.tries, key, Criterion::Tries);
                html += QStringLiteral("</tr>\n");
            }
        }
        html += QStringLiteral("</tbody></table></section>\n");
    }
    finPageSite(html);
    return html.toUtf8();
}

} // namespace cq
