#pragma once

#include <QByteArray>
#include <QString>

namespace cq
{

// The frame every page of the site for people shares: the language on the
// html element, a viewport for phones, one style sheet with a light and a
// dark look, a link to skip to the content, the site's two places and the
// five languages. Links are relative, so the site works under any path prefix.
struct CadreSite {
    int indexLangue = 0;
    QString titre; // already escaped
    // The address of this very page in another language, up to the language's
    // code: "cqroyale_affiche_scores.php?lang=".
    QString lienLangue;
};
// The whole page around its content (already escaped).
QByteArray pageSite(const CadreSite &cadre, const QString &corps);
// The frame before and after the content, for a page that writes its content
// straight into one buffer.
void debutPageSite(const CadreSite &cadre, QString &html);
void finPageSite(QString &html);

// The value of the Content-Security-Policy header of the site's pages: nothing
// from another host, no script, no style but the site's own sheet.
const QByteArray &politiqueSecurite();

// The site's own addresses beside the game's, in the game's folder.
inline constexpr char kCheminPartieDessinee[] = "/cqroyale/partie";
inline constexpr char kCheminPaquetDebian[] = "/cqroyale/telechargement/debian";
inline constexpr char kCheminImageAccueil[] = "/cqroyale/images/accueil.png";
inline constexpr char kCheminImagePlateau[] = "/cqroyale/images/plateau.png";

// An address of the game's folder as a link from a page of that folder:
// "/cqroyale/partie" -> "partie".
QString lienRelatif(const char *chemin);

// The relative address of the best scores table in a language.
QString lienTableScores(int indexLangue);

// The prefix ("de".."it") of a language number; English for anything else.
QString prefixeLangue(int indexLangue);

} // namespace cq
