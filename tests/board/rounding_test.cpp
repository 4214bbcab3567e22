#include "board/rounding.h"

#include <gtest/gtest.h>

namespace
{

struct Cas {
    double x;
    int attendu;
};

// Halves go to the even neighbour: rounding them away from zero would move
// pieces by a pixel on every other window size.
TEST(Arrondi, RoundsHalvesToTheEvenNeighbourAndEverythingElseToTheNearest)
{
    const Cas cas[] = {
        { 2.5, 2 },
        { 3.5, 4 },
        { -2.5, -2 },
        { -3.5, -4 },
        { 0.5, 0 },
        { 1.5, 2 },
        { 382.5, 382 },
        { 127.5, 128 },
        { 2.4999, 2 },
        { 2.5001, 3 },
        { -0.4, 0 },
        { -0.6, -1 },
        { 866.2053, 866 },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(cq::arrondi(c.x), c.attendu);
    }
}

} // namespace
