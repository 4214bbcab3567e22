// The words drawn into the home buttons: the right word for each language,
// and each inside its oval.

#include "assets/generator/artwork.h"
#include "assets/generator/buttonart.h"

#include <gtest/gtest.h>

namespace
{

struct HomeWordCase {
    const char *prefix;
    const char *aide, *options, *jouer, *quitter;
};

constexpr HomeWordCase kHomeWords[] = {
    { "de", "Hilfe", "Sprache", "Spielen", "Verlassen" },
    { "en", "Help", "Language", "Play", "Quit" },
    { "es", "Ayuda", "Idioma", "Jugar", "Dejar" },
    { "fr", "Aide", "Langue", "Jouer", "Quitter" },
    { "it", "Aiuti", "Lingua", "Giocare", "Lasciare" },
};

TEST(Artwork, TheTextFontIsInstalled)
{
    EXPECT_TRUE(cq::art::serifAvailable());
}

TEST(Artwork, EachHomeButtonCarriesTheWordOfItsLanguage)
{
    for (const HomeWordCase &c : kHomeWords) {
        EXPECT_EQ(cq::art::homeWord(c.prefix, "aide"), QString::fromUtf8(c.aide));
        EXPECT_EQ(cq::art::homeWord(c.prefix, "options"), QString::fromUtf8(c.options));
        EXPECT_EQ(cq::art::homeWord(c.prefix, "jouer"), QString::fromUtf8(c.jouer));
        EXPECT_EQ(cq::art::homeWord(c.prefix, "quitter"), QString::fromUtf8(c.quitter));
    }
    EXPECT_TRUE(cq::art::homeWord("nl", "aide").isEmpty());
    EXPECT_TRUE(cq::art::homeWord("de", "menu").isEmpty());
}

// Long words ("Verlassen", "Language") must shrink to stay inside the rim;
// short ones must stay large enough to read on a small window.
TEST(Artwork, EveryWordFitsItsOvalAndStaysLegible)
{
    QStringList words { "OK" };
    for (const HomeWordCase &c : kHomeWords) {
        for (const char *w : { c.aide, c.options, c.jouer, c.quitter })
            words << QString::fromUtf8(w);
    }
    for (const QString &word : words) {
        SCOPED_TRACE(word.toStdString());
        const QFont font = cq::art::fittedWordFont(word);
        EXPECT_TRUE(cq::art::rectInsideEllipse(cq::art::wordInkRect(word, font), cq::art::ovalTextArea()));
        EXPECT_GE(font.pixelSize(), 30);
    }
}

TEST(Artwork, TheEllipseTestRejectsCornersOutside)
{
    const QRectF ellipse(0, 0, 200, 100);
    EXPECT_TRUE(cq::art::rectInsideEllipse(QRectF(60, 30, 80, 40), ellipse));
    EXPECT_FALSE(cq::art::rectInsideEllipse(QRectF(5, 5, 190, 90), ellipse));
    EXPECT_FALSE(cq::art::rectInsideEllipse(QRectF(150, 40, 60, 20), ellipse));
}

} // namespace
