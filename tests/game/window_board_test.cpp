// The real main window offscreen: start-up, the board's pieces and their
// places, choosing and placing pegs, scrolling, and what close writes.
#include "board/rounding.h"
#include "tests/game/windowfixture.h"

#include <QMenuBar>

namespace cq::test
{

namespace
{

    // Adds each comparison as 0 or 1. The tags checked in these tests tell the kinds of piece
    // apart: 1 for palette pegs, 2 for cells, 3 for the code row, 4 for key pegs, and 0 for the
    // controls that outlive the pieces.
    int compteTag(const QWidget *panel, int tag)
    {
        int n = 0;
        for (Control *c : enfants(panel))
            n += c->tag() == tag;
        return n;
    }

    // Keeps the order in which enfants returns the children, so callers can check creation order
    // with join() or last(); a caller that doesn't care about order has to sort.
    QStringList noms(const QWidget *panel, int tag)
    {
        QStringList l;
        for (Control *c : enfants(panel))
            if (c->tag() == tag)
                l << c->name();
        return l;
    }

} // namespace

using BoardWindow = WindowTest;

// The layout of a 435-pixel board (4 pegs, 6 colours), to the pixel.
TEST_F(BoardWindow, layoutOfA435PixelBoardMatchesTheWorkedExample)
{
    // Fixes the draw before the click below starts a game, so the run doesn't depend on chance.
    env.random.values = { 0, 1, 2, 3 };
    ouvre();
    // 535 less the 100 pixels of the side column leaves the 435 pixels of the board.
    client(535, 700);
    w->AffichePage(cq::Page::Plateau);
    clique(piece(QStringLiteral("P1"))); // starts a game: tour 1
    ASSERT_TRUE(w->jeu().partieEnCours);
    w->AjustePlateau();

    // The height follows from the width: 435 * 4337 / 2178 = 866.2, kept as 866. That rounding is
    // why the two scales below differ slightly: 435 / 2178 = 0.19972 and 866 / 4337 = 0.19968.
    EXPECT_EQ(w->plateau().panneau()->size(), QSize(435, 866));
    EXPECT_NEAR(w->plateau().echelle().coeffX, 0.19972, 1e-5);
    EXPECT_NEAR(w->plateau().echelle().coeffY, 0.19967, 1e-5);
    EXPECT_EQ(w->plateau().bande()->height(), 59);
    EXPECT_EQ(w->plateau().selection()->size(), QSize(66, 71));
    // The shield has to cover the code cells: it spans y 41 to 102, while P161 runs from 44 to
    // 102, and it reaches x 249, past the fourth column's last pixel at 245.
    EXPECT_EQ(w->plateau().cache()->geometry(), QRect(17, 41, 233, 62));
    // The cursor stands beside row 1, at mid-height: 703 + (59 - 30) / 2 = 717.5, placed at 718
    // like that row's key pegs.
    EXPECT_EQ(w->plateau().curseur()->geometry(), QRect(257, 718, 30, 30));

    // A cell's number is row * 10 + column and a key peg's is row * 1000 + place, so P101 is row
    // 10, column 1 and P1004 is row 1, key 4. P161 belongs to the code row, numbered 16 even on a
    // ten-row board. Palette pegs carry their colour alone. Rows climb from the bottom, so row 1
    // has the larger y.
    const struct {
        const char *nom;
        QRect rect;
    } cas[] = {
        { "P11", QRect(25, 703, 55, 59) },
        { "P14", QRect(191, 703, 55, 59) },
        { "P101", QRect(25, 135, 55, 59) },
        { "P161", QRect(25, 44, 55, 59) },
        { "P1001", QRect(299, 718, 28, 30) },
        { "P1004", QRect(382, 718, 28, 30) },
        { "P1", QRect(61, 791, 55, 59) },
        { "P6", QRect(318, 791, 55, 59) },
    };
    for (const auto &c : cas)
        EXPECT_EQ(piece(QString::fromLatin1(c.nom))->geometry(), c.rect) << c.nom;
    // The strip repeats the palette, centred in its height.
    EXPECT_EQ(trouveParNom(w->plateau().bande(), QStringLiteral("PP6"))->geometry(), QRect(318, 0, 55, 59));
    EXPECT_EQ(w->colonne().panneau()->width(), 100);
}

TEST_F(BoardWindow, piecesOfTheSmallestAndTheLargestCategory)
{
    // Cells and key pegs both number rows times pegs: 10 * 4 = 40 for category 1 and 15 * 6 = 90
    // for category 6. The last names follow from that, P156 being row 15, column 6 and P15006 its
    // sixth key.
    const struct {
        int indexJeu, palette, cellules, cles, codes;
        const char *derniereCase, *derniereCle;
    } cas[] = { { 1, 6, 40, 40, 4, "P104", "P10004" }, { 6, 10, 90, 90, 6, "P156", "P15006" } };
    for (const auto &c : cas) {
        // The category is read at start-up, so the file must be written before the window opens.
        ecritIni(QByteArray("[Parametres Jeu]\nIndexJeu=") + QByteArray::number(c.indexJeu) + "\n");
        ouvre();
        EXPECT_EQ(compteTag(w->plateau().panneau(), 1), c.palette);
        EXPECT_EQ(compteTag(w->plateau().bande(), 1), c.palette);
        EXPECT_EQ(compteTag(w->plateau().panneau(), 2), c.cellules);
        EXPECT_EQ(compteTag(w->plateau().panneau(), 4), c.cles);
        EXPECT_EQ(noms(w->plateau().panneau(), 3).size(), c.codes);
        EXPECT_EQ(noms(w->plateau().panneau(), 2).last(), QString::fromLatin1(c.derniereCase));
        EXPECT_NE(trouveParNom(w->plateau().panneau(), QString::fromLatin1(c.derniereCle)), nullptr);
        // Closing writes the settings file, so it has to come before the next pass puts its own
        // category there.
        ferme();
    }
    ecritIni("[Parametres Jeu]\nIndexJeu=6\n");
    ouvre();
    EXPECT_EQ(noms(w->plateau().panneau(), 1).join(','), QStringLiteral("P1,P2,P3,P4,P5,P6,P7,P8,P9,P10"));
    EXPECT_EQ(noms(w->plateau().bande(), 1).last(), QStringLiteral("PP10"));
    EXPECT_EQ(noms(w->plateau().panneau(), 3).join(','), QStringLiteral("P161,P162,P163,P164,P165,P166"));
    // Child order: the palette, then row by row its cells and its key pegs, then the code.
    const QStringList tous = [&] {
        QStringList l;
        for (Control *c : enfants(w->plateau().panneau()))
            if (c->tag() > 0)
                l << c->name();
        return l;
    }();
    // Skips the 10 palette pegs, then takes 13 names: six cells and six key pegs of row 1, and the
    // first cell of row 2, which proves that the rows alternate.
    EXPECT_EQ(tous.mid(10, 13).join(','),
        QStringLiteral("P11,P12,P13,P14,P15,P16,P1001,P1002,P1003,P1004,P1005,P1006,P21"));
    EXPECT_EQ(tous.last(), QStringLiteral("P166"));
}

TEST_F(BoardWindow, destroyingThePiecesLeavesOnlyTheDesignTimeControls)
{
    ouvre();
    w->DetruitPions();
    QStringList restes = noms(w->plateau().panneau(), 0);
    // Sorted because this test is about which controls remain, not their order.
    restes.sort();
    EXPECT_EQ(restes.join(','), QStringLiteral("ImageCache,ImageCurseur,ImagePionSelection,ImagePlateau"));
    // The names above cover tag 0 alone; the full count also catches a piece left behind under
    // another tag.
    EXPECT_EQ(enfants(w->plateau().panneau()).size(), 4);
    // Must stop the test on failure, since first() on an empty list is invalid.
    ASSERT_EQ(enfants(w->plateau().bande()).size(), 1);
    EXPECT_EQ(enfants(w->plateau().bande()).first(), w->plateau().selectionBande());
}

TEST_F(BoardWindow, aPaletteClickWithNoGameStartsOneAndSelectsTheColour)
{
    env.random.values = { 0, 1, 2, 3 };
    ouvre();
    w->AffichePage(cq::Page::Plateau);
    ASSERT_FALSE(w->jeu().partieEnCours);
    // One click does two things: it starts the game and still counts as the choice of colour 3.
    clique(piece(QStringLiteral("P3")));
    EXPECT_TRUE(w->jeu().partieEnCours);
    EXPECT_EQ(w->jeu().tour, 1);
    EXPECT_EQ(w->jeu().couleur, 3);
    EXPECT_FALSE(w->plateau().selection()->isHidden());
    EXPECT_FALSE(w->plateau().selectionBande()->isHidden());
    EXPECT_EQ(w->plateau().selection()->hint(), QStringLiteral("3"));
    EXPECT_EQ(w->plateau().selectionBande()->hint(), QStringLiteral("3"));
    // The code was drawn under the shield, onto the code cells.
    EXPECT_EQ(piece(QStringLiteral("P161"))->hint(), QStringLiteral("1"));
    EXPECT_EQ(piece(QStringLiteral("P164"))->hint(), QStringLiteral("4"));
    EXPECT_FALSE(w->plateau().cache()->isHidden());
    // The mark sits centred over the board's peg 3, and over the strip's.
    const QRect pion = piece(QStringLiteral("P3"))->geometry();
    EXPECT_EQ(w->plateau().selection()->geometry().center(), pion.center());
    EXPECT_TRUE(bouton(2)->hint().isEmpty()); // buttons keep no code
}

TEST_F(BoardWindow, cellClicksDependOnTheirRow)
{
    env.random.values = { 0, 1, 2, 3 };
    // Sound is off by default, so it has to be switched on for the sounds to be recorded.
    ecritIni("[Options Jeu]\nSansSon=0\n");
    ouvre();
    w->AffichePage(cq::Page::Plateau);
    clique(piece(QStringLiteral("P5")));
    // Drops what the start and the palette click may have played, leaving just the cell clicks to
    // compare.
    env.sons_.joues.clear();

    // The current row takes the selected colour, the right button empties a cell.
    clique(piece(QStringLiteral("P11")));
    // No new palette click is needed: placing a peg keeps the colour selected.
    clique(piece(QStringLiteral("P12")));
    EXPECT_EQ(piece(QStringLiteral("P11"))->hint(), QStringLiteral("5"));
    // coup is indexed by column from 1, so coup[1] belongs to P11.
    EXPECT_EQ(w->jeu().coup[1], 5);
    EXPECT_EQ(w->jeu().coup[2], 5);
    clique(piece(QStringLiteral("P12")), Qt::RightButton);
    EXPECT_EQ(piece(QStringLiteral("P12"))->hint(), QStringLiteral("0"));
    EXPECT_EQ(w->jeu().coup[2], 0);
    EXPECT_EQ(w->jeu().couleur, 5);
    // Emptying a cell plays the same sound as filling one, hence three equal entries for two pegs
    // and one right click.
    EXPECT_EQ(env.sons_.noms(), QStringList({ "pion_pose", "pion_pose", "pion_pose" }));

    // A future row does nothing and plays nothing.
    env.sons_.joues.clear();
    clique(piece(QStringLiteral("P21")));
    EXPECT_EQ(piece(QStringLiteral("P21"))->hint(), QStringLiteral("0"));
    EXPECT_TRUE(env.sons_.joues.empty());

    // A played row gives its colour back, or clears the selection for a hole.
    w->valideRangee();
    // The row went in as 5 and three holes; the direct call accepts it, and row 1 now counts as
    // played.
    ASSERT_EQ(w->jeu().tour, 2);
    env.sons_.joues.clear();
    clique(piece(QStringLiteral("P11")));
    EXPECT_EQ(w->jeu().couleur, 5);
    EXPECT_FALSE(w->plateau().selection()->isHidden());
    clique(piece(QStringLiteral("P12")));
    EXPECT_EQ(w->jeu().couleur, 0);
    EXPECT_TRUE(w->plateau().selection()->isHidden());
    EXPECT_TRUE(w->plateau().selectionBande()->isHidden());
    // Picking up from a hole makes the same sound as picking up a peg, although it leaves no
    // colour selected.
    EXPECT_EQ(env.sons_.noms(), QStringList({ "pion_leve", "pion_leve" }));

    // A click on the mark clears the selection; a cell then gets emptied.
    clique(piece(QStringLiteral("P2")));
    clique(w->plateau().selection());
    EXPECT_EQ(w->jeu().couleur, 0);
    EXPECT_TRUE(w->plateau().selection()->isHidden());
}

TEST_F(BoardWindow, theBoardScrollsThreeWaysAndStaysWithinItsExtent)
{
    ouvre();
    client(535, 500);
    w->AffichePage(cq::Page::Plateau);
    const int etendue = w->plateau().defilement()->extent();
    // The strip takes 59 of the 500 pixels, leaving 441 in view, so 866 - 441 = 425 pixels remain
    // to scroll.
    ASSERT_EQ(etendue, 866 - (500 - 59));
    EXPECT_FALSE(w->plateau().barre()->isHidden());
    EXPECT_EQ(w->plateau().positionDefilement(), etendue); // no game: the bottom

    // Wheel: a notch away from the player shows more of the top.
    w->plateau().FormMouseWheel(120);
    // One notch of 120 moves the board 120 pixels, from 425 to 305.
    EXPECT_EQ(w->plateau().positionDefilement(), etendue - 120);
    // Five notches ask for 600 pixels where 120 are left, so the position must stop at the extent.
    for (int i = 0; i < 5; ++i)
        w->plateau().FormMouseWheel(-120);
    EXPECT_EQ(w->plateau().positionDefilement(), etendue);

    // Dragging the board up by 50 pixels scrolls it 50 toward its bottom.
    w->plateau().PositionneAscenseur(100);
    w->plateau().ImagePlateauMouseDown(QPoint(10, 300));
    w->plateau().ImagePlateauMouseMove(QPoint(10, 250));
    // The position moves against the pointer: 100 + (300 - 250) = 150.
    EXPECT_EQ(w->plateau().positionDefilement(), 150);
    w->plateau().FinDefilement();
    // Once the drag has ended, a move must be ignored; still dragging, this one would give 100 +
    // 300 = 400, which is within the extent and so wouldn't be hidden by the limit.
    w->plateau().ImagePlateauMouseMove(QPoint(10, 0));
    EXPECT_EQ(w->plateau().positionDefilement(), 150);

    // The thumb follows the position; dragged past the track it stops at the end.
    w->plateau().ShapeScrollBarMouseDown(QPoint(0, 100));
    w->plateau().ShapeScrollBarMouseMove(QPoint(0, 5000));
    EXPECT_EQ(w->plateau().positionDefilement(), etendue);
    // QRect::bottom() is the last row inside the rectangle, hence the bar's height less one.
    EXPECT_EQ(w->plateau().ascenseur()->geometry().bottom(), w->plateau().barre()->height() - 1);
    // Still the same drag, with no new press: overshooting one end doesn't keep the thumb from
    // reaching the other.
    w->plateau().ShapeScrollBarMouseMove(QPoint(0, -5000));
    EXPECT_EQ(w->plateau().positionDefilement(), 0);
    EXPECT_EQ(w->plateau().ascenseur()->y(), 0);
    w->plateau().FinDefilement();

    // A window taller than the board: nothing scrolls, no bar.
    client(535, 1000);
    // The board is 866 pixels high, so it fits in 1000 with its own palette in view, and the strip
    // goes away with the bar.
    EXPECT_TRUE(w->plateau().barre()->isHidden());
    EXPECT_TRUE(w->plateau().bande()->isHidden());
    w->plateau().FormMouseWheel(-360);
    EXPECT_EQ(w->plateau().positionDefilement(), 0);
}

// The drag starts from where the pointer was pressed, as the press reports it.
TEST_F(BoardWindow, theBoardDraggedWithTheMouseFollowsThePointer)
{
    ouvre();
    client(535, 500);
    w->AffichePage(cq::Page::Plateau);
    w->plateau().PositionneAscenseur(100);
    // The local point stays at (10, 10) and the screen height alone changes, so the drag passes
    // only if it is measured in screen coordinates. sendEvent delivers before it returns, so the
    // position can be checked straight after.
    const auto envoie = [&](QEvent::Type type, int yEcran) {
        // A release reports the button that changed but no longer counts it as held.
        const Qt::MouseButtons tenus = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(10, 10), QPointF(400, yEcran), Qt::LeftButton, tenus, {});
        QCoreApplication::sendEvent(w->plateau().image(), &e);
    };
    envoie(QEvent::MouseButtonPress, 300);
    envoie(QEvent::MouseMove, 250);
    EXPECT_EQ(w->plateau().positionDefilement(), 150);
    envoie(QEvent::MouseButtonRelease, 250);
    // Without the release this move would bring the position to 100 + (300 - 100) = 300.
    envoie(QEvent::MouseMove, 100);
    EXPECT_EQ(w->plateau().positionDefilement(), 150);
}

TEST_F(BoardWindow, firstStartFitsTheWorkAreaHeight)
{
    env.workArea = QRect(0, 0, 1280, 1024);
    ouvre();
    const QRect cadre = w->frameGeometry();
    // One pixel stays free above the frame and one below, hence the height of 1024 - 2.
    EXPECT_EQ(cadre.top(), 1);
    EXPECT_EQ(cadre.height(), 1024 - 2);
    // The width derives from the height: a client height of 985 gives 1000, then 1000 * 2178 /
    // 4337 = 502.2, rounded to 502, plus 100 for the column, so 602.
    const int hauteurVue = w->zoneClient()->height() + 15;
    EXPECT_EQ(w->zoneClient()->width(), arrondi(hauteurVue * 2178.0 / 4337.0) + 100);
    EXPECT_EQ(cadre.left(), arrondi((1280 - cadre.width()) / 2.0));
    EXPECT_FALSE(w->accueil().page()->isHidden());
    // isHidden() tells whether that widget itself was hidden, not its parent, so the board page
    // counts as hidden when either of the two is.
    EXPECT_TRUE(w->plateau().panneau()->isHidden() || w->plateau().defilement()->isHidden());
}

TEST_F(BoardWindow, outOfRangeCategoryAndDefaultsAtStart)
{
    // No category 9 is accepted: the start falls back to category 1, and its 4 pegs and 6 colours
    // replace the 12 and 3 written here.
    ecritIni("[Parametres Jeu]\nIndexJeu=9\nNbPions=12\nNbCouleurs=3\n");
    env.langue = QStringLiteral("FR");
    ouvre();
    EXPECT_EQ(w->jeu().indexJeu, 1);
    EXPECT_EQ(w->jeu().nbPions, 4);
    EXPECT_EQ(w->jeu().nbCouleurs, 6);
    EXPECT_EQ(w->langueChoisie(), 4);
    EXPECT_EQ(w->colonne().essai()->caption(), QStringLiteral("Essai"));
    EXPECT_TRUE(w->jeu().sansSon);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Colorquest Royale 1.1"));
}

TEST_F(BoardWindow, closeWritesEverySectionAndKeyInOrder)
{
    // A language code that isn't recognised ends up as index 2 in the file.
    env.langue = QStringLiteral("XX");
    ouvre();
    ferme();
    const QString texte = QString::fromLatin1(litIni());
    QStringList attendu = {
        "[Parametres Jeu]",
        "IndexLangue=2",
        "IndexJeu=1",
        "NbPions=4",
        "NbCouleurs=6",
        "[Options Jeu]",
        "SansTrous=1",
        "SansDoublons=1",
        "SansSon=1",
        "PionsLuxe=0",
        "[Infos Fenetre]",
        "PleinEcran=0",
    };
    // Skipping empty parts drops blank lines between sections, and trimming removes a carriage
    // return left by Windows line ends.
    QStringList lignes = texte.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString &l : lignes)
        l = l.trimmed();
    // Six more lines are needed at least: the window's four measures and the two sizes of the
    // whole-board view.
    ASSERT_GE(lignes.size(), attendu.size() + 6);
    EXPECT_EQ(lignes.mid(0, attendu.size()), attendu);
    QStringList cles;
    // These values depend on the screen or the game, so the keys alone are compared. A section
    // line has no equals sign and comes through whole.
    for (const QString &l : lignes.mid(attendu.size()))
        cles << l.section(QLatin1Char('='), 0, 0);
    EXPECT_EQ(cles.mid(0, 6),
        QStringList({ "Left", "Top", "Width", "Height", "PlateauEntierX", "PlateauEntierY" }));
    EXPECT_EQ(cles.mid(6, 4), QStringList({ "[Partie en cours]", "Partie en cours", "Tour", "Temps" }));
    // Taken to the end of the list, so an extra key after Combinaison would fail too. The ten rows
    // are numbered from 00.
    EXPECT_EQ(cles.mid(10),
        QStringList({ "Tour00", "Tour01", "Tour02", "Tour03", "Tour04", "Tour05", "Tour06", "Tour07",
            "Tour08", "Tour09", "Combinaison" }));
}

} // namespace cq::test

namespace cq::test
{

TEST_F(BoardWindow, theWholeBoardViewFitsTheBoardAndIsRememberedWhileTheSizeStays)
{
    env.workArea = QRect(0, 0, 1600, 900);
    ouvre();
    w->AffichePage(cq::Page::Plateau);
    w->ActionAffichPlateauCompletExecute();
    EXPECT_EQ(w->frameGeometry().top(), 1);
    EXPECT_EQ(w->frameGeometry().height(), 900 - 2);
    EXPECT_EQ(w->colonne().panneau()->width(), 100);
    EXPECT_TRUE(w->plateau().barre()->isHidden());
    EXPECT_LE(w->plateau().panneau()->height(), w->zoneClient()->height());
    EXPECT_EQ(w->plateauEntier().width(), w->frameGeometry().width());
    EXPECT_EQ(w->plateauEntier().height(), w->frameGeometry().height());
    // Read before closing, to compare with the file and with the next window.
    const QSize taille = w->frameGeometry().size();
    ferme();
    EXPECT_TRUE(litIni().contains("PlateauEntierX=" + QByteArray::number(taille.width())));

    // Kept while the window keeps that size...
    ouvre();
    EXPECT_EQ(w->plateauEntier().width(), taille.width());
    // ...forgotten once the player resizes it.
    w->resize(w->width() - 40, w->height());
    ferme();
    // Just the width was changed, yet both remembered sizes go back to 0.
    EXPECT_TRUE(litIni().contains("PlateauEntierX=0\n"));
    EXPECT_TRUE(litIni().contains("PlateauEntierY=0\n"));
}

} // namespace cq::test
