// The message panel on its own, with no window around it: what it shows for
// each kind of message, the button that blinks, and the presses it reports.
#include "assets/imagecollection.h"
#include "ui/controls/control.h"
#include "window/panneaufenetre.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace cq
{
namespace
{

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
            EXPECT_EQ(message.boutonAnnuler()->isHidden(), !c.question);
            EXPECT_FALSE(message.boutonValider()->isHidden());
            // A question blinks its cancel button, an announcement its only one.
            EXPECT_EQ(message.boutonFermeture(),
                c.question ? static_cast<Control *>(message.boutonAnnuler()) : message.boutonValider());
            const MiseEnPageMessage m = PositionneMessage(c.situation, page.size(), c.question);
            EXPECT_EQ(message.panneau()->geometry(), m.panneau);
            EXPECT_EQ(message.fond()->geometry(), QRect(QPoint(), m.panneau.size()));
            EXPECT_EQ(message.titre()->geometry(), m.titre);
            EXPECT_EQ(message.texte()->geometry(), m.memo);
            EXPECT_EQ(message.boutonValider()->geometry(), m.valider);
            // Laid out again for its kind even while a blink hides the cancel button.
            message.boutonAnnuler()->hide();
            page.resize(640, 480);
            message.positionne(page.size());
            EXPECT_EQ(message.boutonValider()->geometry(),
                PositionneMessage(c.situation, page.size(), c.question).valider);
            page.resize(700, 500);
            message.cache();
            EXPECT_FALSE(message.ouvert());
            EXPECT_EQ(message.situation(), c.situation);
        }
    }

    TEST(MessageScreen, reportsThePressAndReleaseOfEveryPictureAndDoesNothingItself)
    {
        ImageCollection images;
        QWidget page;
        page.resize(700, 500);
        EcranMessage message(&page, images, QStringLiteral("en"));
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
            ASSERT_EQ(presses.size(), 1);
            ASSERT_EQ(releases.size(), 1);
            EXPECT_EQ(presses.at(0).at(0).value<Control *>(), image);
            EXPECT_EQ(releases.at(0).at(0).value<Control *>(), image);
            EXPECT_TRUE(message.ouvert());
        }
        // The text never takes a press.
        presses.clear();
        QTest::mouseClick(message.texte(), Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(presses.size(), 0);
    }

} // namespace
} // namespace cq
