/*
 * Builds the HTML shell around each page's content, together with the Content-Security-Policy
 * value that lets browsers apply its inline style sheet. pageSite wraps a finished body in one
 * call; a page that writes into its own buffer calls debutPageSite, appends its content, then
 * calls finPageSite. The sheet's text is shared by the page and the policy, which carries its
 * hash, so both must use the same bytes. Language numbers start at 1, and one out of range falls
 * back to English.
 */
#include "siteframe.h"

#include "online/protocole.h"
#include "sitetexts.h"
#include "ui/langues.h"

#include <QCryptographicHash>

namespace cq
{

namespace
{

    // One sheet for every page. The focus ring is the pink of the game's
    // numbers; the dark look follows the visitor's system. The board drawings
    // keep the game's grey in both looks.
    constexpr char kFeuille[] = R"css(
:root{color-scheme:light dark;--fond:#f6f5f1;--texte:#1c1c1e;--doux:#55555c;--lien:#0a4fc4;--trait:#c9c8c2;--carte:#fff;--rose:#c4168f}
@media (prefers-color-scheme:dark){:root{--fond:#141416;--texte:#ececef;--doux:#b0b0b8;--lien:#8fb8ff;--trait:#3b3b42;--carte:#1f1f23;--rose:#ff6fd0}}
*{box-sizing:border-box}
html{-webkit-text-size-adjust:100%}
body{margin:0;background:var(--fond);color:var(--texte);font:1rem/1.5 system-ui,-apple-system,"Segoe UI",Roboto,sans-serif}
a{color:var(--lien);text-underline-offset:.15em}
a:focus-visible,summary:focus-visible{outline:3px solid var(--rose);outline-offset:2px;border-radius:2px}
.saut{position:absolute;left:.5rem;top:-4rem;background:var(--carte);padding:.5rem 1rem;z-index:1}
.saut:focus{top:.5rem}
header,main,footer{max-width:62rem;margin:0 auto;padding:0 1rem}
header{display:flex;flex-wrap:wrap;gap:.5rem 1.5rem;justify-content:space-between;align-items:center;padding-top:.75rem;padding-bottom:.75rem;border-bottom:1px solid var(--trait)}
nav ul{list-style:none;margin:0;padding:0;display:flex;flex-wrap:wrap;gap:.25rem 1rem}
nav a{display:inline-block;padding:.25rem 0}
nav a[aria-current]{font-weight:700;color:var(--texte)}
h1{font-size:1.8rem;line-height:1.2;margin:1.25rem 0 .5rem}
h2{font-size:1.3rem;line-height:1.25;margin:1.75rem 0 .5rem}
p{max-width:40rem}
.doux{color:var(--doux)}
.pseudo{overflow-wrap:anywhere}
.image{margin:1rem 0;display:flex;flex-wrap:wrap;gap:1rem}
.image img{display:block;max-width:100%;height:auto;border:1px solid var(--trait);border-radius:4px}
.paquet{background:var(--carte);border:1px solid var(--trait);border-radius:6px;padding:.25rem 1rem 1rem;margin:1.5rem 0;max-width:40rem}
.paquet dl{display:grid;grid-template-columns:auto 1fr;gap:.25rem 1rem;margin:.5rem 0}
.paquet dt{color:var(--doux)}
.paquet dd{margin:0;min-width:0}
code{font-family:ui-monospace,"DejaVu Sans Mono",monospace;font-size:.9em;overflow-wrap:anywhere}
table{border-collapse:collapse;width:100%;table-layout:fixed;background:var(--carte)}
thead th:first-child{width:30%}
caption{text-align:left}
th,td{border:1px solid var(--trait);padding:.45rem .6rem;text-align:left;vertical-align:top}
thead th{background:var(--fond)}
tbody th{font-weight:400;color:var(--doux)}
td a{font-weight:700;font-variant-numeric:tabular-nums}
.vide{color:var(--doux);font-style:italic}
.qui{display:block;font-size:.9rem}
figure{margin:1rem 0}
figure svg{display:block;width:100%;max-width:24rem;height:auto}
footer{padding-top:2rem;padding-bottom:2rem}
@media (max-width:30rem){th,td{padding:.35rem .4rem}h1{font-size:1.5rem}}
)css";

    // Base64 SHA-256 of the sheet, the form a CSP hash source takes. The newline that opens the
    // raw string counts, since the page emits it too.
    QByteArray empreinte()
    {
        return QCryptographicHash::hash(QByteArray(kFeuille), QCryptographicHash::Sha256).toBase64();
    }

} // namespace

QString prefixeLangue(int indexLangue)
{
    // Language numbers are one above their place in kLangues: 4 reads entry 3, while 0 or
    // kNbLangues + 1 takes the English entry instead of reading outside the table.
    const bool connue = indexLangue >= 1 && indexLangue <= kNbLangues;
    return QLatin1String(kLangues[std::size_t((connue ? indexLangue : kIndexAnglais) - 1)].prefixe);
}

QString lienRelatif(const char *chemin)
{
    const QLatin1String c(chemin);
    const QLatin1String dossier(cheminPage(PageServeur::Accueil));
    // A path outside the home page's folder comes back whole, still absolute.
    return c.startsWith(dossier) ? QString(c.sliced(dossier.size())) : QString(c);
}

QString lienTableScores(int indexLangue)
{
    return lienRelatif(cheminPage(PageServeur::TableScores)) + u'?' + QLatin1String(nomCle(CleRequete::Lang))
        + u'=' + prefixeLangue(indexLangue);
}

const QByteArray &politiqueSecurite()
{
    // Built once, on the first call; C++ makes that initialisation thread-safe, and the reference
    // stays valid for later calls. base-uri, form-action and frame-ancestors do not fall back to
    // default-src, so each has to be named.
    static const QByteArray politique = "default-src 'none'; style-src 'sha256-" + empreinte()
        + "'; img-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
    return politique;
}

// Appends to html without clearing it and leaves the main element open for the content. The title
// and lienLangue go in as they are, so both must already be fit for HTML.
void debutPageSite(const CadreSite &cadre, QString &html)
{
    const TextesSite &t = textesSite(cadre.indexLangue);
    html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"");
    html += prefixeLangue(cadre.indexLangue);
    html += QStringLiteral("\"><head><meta charset=\"utf-8\">"
                           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                           "<meta name=\"color-scheme\" content=\"light dark\"><title>");
    html += cadre.titre;
    html += QStringLiteral("</title><style>");
    // The browser hashes exactly what stands between the style tags: a space added around the
    // sheet here would make it refuse the sheet. Keep the sheet ASCII, because a Latin-1 byte
    // above 127 would become two bytes in UTF-8 and no longer match the hash.
    html += QLatin1String(kFeuille);
    html += QStringLiteral("</style></head>\n<body>\n<a class=\"saut\" href=\"#contenu\">");
    html += QString::fromUtf8(t.aller);
    // "./" resolves to the folder of the page being shown, so it reaches the home page only from
    // pages directly in that folder.
    html += QStringLiteral("</a>\n<header><nav aria-label=\"Colorquest Royale\"><ul><li><a href=\"./\">");
    html += QString::fromUtf8(t.accueil);
    html += QStringLiteral("</a></li><li><a href=\"");
    html += lienTableScores(cadre.indexLangue);
    html += QStringLiteral("\">");
    html += QString::fromUtf8(t.meilleursScores);
    html += QStringLiteral("</a></li></ul></nav>\n<nav aria-label=\"");
    html += QString::fromUtf8(t.langues);
    html += QStringLiteral("\"><ul>");
    for (int i = 1; i <= kNbLangues; ++i) {
        const Langue &l = kLangues[std::size_t(i - 1)];
        // The four-argument arg() fills all places in one pass, so a percent sign in lienLangue,
        // as in an encoded query, is not taken for a placeholder. With an index of 0 the page is
        // in English but no language is marked as current.
        html += QStringLiteral("<li><a href=\"%1%2\" lang=\"%2\" hreflang=\"%2\"%3>%4</a></li>")
                    .arg(cadre.lienLangue, QLatin1String(l.prefixe),
                        i == cadre.indexLangue ? QStringLiteral(" aria-current=\"page\"") : QString(),
                        QString::fromUtf8(l.nom));
    }
    html += QStringLiteral("</ul></nav></header>\n<main id=\"contenu\">\n");
}

// Closes what debutPageSite left open; call it once, after the content.
void finPageSite(QString &html)
{
    html += QStringLiteral("\n</main>\n<footer class=\"doux\">Colorquest Royale</footer>\n</body></html>\n");
}

QByteArray pageSite(const CadreSite &cadre, const QString &corps)
{
    QString html;
    // Room for the frame beside the body, to spare reallocations; a longer frame still fits, as
    // the string grows.
    html.reserve(corps.size() + 6144);
    debutPageSite(cadre, html);
    html += corps;
    finPageSite(html);
    return html.toUtf8();
}

} // namespace cq
