// The main menu in the real window: what it offers with and without an open
// panel, opened by the player's clicks on the menu bar.
#include "tests/game/windowfixture.h"

#include <QMenu>
#include <QWindow>

namespace cq::test
{

class MenuWindow : public WindowTest
{
protected:
    // Clicks the menu's title in the menu bar; true when its list is on screen.
    bool ouvreMenu(QMenu *menu)
    {
        const QRect titre = w->menuBar()->actionGeometry(menu->menuAction());
        QTest::mouseClick(w->menuBar(), Qt::LeftButton, {}, titre.center());
        return menu->isVisible() && menu->windowHandle() && menu->windowHandle()->isVisible();
    }
    // A click beside the open list closes it, as the player's next click does.
    void fermeMenu(QMenu *menu)
    {
        if (menu->isVisible())
            QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(menu->width() + 200, menu->height() + 200));
        ASSERT_FALSE(menu->isVisible());
    }
    static int actionsVisibles(const QMenu *menu)
    {
        int n = 0;
        for (const QAction *a : menu->actions())
            n += a->isVisible();
        return n;
    }
};

// The help menu opened empty beside an open panel once; Qt then never put
// it on screen again, even with its items back, until the program restarted.
TEST_F(MenuWindow, theHelpMenuOpensAgainOnceThePanelBesideItIsClosed)
{
    ouvre();
    clique(w->accueil().bouton(BoutonImage::Langue));
    ASSERT_FALSE(w->choixLangue().panneau()->isHidden());
    ouvreMenu(w->menu().aide());
    EXPECT_EQ(actionsVisibles(w->menu().aide()), 0);
    EXPECT_TRUE(w->clignotement().actif());
    fermeMenu(w->menu().aide());
    clique(w->choixLangue().boutonOK());
    ASSERT_TRUE(w->choixLangue().panneau()->isHidden());

    for (QMenu *menu : { w->menu().aide(), w->menu().affichage(), w->menu().aide() }) {
        SCOPED_TRACE(menu->objectName().toStdString());
        EXPECT_TRUE(ouvreMenu(menu));
        // The display menu's three, and the records, the peg marks, the hint,
        // and the computer's game with its settings after a separator.
        EXPECT_EQ(actionsVisibles(menu), menu == w->menu().aide() ? 2 : 12);
        fermeMenu(menu);
    }
}

} // namespace cq::test
