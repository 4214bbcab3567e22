/*
 * Checks the arithmetic that places the message, choice, about and help panels, by comparing
 * computed rectangles and font sizes with figures worked out by hand; no widget is made. A panel
 * takes a share of the client width, is limited in height to three quarters of the client's, and
 * is then centred. What lies inside it is derived from the panel's size and placed relative to its
 * corner, so a change to the panel's size moves the later expectations too. Where an expected
 * figure comes from an exact half, it goes to the even neighbour: 37.5 gives 38, but 382.5 gives
 * 382.
 */
#include "../board/printers.h"
#include "ui/panellayout.h"

#include <gtest/gtest.h>

namespace
{

// One row of the table: client, situation and annuler are the inputs, the three rectangles the
// expected results. Here annuler is the flag asking for a second button, and annulerRect is what
// the result's own annuler must equal.
struct Message {
    QSize client;
    cq::TypeMessage situation;
    bool annuler;
    QRect panneau;
    QRect valider;
    QRect annulerRect;
};

// Abandon and Perdu are half as high as wide; the other kinds divide the width by 1.7. When the
// height is over the limit, the width is worked back from it: in 1000 x 300 the limit is 225, so
// Perdu becomes 225 x 2 = 450 wide and ChangementJeu 225 x 1.7 = 382.5.
TEST(PositionneMessage, SizesThePanelByKindAndFitsItToThreeQuartersOfTheHeight)
{
    // The button tops in all rows agree with the panel height less the button less a thirtieth of
    // the height: 294 - 100 - 9.8 = 184.2 gives 184. Rows without a cancel button still expect a
    // rectangle for it, in the place it has beside a second button, while valider moves to the
    // centre: (450 - 90) / 2 = 180.
    const Message cas[] = {
        // 450 x 225: three equal gaps of 90 around the two 90 pixel buttons;
        // 225 - 90 - 7.5 = 127.5 goes to 128.
        { { 600, 800 }, cq::TypeMessage::Abandon, true, { 75, 288, 450, 225 }, { 90, 128, 90, 90 },
            { 270, 128, 90, 90 } },
        // 450 / 1.7 = 264.7; one button, centred.
        { { 600, 800 }, cq::TypeMessage::Gagne, false, { 75, 268, 450, 265 }, { 180, 166, 90, 90 },
            { 270, 166, 90, 90 } },
        // The width is capped at 500; 294 fits under 300.
        { { 1600, 400 }, cq::TypeMessage::ChangementJeu, true, { 550, 53, 500, 294 }, { 100, 184, 100, 100 },
            { 300, 184, 100, 100 } },
        { { 1600, 400 }, cq::TypeMessage::Abandon, true, { 550, 75, 500, 250 }, { 100, 142, 100, 100 },
            { 300, 142, 100, 100 } },
        // 294 is above 225: the height shrinks and 382.5 goes to 382.
        { { 1000, 300 }, cq::TypeMessage::ChangementJeu, true, { 309, 38, 382, 225 }, { 77, 142, 76, 76 },
            { 229, 142, 76, 76 } },
        { { 1000, 300 }, cq::TypeMessage::Perdu, false, { 275, 38, 450, 225 }, { 180, 128, 90, 90 },
            { 270, 128, 90, 90 } },
        { { 1000, 300 }, cq::TypeMessage::MeilleuresParties, true, { 309, 38, 382, 225 }, { 77, 142, 76, 76 },
            { 229, 142, 76, 76 } },
    };
    for (const Message &c : cas) {
        // The testing:: prefix is needed, since plain Message is the row type declared above.
        SCOPED_TRACE(testing::Message()
            << c.client.width() << " x " << c.client.height() << ", kind " << int(c.situation));
        const cq::MiseEnPageMessage m = cq::PositionneMessage(c.situation, c.client, c.annuler);
        EXPECT_EQ(m.panneau, c.panneau);
        EXPECT_EQ(m.valider, c.valider);
        EXPECT_EQ(m.annuler, c.annulerRect);
    }
}

TEST(PositionneMessage, ScalesTheTitleAndTheTextWithThePanelWidth)
{
    const cq::MiseEnPageMessage m = cq::PositionneMessage(cq::TypeMessage::Abandon, QSize(600, 800), true);
    EXPECT_EQ(m.policeTitre, 28);
    EXPECT_EQ(m.policeMemo, 28);
    // 450 / 60 = 7.5 goes to 8, 450 / 30 = 15.
    EXPECT_EQ(m.titre, QRect(8, 8, 435, 56));
    // 225 - 56 - 90 - 15 = 64, below the title by 450 / 20 = 22.5, that is 22.
    EXPECT_EQ(m.memo, QRect(15, 78, 428, 64));
}

TEST(RectPanneau, SizesAndCentresEveryPanelWindow)
{
    const struct {
        cq::Panneau panneau;
        QSize client;
        QRect attendu;
    } cas[] = {
        { cq::Panneau::APropos, { 454, 762 }, { 57, 194, 340, 374 } },
        // Capped at 500, then 550 is above 450: 450 / 1.1 = 409.09.
        { cq::Panneau::APropos, { 1200, 600 }, { 396, 75, 409, 450 } },
        { cq::Panneau::OptionsJeu, { 454, 762 }, { 57, 194, 340, 374 } },
        { cq::Panneau::ChoixJeu, { 454, 762 }, { 57, 126, 340, 510 } },
        { cq::Panneau::Langue, { 454, 762 }, { 76, 184, 303, 394 } },
        { cq::Panneau::ChoixJeu, { 800, 600 }, { 250, 75, 300, 450 } },
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(testing::Message()
            << static_cast<int>(c.panneau) << " in " << c.client.width() << " x " << c.client.height());
        EXPECT_EQ(cq::rectPanneau(c.panneau, c.client), c.attendu);
    }
}

// Only a height greater than three quarters of the client height shrinks the
// panel; an equal one stays.
TEST(RectPanneau, ShrinksOnlyAboveThreeQuartersOfTheHeight)
{
    // The width is always 400 x 0.75 = 300 and the ratio 1, so only the limit varies: 401 allows
    // 300.75 and changes nothing, 399 allows 299.25, and 398 allows 298.5, which goes to the even
    // 298.
    const struct {
        int hauteurClient;
        QSize attendu;
    } cas[] = {
        { 400, { 300, 300 } },
        { 401, { 300, 300 } },
        { 399, { 299, 299 } },
        { 398, { 298, 298 } },
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.hauteurClient);
        EXPECT_EQ(cq::rectPanneau(QSize(400, c.hauteurClient), 0.75, 1.0).size(), c.attendu);
    }
}

// Swapping 800 x 600 for 600 x 800 moves only the button's left edge, as margins and button size
// come from the smaller side. With 450 the margins are 22.5, which goes to 22, and the button is
// 112.5 by 87.75, that is 112 x 88, centred in the strip of 100: (100 - 88) / 2 = 6.
TEST(AjusteAideAccueil, SetsMarginsAndTheOkButtonFromTheSmallerSide)
{
    const struct {
        QSize client;
        int bande;
        QMargins titre;
        QMargins memo;
        QRect ok;
    } cas[] = {
        { { 800, 600 }, 130, { 30, 30, 30, 40 }, { 30, 20, 30, 30 }, { 325, 6, 150, 117 } },
        { { 600, 800 }, 130, { 30, 30, 30, 40 }, { 30, 20, 30, 30 }, { 225, 6, 150, 117 } },
        { { 450, 1000 }, 100, { 22, 22, 22, 30 }, { 22, 15, 22, 22 }, { 169, 6, 112, 88 } },
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(testing::Message() << c.client.width() << " x " << c.client.height());
        const cq::MiseEnPageAide a = cq::AjusteAideAccueil(c.client, c.bande);
        EXPECT_EQ(a.taillePolice, 16);
        EXPECT_EQ(a.margesTitre, c.titre);
        EXPECT_EQ(a.margesMemo, c.memo);
        EXPECT_EQ(a.boutonOK, c.ok);
    }
}

// The memo fills what the title and the OK strip leave, inside its margins.
TEST(PageAide, StacksTitleMemoAndOkStripDownThePage)
{
    // First row traced: the memo starts at 30 + 100 + 40 + 20 = 190, the strip at 700 - 147 = 553,
    // and the memo ends 30 above it: 553 - 30 - 190 = 333. In the last row the same sum is 113 - 8
    // - 123 = -18, which becomes 1.
    const struct {
        QSize client;
        QRect titre, memo, bande;
    } cas[] = {
        // x = 600: margins 30, title bottom 40, memo top 20; strip 117 + 30.
        { { 600, 700 }, { 30, 30, 540, 100 }, { 30, 190, 540, 333 }, { 0, 553, 600, 147 } },
        // Landscape: the smaller side, 600, gives the same margins.
        { { 1000, 600 }, { 30, 30, 940, 100 }, { 30, 190, 940, 233 }, { 0, 453, 1000, 147 } },
        // Too small for a memo: it keeps one pixel rather than a negative height.
        { { 150, 150 }, { 8, 8, 134, 100 }, { 8, 123, 134, 1 }, { 0, 113, 150, 37 } },
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(testing::Message() << c.client.width() << "x" << c.client.height());
        // The second argument is the title's height, 100 in every row.
        const cq::PageAide p = cq::pageAide(c.client, 100);
        EXPECT_EQ(p.titre, c.titre);
        EXPECT_EQ(p.memo, c.memo);
        EXPECT_EQ(p.bande, c.bande);
    }
}

TEST(NbLignesVisibles, CountsOnlyWholeLines)
{
    // A partly visible line does not count: 299 / 20 gives 14. A line height of 0 must give 0
    // rather than divide by it.
    const struct {
        int hauteur;
        int ligne;
        int attendu;
    } cas[] = { { 300, 20, 15 }, { 299, 20, 14 }, { 19, 20, 0 }, { 0, 20, 0 }, { 300, 0, 0 } };
    for (const auto &c : cas) {
        SCOPED_TRACE(testing::Message() << c.hauteur << " / " << c.ligne);
        EXPECT_EQ(cq::NbLignesVisibles(c.hauteur, c.ligne), c.attendu);
    }
}

TEST(AjusteChoix, LaysOutTheLanguagePanelRows)
{
    const QSize client(454, 762);
    const cq::MiseEnPageChoix c = cq::AjusteChoix(cq::Panneau::Langue, client);
    EXPECT_EQ(c.panneau, QRect(76, 184, 303, 394));
    EXPECT_EQ(c.cote, 38);
    EXPECT_EQ(c.policeTitre, 19);
    EXPECT_EQ(c.policeTexte, 15);
    EXPECT_EQ(c.titre, QRect(5, 5, 291, 38));
    // 303 / 4 = 75.75, 303 x 0.78 / 4 = 59.09; (303 - 76) / 2 = 113.5 goes to 114.
    EXPECT_EQ(c.boutonOK, QRect(114, 319, 76, 59));
    // Rows count from 1. A side of 38 and a gap of 12 make a step of 50, so the second hole is at
    // 38 + 2 x 12 + 50 = 112.
    const cq::LigneChoix l = cq::ligneChoix(cq::Panneau::Langue, client, 2);
    EXPECT_EQ(l.trou, QRect(38, 112, 38, 38));
    EXPECT_EQ(l.drapeau, QRect(121, 112, 38, 38));
    EXPECT_EQ(l.texte, QRect(202, 124, 273, 38));
}

// Labels start at a third of the panel's width here, 300 / 3 = 100 and 409 / 3 = 136.3, against
// two thirds in the language panel, where a flag stands between hole and label. These two panels
// have no flag, so its rectangle must stay null.
TEST(AjusteChoix, SetsTheLabelsOfEachChoicePanelApart)
{
    const QSize client(800, 600);
    const struct {
        cq::Panneau panneau;
        int policeTitre;
        int policeTexte;
        QRect trou1;
        QRect texte1;
    } cas[] = {
        // 300 wide: side 38 (37.5 to even), gap 12.
        { cq::Panneau::ChoixJeu, 20, 19, { 38, 62, 38, 38 }, { 100, 69, 262, 38 } },
        // 409 wide: side 51, gap 16.
        { cq::Panneau::OptionsJeu, 27, 26, { 51, 83, 51, 51 }, { 136, 94, 358, 51 } },
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(static_cast<int>(c.panneau));
        const cq::MiseEnPageChoix m = cq::AjusteChoix(c.panneau, client);
        EXPECT_EQ(m.policeTitre, c.policeTitre);
        EXPECT_EQ(m.policeTexte, c.policeTexte);
        const cq::LigneChoix l = cq::ligneChoix(c.panneau, client, 1);
        EXPECT_EQ(l.trou, c.trou1);
        EXPECT_EQ(l.texte, c.texte1);
        EXPECT_TRUE(l.drapeau.isNull());
    }
}

TEST(AjusteAPropos, PlacesTitleLabelsAndOkButton)
{
    const QSize client(454, 762);
    const cq::MiseEnPageAPropos a = cq::AjusteAPropos(client);
    EXPECT_EQ(a.panneau, QRect(57, 194, 340, 374));
    EXPECT_EQ(a.policeTexte, 21);
    EXPECT_EQ(a.policeTitre, 23);
    EXPECT_EQ(a.titre, QRect(6, 6, 326, 42));
    EXPECT_EQ(a.boutonOK, QRect(128, 293, 85, 66));
    // top = 24 + (14 + height) x (tag - 1) + 42, centred on the panel.
    for (int tag : { 1, 5, 6, 7 }) {
        // The caption's size is an input because its height sets the step between labels: 14 + 25
        // = 39, so tag 5 sits at 24 + 156 + 42 = 222. Its width sets the left edge: (340 - 121) /
        // 2 = 109.5 goes to 110.
        SCOPED_TRACE(tag);
        EXPECT_EQ(
            cq::rectTexteAPropos(client, tag, QSize(121, 25)), QRect(110, 24 + 39 * (tag - 1) + 42, 121, 25));
    }
}

} // namespace
