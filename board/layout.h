#pragma once

#include "board/metrics.h"
#include "board/piece.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <optional>

namespace cq
{

// The control column's width beside the board, at first start and in the
// whole-board view.
inline constexpr int kLargeurColonne = 100;

// Window pixels per board-picture pixel. Always read back from the size the
// board picture control really has, never assumed equal on both axes.
struct Echelle {
    double coeffX = 0.0;
    double coeffY = 0.0;
};

// Board height for a board width, from the picture's aspect ratio; at least 1.
// A picture width of 0 counts as 1 rather than dividing by it.
int hauteurPlateau(const Mesures &m, int largeur);
Echelle echelle(const Mesures &m, QSize image);

// Where each piece lies on the board panel (or in the palette strip) for one
// set of metrics and one scale. Pieces are the ones named by row, column,
// palette place k and key place j, all counted from 1.
class Layout
{
public:
    Layout(const Mesures &m, Echelle e)
        : m_m(m)
        , m_e(e)
    {
    }

    QSize taillePion() const;
    QSize tailleCle() const;
    QSize tailleSelection() const;

    QRect rectPalettePlateau(int k) const;
    QRect rectPaletteBande(int k, int hauteurBande) const;
    QRect rectCase(int rangee, int colonne) const;
    QRect rectCode(int colonne) const;
    QRect rectCle(int rangee, int j) const;
    // Any piece by what it is; a palette strip of that height for the strip's pegs.
    QRect rectPiece(const Piece &piece, int hauteurBande) const;
    QRect rectCache() const;
    QRect rectCurseur(int tour) const;

    // How far a selection mark sticks out of its peg on each side when it is
    // placed by a click on the palette: round of a fifth of the real peg size.
    QPoint debordSelection() const;

    // Scroll position that puts the cursor's top half a row step below the
    // top of the viewport.
    int cibleDefilement(int hautCurseur) const;
    // The cursor climbs to row tour in five equal steps from the row below,
    // the board scrolled along at each; after the last step it is set exactly
    // at rectCurseur(tour). Step 1..5's top, in this layout's scale.
    static constexpr int kEtapesMontee = 5;
    int pasMontee() const;
    int hautMontee(int tour, int etape) const;
    int cibleDefilementMontee(int hautCurseur) const;

private:
    int largeurPion() const;
    int hauteurPion() const;
    int gauchePalette(int k) const;
    int gaucheColonne(int colonne) const;

    Mesures m_m;
    Echelle m_e;
};

// A mark centred on a peg: the mark's top-left corner.
QPoint centreSur(const QRect &pion, QSize marque);
// Top of a piece centred vertically in the palette strip.
int hautDansBande(int hauteurBande, int hauteurPiece);

// The viewport, palette strip and custom scroll bar for one client size.
struct Defilement {
    int hauteurBande = 0; // 0 when the strip is hidden
    int hautBande = 0;
    bool visible = false; // the strip and the scroll bar show together
    int hauteurVue = 0;
    int etendue = 0; // board height - viewport height; negative when the board fits
    QRect piste;
    QRect pouce;
    std::optional<double> coeffScroll; // only computed when the extent is not 0
};
Defilement calculeDefilement(QSize client, int largeurVue, int hauteurPlateau, int hauteurPion);

// The control column's width, taken from the board panel's right edge, or
// from the viewport's when the scroll bar covers the board's right margin.
int largeurColonne(int largeurClient, int largeurVue, int largeurPlateau, bool barreVisible);

// Scroll positions: 0 at the top; the viewport never scrolls past the extent,
// nor anywhere when the whole board fits.
int bornePosition(int valeur, int etendue);
int hautPouce(int position, double coeffScroll);
int positionPouceTire(int posBar, int posScroll, int pointeurY, double coeffScroll, int etendue);
int positionPlateauTire(int posBar, int posScroll, int pointeurY, int etendue);
int positionMolette(int position, int delta, int etendue);

// The control column: text panels by tag -1..-5 (index 0..4), buttons by tag
// 1..5 (index 0..4, tag 1 at the bottom), the help line just above tag 5.
struct Colonne {
    std::array<int, 5> policeTexte {};
    std::array<QRect, 4> texte {}; // tags -1..-4, stacked from the top
    std::array<QRect, 5> boutons {};
    QRect aide;
};
Colonne calculeColonne(QSize colonne, int largeurAide);
// Where the five buttons stand when they are created, before the first
// layout of the board page sizes them (tag i at index i - 1).
std::array<QRect, 5> rectsBoutonsCrees(QSize colonne);

// The window's first start: as tall as the work area, as wide as the board
// then needs plus the control column. cadre holds the frame's thickness on
// each side, the caption and the menu bar included in its top.
struct FenetreInitiale {
    QRect exterieur;
    QSize client;
    QSize vue;
};
FenetreInitiale fenetreInitiale(const Mesures &m, const QRect &zoneTravail, const QMargins &cadre);

// The smallest client area the layout handles: the control column with its
// texts and five buttons beside a board of the column's width.
inline constexpr QSize kClientMinimal { 2 * kLargeurColonne, 300 };

// A stored outer size the window takes again: no smaller than the layout
// handles, no larger than the work area reaches from the desktop's origin
// (the first start itself makes the window as tall as the work area's bottom).
bool tailleFenetreAcceptable(QSize exterieur, const QRect &zoneTravail);

// A window reaching past the desktop's right or bottom edge goes back to 0 on
// that axis.
QPoint rameneDansBureau(const QRect &fenetre, QSize bureau);

// The whole-board view: the window sized so that the board fits the work
// area's height, from the client height it has before.
struct VuePlateauEntier {
    QRect exterieur;
    QSize client;
};
VuePlateauEntier vuePlateauEntier(
    const Mesures &m, int hauteurClient, const QRect &zoneTravail, const QMargins &cadre);

// The four home buttons (tags 1..4, index 0..3): a row in landscape, a column
// otherwise, below the title of height hauteurTitre.
std::array<QRect, 4> AjusteAccueil(QSize client, QSize accueil, int hauteurTitre);

} // namespace cq
