#include "game/randomsource.h"

#include <chrono>

namespace cq
{

ClockRandomSource::ClockRandomSource()
{
    reseed();
}

void ClockRandomSource::reseed()
{
    // Two draws in the same millisecond must still differ, hence the finest clock there is.
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq graine { static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32) };
    m_generateur.seed(graine);
}

int ClockRandomSource::random(int n)
{
    if (n <= 0)
        return 0;
    std::uniform_int_distribution<int> loi(0, n - 1);
    return loi(m_generateur);
}

} // namespace cq
