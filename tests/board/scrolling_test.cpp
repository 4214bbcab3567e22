/*
 * Checks the scrolling arithmetic of the board view. calculeDefilement turns the window size and
 * board height into a visible height, a scroll extent, a track, a thumb and a ratio of thumb
 * pixels to board pixels. The other functions use that extent and ratio to turn drags and wheel
 * turns into a position kept within bounds, and hautPouce turns a position back into a place for
 * the thumb.
 */
#include "board/layout.h"
#include "printers.h"

#include <gtest/gtest.h>

namespace
{

TEST(CalculeDefilement, ShowsTheStripAndTheBarOnlyForABoardTallerThanTheWindow)
{
    // The strip takes its 59 pixels from the view: 865 - 59 = 806, which leaves 866 - 806 = 60 to
    // scroll. When the board fits, the extent is board minus window and may be negative: 866 - 900
    // = -34.
    const struct {
        int hauteurClient;
        bool visible;
        int hauteurBande;
        int hauteurVue;
        int etendue;
    } cas[] = {
        { 865, true, 59, 806, 60 },
        // Strictly less: a board exactly as tall as the window does not scroll.
        { 866, false, 0, 866, 0 },
        { 900, false, 0, 900, -34 },
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.hauteurClient);
        const cq::Defilement d = cq::calculeDefilement(QSize(535, c.hauteurClient), 435, 866, 59);
        EXPECT_EQ(d.visible, c.visible);
        EXPECT_EQ(d.hauteurBande, c.hauteurBande);
        // The strip's top is set from the window's bottom even when the strip is hidden and its
        // height is 0.
        EXPECT_EQ(d.hautBande, c.hauteurClient - 59);
        EXPECT_EQ(d.hauteurVue, c.hauteurVue);
        EXPECT_EQ(d.etendue, c.etendue);
        // The ratio is present exactly when the bar shows, so code reading it has to test for it
        // first.
        EXPECT_EQ(d.coeffScroll.has_value(), c.visible);
    }
}

TEST(CalculeDefilement, SizesTheThumbToTheVisibleShareOfTheBoard)
{
    // The view is 400 - 59 = 341 high, so the extent is 866 - 341 = 525. The track fills the last
    // 20 of the 435 pixels of width.
    const cq::Defilement d = cq::calculeDefilement(QSize(535, 400), 435, 866, 59);
    EXPECT_EQ(d.hauteurVue, 341);
    EXPECT_EQ(d.piste, QRect(415, 0, 20, 341));
    // 341 / 866 x 341 = 134.28
    EXPECT_EQ(d.pouce, QRect(1, 0, 18, 134));
    ASSERT_TRUE(d.coeffScroll.has_value());
    // The thumb has 341 - 134 = 207 pixels of travel for 525 pixels of board.
    EXPECT_DOUBLE_EQ(*d.coeffScroll, (341.0 - 134) / 525);
    // The largest position puts the thumb's bottom on the track's bottom.
    EXPECT_EQ(cq::hautPouce(d.etendue, *d.coeffScroll) + d.pouce.height(), d.piste.height());
    EXPECT_EQ(cq::hautPouce(0, *d.coeffScroll), 0);
}

TEST(BornePosition, KeepsTheScrollPositionBetweenTopAndExtent)
{
    const struct {
        int valeur;
        int etendue;
        int attendu;
    } cas[] = {
        { -5, 100, 0 },
        { 0, 100, 0 },
        { 50, 100, 50 },
        { 100, 100, 100 },
        { 150, 100, 100 },
        // A board that fits the window never scrolls.
        { 30, 0, 0 },
        { 30, -34, 0 },
        { -30, -34, 0 },
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(testing::Message() << c.valeur << " in " << c.etendue);
        // With a negative extent the upper limit lies below 0, and 0 has to win: both 30 and -30
        // in -34 give 0.
        EXPECT_EQ(cq::bornePosition(c.valeur, c.etendue), c.attendu);
    }
}

TEST(Defilement, DragsAndWheelFollowThePointerWithinTheExtent)
{
    const double coeff = 0.5;
    // Both drags take the position and pointer at the start, then the pointer now. The thumb moves
    // with the pointer, 100 + 10 / 0.5 = 120, while a board drag goes against it, 100 + (300 -
    // 250) = 150. A ratio of 0 leaves the position alone instead of dividing by it.
    const struct {
        const char *geste;
        int obtenu;
        int attendu;
    } cas[] = {
        // The thumb moves d pixels, the board d / coeff.
        { "thumb down 10", cq::positionPouceTire(100, 300, 310, coeff, 500), 120 },
        { "thumb up 10", cq::positionPouceTire(100, 300, 290, coeff, 500), 80 },
        { "thumb past the bottom", cq::positionPouceTire(100, 300, 900, coeff, 500), 500 },
        { "thumb past the top", cq::positionPouceTire(100, 300, 0, coeff, 500), 0 },
        { "thumb before its ratio is known", cq::positionPouceTire(100, 300, 310, 0.0, 500), 100 },
        // Pointer up by 50 pixels: board scrolled 50 pixels toward its bottom.
        { "board up 50", cq::positionPlateauTire(100, 300, 250, 500), 150 },
        { "board down 50", cq::positionPlateauTire(100, 300, 350, 500), 50 },
        { "board down past the top", cq::positionPlateauTire(100, 300, 600, 500), 0 },
        { "wheel away from the user", cq::positionMolette(300, 120, 500), 180 },
        { "three notches toward the user", cq::positionMolette(100, -360, 500), 460 },
        { "three notches toward the user near the bottom", cq::positionMolette(300, -360, 500), 500 },
        { "wheel on a board that fits", cq::positionMolette(0, -120, -34), 0 },
        { "board drag on a board that fits", cq::positionPlateauTire(0, 300, 250, -34), 0 },
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.geste);
        EXPECT_EQ(c.obtenu, c.attendu);
    }
}

TEST(HautPouce, RoundsThePositionTimesTheRatio)
{
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(cq::hautPouce(5, 0.5), 2);
    EXPECT_EQ(cq::hautPouce(7, 0.5), 4);
    EXPECT_EQ(cq::hautPouce(525, 207.0 / 525), 207);
}

TEST(LargeurColonne, MeasuresFromTheViewportOnlyWhileTheBarShows)
{
    // The bar decides which width is taken off the window: 535 - 435 = 100 with it, 535 - 418 =
    // 117 without.
    EXPECT_EQ(cq::largeurColonne(535, 435, 418, true), 100);
    EXPECT_EQ(cq::largeurColonne(535, 435, 418, false), 117);
}

} // namespace
