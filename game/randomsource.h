#pragma once

#include <random>

namespace cq
{

// Where the secret code's values come from; tests put a scripted source here.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    // A value uniformly drawn from 0..n-1; 0 when n is not positive.
    virtual int random(int n) = 0;
};

class ClockRandomSource : public RandomSource
{
public:
    ClockRandomSource();
    void reseed() override;
    int random(int n) override;

private:
    std::mt19937 m_generateur;
};

} // namespace cq
