// The marks that tell the pegs apart without their colour: one symbol a colour,
// laid over the peg's own rectangle in both sets.

#include "assets/generator/marksheet.h"
#include "assets/imagecollection.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace
{

const cq::ImageCollection &collection()
{
    static const cq::ImageCollection images;
    return images;
}

QImage marque(int code)
{
    return collection().image(cq::NomImageMarque(code)).convertToFormat(QImage::Format_ARGB32);
}

double luminanceRelative(const QColor &c)
{
    auto lineaire = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineaire(c.redF()) + 0.7152 * lineaire(c.greenF()) + 0.0722 * lineaire(c.blueF());
}

double contraste(const QColor &a, const QColor &b)
{
    const double la = luminanceRelative(a), lb = luminanceRelative(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(PegMarks, EveryColourHasItsMarkAndNothingElseDoes)
{
    for (int code = 1; code <= 10; ++code)
        EXPECT_TRUE(collection().contains(cq::NomImageMarque(code))) << code;
    for (int code : { -1, 0, 11, 12, 13 })
        EXPECT_TRUE(cq::NomImageMarque(code).isEmpty()) << code;
}

// The mark is laid over the whole peg: only its symbol, in the middle of the
// ball, may hide the colour.
TEST(PegMarks, OnlyTheSymbolInTheMiddleOfTheBallIsOpaque)
{
    for (int code = 1; code <= 10; ++code) {
        SCOPED_TRACE(code);
        const QImage m = marque(code);
        QRect symbole;
        int opaques = 0;
        for (int y = 0; y < m.height(); ++y) {
            for (int x = 0; x < m.width(); ++x) {
                if (qAlpha(m.pixel(x, y)) > 0)
                    symbole |= QRect(x, y, 1, 1);
                opaques += qAlpha(m.pixel(x, y)) == 255;
            }
        }
        // The ball is 238 wide, centred at (138, 132).
        EXPECT_TRUE(QRect(50, 45, 177, 177).contains(symbole))
            << symbole.x() << "," << symbole.y() << " " << symbole.width() << "x" << symbole.height();
        EXPECT_GT(opaques, 2500) << "too small to read";
        EXPECT_LT(opaques, 16000) << "hides the colour";
    }
}

// Shrunk to the smallest peg on screen, any two marks still differ by a dozen
// pixels' worth or more (the closest pair, disc and square, by some fifteen).
TEST(PegMarks, AnyTwoMarksDifferAtTheSmallestPegSize)
{
    std::vector<QImage> petites;
    for (int code = 1; code <= 10; ++code)
        petites.push_back(
            marque(code).scaled(cq::art::kSmallestPeg, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    for (int a = 0; a < 10; ++a) {
        for (int b = a + 1; b < 10; ++b) {
            double difference = 0;
            for (int y = 0; y < petites[a].height(); ++y) {
                for (int x = 0; x < petites[a].width(); ++x)
                    difference
                        += std::abs(qAlpha(petites[a].pixel(x, y)) - qAlpha(petites[b].pixel(x, y))) / 255.0;
            }
            EXPECT_GE(difference, 12.0) << "marks " << a + 1 << " and " << b + 1;
        }
    }
}

// The symbol's ink against the peg pixels beneath it, in both sets: above the
// 3:1 the accessibility rules ask of graphics, with room to spare (the closest,
// white on violet, is some 4.5:1).
TEST(PegMarks, TheInkStandsOutFromThePegBeneathInBothSets)
{
    for (int code = 1; code <= 10; ++code) {
        for (bool luxe : { false, true }) {
            SCOPED_TRACE(cq::NomImagePion(code, luxe).toStdString());
            const QImage m = marque(code);
            const QImage pion
                = collection().image(cq::NomImagePion(code, luxe)).convertToFormat(QImage::Format_ARGB32);
            double r = 0, g = 0, b = 0, ir = 0, ig = 0, ib = 0;
            int n = 0;
            for (int y = 0; y < m.height(); ++y) {
                for (int x = 0; x < m.width(); ++x) {
                    if (qAlpha(m.pixel(x, y)) != 255)
                        continue;
                    const QRgb p = pion.pixel(x, y), i = m.pixel(x, y);
                    r += qRed(p), g += qGreen(p), b += qBlue(p);
                    ir += qRed(i), ig += qGreen(i), ib += qBlue(i);
                    ++n;
                }
            }
            ASSERT_GT(n, 0);
            const QColor dessous(int(r / n), int(g / n), int(b / n)),
                encre(int(ir / n), int(ig / n), int(ib / n));
            EXPECT_GE(contraste(dessous, encre), 4.0);
        }
    }
}

} // namespace

// Every peg of a colour and set shares one picture of the peg with its mark:
// the table must hand each colour and set its own, never another's (pion1a and
// pion10a, or the two sets, share the start of their names).
TEST(PegMarks, EachColourAndSetGetsItsOwnSharedPegWithItsMark)
{
    const cq::ImageCollection images;
    const QImage pionSeul = images.image("pion1a").copy();
    std::vector<qint64> seen;
    for (const bool luxe : { false, true }) {
        for (int code = 1; code <= 10; ++code) {
            SCOPED_TRACE(testing::Message() << code << (luxe ? " second set" : " first set"));
            const QString pion = cq::NomImagePion(code, luxe);
            const QString nomMarque = cq::NomImageMarque(code);
            QImage attendu = images.image(pion).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QPainter p(&attendu);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(attendu.rect(), images.image(nomMarque));
            p.end();
            const QImage compose = images.pegWithMark(pion, nomMarque);
            EXPECT_TRUE(compose == attendu);
            EXPECT_EQ(images.pegWithMark(pion, nomMarque).cacheKey(), compose.cacheKey());
            seen.push_back(compose.cacheKey());
        }
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());
    // The peg's own picture, shown while marks are off, is left as it was.
    EXPECT_TRUE(images.image("pion1a") == pionSeul);
}

TEST(PegMarks, APegWithAMarkOfAnUnknownNameIsNothing)
{
    const cq::ImageCollection images;
    for (const auto &[pion, nomMarque] : { std::pair { "pion1a", "marque11" }, { "pion11a", "marque1" },
             { "", "marque1" }, { "pion1a", "" }, { "pion1a", "pion2a/../marque1" } }) {
        SCOPED_TRACE(std::string(pion) + " " + nomMarque);
        EXPECT_TRUE(images.pegWithMark(pion, nomMarque).isNull());
    }
}
