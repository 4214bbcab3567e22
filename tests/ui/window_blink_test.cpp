// The blink of an open panel when the player clicks beside it.
#include "tests/game/windowfixture.h"

namespace cq::test
{

using BlinkWindow = WindowTest;

// A second click beside the message while its cancel button blinked hidden
// used to move the blink to the confirm button and leave cancel hidden for good.
TEST_F(BlinkWindow, bothButtonsAndTheTitleShowAfterAnySequenceOfClicksBesideTheMessage)
{
    ouvre();
    client(600, 800);
    w->AffichePage(cq::Page::Plateau);
    valide();
    for (const auto kind : { TypeMessage::Abandon, TypeMessage::Gagne }) {
        if (kind == TypeMessage::Abandon)
            clique(bouton(2));
        else
            w->MessageFinPartie(Suite::Gagne);
        ASSERT_FALSE(w->message().panneau()->isHidden());
        Control *clignote
            = kind == TypeMessage::Abandon ? w->message().boutonAnnuler() : w->message().boutonValider();
        for (int tic = 0; tic <= 12; ++tic) {
            SCOPED_TRACE(testing::Message() << "kind " << int(kind) << ", second click after tick " << tic);
            QTest::mouseClick(w->zoneClient(), Qt::LeftButton, {}, QPoint(2, 2));
            for (int i = 0; i < tic; ++i)
                w->clignotement().TimerClignoteTimer();
            QTest::mouseClick(w->zoneClient(), Qt::LeftButton, {}, QPoint(2, 2));
            EXPECT_EQ(w->clignotement().bouton(), clignote);
            for (int i = 0; i < 11; ++i)
                w->clignotement().TimerClignoteTimer();
            EXPECT_FALSE(w->clignotement().actif());
            EXPECT_FALSE(w->message().boutonValider()->isHidden());
            EXPECT_EQ(w->message().boutonAnnuler()->isHidden(), kind != TypeMessage::Abandon);
            EXPECT_FALSE(w->message().titre()->isHidden());
        }
        clique(w->message().boutonValider());
        ASSERT_TRUE(w->message().panneau()->isHidden());
    }
}

// A resize while the cancel button blinks hidden keeps the two-button layout.
TEST_F(BlinkWindow, aResizeDuringTheBlinkLaysTheMessageOutForItsKind)
{
    ouvre();
    client(600, 800);
    w->AffichePage(cq::Page::Plateau);
    valide();
    clique(bouton(2));
    const QRect valider = w->message().boutonValider()->geometry();
    QTest::mouseClick(w->zoneClient(), Qt::LeftButton, {}, QPoint(2, 2));
    for (int i = 0; i < 11; ++i) {
        w->clignotement().TimerClignoteTimer();
        client(601, 800);
        client(600, 800);
        EXPECT_EQ(w->message().boutonValider()->geometry(), valider) << "tick " << i;
    }
}

// A click is the left button's: a right or middle press beside an open
// panel neither blinks it nor sounds the error.
TEST_F(BlinkWindow, onlyTheLeftButtonBesideAnOpenPanelMakesItBlink)
{
    ouvre();
    client(600, 800);
    w->AffichePage(cq::Page::Plateau);
    w->session().metOption(Option::SansSon, false);
    clique(bouton(3));
    ASSERT_FALSE(w->optionsJeu().panneau()->isHidden());
    const auto erreurs = [this] { return env.sons_.noms().count(QStringLiteral("erreur")); };
    for (const auto b : { Qt::RightButton, Qt::MiddleButton }) {
        QTest::mouseClick(w->zoneClient(), b, {}, QPoint(2, 2));
        EXPECT_FALSE(w->clignotement().actif()) << b;
        EXPECT_EQ(erreurs(), 0) << b;
    }
    QTest::mouseClick(w->zoneClient(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(w->clignotement().actif());
    EXPECT_EQ(erreurs(), 1);
}

} // namespace cq::test
