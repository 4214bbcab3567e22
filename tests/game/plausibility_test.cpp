#include "game/plausibility.h"

#include <gtest/gtest.h>

namespace
{

// Half a second for every peg placed, rounded up to the clock's whole seconds;
// the floor itself is plausible, one second less is not.
TEST(TempsMinimum, IsHalfASecondForEveryPegPlaced)
{
    const struct {
        int nbPions, nbCoups, secondes;
    } cases[] = {
        { 4, 1, 2 },
        { 5, 1, 3 },
        { 6, 1, 3 },
        { 4, 10, 20 },
        { 5, 3, 8 },
        { 5, 12, 30 },
        { 6, 15, 45 },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(cq::TempsMinimum(c.nbPions, c.nbCoups), c.secondes) << c.nbPions << "x" << c.nbCoups;
        EXPECT_TRUE(cq::TempsPlausible(c.nbPions, c.nbCoups, c.secondes)) << c.nbPions << "x" << c.nbCoups;
        EXPECT_FALSE(cq::TempsPlausible(c.nbPions, c.nbCoups, c.secondes - 1))
            << c.nbPions << "x" << c.nbCoups;
    }
    EXPECT_FALSE(cq::TempsPlausible(4, 1, 0));
}

} // namespace
