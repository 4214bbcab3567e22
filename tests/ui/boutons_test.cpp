// The pictures of every button, from one table.
#include "ui/boutons.h"

#include <gtest/gtest.h>

namespace
{

using cq::BoutonColonne;
using cq::BoutonImage;

// Only the Jouer row depends on partieEnCours: with a game running it turns from jouer_ to
// arreter_, while Valider, Options and Quitter are also tried with true and keep their own names.
// The ending comes from enfonce alone, so Jouer with true, true gives arreter_actif. The last two
// rows pass the plain integers 0 and 6 in place of a named button.
TEST(ImageBoutonColonne, ThePlayButtonWearsTheStopPictureWhileAGameRuns)
{
    const struct {
        BoutonColonne bouton;
        bool partieEnCours, enfonce;
        const char *image;
    } cas[] = {
        { BoutonColonne::Valider, true, false, "valider_normal" },
        { BoutonColonne::Jouer, false, false, "jouer_normal" },
        { BoutonColonne::Jouer, false, true, "jouer_actif" },
        { BoutonColonne::Jouer, true, false, "arreter_normal" },
        { BoutonColonne::Jouer, true, true, "arreter_actif" },
        { BoutonColonne::Options, true, true, "options_actif" },
        { BoutonColonne::Taille, false, false, "taille_normal" },
        { BoutonColonne::Quitter, true, false, "quitter_normal" },
        { BoutonColonne(0), false, false, "" },
        { BoutonColonne(6), false, false, "" },
    };
    // The three inputs are streamed into the failure text because the loop has no trace of its
    // own; without them a mismatch would not tell which row failed.
    for (const auto &c : cas)
        EXPECT_EQ(cq::imageBoutonColonne(c.bouton, c.partieEnCours, c.enfonce), QLatin1String(c.image))
            << int(c.bouton) << ' ' << c.partieEnCours << ' ' << c.enfonce;
}

// Home buttons put the language code in front, so "fr" gives fr_btn_aide_normal; the panel buttons
// have no prefix and look the same in every language. Names do not follow the enumerators one to
// one: Langue wears the options picture, the four Ok buttons share btn_ok, and Annuler borrows
// arreter from the column.
TEST(ImageBoutonImage, HomeButtonsSpeakTheLanguageAndPanelButtonsShareTheirPictures)
{
    const struct {
        BoutonImage bouton;
        bool enfonce;
        const char *image;
    } cas[] = {
        { BoutonImage::Aide, false, "fr_btn_aide_normal" },
        { BoutonImage::Langue, true, "fr_btn_options_actif" },
        { BoutonImage::Jouer, false, "fr_btn_jouer_normal" },
        { BoutonImage::Quitter, true, "fr_btn_quitter_actif" },
        { BoutonImage::OkAide, false, "btn_ok_normal" },
        { BoutonImage::OkChoixJeu, true, "btn_ok_actif" },
        { BoutonImage::OkOptions, false, "btn_ok_normal" },
        { BoutonImage::OkLangue, false, "btn_ok_normal" },
        { BoutonImage::Valider, true, "valider_actif" },
        { BoutonImage::Annuler, false, "arreter_normal" },
        { BoutonImage::OkAPropos, true, "btn_ok_actif" },
    };
    for (const auto &c : cas)
        EXPECT_EQ(
            cq::imageBoutonImage(int(c.bouton), QStringLiteral("fr"), c.enfonce), QLatin1String(c.image));
    // Backgrounds (-1) and check marks (100) keep their picture.
    for (int tag : { -1, 0, 12, 100 })
        EXPECT_TRUE(cq::imageBoutonImage(tag, QStringLiteral("fr"), true).isEmpty()) << tag;
}

} // namespace
