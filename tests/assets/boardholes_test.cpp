// The pieces are laid over the board by the board metrics; a hole drawn a few
// pixels off shows as a dark crescent beside every peg. These tests read the
// metrics as the game's layout uses them and look for each hole there.

#include "assets/imagecollection.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

struct Metrics {
    int nbPions, nbRangees;
    int posXpion1Plateau, posYpion1Plateau, posYpionsCombinaison;
    int posXpion1Resultat, posYpion1Resultat;
    int posYpion1Joueur, posXCurseur, tailleCurseur;
};

constexpr Metrics kBoards[] = {
    { 4, 10, 124, 3522, 218, 1498, 3597, 3960, 1287, 148 },
    { 5, 12, 120, 4166, 179, 1772, 4242, 4608, 1551, 148 },
    { 6, 15, 100, 5121, 208, 2030, 5198, 5499, 1815, 138 },
};

void PrintTo(const Metrics &m, std::ostream *os)
{
    *os << m.nbPions << " pegs";
}

class BoardHoles : public ::testing::TestWithParam<Metrics>
{
protected:
    void SetUp() override
    {
        const QString name = QStringLiteral("colorquesthd%1").arg(GetParam().nbPions);
        m_original = m_images.originalSize(name);
        // A third of the full size keeps the key holes several pixels wide.
        m_board = m_images.board(name, m_original.width() / 3).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(m_board.isNull());
        m_scale = double(m_board.width()) / m_original.width();
    }

    // Luminance at a point given in board-picture pixels.
    int lum(double x, double y) const
    {
        const QRgb c = m_board.pixel(int(x * m_scale), int(y * m_scale));
        return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
    }

    // A hole: dark at the rectangle's centre, the board's own surface near
    // its lower left corner (outside the round hole).
    void expectHole(int left, int top, int width, int height) const
    {
        const int centre = lum(left + width / 2.0, top + height / 2.0);
        const int corner = lum(left + 8, top + height * 0.8);
        EXPECT_LT(centre, corner * 0.6) << "no hole at " << left << "," << top;
    }

    cq::ImageCollection m_images;
    QSize m_original;
    QImage m_board;
    double m_scale = 1;
};

TEST_P(BoardHoles, EveryCellOfEveryRowHasItsHole)
{
    const Metrics &m = GetParam();
    for (int row = 1; row <= m.nbRangees; ++row) {
        for (int col = 1; col <= m.nbPions; ++col)
            expectHole(m.posXpion1Plateau + (col - 1) * 277, m.posYpion1Plateau - (row - 1) * 316, 277, 297);
    }
}

TEST_P(BoardHoles, EveryKeyPegHasItsSmallHole)
{
    const Metrics &m = GetParam();
    for (int row = 1; row <= m.nbRangees; ++row) {
        for (int j = 1; j <= m.nbPions; ++j)
            expectHole(m.posXpion1Resultat + (j - 1) * 139, m.posYpion1Resultat - (row - 1) * 316, 138, 148);
    }
}

TEST_P(BoardHoles, TheCodeRowHasItsHolesAtTheTop)
{
    const Metrics &m = GetParam();
    for (int col = 1; col <= m.nbPions; ++col)
        expectHole(m.posXpion1Plateau + (col - 1) * 277, m.posYpionsCombinaison, 277, 297);
}

// The palette and the cursor lie on the board itself: no hole may show
// around them.
TEST_P(BoardHoles, ThePaletteBandAndTheCursorColumnHaveNoHole)
{
    const Metrics &m = GetParam();
    const int bandMiddle = m.posYpion1Joueur + 297 / 2;
    const int bandEdge = lum(200, m.posYpion1Joueur + 20);
    for (int x = 200; x < m_original.width() - 200; x += 139)
        EXPECT_GT(lum(x, bandMiddle), bandEdge * 0.8) << "x " << x;
    for (int row = 1; row <= m.nbRangees; ++row) {
        const double top = m.posYpion1Plateau + 297 / 4.0 - (row - 1) * 316;
        const int middle = lum(m.posXCurseur + m.tailleCurseur / 2.0, top + m.tailleCurseur / 2.0);
        EXPECT_GT(middle, lum(m.posXpion1Plateau + 8, top) * 0.8) << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(EachBoard, BoardHoles, ::testing::ValuesIn(kBoards),
    [](const auto &info) { return "Pegs" + std::to_string(info.param.nbPions); });

} // namespace
