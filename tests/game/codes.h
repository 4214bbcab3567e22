#pragma once

#include "game/gamemodel.h"
#include "game/randomsource.h"

#include <algorithm>
#include <initializer_list>
#include <random>

namespace cq::test
{

// A code written as the game reads it: positions from 1, the rest empty.
inline Code code(std::initializer_list<int> valeurs)
{
    Code c {};
    std::copy(valeurs.begin(), valeurs.end(), c.begin() + 1);
    return c;
}

// Always the same draws for the same seed, so a failing game can be replayed;
// it counts the draws asked for.
class SourceGraine : public RandomSource
{
public:
    explicit SourceGraine(unsigned graine)
        : m_g(graine)
    {
    }
    void reseed() override { }
    int random(int n) override
    {
        ++tirages;
        return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_g);
    }
    int tirages = 0;

private:
    std::mt19937 m_g;
};

} // namespace cq::test
