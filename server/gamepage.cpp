/*
 * Turns a stored best into a web page with its board drawn as inline SVG. The page function writes
 * the category, options and result, then asks plateauDessine for the board, which replays the
 * stored record into a GameModel and draws from that model alone. The code and each row go through
 * the same peg helper, which fills the shapes and the spoken names side by side. Text is
 * HTML-escaped as it enters the markup, and a record that cannot be read costs only the drawing,
 * not the page.
 */
#include "gamepage.h"

#include "game/categories.h"
#include "game/clocktext.h"
#include "game/gamemodel.h"
#include "online/recordtext.h"
#include "scoretablepage.h"
#include "siteframe.h"
#include "sitetexts.h"
#include "ui/couleurspions.h"
#include "ui/textes.h"

#include <QStringList>

namespace cq
{

namespace
{

    // The drawing's units: one cell of the board a side, the pegs within.
    constexpr int kCase = 40;
    constexpr int kMarge = 10;
    constexpr int kRayonPion = 15;
    constexpr int kRayonTrou = 5;
    constexpr int kPasCle = 13;
    constexpr int kRayonCle = 5;
    // The game's panel grey, its code strip darker; the key pegs' black and white.
    constexpr char kFondPlateau[] = "#626262";
    constexpr char kFondCode[] = "#3a3a3c";
    constexpr char kCreux[] = "#2b2b2d";
    constexpr char kCleNoireCouleur[] = "#1e1e20";
    constexpr char kCleBlancheCouleur[] = "#e8e8e4";

    // The result goes into element text and quoted attributes alike; toHtmlEscaped also escapes
    // the double quote.
    QString mots(const char *texte)
    {
        return QString::fromUtf8(texte).toHtmlEscaped();
    }

    QString couleur(int code)
    {
        // Colours count from 1 and the table from 0, so the caller must have checked the code's
        // range first. Each component is padded to two hex digits: 5 gives "05", without which the
        // colour would be too short.
        const auto &c = kCouleursPions[std::size_t(code - 1)];
        return QStringLiteral("#%1%2%3")
            .arg(c[0], 2, 16, QLatin1Char('0'))
            .arg(c[1], 2, 16, QLatin1Char('0'))
            .arg(c[2], 2, 16, QLatin1Char('0'));
    }

    // The pegs of a row or of the code, and what a screen reader says of them.
    void pions(QString &svg, QStringList &noms, const TextesSite &t, const int *cellules, int nbPions, int y)
    {
        for (int i = 0; i < nbPions; ++i) {
            const int v = cellules[i];
            const int cx = kMarge + i * kCase + kCase / 2;
            const int cy = y + kCase / 2;
            // Any value outside the colours, not just 0, is drawn as an empty hole, which also
            // keeps the lookups in couleur() and t.couleurs within their tables.
            if (v >= 1 && v <= kNbCouleursPions) {
                svg += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\" stroke=\"#000\" "
                                      "stroke-opacity=\".45\"/>")
                           .arg(cx)
                           .arg(cy)
                           .arg(kRayonPion)
                           .arg(couleur(v));
                noms << mots(t.couleurs[v - 1]);
            } else {
                svg += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>")
                           .arg(cx)
                           .arg(cy)
                           .arg(kRayonTrou)
                           .arg(QLatin1String(kCreux));
                noms << mots(t.trouVide);
            }
        }
    }

} // namespace

std::optional<QString> plateauDessine(const BestScore &best, const ScoreKey &key, int indexLangue)
{
    GameModel m;
    m.nbPions = key.nbPions;
    m.nbCouleurs = key.nbCouleurs;
    m.nbRangees = nbRangeesPour(key.nbPions);
    m.InitPartie();
    const int k = best.nbCoups;
    // The tries are checked against the board's rows before the record is read, because the loop
    // below indexes m.partie up to k. The order of the tests matters: the reader runs only with a
    // usable k.
    if (m.nbRangees == 0 || k < 1 || k > m.nbRangees || !LitTextePartie(best.partie.toStdString(), k, m))
        return std::nullopt;
    const TextesSite &t = textesSite(indexLangue);
    const int n = m.nbPions;
    // The key pegs stand in two lines, the upper one taking the extra peg when n is odd: 5 pegs
    // give 3 columns, 3 keys above and 2 below. With n = 4 and k = 3, the width is 20 + 160 + 26 +
    // 10 = 216, and the height is 60 + 120 + 10 = 190.
    const int colonnesCles = (n + 1) / 2;
    const int largeur = 2 * kMarge + n * kCase + colonnesCles * kPasCle + kMarge;
    const int hautCode = kMarge + kCase + kMarge;
    const int hauteur = hautCode + k * kCase + kMarge;
    // "legende" is the id of the figcaption that pagePartieDessinee puts before the drawing; the
    // two must stay the same for the label to be found.
    QString svg
        = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %1 %2\" width=\"%1\" "
                         "height=\"%2\" role=\"group\" aria-labelledby=\"legende\">"
                         "<rect width=\"%1\" height=\"%2\" rx=\"8\" fill=\"%3\"/>"
                         "<rect x=\"4\" y=\"4\" width=\"%4\" height=\"%5\" rx=\"6\" fill=\"%6\"/>")
              .arg(QString::number(largeur), QString::number(hauteur), QLatin1String(kFondPlateau),
                  QString::number(largeur - 8), QString::number(hautCode - 8), QLatin1String(kFondCode));
    {
        // Shapes and names are gathered apart because the label, which needs all the names, is
        // written in the opening tag ahead of the shapes.
        QString dessin;
        QStringList noms;
        // Cells count from 1 in the model, so the helper gets the address of cell 1 and reads n
        // cells from there.
        pions(dessin, noms, t, &m.combinaison[1], n, kMarge);
        svg += QStringLiteral("<g role=\"img\" aria-label=\"%1: %2\">")
                   .arg(mots(t.code), noms.join(QStringLiteral(", ")))
            + dessin + QStringLiteral("</g>");
    }
    for (int r = 1; r <= k; ++r) {
        // Row 1 at the bottom, the winning row just under the code.
        const int y = hautCode + (k - r) * kCase;
        // A row holds its pegs in cells 1 to n and its keys in cells n + 1 to 2n: with n = 4, pegs
        // in 1 to 4 and keys in 5 to 8.
        const Rangee &rangee = m.partie[std::size_t(r)];
        QString dessin;
        QStringList noms;
        pions(dessin, noms, t, &rangee[1], n, y);
        int noirs = 0, blancs = 0;
        for (int i = 0; i < n; ++i) {
            const int v = rangee[std::size_t(n + 1 + i)];
            const int cx = 2 * kMarge + n * kCase + (i % colonnesCles) * kPasCle + kPasCle / 2;
            // Half of 13 is 6 in whole numbers, so the two lines of keys lie 6 units above and
            // below the row's middle.
            const int cy = y + kCase / 2 + (i < colonnesCles ? -kPasCle / 2 : kPasCle / 2);
            noirs += v == kCleNoire;
            blancs += v == kCleBlanche;
            // A cell with neither key still gets a dot, smaller and in the hole colour, so each
            // row shows n key places.
            const bool cle = v == kCleNoire || v == kCleBlanche;
            dessin
                += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>")
                       .arg(cx)
                       .arg(cy)
                       .arg(cle ? kRayonCle : 2)
                       .arg(QLatin1String(v == kCleNoire ? kCleNoireCouleur
                                                         : (v == kCleBlanche ? kCleBlancheCouleur : kCreux)));
        }
        svg += QStringLiteral("<g role=\"img\" aria-label=\"%1 %2: %3; %4 %5, %6 %7\">")
                   .arg(mots(t.rangee), QString::number(r), noms.join(QStringLiteral(", ")),
                       QString::number(noirs), mots(t.noirs), QString::number(blancs), mots(t.blancs))
            + dessin + QStringLiteral("</g>");
    }
    return svg + QStringLiteral("</svg>");
}

QByteArray pagePartieDessinee(
    int indexLangue, const ScoreKey &key, Criterion criterion, const std::optional<BestScore> &best)
{
    const TextesSite &t = textesSite(indexLangue);
    // Stays 0 when no category has this pair of pegs and colours; otherwise it counts from 1, one
    // more than the table's index.
    int indexJeu = 0;
    for (int i = 1; i <= kNbCategories; ++i) {
        const Categorie &c = kCategories[std::size_t(i - 1)];
        if (c.nbPions == key.nbPions && c.nbCouleurs == key.nbCouleurs)
            indexJeu = i;
    }
    const QString categorie = texteChoixJeu(indexLangue, indexJeu).toHtmlEscaped();
    const QString critere = mots(criterion == Criterion::Time ? t.meilleurTemps : t.moinsDeCoups);
    QString corps = QStringLiteral("<h1>%1</h1>\n<p>%2 &middot; %3: %4 &middot; %5: %6</p>\n<h2>%7</h2>\n")
                        .arg(mots(t.partie), categorie, mots(t.doublons), mots(key.doublons ? t.oui : t.non),
                            mots(t.trous), mots(key.trous ? t.oui : t.non), critere);
    if (!best) {
        corps += QStringLiteral("<p class=\"vide\">") + mots(t.aucunRecord) + QStringLiteral("</p>\n");
    } else {
        // All values go to a single arg() call, which replaces the markers in one pass. Chained
        // calls would search the text already inserted, and a nickname holding "%6" would then
        // take the date.
        corps += QStringLiteral(
            "<p><strong>%1</strong> &middot; %2 %3 &middot; %4 <span class=\"pseudo\">%5</span>, "
            "%6</p>\n")
                     .arg(QString::fromStdString(SecondesEnTemps(best->temps)),
                         QString::number(best->nbCoups), mots(t.coups), mots(t.par),
                         best->pseudo.toHtmlEscaped(), dateLisible(best->date, indexLangue));
        const auto dessin = plateauDessine(*best, key, indexLangue);
        if (dessin)
            corps += QStringLiteral("<figure><figcaption id=\"legende\">%1</figcaption>%2</figure>\n")
                         .arg(mots(t.partie) + QStringLiteral(" &middot; ") + best->pseudo.toHtmlEscaped(),
                             *dessin);
        else
            corps += QStringLiteral("<p class=\"vide\">") + mots(t.pasDeDessin) + QStringLiteral("</p>\n");
    }
    corps += QStringLiteral("<p><a href=\"%1\">%2</a></p>")
                 .arg(lienTableScores(indexLangue).toHtmlEscaped(), mots(t.retourScores));
    QString lien = lienPartieDessinee(key, criterion, indexLangue);
    // Cuts the language prefix off the end by its length, which relies on lienPartieDessinee
    // putting the language last. It is done before escaping, so that the length counts plain
    // characters.
    lien.chop(prefixeLangue(indexLangue).size());
    return pageSite(
        { indexLangue, QStringLiteral("Colorquest Royale - ") + mots(t.partie), lien.toHtmlEscaped() },
        corps);
}

} // namespace cq
