// The panel windows on their own, with no window around them: what the
// message shows for each kind, the button that blinks, the choice panels'
// rows and check marks, and the presses they report.
#include "assets/imagecollection.h"
#include "ui/controls/control.h"
#include "window/panneauchoix.h"
#include "window/panneaufenetre.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

namespace cq
{
namespace
{

    // One screen object serves all nine kinds in turn, so each pass also proves that affiche
    // undoes what the pass before left behind, down to the cancel button hidden by hand further
    // below.
    TEST(MessageScreen, showsEachKindWithItsButtonsAndLayout)
    {
        ImageCollection images;
        QWidget page;
        page.resize(700, 500);
        EcranMessage message(&page, images, QStringLiteral("en"));
        EXPECT_FALSE(message.ouvert());
        const struct {
            TypeMessage situation;
            bool question;
        } cas[] = { { TypeMessage::ChangementJeu, true }, { TypeMessage::Abandon, true },
            { TypeMessage::MeilleuresParties, true }, { TypeMessage::Ordinateur, true },
            { TypeMessage::Gagne, false }, { TypeMessage::Perdu, false },
            { TypeMessage::ReponseImpossible, false }, { TypeMessage::OrdinateurGagne, false },
            { TypeMessage::OrdinateurPerdu, false } };
        for (const auto &c : cas) {
            SCOPED_TRACE(int(c.situation));
            message.affiche(c.situation, QStringLiteral("Title"), QStringLiteral("Text"), page.size());
            EXPECT_TRUE(message.ouvert());
            EXPECT_EQ(message.situation(), c.situation);
            EXPECT_EQ(message.titre()->caption(), QStringLiteral("Title"));
            EXPECT_EQ(message.texte()->caption(), QStringLiteral("Text"));
            // The page is never shown here, so isVisible would be false for its children; isHidden
            // reads the button's own state instead.
            EXPECT_EQ(message.boutonAnnuler()->isHidden(), !c.question);
            EXPECT_FALSE(message.boutonValider()->isHidden());
            // A question blinks its cancel button, an announcement its only one.
            EXPECT_EQ(message.boutonFermeture(),
                c.question ? static_cast<Control *>(message.boutonAnnuler()) : message.boutonValider());
            // The expected rectangles come from PositionneMessage itself. The test therefore
            // proves that the screen applies the layout of its kind, not that the layout's numbers
            // are right.
            const MiseEnPageMessage m = PositionneMessage(c.situation, page.size(), c.question);
            EXPECT_EQ(message.panneau()->geometry(), m.panneau);
            // Child coordinates start at the panel's corner, so the background sits at 0, 0 and
            // covers the panel whole.
            EXPECT_EQ(message.fond()->geometry(), QRect(QPoint(), m.panneau.size()));
            EXPECT_EQ(message.titre()->geometry(), m.titre);
            EXPECT_EQ(message.texte()->geometry(), m.memo);
            EXPECT_EQ(message.boutonValider()->geometry(), m.valider);
            // Laid out again for its kind even while a blink hides the cancel button.
            message.boutonAnnuler()->hide();
            // The size has to change: at 700 by 500 the geometry set by affiche could pass even if
            // positionne did nothing.
            page.resize(640, 480);
            message.positionne(page.size());
            EXPECT_EQ(message.boutonValider()->geometry(),
                PositionneMessage(c.situation, page.size(), c.question).valider);
            page.resize(700, 500);
            message.cache();
            EXPECT_FALSE(message.ouvert());
            // Closing keeps the kind, so it can still be asked after the message is gone.
            EXPECT_EQ(message.situation(), c.situation);
        }
    }

    TEST(MessageScreen, reportsThePressAndReleaseOfEveryPictureAndDoesNothingItself)
    {
        ImageCollection images;
        QWidget page;
        page.resize(700, 500);
        EcranMessage message(&page, images, QStringLiteral("en"));
        // A give up is a question, so both buttons are on screen to be clicked. The texts can be
        // empty since only the presses matter.
        message.affiche(TypeMessage::Abandon, QString(), QString(), page.size());
        page.show();
        QSignalSpy presses(&message, &PanneauFenetre::presse);
        QSignalSpy releases(&message, &PanneauFenetre::relache);
        for (Control *image : { static_cast<Control *>(message.boutonValider()),
                 static_cast<Control *>(message.boutonAnnuler()), static_cast<Control *>(message.fond()) }) {
            SCOPED_TRACE(image->name().toStdString());
            presses.clear();
            releases.clear();
            QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(3, 3));
            // These two stop the test when a signal is missing, because at(0) on an empty spy
            // reads past its end.
            ASSERT_EQ(presses.size(), 1);
            ASSERT_EQ(releases.size(), 1);
            EXPECT_EQ(presses.at(0).at(0).value<Control *>(), image);
            EXPECT_EQ(releases.at(0).at(0).value<Control *>(), image);
            // Even the confirm button leaves the message open: closing it is up to whoever listens
            // to the signals.
            EXPECT_TRUE(message.ouvert());
        }
        // The text never takes a press.
        presses.clear();
        QTest::mouseClick(message.texte(), Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(presses.size(), 0);
    }

    // What sets one choice panel apart from the others; the test below runs the same steps on
    // each.
    struct CasChoix {
        Panneau sorte;
        int rangees;
        bool flags; // a flag on each row, pressed like the row
        bool cocheUnique; // one check mark on the choice, or one per switch
        int pion; // the peg the check marks show
        QColor survol;
    };
    const CasChoix kCasChoix[] = {
        { Panneau::Langue, 5, true, true, 5, QColor(0, 128, 255) },
        { Panneau::ChoixJeu, 6, false, true, 3, QColor(255, 255, 0) },
        { Panneau::OptionsJeu, 4, false, false, 4, QColor(36, 242, 33) },
    };

    // Captions count from 1 as the rows do, so row 3 must show "row 3".
    QStringList textes(int n)
    {
        QStringList l;
        for (int r = 1; r <= n; ++r)
            l << QStringLiteral("row %1").arg(r);
        return l;
    }

    TEST(ChoicePanel, reportsTheRowOfEveryPressOnItAndRebuildsItsRowsWithoutLeavingAny)
    {
        ImageCollection images;
        for (const CasChoix &c : kCasChoix) {
            SCOPED_TRACE(int(c.sorte));
            QWidget page;
            page.resize(800, 600);
            // Declared before the panel because the panel's callback keeps a reference to it. Each
            // mark maps to the last peg code it was asked to show.
            std::map<Control *, int> peints;
            PanneauChoix panneau(&page, images, c.sorte, QStringLiteral("en"),
                [&peints](ImageControl *coche, int code) { peints[coche] = code; });
            panneau.construitRangees(textes(c.rangees));
            // Counted before the second build, which must replace the rows and not add to them. A
            // row waiting for a deferred delete would still be a child and would make the counts
            // differ.
            const int enfants = int(panneau.panneau()->children().size());
            panneau.construitRangees(textes(c.rangees));
            EXPECT_EQ(int(panneau.panneau()->children().size()), enfants);
            ASSERT_EQ(panneau.nbRangees(), c.rangees);
            // Row 2 is the choice for a single mark. For the switches the function turns odd rows
            // on: of the four options, 1 and 3 are on, 2 and 4 off.
            panneau.ajuste(page.size(), 2, [](int r) { return r % 2 == 1; });
            panneau.montre();
            page.show();
            QSignalSpy rangees(&panneau, &PanneauChoix::rangeePressee);
            for (int r = 1; r <= c.rangees; ++r) {
                // The hole and the label are always there; a flag is found by its row's number
                // plus 10, so row 3 has its flag at tag 13.
                QList<Control *> pieces { panneau.trou(r), panneau.texte(r) };
                if (c.flags)
                    pieces << TrouveParTag(panneau.panneau(), r + 10);
                for (Control *piece : pieces) {
                    ASSERT_NE(piece, nullptr);
                    rangees.clear();
                    // No release follows: the row must be reported by the press alone.
                    QTest::mousePress(piece, Qt::LeftButton, {}, QPoint(2, 2));
                    ASSERT_EQ(rangees.size(), 1);
                    EXPECT_EQ(rangees.at(0).at(0).toInt(), r);
                }
                EXPECT_EQ(panneau.texte(r)->caption(), QStringLiteral("row %1").arg(r));
                // The options' marks: on for the switches that are on, and painted.
                if (!c.cocheUnique) {
                    EXPECT_EQ(panneau.cocheOption(r)->isHidden(), r % 2 == 0);
                    // A mark that was never painted reads as 0 here and fails, so the marks of
                    // switched off rows must have been painted too.
                    EXPECT_EQ(peints[panneau.cocheOption(r)], c.pion);
                }
            }
            // Rows run from 1 to the count; a number on either side gives null instead of a wrong
            // row.
            EXPECT_EQ(panneau.trou(0), nullptr);
            EXPECT_EQ(panneau.trou(c.rangees + 1), nullptr);
            if (c.cocheUnique) {
                // The single mark on the chosen row's hole, then on the one pressed.
                EXPECT_EQ(panneau.coche()->y(), panneau.trou(2)->y());
                panneau.cocheRangee(c.rangees);
                EXPECT_EQ(panneau.coche()->y(), panneau.trou(c.rangees)->y());
                EXPECT_EQ(peints[panneau.coche()], c.pion);
                // Row 0 stands for no choice, and the mark goes back to the top of the panel.
                panneau.ajuste(page.size(), 0);
                EXPECT_EQ(panneau.coche()->y(), 0) << "no row chosen";
            } else {
                EXPECT_EQ(panneau.coche(), nullptr);
                // Row 2 started switched off, so its mark showing now can only come from this
                // call.
                panneau.montreOption(2, true);
                EXPECT_FALSE(panneau.cocheOption(2)->isHidden());
            }
            // Emptied first, so the count below holds just the marks painted by this one call: one
            // for a single mark, four for the options.
            peints.clear();
            panneau.repeintCoches();
            EXPECT_EQ(int(peints.size()), c.cocheUnique ? 1 : c.rangees);
            // A label under the pointer takes the panel's colour, and loses it away.
            Label *l = panneau.texte(1);
            QTest::mouseMove(l, QPoint(3, 3));
            EXPECT_EQ(l->textColor(), c.survol);
            // The leave event is sent by hand, so the test need not move the pointer to a place
            // outside the label.
            QEvent sortie(QEvent::Leave);
            QCoreApplication::sendEvent(l, &sortie);
            EXPECT_EQ(l->textColor(), QColor(Qt::white));
        }
    }

} // namespace
} // namespace cq
