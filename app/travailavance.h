#pragma once

#include <functional>
#include <thread>

namespace cq
{

// A piece of the start-up done on a worker while the main thread does
// another: waited for by attend(), at the latest when it goes. Without a
// thread to spare, it is done at once, on the caller's.
class TravailAvance
{
public:
    explicit TravailAvance(const std::function<void()> &travail);
    ~TravailAvance();
    TravailAvance(const TravailAvance &) = delete;
    TravailAvance &operator=(const TravailAvance &) = delete;

    void attend();

private:
    std::thread m_fil;
};

} // namespace cq
