/*
 * Checks the pixel geometry of the game board: measures are looked up for a peg and colour count,
 * a drawn width gives a height, the two give a scale, and a layout built from measures and scale
 * answers with rectangles and scroll positions. The fixture tests pin exact pixels for one board
 * 435 wide, where a change of rounding shows at once. The later tests go over several board kinds
 * and widths and check relations that must hold at each size, then the degenerate widths.
 */
#include "board/layout.h"
#include "printers.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

// The result of DefinitMesures is unwrapped unchecked, so callers must pass a pair it has measures
// for.
cq::Mesures mesures(int nbPions, int nbCouleurs)
{
    return cq::DefinitMesures(nbPions, nbCouleurs).value();
}

// The board of 4 pegs and 6 colours drawn 435 pixels wide.
class ExempleQuatrePions : public testing::Test
{
protected:
    // Members are initialised in the order they are declared, and each one here feeds the next, so
    // this order must stay: measures, height, scale, layout.
    const cq::Mesures m_m = mesures(4, 6);
    const int m_hauteur = cq::hauteurPlateau(m_m, 435);
    const cq::Echelle m_e = cq::echelle(m_m, QSize(435, m_hauteur));
    const cq::Layout m_layout { m_m, m_e };
};

TEST_F(ExempleQuatrePions, ScalesTheBoardFromItsWidth)
{
    // 866.2053 is rounded to whole pixels, which is why the vertical scale comes out slightly
    // below the horizontal one.
    EXPECT_EQ(m_hauteur, 866);
    EXPECT_NEAR(m_e.coeffX, 0.19972, 1e-5);
    EXPECT_NEAR(m_e.coeffY, 0.19967, 1e-5);
    EXPECT_NE(m_e.coeffX, m_e.coeffY);
}

TEST_F(ExempleQuatrePions, SizesThePiecesToThePixel)
{
    EXPECT_EQ(m_layout.taillePion(), QSize(55, 59));
    EXPECT_EQ(m_layout.tailleCle(), QSize(28, 30));
    EXPECT_EQ(m_layout.tailleSelection(), QSize(66, 71));
}

// Rows count from the bottom: row 1 is at 703 and row 10 at 135, nine steps of about 63.1 pixels
// higher.
TEST_F(ExempleQuatrePions, PlacesEveryKindOfPieceToThePixel)
{
    const struct {
        std::string piece;
        QRect obtenu;
        QRect attendu;
    } cas[] = {
        { "palette peg 1", m_layout.rectPalettePlateau(1), { 61, 791, 55, 59 } },
        { "palette peg 6", m_layout.rectPalettePlateau(6), { 318, 791, 55, 59 } },
        { "cell row 1 column 1", m_layout.rectCase(1, 1), { 25, 703, 55, 59 } },
        { "cell row 1 column 4", m_layout.rectCase(1, 4), { 191, 703, 55, 59 } },
        { "cell row 10 column 1", m_layout.rectCase(10, 1), { 25, 135, 55, 59 } },
        { "code cell 1", m_layout.rectCode(1), { 25, 44, 55, 59 } },
        { "code cell 4", m_layout.rectCode(4), { 191, 44, 55, 59 } },
        { "key peg 1 of row 1", m_layout.rectCle(1, 1), { 299, 718, 28, 30 } },
        { "key peg 4 of row 1", m_layout.rectCle(1, 4), { 382, 718, 28, 30 } },
        { "shield", m_layout.rectCache(), { 17, 41, 233, 62 } },
        { "cursor at row 1", m_layout.rectCurseur(1), { 257, 718, 30, 30 } },
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.piece);
        EXPECT_EQ(c.obtenu, c.attendu);
    }
}

TEST_F(ExempleQuatrePions, CentresThePaletteStripPegsVertically)
{
    const struct {
        int hauteurBande;
        int haut;
    } cas[] = { { 59, 0 }, { 69, 5 }, { 80, 10 }, { 82, 12 } };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.hauteurBande);
        EXPECT_EQ(m_layout.rectPaletteBande(3, c.hauteurBande),
            QRect(m_layout.rectPalettePlateau(3).left(), c.haut, 55, 59));
    }
}

TEST_F(ExempleQuatrePions, CentresTheSelectionMarkOnAPeg)
{
    // (66 - 55) / 2 = 5.5 goes to 6, (71 - 59) / 2 = 6.
    EXPECT_EQ(cq::centreSur(m_layout.rectPalettePlateau(1), m_layout.tailleSelection()), QPoint(55, 785));
    EXPECT_EQ(cq::centreSur(QRect(10, 20, 54, 60), QSize(66, 71)), QPoint(4, 14));
    EXPECT_EQ(m_layout.debordSelection(), QPoint(6, 6));
}

TEST_F(ExempleQuatrePions, ScrollsDuringAGameToHalfARowAboveTheCursor)
{
    // 718 - 316 x 0.19967 / 2 = 686.45
    EXPECT_EQ(m_layout.cibleDefilement(m_layout.rectCurseur(1).top()), 686);
}

// Five steps of round(63.10 / 5) = 13 pixels overshoot the next row by two
// pixels; the exact placement afterwards corrects it.
TEST_F(ExempleQuatrePions, ClimbsTheCursorInFiveEqualStepsWithTheBoardAlong)
{
    EXPECT_EQ(m_layout.pasMontee(), 13);
    std::array<int, 5> hauts {};
    for (int etape = 1; etape <= 5; ++etape)
        hauts[etape - 1] = m_layout.hautMontee(2, etape);
    // Each step is counted from the cursor's top at row 1: 718 - 13 = 705, down to 718 - 65 = 653.
    EXPECT_EQ(hauts, (std::array<int, 5> { 705, 692, 679, 666, 653 }));
    // While climbing, the view aims a whole row (63 pixels) above the cursor, not the half row
    // used at rest.
    EXPECT_EQ(m_layout.cibleDefilementMontee(hauts[0]), 705 - 63);
    EXPECT_EQ(m_layout.rectCurseur(2).top(), 655);
}

struct Categorie {
    int nbPions;
    int nbCouleurs;
};
constexpr Categorie kCategories[] = { { 4, 6 }, { 4, 8 }, { 5, 8 }, { 5, 10 }, { 6, 8 }, { 6, 10 } };

// Whatever the width, the cursor keeps its place beside its row: a wrong row
// step would drift it a little more at every row.
TEST(Layout, KeepsTheCursorLevelWithItsRowUpToTheTopRow)
{
    for (const Categorie &cat : kCategories) {
        const cq::Mesures m = mesures(cat.nbPions, cat.nbCouleurs);
        for (int largeur : { 250, 435, 777, 1200 }) {
            SCOPED_TRACE(testing::Message() << cat.nbPions << " pegs, width " << largeur);
            const cq::Layout l(m, cq::echelle(m, QSize(largeur, cq::hauteurPlateau(m, largeur))));
            // Row 1 sets the reference gap, 718 - 703 = 15 at width 435 with 4 pegs; later rows
            // may differ by one pixel, since tops land on whole pixels.
            const int ecart = l.rectCurseur(1).top() - l.rectCase(1, 1).top();
            for (int tour = 2; tour <= m.nbRangees; ++tour)
                EXPECT_NEAR(l.rectCurseur(tour).top() - l.rectCase(tour, 1).top(), ecart, 1) << tour;
        }
    }
}

TEST(Layout, SizesTheCursorByPegCount)
{
    // At the board picture's own size the cursor has its metric size.
    for (const auto &[nbPions, cote] : { std::pair { 4, 148 }, { 5, 148 }, { 6, 138 } }) {
        SCOPED_TRACE(nbPions);
        const cq::Mesures m = mesures(nbPions, 8);
        const cq::Layout l(m, cq::echelle(m, QSize(m.largeurImage, m.hauteurImage)));
        EXPECT_EQ(l.rectCurseur(1).size(), QSize(cote, cote));
    }
}

TEST(Layout, StartsTheFivePegTenColourPaletteAtTheLeftEdge)
{
    const cq::Mesures m = mesures(5, 10);
    for (int largeur : { 300, 517, 1024 }) {
        SCOPED_TRACE(largeur);
        const cq::Layout l(m, cq::echelle(m, QSize(largeur, cq::hauteurPlateau(m, largeur))));
        EXPECT_EQ(l.rectPalettePlateau(1).left(), 0);
        EXPECT_EQ(l.rectPaletteBande(1, 40).left(), 0);
    }
}

// The height is at least 1, and a picture width of 0 counts as 1, so a width of 2 gives 2 x 4337 /
// 1.
TEST(HauteurPlateau, NeverGivesAnEmptyBoardNorDividesByAZeroWidth)
{
    cq::Mesures m = mesures(4, 6);
    EXPECT_EQ(cq::hauteurPlateau(m, 0), 1);
    m.largeurImage = 0;
    EXPECT_EQ(cq::hauteurPlateau(m, 2), 2 * 4337);
}

} // namespace
