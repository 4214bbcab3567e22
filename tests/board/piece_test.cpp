// A piece's name says what it is: built in one place and read back there.
#include "board/piece.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace
{

using cq::Piece;
using cq::RolePiece;

// Every piece the board of a category is built with.
std::vector<Piece> piecesDe(int indexJeu)
{
    // value() throws for an index without a category, so callers stay within 1 to kNbCategories.
    const cq::Categorie c = cq::categorieDe(indexJeu).value();
    std::vector<Piece> pieces;
    for (int k = 1; k <= c.nbCouleurs; ++k) {
        // Palette pieces belong to no row: the row field is 0 and the last field holds the colour
        // number.
        pieces.push_back({ RolePiece::Palette, 0, k });
        pieces.push_back({ RolePiece::PaletteBande, 0, k });
    }
    for (int r = 1; r <= c.nbRangees; ++r) {
        for (int col = 1; col <= c.nbPions; ++col) {
            pieces.push_back({ RolePiece::Case, r, col });
            pieces.push_back({ RolePiece::Cle, r, col });
        }
    }
    for (int col = 1; col <= c.nbPions; ++col)
        pieces.push_back({ RolePiece::Code, 0, col });
    return pieces;
}

TEST(NomPiece, EveryPieceOfEveryCategoryReadsBackFromItsName)
{
    for (int indexJeu = 1; indexJeu <= cq::kNbCategories; ++indexJeu) {
        QStringList noms;
        for (const Piece &p : piecesDe(indexJeu)) {
            const QString nom = cq::NomPiece(p);
            SCOPED_TRACE(nom.toStdString());
            const auto relue = cq::LitNomPiece(nom);
            ASSERT_TRUE(relue.has_value());
            EXPECT_EQ(*relue, p);
            noms << nom;
        }
        // Reading back proves each name on its own; this proves that no two pieces of one category
        // share a name, since a shared one would shrink the list below the piece count.
        noms.removeDuplicates();
        EXPECT_EQ(noms.size(), qsizetype(piecesDe(indexJeu).size())) << "category " << indexJeu;
    }
}

TEST(NomPiece, WritesTheNumbersOfTheBoard)
{
    // The numbering depends on the role: a cell is row x 10 + column (12 and 5 give 125), a code
    // peg is 160 + column, a key peg is row x 1000 + column (15 and 6 give 15006). The tag follows
    // the role alone, and both palette roles have tag 1.
    const struct {
        Piece piece;
        const char *nom;
        int tag;
    } cas[] = {
        { { RolePiece::Palette, 0, 10 }, "P10", 1 },
        { { RolePiece::PaletteBande, 0, 3 }, "PP3", 1 },
        { { RolePiece::Case, 1, 1 }, "P11", 2 },
        { { RolePiece::Case, 12, 5 }, "P125", 2 },
        { { RolePiece::Code, 0, 3 }, "P163", 3 },
        { { RolePiece::Cle, 10, 2 }, "P10002", 4 },
        { { RolePiece::Cle, 15, 6 }, "P15006", 4 },
    };
    for (const auto &c : cas) {
        EXPECT_EQ(cq::NomPiece(c.piece), QLatin1String(c.nom));
        EXPECT_EQ(cq::TagPiece(c.piece.role), c.tag) << c.nom;
    }
}

TEST(LitNomPiece, NamesThatAreNoPieceReadAsNothing)
{
    // Many of these are one step from a valid name: column 0 or 7 (P20, P17, P160, P167, P1000,
    // P1007), key row 16 (P16001), colour 0 or 11 (PP0, PP11). Others hold a sign, a space or a
    // leading zero that a lenient number parser would let through, and the last exceeds a 32-bit
    // int.
    for (const char *nom :
        { "", "P", "PP", "ImagePlateau", "ImagePionSelection2", "P0", "P011", "P17", "P20", "P160", "P167",
            "P1000", "P1007", "P16001", "PP0", "PP11", "P+11", "P 11", "P11x", "Q11", "P999999999999" })
        EXPECT_FALSE(cq::LitNomPiece(QString::fromLatin1(nom)).has_value()) << '"' << nom << '"';
}

TEST(CodeDuModele, TakesEachCellFromTheRecordAndTheCurrentTryFromCoup)
{
    cq::GameModel m;
    m.PrendCategorie(3);
    m.partieEnCours = true;
    m.tour = 2;
    // Index 0 is unused, 1 to 5 hold the pegs and 6 to 10 the keys, so key column 3 is read at 5 +
    // 3 = 8 and gives 12.
    m.partie[1] = { 0, 1, 2, 3, 4, 5, 11, 11, 12, 0, 0 };
    m.partie[2][1] = 7; // never validated: the try is in coup
    m.coup = { 0, 8, 0, 6 };
    m.combinaison = { 0, 3, 1, 4, 1, 5 };
    const struct {
        Piece piece;
        // An empty cell gives 0, while a palette piece gives no value at all; the two must stay
        // distinct.
        std::optional<int> code;
    } cas[] = {
        { { RolePiece::Case, 1, 5 }, 5 },
        { { RolePiece::Cle, 1, 3 }, 12 },
        { { RolePiece::Cle, 1, 4 }, 0 },
        { { RolePiece::Case, 2, 1 }, 8 },
        { { RolePiece::Case, 2, 3 }, 6 },
        { { RolePiece::Code, 0, 5 }, 5 },
        { { RolePiece::Palette, 0, 4 }, std::nullopt },
    };
    for (const auto &c : cas)
        EXPECT_EQ(cq::CodeDuModele(m, c.piece), c.code) << cq::NomPiece(c.piece).toStdString();
    // tour is still 2, but with no game in progress row 2 comes from the record: 7 instead of the
    // 8 held in coup.
    m.partieEnCours = false;
    EXPECT_EQ(cq::CodeDuModele(m, { RolePiece::Case, 2, 1 }), 7);
}

} // namespace
