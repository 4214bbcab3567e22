/*
 * Turns the board picture's measurements into pixel rectangles and positions for pegs, keys,
 * cursor, scroll bar, side column, home buttons and window. A scale is first taken from the
 * displayed image against the original picture, and the Layout methods multiply the measurements
 * by it, rounding only the final sum. The free functions hold no state: calculeDefilement yields
 * the extent and thumb ratio that the drag and wheel functions then need, and bornePosition bounds
 * the positions those return. Rows, columns and turns count from 1, and row 1 is the lowest on the
 * board.
 */
#include "board/layout.h"

#include "board/rounding.h"

#include <algorithm>

namespace cq
{

namespace
{

    // The selection mark is the selected peg enlarged by a fifth.
    constexpr double kAgrandissementSelection = 1.2;
    constexpr int kLargeurPiste = 20;
    // At first start the board is a little taller than the window, so that the
    // player sees at once that it scrolls.
    constexpr int kDepassementInitial = 15;
    // Height over width of the home buttons' pictures.
    constexpr double kRapportBoutonAccueil = 0.78;

    // Windows count the work area's bottom as the first row below it.
    int basZone(const QRect &zone)
    {
        // QRect::bottom() would give one less, the last row inside the zone.
        return zone.y() + zone.height();
    }

} // namespace

// Keeps the picture's proportions: a 600 x 900 picture shown 300 wide gives 300 * 900 / 600 = 450.
// A picture width of 0 is divided as 1, and the result is at least 1, so it can serve as a divisor
// in calculeDefilement.
int hauteurPlateau(const Mesures &m, int largeur)
{
    const int largeurImage = m.largeurImage == 0 ? 1 : m.largeurImage;
    // The product is an integer; only the division is real.
    const double hauteur = static_cast<double>(largeur) * m.hauteurImage / largeurImage;
    return std::max(1, arrondi(hauteur));
}

// The two axes are scaled apart, because the displayed height was itself rounded and the ratios
// may differ slightly.
Echelle echelle(const Mesures &m, QSize image)
{
    const int largeurImage = m.largeurImage == 0 ? 1 : m.largeurImage;
    return { static_cast<double>(image.width()) / largeurImage,
        static_cast<double>(image.height()) / m.hauteurImage };
}

int Layout::largeurPion() const
{
    return arrondi(m_m.taillePionsPlateauX * m_e.coeffX);
}

int Layout::hauteurPion() const
{
    return arrondi(m_m.taillePionsPlateauY * m_e.coeffY);
}

QSize Layout::taillePion() const
{
    return { largeurPion(), hauteurPion() };
}

// The half is taken before rounding, not from the rounded peg: a peg of 37.5 pixels gives 18.75,
// hence 19.
QSize Layout::tailleCle() const
{
    return { arrondi(m_m.taillePionsPlateauX * m_e.coeffX / 2),
        arrondi(m_m.taillePionsPlateauY * m_e.coeffY / 2) };
}

QSize Layout::tailleSelection() const
{
    return { arrondi(m_m.taillePionsPlateauX * m_e.coeffX * kAgrandissementSelection),
        arrondi(m_m.taillePionsPlateauY * m_e.coeffY * kAgrandissementSelection) };
}

int Layout::gauchePalette(int k) const
{
    const int pas = (k - 1) * m_m.ecartPionsJoueurs;
    return arrondi(pas * m_e.coeffX + m_m.posXpion1Joueur * m_e.coeffX);
}

// Rounding once, on the sum, keeps the error from growing with the column. With a spacing of 51, a
// first peg at 20 and a scale of 0.5, column 3 falls at 51 + 10 = 61; adding up steps rounded to
// 26 would give 62.
int Layout::gaucheColonne(int colonne) const
{
    return arrondi((colonne - 1) * m_m.ecartPionsPlateau * m_e.coeffX + m_m.posXpion1Plateau * m_e.coeffX);
}

QRect Layout::rectPalettePlateau(int k) const
{
    return { gauchePalette(k), arrondi(m_m.posYpion1Joueur * m_e.coeffY), largeurPion(), hauteurPion() };
}

// Shares its abscissas with the palette drawn on the board, so a peg stays in the same column when
// the band replaces it; only the height differs.
QRect Layout::rectPaletteBande(int k, int hauteurBande) const
{
    return { gauchePalette(k), hautDansBande(hauteurBande, hauteurPion()), largeurPion(), hauteurPion() };
}

QRect Layout::rectCase(int rangee, int colonne) const
{
    // Rows climb, so the ordinate falls: from 800 with a spacing of 70 and a scale of 0.5, row 3
    // is at 400 - 70 = 330.
    const double haut
        = m_m.posYpion1Plateau * m_e.coeffY - (rangee - 1) * m_m.ecartRangeesPlateau * m_e.coeffY;
    return { gaucheColonne(colonne), arrondi(haut), largeurPion(), hauteurPion() };
}

QRect Layout::rectCode(int colonne) const
{
    return { gaucheColonne(colonne), arrondi(m_m.posYpionsCombinaison * m_e.coeffY), largeurPion(),
        hauteurPion() };
}

QRect Layout::rectCle(int rangee, int j) const
{
    const double gauche = (j - 1) * m_m.ecartPionsResultat * m_e.coeffX + m_m.posXpion1Resultat * m_e.coeffX;
    const double haut
        = m_m.posYpion1Resultat * m_e.coeffY - (rangee - 1) * m_m.ecartRangeesResultat * m_e.coeffY;
    return { QPoint(arrondi(gauche), arrondi(haut)), tailleCle() };
}

// The piece's colonne also carries the palette index or the key's index in its row. rangee is read
// for cells and keys only, hauteurBande for the band's palette only.
QRect Layout::rectPiece(const Piece &p, int hauteurBande) const
{
    switch (p.role) {
    case RolePiece::Palette:
        return rectPalettePlateau(p.colonne);
    case RolePiece::PaletteBande:
        return rectPaletteBande(p.colonne, hauteurBande);
    case RolePiece::Case:
        return rectCase(p.rangee, p.colonne);
    case RolePiece::Code:
        return rectCode(p.colonne);
    case RolePiece::Cle:
        return rectCle(p.rangee, p.colonne);
    }
    return {};
}

QRect Layout::rectCache() const
{
    return { arrondi(m_m.posXCache * m_e.coeffX), arrondi(m_m.posYCache * m_e.coeffY),
        arrondi(m_m.largeurCache * m_e.coeffX), arrondi(m_m.hauteurCache * m_e.coeffY) };
}

// Uses the same row spacing as rectCase, so the cursor keeps level with the row of its turn.
QRect Layout::rectCurseur(int tour) const
{
    const double haut = m_m.posYCurseur * m_e.coeffY - (tour - 1) * m_m.ecartRangeesPlateau * m_e.coeffY;
    return { arrondi(m_m.posXCurseur * m_e.coeffX), arrondi(haut), arrondi(m_m.tailleCurseur * m_e.coeffX),
        arrondi(m_m.tailleCurseur * m_e.coeffY) };
}

// The enlargement is shared between both sides: a 40-pixel peg has a 48-pixel mark, which sticks
// out by 4.
QPoint Layout::debordSelection() const
{
    const double w = m_m.taillePionsPlateauX * m_e.coeffX;
    const double h = m_m.taillePionsPlateauY * m_e.coeffY;
    return { arrondi((w * kAgrandissementSelection - w) / 2),
        arrondi((h * kAgrandissementSelection - h) / 2) };
}

// Half a row above the cursor. The result is not bounded here and is negative near the top of the
// board: 10 with a spacing of 70 gives -25.
int Layout::cibleDefilement(int hautCurseur) const
{
    return arrondi(hautCurseur - m_m.ecartRangeesPlateau * m_e.coeffY / 2);
}

int Layout::pasMontee() const
{
    return arrondi(m_m.ecartRangeesPlateau * m_e.coeffY / kEtapesMontee);
}

// The climb starts from the previous turn's row, which is step 0. As the step is a rounded whole
// number, the sum can differ by a few pixels from a full row: 52 pixels in five steps makes 5 * 10
// = 50.
int Layout::hautMontee(int tour, int etape) const
{
    return rectCurseur(tour - 1).top() - etape * pasMontee();
}

int Layout::cibleDefilementMontee(int hautCurseur) const
{
    return hautCurseur - arrondi(m_m.ecartRangeesPlateau * m_e.coeffY);
}

// Dividing by 2.0 leaves the half pixel to arrondi. A mark larger than the peg moves up and left:
// 48 over a 40-pixel peg at 100 starts at 96.
QPoint centreSur(const QRect &pion, QSize marque)
{
    return { pion.left() - arrondi((marque.width() - pion.width()) / 2.0),
        pion.top() - arrondi((marque.height() - pion.height()) / 2.0) };
}

int hautDansBande(int hauteurBande, int hauteurPiece)
{
    return arrondi((hauteurBande - hauteurPiece) / 2.0);
}

// For a client 1000 high, a board of 1500 and pegs of 50, the band takes 50, the view keeps 950
// and the extent is 550. The thumb is 950 / 1500 * 950, about 602, and the ratio 348 / 550, so the
// thumb touches the track's end just as the board reaches its own.
Defilement calculeDefilement(QSize client, int largeurVue, int hauteurPlateau, int hauteurPion)
{
    Defilement d;
    d.hautBande = client.height() - hauteurPion;
    // Strictly less: a board exactly as tall as the window needs no scrolling.
    d.visible = client.height() < hauteurPlateau;
    d.hauteurBande = d.visible ? hauteurPion : 0;
    d.hauteurVue = client.height() - d.hauteurBande;
    d.etendue = hauteurPlateau - d.hauteurVue;
    // Without a bar, track, thumb and ratio keep their defaults, and the extent is zero or
    // negative.
    if (!d.visible)
        return d;
    d.piste = QRect(largeurVue - kLargeurPiste, 0, kLargeurPiste, client.height() - d.hauteurBande);
    const double part = static_cast<double>(d.hauteurVue) / hauteurPlateau;
    d.pouce = QRect(1, 0, kLargeurPiste - 2, arrondi(part * d.hauteurVue));
    if (d.etendue != 0)
        d.coeffScroll = static_cast<double>(d.hauteurVue - d.pouce.height()) / d.etendue;
    return d;
}

int largeurColonne(int largeurClient, int largeurVue, int largeurPlateau, bool barreVisible)
{
    return largeurClient - (barreVisible ? largeurVue : largeurPlateau);
}

int bornePosition(int valeur, int etendue)
{
    // The inner max is required: a board shorter than the window has a negative extent, and
    // std::clamp is undefined when its upper bound is below the lower one.
    return std::clamp(valeur, 0, std::max(0, etendue));
}

int hautPouce(int position, double coeffScroll)
{
    return arrondi(position * coeffScroll);
}

int positionPouceTire(int posBar, int posScroll, int pointeurY, double coeffScroll, int etendue)
{
    // The thumb only shows once its ratio is known; without one the board stays.
    if (coeffScroll == 0.0)
        return bornePosition(posBar, etendue);
    // The inverse of hautPouce, applied to the pointer's travel since posScroll: at a ratio of
    // 0.5, 30 pixels of pointer move the board by 60.
    return bornePosition(arrondi((pointeurY - posScroll) / coeffScroll) + posBar, etendue);
}

int positionPlateauTire(int posBar, int posScroll, int pointeurY, int etendue)
{
    // The board follows the pointer like a sheet of paper.
    return bornePosition(posBar + posScroll - pointeurY, etendue);
}

// A positive delta brings the board back towards its top.
int positionMolette(int position, int delta, int etendue)
{
    return bornePosition(position - delta, etendue);
}

// Texts stack down from the top, buttons up from the bottom, and the help line sits just above the
// highest button. A column of 120 x 1000 with largeurAide 120 gives texts 40, 60, 40 and 40 high,
// buttons of 108, and a help line at 365.
Colonne calculeColonne(QSize colonne, int largeurAide)
{
    const int w = colonne.width();
    const int h = colonne.height();
    Colonne c;
    int hautTexte = 0;
    for (int i = 0; i < 4; ++i) {
        // The try number (tag -2) is the one figure worth a bigger font.
        c.policeTexte[i] = arrondi(w / (i == 1 ? 4.0 : 6.0));
        c.texte[i] = QRect(0, hautTexte, w, 2 * c.policeTexte[i]);
        hautTexte += c.texte[i].height();
    }
    c.policeTexte[4] = arrondi(largeurAide / 6.0);
    const int hauteurAide = 2 * c.policeTexte[4];
    const int reste = h - hautTexte - hauteurAide;
    // A fifth of the remaining height less a tenth of that for the gap, but no more than nine
    // tenths of the width. With 780 left, 156 - 16 = 140 yields to 108.
    const int cote = std::min(arrondi(reste / 5.0) - arrondi(reste / 50.0), arrondi(9.0 * w / 10));
    for (int t = 1; t <= 5; ++t) {
        const int haut = h - (arrondi(cote / 10.0) + cote) * t;
        c.boutons[t - 1] = QRect(arrondi((w - cote) / 2.0), haut, cote, cote);
    }
    // Must follow the loop, since it hangs on boutons[4], the topmost button.
    c.aide = QRect(0, c.boutons[4].top() - hauteurAide, w, arrondi(1.5 * c.policeTexte[4]));
    return c;
}

// Squares with 5 pixels on either side and 10 below each, the first one lowest: a column 110 wide
// holds squares of 100, one every 110 pixels.
std::array<QRect, 5> rectsBoutonsCrees(QSize colonne)
{
    const int cote = colonne.width() - 10;
    std::array<QRect, 5> boutons;
    for (int i = 1; i <= 5; ++i)
        boutons[i - 1] = QRect(5, colonne.height() - i * (cote + 10), cote, cote);
    return boutons;
}

// Heights come first, since the board's width follows from the view's height, and the window's
// width from the board's. Starting at row 1 with two rows less, the window leaves the last row of
// the work area free.
FenetreInitiale fenetreInitiale(const Mesures &m, const QRect &zoneTravail, const QMargins &cadre)
{
    FenetreInitiale f;
    const int hauteurExterieure = basZone(zoneTravail) - 2;
    const int hauteurClient = hauteurExterieure - cadre.top() - cadre.bottom();
    f.vue.setHeight(hauteurClient + kDepassementInitial);
    f.vue.setWidth(arrondi(static_cast<double>(f.vue.height()) * m.largeurImage / m.hauteurImage));
    f.client = QSize(f.vue.width() + kLargeurColonne, hauteurClient);
    const int largeurExterieure = f.client.width() + cadre.left() + cadre.right();
    const int gauche = arrondi((zoneTravail.width() - largeurExterieure) / 2.0);
    f.exterieur = QRect(gauche, 1, largeurExterieure, hauteurExterieure);
    return f;
}

bool tailleFenetreAcceptable(QSize exterieur, const QRect &zoneTravail)
{
    const bool assez
        = exterieur.width() >= kClientMinimal.width() && exterieur.height() >= kClientMinimal.height();
    const bool dedans = exterieur.width() <= zoneTravail.x() + zoneTravail.width()
        && exterieur.height() <= basZone(zoneTravail);
    return assez && dedans;
}

// Each axis is handled alone, and only the right and bottom edges are tested: a window 800 wide at
// 1300 on a 1920 desktop ends at 2100, so it goes to 0 while its ordinate stays.
QPoint rameneDansBureau(const QRect &fenetre, QSize bureau)
{
    QPoint p = fenetre.topLeft();
    if (fenetre.x() + fenetre.width() > bureau.width())
        p.setX(0);
    if (fenetre.y() + fenetre.height() > bureau.height())
        p.setY(0);
    return p;
}

VuePlateauEntier vuePlateauEntier(
    const Mesures &m, int hauteurClient, const QRect &zoneTravail, const QMargins &cadre)
{
    VuePlateauEntier v;
    // One pixel less than the client height, because calculeDefilement shows the bar as soon as
    // the board is taller than the window.
    const double largeurPlateau = static_cast<double>(hauteurClient - 1) * m.largeurImage / m.hauteurImage;
    const int largeurClient = arrondi(largeurPlateau) + kLargeurColonne;
    const int hauteurExterieure = basZone(zoneTravail) - 2;
    const int largeurExterieure = largeurClient + cadre.left() + cadre.right();
    v.client = QSize(largeurClient, hauteurExterieure - cadre.top() - cadre.bottom());
    v.exterieur = QRect(
        arrondi((zoneTravail.width() - largeurExterieure) / 2.0), 1, largeurExterieure, hauteurExterieure);
    return v;
}

// The client's shape picks a row or a column, a square one giving a column, while the sizes come
// from the home page. A row on a page 1000 wide has buttons of 200 and gaps of 40, at 40, 280, 520
// and 760.
std::array<QRect, 4> AjusteAccueil(QSize client, QSize accueil, int hauteurTitre)
{
    const int pw = accueil.width();
    const int ph = accueil.height();
    std::array<QRect, 4> boutons;
    if (client.width() > client.height()) {
        const int largeur = arrondi(pw / 5.0);
        const int hauteur = arrondi(largeur * kRapportBoutonAccueil);
        const int ecart = arrondi((pw - 4 * largeur) / 5.0);
        const int haut = arrondi((ph - hauteurTitre - hauteur) / 2.0) + hauteurTitre;
        for (int t = 1; t <= 4; ++t)
            boutons[t - 1] = QRect(ecart + (ecart + largeur) * (t - 1), haut, largeur, hauteur);
    } else {
        // In a column the button's width derives from the page's height, so that four fit: 1000
        // high with a title of 100 gives heights of 156, gaps of 55 and tops at 155, 366, 577 and
        // 788.
        const int largeur = arrondi(ph / 5.0);
        const int hauteur = arrondi(largeur * kRapportBoutonAccueil);
        const int gauche = arrondi((pw - largeur) / 2.0);
        const int ecart = arrondi((ph - hauteurTitre - 4 * hauteur) / 5.0);
        for (int t = 1; t <= 4; ++t)
            boutons[t - 1]
                = QRect(gauche, (ecart + hauteur) * (t - 1) + ecart + hauteurTitre, largeur, hauteur);
    }
    return boutons;
}

} // namespace cq
