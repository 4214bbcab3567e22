/*
 * Builds the list that pairs each picture's name with a function that paints it. Nothing is
 * painted while the list is built; the caller runs draw when it wants the image, and main.cpp also
 * reads the names alone to compare them with the build's list. Each function therefore carries its
 * own copies of the values it needs.
 */
#include "assets/generator/catalogue.h"

#include "assets/generator/boardart.h"
#include "assets/generator/buttonart.h"
#include "assets/generator/flagart.h"
#include "assets/generator/iconart.h"
#include "assets/generator/markart.h"
#include "assets/generator/pegart.h"
#include "assets/generator/titleart.h"
#include "game/categories.h"
#include "ui/langues.h"

namespace cq::art
{

namespace
{

    // Captures draw by value because the parameter may refer to a temporary that is gone when the
    // recipe runs. The stem "btn_ok" gives "btn_ok_normal", drawn unpressed, and "btn_ok_actif",
    // drawn pressed.
    void addPair(
        std::vector<PictureRecipe> &out, const QString &stem, const std::function<QImage(bool)> &draw)
    {
        out.push_back({ stem + QStringLiteral("_normal"), [draw] { return draw(false); } });
        out.push_back({ stem + QStringLiteral("_actif"), [draw] { return draw(true); } });
    }

} // namespace

std::vector<PictureRecipe> pictureRecipes()
{
    std::vector<PictureRecipe> out;
    for (int n = kMinPions; n <= kMaxPions; ++n) {
        // Capturing n by value gives each recipe its own peg count; a reference would dangle once
        // the loop ends.
        out.push_back({ QStringLiteral("colorquesthd%1").arg(n), [n] { return drawBoard(n); } });
        out.push_back({ QStringLiteral("cache%1").arg(n), [n] { return drawShield(n); } });
    }
    for (int code = 1; code <= kMaxCouleurs; ++code) {
        out.push_back({ QStringLiteral("pion%1a").arg(code), [code] { return drawPeg(code, false); } });
        out.push_back({ QStringLiteral("pion%1b").arg(code), [code] { return drawPeg(code, true); } });
    }
    for (int code = 1; code <= kMaxCouleurs; ++code)
        out.push_back({ QStringLiteral("marque%1").arg(code), [code] { return drawPegMark(code); } });
    for (int k = 1; k <= kNbLangues; ++k)
        out.push_back({ QStringLiteral("drapeau%1").arg(k), [k] { return drawFlag(k); } });
    out.push_back({ QStringLiteral("petit_pion_noir"), [] { return drawKeyPeg(false); } });
    out.push_back({ QStringLiteral("petit_pion_blanc"), [] { return drawKeyPeg(true); } });
    out.push_back({ QStringLiteral("trou"), drawChoiceHole });
    out.push_back({ QStringLiteral("curseur"), drawCursor });
    out.push_back({ QStringLiteral("accueiltitre"), drawTitle });
    out.push_back({ QStringLiteral("fond_panneau"), drawPanelBackground });
    for (const char *stem : { "valider", "jouer", "arreter", "options", "taille", "quitter" }) {
        const QString s = QLatin1String(stem);
        // Each stem must be a key of drawIcon's table, since an unknown one gives a null image and
        // stops writePictures.
        addPair(out, s, [s](bool pressed) { return drawIcon(s, pressed); });
    }
    addPair(out, QStringLiteral("btn_ok"),
        [](bool pressed) { return drawOvalButton(QStringLiteral("OK"), pressed); });
    for (const Langue &langue : kLangues) {
        const QString prefix = QLatin1String(langue.prefixe);
        for (const char *button : { "aide", "options", "jouer", "quitter" }) {
            // The word is looked up now and stored in the recipe. For the second language and
            // "jouer" it is "Play", and the two names end in "_btn_jouer_normal" and
            // "_btn_jouer_actif".
            const QString word = homeWord(prefix, QLatin1String(button));
            addPair(out, QStringLiteral("%1_btn_%2").arg(prefix, QLatin1String(button)),
                [word](bool pressed) { return drawOvalButton(word, pressed); });
        }
    }
    return out;
}

} // namespace cq::art
