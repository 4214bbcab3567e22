// Lookup by name, the decoding sizes of the boards and their cache, and the
// loading of a picture into a control.

#include "assets/boardcopies.h"
#include "assets/embeddedresources.h"
#include "assets/imagecollection.h"
#include "assets/pngscaler.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <gtest/gtest.h>

namespace
{

// The smallest stand-in for the game's image control.
struct FakeImageControl {
    // Both fields are public so that a test can read back what reached the control.
    QImage picture;
    // Counts the calls, so that setting the same picture again is told apart from leaving the
    // control alone.
    int changes = 0;
    void setPicture(const QImage &p)
    {
        picture = p;
        ++changes;
    }
};

// Near misses of real names: wrong case, a letter too many or too few, an extension, a path, a
// leading space. Lookup must be exact; "../images/pion1a" could lead back to a real picture if a
// name were pasted unchecked into a resource path.
const char *const kUnknownNames[] = { "", "PION1A", "Pion1a", "pion11a", "pion1", "colorquesthd7",
    "pion1a.png", "../images/pion1a", "images/pion1a", " pion1a" };

TEST(ImageCollection, UnknownNamesFindNothing)
{
    const cq::ImageCollection images;
    for (const char *name : kUnknownNames) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(images.contains(name));
        EXPECT_FALSE(images.originalSize(name).isValid());
        EXPECT_TRUE(images.image(name).isNull());
        EXPECT_TRUE(images.board(name, 500).isNull());
    }
}

TEST(ImageCollection, ChargeImageLeavesTheControlAsItWasForAnUnknownName)
{
    const cq::ImageCollection images;
    FakeImageControl control;
    ASSERT_TRUE(cq::ChargeImage(images, control, "pion3a"));
    // A copied QImage shares its pixels and its cacheKey, so an equal key below means the very
    // same picture, not merely one that looks alike.
    const QImage before = control.picture;
    for (const char *name : kUnknownNames) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(cq::ChargeImage(images, control, name));
        // Still 1 from the load before the loop: a failed lookup must not call setPicture at all,
        // not even with a null picture.
        EXPECT_EQ(control.changes, 1);
        EXPECT_EQ(control.picture.cacheKey(), before.cacheKey());
    }
}

TEST(ImageCollection, ChargeImageReplacesThePictureForAKnownName)
{
    const cq::ImageCollection images;
    FakeImageControl control;
    ASSERT_TRUE(cq::ChargeImage(images, control, "pion3a"));
    ASSERT_TRUE(cq::ChargeImage(images, control, "jouer_actif"));
    EXPECT_EQ(control.picture.size(), QSize(100, 100));
    EXPECT_EQ(control.changes, 2);
}

TEST(ImageCollection, BoardsDecodeAtTheAskedWidthRoundedUpToAStep)
{
    struct Case {
        const char *name;
        int target;
        int width;
    };
    // Steps are 64 wide: 435 goes up to 7 x 64 = 448, 448 is already a step, 449 goes on to 512.
    // Zero and negative widths give one step. For 2177 the next step would be 2240, past the
    // board's own 2178, so the width stops there.
    const Case cases[] = {
        { "colorquesthd4", 435, 448 },
        { "colorquesthd4", 448, 448 },
        { "colorquesthd4", 449, 512 },
        { "colorquesthd4", 0, 64 },
        { "colorquesthd4", -20, 64 },
        { "colorquesthd4", 2177, 2178 },
        { "colorquesthd4", 9000, 2178 },
        { "colorquesthd5", 1000, 1024 },
        { "colorquesthd6", 1700, 1728 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.target));
        // A new collection for each case: a kept board answers narrower requests too, so the 512
        // of one case would otherwise come back for the 0 of the next.
        const cq::ImageCollection images;
        const QSize original = images.originalSize(c.name);
        const QImage board = images.board(c.name, c.target);
        EXPECT_EQ(board.width(), c.width);
        EXPECT_EQ(
            board.height(), int(std::nearbyint(double(c.width) * original.height() / original.width())));
    }
}

TEST(ImageCollection, ABoardIsDecodedAgainOnlyWhenALargerWidthIsAsked)
{
    const cq::ImageCollection images;
    // 600 is decoded at 640, so the requests for 300 and for exactly 640 are both met by the kept
    // board; 900 needs 960 and forces a new decoding.
    const QImage first = images.board("colorquesthd5", 600);
    EXPECT_EQ(images.board("colorquesthd5", 300).cacheKey(), first.cacheKey());
    EXPECT_EQ(images.board("colorquesthd5", 640).cacheKey(), first.cacheKey());
    const QImage larger = images.board("colorquesthd5", 900);
    EXPECT_NE(larger.cacheKey(), first.cacheKey());
    EXPECT_EQ(larger.width(), 960);
    // The wider board has taken the place of the first, so the same request for 600 now gives 960.
    // Callers must not count on getting the step nearest to what they asked.
    EXPECT_EQ(images.board("colorquesthd5", 600).width(), 960);
}

// A board shown far below its size is decoded from a smaller copy, to the
// very size and proportions the board itself gives, and differs from the
// board decoded in full by no more than the eye can tell; shown larger, it is
// the board itself.
TEST(ImageCollection, ABoardFarBelowItsSizeComesFromACopyThatLooksTheSame)
{
    for (const char *name : { "colorquesthd4", "colorquesthd5", "colorquesthd6" }) {
        const QSize original = cq::ImageCollection().originalSize(name);
        for (const int reduction : cq::kBoardReductions) {
            // The bands stack up, row for row, to the copy's size.
            const QSize copy = cq::shrunkSize(original, cq::boardCopyWidth(original.width(), reduction));
            for (int band = 0; band < cq::kBoardCopyBands; ++band) {
                const QString path
                    = QStringLiteral(":/reduced/%1.png").arg(cq::boardCopyBandName(name, reduction, band));
                EXPECT_EQ(cq::pngSize(cq::embeddedBytes(path)),
                    QSize(copy.width(),
                        cq::boardCopyBandStart(copy.height(), band + 1)
                            - cq::boardCopyBandStart(copy.height(), band)))
                    << qPrintable(path);
            }
        }
        // 530: shown at that width, decoded at the step above (576), which the
        // half copy of the 4-peg board is not twice as wide as.
        for (const int width : { 256, 512, 530, 1024 }) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(width));
            const cq::ImageCollection images;
            const QImage board = images.board(name, width);
            const QImage full = cq::decodePngScaled(
                cq::embeddedBytes(QStringLiteral(":/images/%1.png").arg(name)), board.width());
            ASSERT_EQ(board.size(), full.size());
            double sum = 0;
            int worst = 0;
            for (int y = 0; y < full.height(); ++y) {
                for (int x = 0; x < full.width(); ++x) {
                    const QRgb a = board.pixel(x, y), b = full.pixel(x, y);
                    for (const int d : { qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b) }) {
                        sum += std::abs(d);
                        worst = std::max(worst, std::abs(d));
                    }
                }
            }
            const double mean = sum / (3.0 * full.width() * full.height());
            if (cq::boardCopyWidth(original.width(), cq::kBoardReductions.front())
                < cq::kBoardCopyMargin * width) {
                EXPECT_EQ(worst, 0);
                continue;
            }
            EXPECT_GT(worst, 0) << "decoded from the board itself";
            EXPECT_LT(mean, 0.5);
            EXPECT_LE(worst, 40);
        }
    }
}

// Only one board is kept: after another board, the first one is decoded anew.
TEST(ImageCollection, FetchingAnotherBoardLetsThePreviousOneGo)
{
    const cq::ImageCollection images;
    // Only the key is kept, not the picture. Each decoding gets a new key even when the pixels are
    // equal, which is what shows the board was decoded anew.
    const qint64 first = images.board("colorquesthd4", 500).cacheKey();
    images.board("colorquesthd6", 500);
    EXPECT_NE(images.board("colorquesthd4", 500).cacheKey(), first);
}

TEST(ImageCollection, BoardIsOnlyForBoardPictures)
{
    const cq::ImageCollection images;
    EXPECT_TRUE(images.board("pion1a", 100).isNull());
    EXPECT_TRUE(images.board("accueiltitre", 100).isNull());
}

// A board picture at full size would cost tens of megabytes: by name it comes
// no wider than the widest screen (to the next step), never at full size.
TEST(ImageCollection, BoardsByNameComeAtScreenSizeNotFullSize)
{
    for (const int widest : { 800, 1366, 1920, 3840 }) {
        SCOPED_TRACE(widest);
        const cq::ImageCollection images(widest);
        for (const char *name : { "colorquesthd4", "colorquesthd5", "colorquesthd6" }) {
            const QImage board = images.image(name);
            EXPECT_GE(board.width(), std::min(widest, images.originalSize(name).width())) << name;
            // For a widest screen of 800 the step is 832, below 864. For 3840 both bounds meet at
            // the board's own width, so it must be exactly that.
            EXPECT_LT(board.width(), std::min(widest + 64, images.originalSize(name).width() + 1)) << name;
        }
    }
}

TEST(ImageCollection, PicturesAreDecodedOnceAndShared)
{
    const cq::ImageCollection images;
    EXPECT_EQ(images.image("drapeau2").cacheKey(), images.image("drapeau2").cacheKey());
}

// Pictures asked for ahead, in batches that run side by side, come as they
// would have been decoded when first shown; what is no small picture of the
// collection is left out.
TEST(ImageCollection, PicturesDecodedAheadAreThePicturesThemselves)
{
    const QStringList first { "pion1a", "curseur", "colorquesthd4", "nothing", "trou" };
    const QStringList second { "pion1a", "valider_normal", "petit_pion_noir", "drapeau3" };
    const cq::ImageCollection ahead;
    ahead.prefetch(first, cq::ImageCollection::Prefetch::OneWorker);
    ahead.prefetch(second, cq::ImageCollection::Prefetch::EveryCore);
    const cq::ImageCollection whenShown;
    for (const QStringList &batch : { first, second }) {
        for (const QString &name : batch) {
            if (cq::ImageCollection::isBoard(name))
                continue;
            SCOPED_TRACE(name.toStdString());
            const QImage picture = ahead.image(name);
            EXPECT_EQ(picture, whenShown.image(name));
            EXPECT_EQ(ahead.image(name).cacheKey(), picture.cacheKey());
        }
    }
    EXPECT_TRUE(ahead.image("nothing").isNull());
}

} // namespace
