// The board view on its own, with a session and no window: it follows the
// session's category, lays its pieces out where the layout puts them, keeps
// the keyboard cursor on the game's row, and paints the pegs with or without
// their marks.
#include "assets/imagecollection.h"
#include "game/session.h"
#include "tests/game/testenvironment.h"
#include "ui/controls/control.h"
#include "window/vueplateau.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace cq
{
namespace
{

    class BoardView : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            client.resize(900, 700);
            vue.panneau()->show();
        }
        void categorie(int indexJeu)
        {
            vue.detruitPieces();
            session.choisitCategorie(indexJeu);
            session.prendCategorieChoisie();
            vue.prendCategorie();
            vue.ajuste(client.size(), client.width() - kLargeurColonne);
        }
        void joue(std::initializer_list<int> couleurs)
        {
            int col = 1;
            for (int c : couleurs)
                session.poseCoup(col++, c);
            session.EvalueCoup();
        }

        test::TestEnvironment env;
        ImageCollection images;
        QWidget client;
        Session session { [this] { return env.maintenant(); }, env.hasard() };
        VuePlateau vue { &client, env, images, session };
    };

    TEST_F(BoardView, followsTheSessionsCategoryAndLaysEveryPieceOut)
    {
        for (const int indexJeu : { kIndexJeuParDefaut, kNbCategories, 1 }) {
            SCOPED_TRACE(indexJeu);
            categorie(indexJeu);
            const GameModel &jeu = session.modele();
            EXPECT_EQ(vue.nomImage(), QStringLiteral("colorquesthd%1").arg(jeu.nbPions));
            EXPECT_EQ(vue.cache()->pictureKey(), QStringLiteral("cache%1").arg(jeu.nbPions));
            // Painted, the board is this category's, as wide as it is shown.
            vue.image()->grab();
            EXPECT_EQ(vue.image()->picture().cacheKey(),
                images.board(vue.nomImage(), vue.image()->width()).cacheKey());
            EXPECT_GE(vue.image()->picture().width(), vue.image()->width());
            // Palette pegs on the board and in the strip, cells, key pegs, code cells.
            int nb = 0;
            const Layout l = vue.layoutCourant();
            vue.pieces().pourChaque([&](const Piece &p, ImageControl *c) {
                ++nb;
                EXPECT_EQ(c->geometry(), l.rectPiece(p, vue.bande()->height()));
                EXPECT_EQ(
                    vue.codeAffiche(p), estPalette(p.role) ? std::optional(p.colonne) : std::optional(0));
            });
            EXPECT_EQ(nb, 2 * jeu.nbCouleurs + 2 * jeu.nbRangees * jeu.nbPions + jeu.nbPions);
            EXPECT_EQ(vue.TrouvePionCouleur(RolePiece::PaletteBande, jeu.nbCouleurs),
                vue.piece({ RolePiece::PaletteBande, 0, jeu.nbCouleurs }));
            EXPECT_EQ(vue.TrouvePionCouleur(RolePiece::Palette, jeu.nbCouleurs + 1), nullptr);
        }
    }

    TEST_F(BoardView, theKeyboardCursorStaysWithinTheRowAndStartsEachRowInTheFirstColumn)
    {
        categorie(kIndexJeuParDefaut);
        session.DemarrePartie(false);
        vue.remetCurseurClavier();
        const int nbPions = session.modele().nbPions;
        vue.deplaceClavier(-1);
        EXPECT_EQ(vue.pieceClavier(), (Piece { RolePiece::Case, 1, 1 }));
        for (int i = 0; i < nbPions + 2; ++i)
            vue.deplaceClavier(1);
        EXPECT_EQ(vue.pieceClavier(), (Piece { RolePiece::Case, 1, nbPions }));
        // The ring shows on the cell under the cursor.
        vue.placeAnneauClavier();
        ImageControl *cellule = vue.piece({ RolePiece::Case, 1, nbPions });
        ASSERT_EQ(cellule->findChildren<QWidget *>().size(), 1);
        joue({ 1, 1, 1, 1 });
        ASSERT_EQ(session.modele().tour, 2);
        EXPECT_EQ(vue.pieceClavier(), (Piece { RolePiece::Case, 2, 1 }));
        vue.actualiseAnneauClavier();
        EXPECT_TRUE(cellule->findChildren<QWidget *>().isEmpty());
        EXPECT_EQ(vue.piece({ RolePiece::Case, 2, 1 })->findChildren<QWidget *>().size(), 1);
    }

    TEST_F(BoardView, pegsShowTheirMarksOnlyWhileTheMarksAreOn)
    {
        categorie(kIndexJeuParDefaut);
        ImageControl *pion = vue.piece({ RolePiece::Palette, 0, 3 });
        const QString simple = pion->pictureKey();
        ASSERT_FALSE(simple.isEmpty());
        vue.montreMarquesPions(true);
        vue.repeintPions();
        EXPECT_TRUE(pion->pictureKey().startsWith(simple + QLatin1Char('+')))
            << pion->pictureKey().toStdString();
        vue.montreMarquesPions(false);
        vue.repeintPions();
        EXPECT_EQ(pion->pictureKey(), simple);
        // An empty cell shows no peg, marks or not.
        vue.montreMarquesPions(true);
        ImageControl *cellule = vue.piece({ RolePiece::Case, 1, 1 });
        vue.AffichePion(cellule, 0);
        EXPECT_FALSE(cellule->hasPicture());
    }

} // namespace
} // namespace cq
