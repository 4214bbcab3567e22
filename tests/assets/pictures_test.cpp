// The embedded pictures: names and sizes the game lays out by, and the looks
// that the board and the screens rely on.

#include "assets/imagecollection.h"

#include <QSet>
#include <gtest/gtest.h>
#include <vector>

namespace
{

// One picture of the collection: its lookup name and its full size in pixels, which for a board is
// larger than what image() returns.
struct Expected {
    QString name;
    QSize size;
};

// The single list the size and name tests work from: 14 fixed entries, 30 pegs and marks, 5 flags,
// 12 icons and 40 worded buttons, 101 in all. A picture added to or removed from the collection
// needs the same change here, since the names are compared both ways.
std::vector<Expected> expectedPictures()
{
    std::vector<Expected> all {
        { "colorquesthd4", { 2178, 4337 } },
        { "colorquesthd5", { 2589, 4981 } },
        { "colorquesthd6", { 2980, 5935 } },
        { "petit_pion_noir", { 139, 150 } },
        { "petit_pion_blanc", { 139, 150 } },
        { "cache4", { 361, 102 } },
        { "cache5", { 437, 102 } },
        { "cache6", { 514, 102 } },
        { "curseur", { 48, 48 } },
        { "trou", { 93, 100 } },
        { "btn_ok_normal", { 227, 177 } },
        { "btn_ok_actif", { 227, 177 } },
        { "accueiltitre", { 400, 100 } },
        { "fond_panneau", { 673, 723 } },
    };
    // Both sets of a peg and its mark share one size, because the mark is laid over the peg's own
    // rectangle: a different size would shift or stretch the symbol.
    for (int k = 1; k <= 10; ++k) {
        all.push_back({ QStringLiteral("pion%1a").arg(k), { 277, 299 } });
        all.push_back({ QStringLiteral("pion%1b").arg(k), { 277, 299 } });
        all.push_back({ QStringLiteral("marque%1").arg(k), { 277, 299 } });
    }
    for (int k = 1; k <= 5; ++k)
        all.push_back({ QStringLiteral("drapeau%1").arg(k), { 128, 128 } });
    for (const char *icon : { "valider", "jouer", "arreter", "options", "taille", "quitter" }) {
        for (const char *state : { "_normal", "_actif" })
            all.push_back({ QLatin1String(icon) + QLatin1String(state), { 100, 100 } });
    }
    for (const char *lang : { "de", "en", "es", "fr", "it" }) {
        for (const char *button : { "aide", "options", "jouer", "quitter" }) {
            for (const char *state : { "normal", "actif" })
                all.push_back({ QStringLiteral("%1_btn_%2_%3")
                                    .arg(QLatin1String(lang), QLatin1String(button), QLatin1String(state)),
                    { 227, 177 } });
        }
    }
    return all;
}

// Built at the first call and then shared by the tests here, so a small picture decoded for one
// test is reused by the next.
const cq::ImageCollection &collection()
{
    static const cq::ImageCollection images;
    return images;
}

// The weights add up to 1000, so the result stays within 0 to 255: pure red at 200 gives 200 * 299
// / 1000 = 59, the fraction dropped. Alpha is ignored.
int luminance(QRgb c)
{
    return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
}

// The area must be non-empty and lie inside the picture. Transparent pixels count too, with
// whatever colour they store.
double meanLuminance(const QImage &image, const QRect &area)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <=: QRect(50, 50,
    // 40, 40) covers 50 to 89, the 1600 pixels divided by below.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            sum += luminance(argb.pixel(x, y));
    }
    return sum / (area.width() * area.height());
}

QColor averageOpaqueColour(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = argb.pixel(x, y);
            // Half-transparent pixels at the ball's edge would pull the average away from the
            // peg's own colour.
            if (qAlpha(c) != 255)
                continue;
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
            ++n;
        }
    }
    // Adding 0.5 rounds to the nearest level: 244.6 becomes 245. With no opaque pixel the colour
    // is invalid and its channels read 0, which misses even the darkest row of the table, 38 give
    // or take 10.
    return n ? QColor(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5)) : QColor();
}

TEST(Pictures, EveryNamedPictureIsEmbeddedAtItsExactSize)
{
    for (const Expected &e : expectedPictures()) {
        SCOPED_TRACE(e.name.toStdString());
        EXPECT_TRUE(collection().contains(e.name));
        EXPECT_EQ(collection().originalSize(e.name), e.size);
    }
}

TEST(Pictures, SmallPicturesDecodeAtTheirOwnSize)
{
    for (const Expected &e : expectedPictures()) {
        // By name a board comes scaled to the screen, so its decoded size is not the one listed.
        if (cq::ImageCollection::isBoard(e.name))
            continue;
        SCOPED_TRACE(e.name.toStdString());
        EXPECT_EQ(collection().image(e.name).size(), e.size);
    }
}

TEST(Pictures, TheCollectionHoldsOnlyTheNamedPictures)
{
    QSet<QString> expected;
    for (const Expected &e : expectedPictures())
        expected.insert(e.name);
    const QStringList names = collection().names();
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()), expected);
}

// Pegs are laid over the board: anything opaque in a corner would show as a
// square around the ball.
TEST(Pictures, PegsStandOnATransparentGround)
{
    for (int code = 1; code <= 12; ++code) {
        for (bool luxe : { false, true }) {
            const QImage peg = collection().image(cq::NomImagePion(code, luxe));
            SCOPED_TRACE(cq::NomImagePion(code, luxe).toStdString());
            // Must stop here on a null picture: its width of 0 would make the corners below fall
            // at -1.
            ASSERT_FALSE(peg.isNull());
            const int w = peg.width() - 1, h = peg.height() - 1;
            for (QPoint corner : { QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h) })
                EXPECT_EQ(qAlpha(peg.pixel(corner)), 0);
        }
    }
}

TEST(Pictures, EveryPegShowsTheAverageColourOfItsCodeInBothSets)
{
    // Row code - 1 holds the red, green and blue of that code. Any two rows differ by more than 20
    // in some channel, so with a tolerance of 10 no picture can pass for two codes.
    const int table[10][3]
        = { { 245, 64, 58 }, { 252, 131, 23 }, { 251, 230, 30 }, { 67, 235, 69 }, { 50, 153, 251 },
              { 121, 70, 231 }, { 235, 67, 232 }, { 236, 234, 234 }, { 148, 148, 148 }, { 38, 38, 38 } };
    for (int code = 1; code <= 10; ++code) {
        for (bool luxe : { false, true }) {
            SCOPED_TRACE(cq::NomImagePion(code, luxe).toStdString());
            const QColor average = averageOpaqueColour(collection().image(cq::NomImagePion(code, luxe)));
            EXPECT_NEAR(average.red(), table[code - 1][0], 10);
            EXPECT_NEAR(average.green(), table[code - 1][1], 10);
            EXPECT_NEAR(average.blue(), table[code - 1][2], 10);
        }
    }
}

TEST(Pictures, KeyPegsLookTheSameInBothSetsAndColoursDiffer)
{
    for (int code : { 11, 12 }) {
        EXPECT_EQ(cq::NomImagePion(code, false), cq::NomImagePion(code, true));
        EXPECT_EQ(collection().image(cq::NomImagePion(code, false)),
            collection().image(cq::NomImagePion(code, true)));
    }
    for (int code = 1; code <= 10; ++code) {
        // Pictures are compared by their pixels, so a copy of the first set under the second set's
        // names fails.
        EXPECT_NE(collection().image(cq::NomImagePion(code, false)),
            collection().image(cq::NomImagePion(code, true)))
            << "the second set must have its own pictures, code " << code;
    }
    // The 40 x 40 patch lies well inside the 139 x 150 picture, away from its corners.
    EXPECT_LT(meanLuminance(collection().image("petit_pion_noir"), QRect(50, 50, 40, 40)),
        meanLuminance(collection().image("petit_pion_blanc"), QRect(50, 50, 40, 40)) - 100);
}

TEST(Pictures, CellCodesWithoutAPegNameNoPicture)
{
    // 0 and 13 are the neighbours of the valid range, 1 to 12; an empty name stands for no
    // picture.
    for (int code : { -1, 0, 13, 100 })
        EXPECT_TRUE(cq::NomImagePion(code, false).isEmpty()) << code;
    EXPECT_EQ(cq::NomImagePion(3, false), "pion3a");
    EXPECT_EQ(cq::NomImagePion(10, true), "pion10b");
}

// A pressed button must look pressed: its oval lightens, around the word.
TEST(Pictures, PressedButtonsAreBrighterThanIdleOnes)
{
    QStringList stems { "btn_ok", "valider", "jouer", "arreter", "options", "taille", "quitter" };
    for (const char *lang : { "de", "en", "es", "fr", "it" }) {
        for (const char *button : { "aide", "options", "jouer", "quitter" })
            stems << QStringLiteral("%1_btn_%2").arg(QLatin1String(lang), QLatin1String(button));
    }
    for (const QString &stem : stems) {
        SCOPED_TRACE(stem.toStdString());
        const QImage idle = collection().image(stem + "_normal");
        const QImage pressed = collection().image(stem + "_actif");
        const QRect whole(QPoint(0, 0), idle.size());
        // The gain is averaged over the whole picture, word and surroundings included: if only a
        // tenth of it lightened, that tenth would have to gain more than 50 levels.
        EXPECT_GT(meanLuminance(pressed, whole), meanLuminance(idle, whole) + 5);
    }
}

TEST(Pictures, OvalButtonsAreDarkInsideWithAGoldRim)
{
    const QImage ok = collection().image("btn_ok_normal");
    // Left of the word, inside the oval.
    EXPECT_LT(luminance(ok.pixel(40, 88)), 60);
    // Row 88 is the middle of the 177 rows, where the oval reaches furthest left. A grey has equal
    // channels, so 120, 120, 120 fails both checks below.
    const QColor rim = QColor(ok.pixel(9, 88));
    EXPECT_GT(rim.red(), rim.blue() + 60) << "the rim must be gold, not grey";
    EXPECT_GT(rim.green(), rim.blue() + 30);
}

TEST(Pictures, BoardsAndPanelBackgroundAreOpaque)
{
    // This asks about the pixel format, not the pixels: a picture stored with an alpha channel
    // fails even if every pixel is opaque.
    for (const char *name : { "colorquesthd4", "colorquesthd5", "colorquesthd6", "fond_panneau" })
        EXPECT_FALSE(collection().image(name).hasAlphaChannel()) << name;
}

} // namespace
