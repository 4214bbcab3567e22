// The control column on its own: each button's help, the column laid out by
// its size, and the button of every press it reports.
#include "assets/imagecollection.h"
#include "board/layout.h"
#include "ui/controls/control.h"
#include "ui/textes.h"
#include "window/colonnecontroles.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace cq
{
namespace
{

    // The steps follow the column's life and their order matters: the buttons exist only after
    // creeBoutons, the captions and help are read after traduit, and the positions after ajuste.
    // The same object goes through all of them, so a failed ASSERT ends the later checks too.
    TEST(ControlColumn, tellsEachButtonsHelpAndReportsItsPresses)
    {
        // Locals are destroyed in reverse order, so the column goes before the page and the image
        // collection it was built with. Keep both declared above it.
        ImageCollection images;
        QWidget page;
        ColonneControles colonne(&page, images);
        colonne.panneau()->setGeometry(0, 0, 100, 700);
        EXPECT_EQ(colonne.bouton(BoutonColonne::Valider), nullptr) << "no button before they are made";
        colonne.creeBoutons();
        colonne.traduit(*textesControles(1));
        const TextesControles &t = *textesControles(1);
        // Only the play button has two help texts, one for each state of the game; the other rows
        // each try a single state.
        const struct {
            BoutonColonne bouton;
            bool partieEnCours;
            const char *aide;
        } cas[] = { { BoutonColonne::Valider, false, t.aideValider },
            { BoutonColonne::Jouer, false, t.aideJouer }, { BoutonColonne::Jouer, true, t.aideArreter },
            { BoutonColonne::Options, true, t.aideOptions }, { BoutonColonne::Taille, false, t.aideChoixJeu },
            { BoutonColonne::Quitter, true, t.aideQuitter } };
        for (const auto &c : cas)
            EXPECT_EQ(colonne.texteAide(c.bouton, c.partieEnCours), QString::fromUtf8(c.aide))
                << int(c.bouton);
        EXPECT_EQ(colonne.essai()->caption(), QString::fromUtf8(t.essai));

        // The expected places come from calculeColonne with the 100 x 700 given to the panel
        // above. This proves that ajuste hands the layout to the controls; it does not check the
        // layout's own numbers.
        colonne.ajuste();
        const Colonne attendue = calculeColonne(QSize(100, 700), 100);
        EXPECT_EQ(colonne.compteur()->geometry(), attendue.texte[3]);
        EXPECT_EQ(colonne.aide()->geometry(), attendue.aide);
        page.show();
        colonne.panneau()->show();
        // A spy records only what is emitted after it is made, so both must exist before the first
        // click.
        QSignalSpy presses(&colonne, &ColonneControles::presse);
        QSignalSpy releases(&colonne, &ColonneControles::relache);
        // The buttons are numbered from 1 and the layout's array from 0, hence i - 1 below.
        for (int i = 1; i <= kNbBoutonsColonne; ++i) {
            ImageControl *b = colonne.bouton(BoutonColonne(i));
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->geometry(), attendue.boutons[std::size_t(i - 1)]);
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(3, 3));
            // One click must add exactly one press, so the count equals i. Being an ASSERT, it
            // also stops the test before last() could read an empty list.
            ASSERT_EQ(presses.size(), i);
            EXPECT_EQ(presses.last().at(0).value<BoutonColonne>(), BoutonColonne(i));
            EXPECT_EQ(releases.last().at(0).value<BoutonColonne>(), BoutonColonne(i));
        }
        // The play button wears the stop picture while a game runs.
        colonne.montreBouton(BoutonColonne::Jouer, true, false);
        EXPECT_EQ(colonne.bouton(BoutonColonne::Jouer)->pictureKey(),
            imageBoutonColonne(BoutonColonne::Jouer, true, false));
    }

} // namespace
} // namespace cq
