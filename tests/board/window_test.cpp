/*
 * Checks the window geometry as plain arithmetic on sizes and rectangles, with no window opened.
 * The first tests cover the control column beside the board: text panels from the top, buttons
 * from the bottom, help line between them. The next ones size the whole window from the board
 * metrics, the work area and the frame, where the outer rectangle is the client area plus the
 * frame margins. The last ones decide whether a window's place and size are acceptable and lay out
 * the home buttons.
 */
#include "board/layout.h"
#include "printers.h"

#include <gtest/gtest.h>

namespace
{

// Buttons are square and share one left edge, so one side and one left value serve them all, and
// the tops of the first and fifth fix the stack.
struct Colonne {
    QSize taille;
    int largeurAide;
    std::array<int, 5> polices;
    int cote;
    int gauche;
    int hautBouton1;
    int hautBouton5;
    QRect aide;
};

TEST(CalculeColonne, SizesTheTextPanelsAndStacksTheButtonsFromTheBottom)
{
    // In the first row the side is 0.9 x 100 = 90, centred at (100 - 90) / 2 = 5, and a step is 90
    // + 9 = 99: tops run from 866 - 99 = 767 up to 767 - 4 x 99 = 371. The help line starts two of
    // its font heights above the fifth button, 371 - 2 x 17 = 337, and is one and a half high.
    const Colonne cas[] = {
        // Plenty of height: the buttons are capped at nine tenths of the width.
        { { 100, 866 }, 100, { 17, 25, 17, 17, 17 }, 90, 5, 767, 371, { 0, 337, 100, 26 } },
        // Short column: the buttons share what the text leaves. 1.5 x 33 = 49.5 goes to 50.
        { { 200, 600 }, 200, { 33, 50, 33, 33, 33 }, 42, 79, 554, 370, { 0, 304, 200, 50 } },
        // The help line still has its previous width on the first layout.
        { { 100, 866 }, 120, { 17, 25, 17, 17, 20 }, 90, 5, 767, 371, { 0, 331, 100, 30 } },
    };
    for (const Colonne &c : cas) {
        SCOPED_TRACE(testing::Message()
            << c.taille.width() << " x " << c.taille.height() << ", help " << c.largeurAide);
        // The second argument affects only the help line's font, the last of the five: 120 gives
        // 20 where 100 gives 17.
        const cq::Colonne col = cq::calculeColonne(c.taille, c.largeurAide);
        EXPECT_EQ(col.policeTexte, c.polices);
        EXPECT_EQ(col.boutons[0], QRect(c.gauche, c.hautBouton1, c.cote, c.cote));
        EXPECT_EQ(col.boutons[4], QRect(c.gauche, c.hautBouton5, c.cote, c.cote));
        EXPECT_EQ(col.aide, c.aide);
    }
}

TEST(CalculeColonne, StacksTheTextPanelsAtTwiceTheirFontHeight)
{
    // Each panel starts where the one above ends: heights 34, 50 and 34 put the fourth at 118.
    const cq::Colonne col = cq::calculeColonne(QSize(100, 866), 100);
    EXPECT_EQ(col.texte[0], QRect(0, 0, 100, 34));
    EXPECT_EQ(col.texte[1], QRect(0, 34, 100, 50));
    EXPECT_EQ(col.texte[3], QRect(0, 118, 100, 34));
    // Equal gaps of a tenth of a button between the buttons.
    for (int t = 1; t < 5; ++t)
        EXPECT_EQ(col.boutons[t - 1].top() - col.boutons[t].top(), 99) << t;
}

TEST(RectsBoutonsCrees, StacksTheNewButtonsFromTheBottomTenPixelsApart)
{
    // The side is the width less 10, and each step is the side plus 10. For 60 x 400 that is 50
    // and 60, so the fifth top is 400 - 5 x 60 = 100.
    const std::array<QRect, 5> attendu { { { 5, 766, 90, 90 }, { 5, 666, 90, 90 }, { 5, 566, 90, 90 },
        { 5, 466, 90, 90 }, { 5, 366, 90, 90 } } };
    EXPECT_EQ(cq::rectsBoutonsCrees(QSize(100, 866)), attendu);
    EXPECT_EQ(cq::rectsBoutonsCrees(QSize(60, 400))[4], QRect(5, 100, 50, 50));
}

// A work area of 1920 x 1040 and a frame of 8 pixels with a 43 pixel caption
// and menu bar.
const QRect kZone(0, 0, 1920, 1040);
// QMargins takes left, top, right, bottom, so the frame adds 16 to a client width and 59 to its
// height.
const QMargins kCadre(8, 51, 8, 8);

TEST(FenetreInitiale, FillsTheWorkAreaHeightWithABoardSlightlyTallerThanTheWindow)
{
    // The outer height is 1040 - 2 = 1038, which leaves 979 for the client. The board gets 599 -
    // 100 = 499 of the width and is round(499 x 4337 / 2178) = 994 high, 15 more than the window
    // shows.
    const cq::FenetreInitiale f = cq::fenetreInitiale(cq::DefinitMesures(4, 6).value(), kZone, kCadre);
    EXPECT_EQ(f.client, QSize(599, 979));
    EXPECT_EQ(f.vue, QSize(499, 994));
    // (1920 - 615) / 2 = 652.5 goes to 652.
    EXPECT_EQ(f.exterieur, QRect(652, 1, 615, 1038));
}

TEST(FenetreInitiale, CountsTheWorkAreaBottomFromItsTop)
{
    const cq::FenetreInitiale f
        = cq::fenetreInitiale(cq::DefinitMesures(4, 6).value(), QRect(0, 40, 1920, 1000), kCadre);
    // The bottom edge is 40 + 1000 = 1040, hence 1038; the area's height alone would give 998.
    EXPECT_EQ(f.exterieur.height(), 1038);
}

TEST(VuePlateauEntier, GivesTheWindowTheWidthOfItsCurrentHeight)
{
    const cq::VuePlateauEntier v = cq::vuePlateauEntier(cq::DefinitMesures(4, 6).value(), 979, kZone, kCadre);
    // round(978 x 2178 / 4337) = 491, plus the control column.
    EXPECT_EQ(v.client, QSize(591, 979));
    // The window is centred again for its new width: (1920 - 607) / 2 = 656.5 goes to 656.
    EXPECT_EQ(v.exterieur, QRect(656, 1, 607, 1038));
}

// From a window already as tall as the work area, the board then fits
// without scrolling, for every board.
TEST(VuePlateauEntier, FitsTheWholeBoardInAWindowOfFullHeight)
{
    for (int nbPions : { 4, 5, 6 }) {
        for (const QRect &zone : { kZone, QRect(0, 0, 1366, 728), QRect(0, 0, 3840, 2120) }) {
            SCOPED_TRACE(testing::Message() << nbPions << " pegs, work area height " << zone.height());
            const cq::Mesures m = cq::DefinitMesures(nbPions, 8).value();
            // The client height of a window one pixel short of the work area at top and bottom:
            // 1040 - 2 - 59 = 979.
            const int hauteurClient = zone.height() - 2 - kCadre.top() - kCadre.bottom();
            const cq::VuePlateauEntier v = cq::vuePlateauEntier(m, hauteurClient, zone, kCadre);
            EXPECT_EQ(v.client.height(), hauteurClient);
            const int hauteur = cq::hauteurPlateau(m, v.client.width() - 100);
            EXPECT_FALSE(cq::calculeDefilement(v.client, v.client.width() - 100, hauteur, 59).visible);
        }
    }
}

TEST(RameneDansBureau, MovesBackOnlyTheAxisThatReachesPastTheDesktop)
{
    const QSize bureau(1920, 1080);
    // Touching the edge is allowed: 1320 + 600 = 1920 stays, 1321 does not. An axis that overflows
    // goes to 0, not to the nearest place that fits.
    const struct {
        QRect fenetre;
        QPoint attendu;
    } cas[] = {
        { { 100, 50, 600, 1000 }, { 100, 50 } },
        { { 1320, 80, 600, 1000 }, { 1320, 80 } },
        { { 1321, 80, 600, 1000 }, { 0, 80 } },
        { { 100, 81, 600, 1000 }, { 100, 0 } },
        { { 1500, 500, 600, 1000 }, { 0, 0 } },
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(testing::Message() << c.fenetre.x() << ", " << c.fenetre.y());
        EXPECT_EQ(cq::rameneDansBureau(c.fenetre, bureau), c.attendu);
    }
}

TEST(TailleFenetreAcceptable, RefusesSizesTheGameCouldNotHaveLeft)
{
    // The area starts at 40, so the tallest accepted height is its bottom, 40 + 1000 = 1040, and
    // not its height.
    const QRect zone(0, 40, 1920, 1000);
    const struct {
        QSize taille;
        bool acceptable;
    } cas[] = {
        { { 615, 1038 }, true }, // the first start's, as tall as the work area's bottom
        { { 1920, 1040 }, true },
        { { 200, 300 }, true }, // the smallest the layout handles
        { { 199, 300 }, false },
        { { 200, 299 }, false },
        { { -5, 600 }, false },
        { { 0, 0 }, false },
        { { 800, 99999 }, false },
        { { 1921, 800 }, false },
        { { 800, 1041 }, false },
    };
    for (const auto &c : cas)
        EXPECT_EQ(cq::tailleFenetreAcceptable(c.taille, zone), c.acceptable)
            << c.taille.width() << " x " << c.taille.height();
}

TEST(AjusteAccueil, LaysTheHomeButtonsInARowOrAColumnByOrientation)
{
    // The third argument, 100, is kept free at the top. A button is a fifth of the longer side
    // wide, and the free length is split into five equal gaps: (1000 - 4 x 200) / 5 = 40 in the
    // row. In the 600 x 1000 column, (900 - 4 x 156) / 5 is about 55, so the first top is 155.
    const struct {
        QSize client;
        std::array<QRect, 4> boutons;
    } cas[] = {
        { { 1000, 600 },
            { { { 40, 272, 200, 156 }, { 280, 272, 200, 156 }, { 520, 272, 200, 156 },
                { 760, 272, 200, 156 } } } },
        { { 600, 1000 },
            { { { 200, 155, 200, 156 }, { 200, 366, 200, 156 }, { 200, 577, 200, 156 },
                { 200, 788, 200, 156 } } } },
        // A square window takes the column.
        { { 800, 800 },
            { { { 320, 140, 160, 125 }, { 320, 305, 160, 125 }, { 320, 470, 160, 125 },
                { 320, 635, 160, 125 } } } },
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(testing::Message() << c.client.width() << " x " << c.client.height());
        EXPECT_EQ(cq::AjusteAccueil(c.client, c.client, 100), c.boutons);
    }
}

} // namespace
