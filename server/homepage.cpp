/*
 * Builds the HTML of the home page in one language. The body grows in reading order: slogan,
 * presentation, link to the scores, pictures, then the Linux package section; pageSite() then
 * wraps it in the site's frame. Texts from the language table pass through mots(), which escapes
 * them before they enter the markup.
 */
#include "homepage.h"

#include "online/protocole.h"
#include "siteframe.h"
#include "sitetexts.h"

namespace cq
{

namespace
{

    QString mots(const char *texte)
    {
        // Double quotes are escaped too, so the result also fits inside an attribute, as the
        // pictures' alt text needs.
        return QString::fromUtf8(texte).toHtmlEscaped();
    }

    QString sectionPaquet(const TextesSite &t, const std::optional<PaquetDebian> &paquet)
    {
        QString s = QStringLiteral("<section class=\"paquet\" id=\"linux\" aria-labelledby=\"titre-linux\">"
                                   "<h2 id=\"titre-linux\">")
            + mots(t.jouerLinux) + QStringLiteral("</h2>\n");
        // Without a package the section keeps its heading and its "linux" id, so a link to that
        // anchor still lands here.
        if (!paquet)
            return s + QStringLiteral("<p>") + mots(t.pasDePaquet) + QStringLiteral("</p></section>");
        const QString nom = paquet->nom.toHtmlEscaped();
        // The values go in through one arg() call, so a "%1" inside a name or a text is not taken
        // for a place to fill. The file name, %2, serves three times: download attribute, Debian
        // entry and install command.
        return s
            + QStringLiteral(
                "<p><a href=\"%1\" download=\"%2\">%3</a></p>\n<dl><dt>%4</dt><dd>%5</dd>"
                "<dt>Debian</dt><dd><code>%2</code></dd><dt>%6</dt><dd><code>%7</code></dd></dl>\n"
                "<p>%8 <code>sudo apt install ./%2</code></p></section>")
                  .arg(lienRelatif(kCheminPaquetDebian), nom, mots(t.telechargerPaquet), mots(t.version),
                      paquet->version.toHtmlEscaped(), mots(t.empreinte), QString::fromLatin1(paquet->sha256),
                      mots(t.installer));
    }

} // namespace

QByteArray pageAccueil(
    int indexLangue, const std::optional<PaquetDebian> &paquet, const QList<ImageSite> &images)
{
    const TextesSite &t = textesSite(indexLangue);
    QString corps = QStringLiteral("<h1>Colorquest Royale</h1>\n<p class=\"doux\">") + mots(t.slogan)
        + QStringLiteral("</p>\n");
    for (const char *paragraphe : t.presentation)
        corps += QStringLiteral("<p>") + mots(paragraphe) + QStringLiteral("</p>\n");
    corps += QStringLiteral("<p><a href=\"%1\">%2</a></p>\n")
                 .arg(lienTableScores(indexLangue).toHtmlEscaped(), mots(t.voirScores));
    // No pictures means no empty div either.
    if (!images.isEmpty()) {
        corps += QStringLiteral("<div class=\"image\">");
        for (const ImageSite &image : images)
            corps += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"%4\">")
                         .arg(lienImage(image).toHtmlEscaped())
                         .arg(image.largeur)
                         .arg(image.hauteur)
                         .arg(mots(image.plateau ? t.imagePlateau : t.imageAccueil));
        corps += QStringLiteral("</div>\n");
    }
    corps += sectionPaquet(t, paquet);
    // The address stops right after the equals sign, with no language value in it.
    return pageSite({ indexLangue, QStringLiteral("Colorquest Royale"),
                        QStringLiteral("./?") + QLatin1String(nomCle(CleRequete::Lang)) + u'=' },
        corps);
}

} // namespace cq
