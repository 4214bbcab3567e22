#pragma once

#include <thread>

namespace cq
{

// Reads the system's font configuration on a worker while the application
// object connects to the display: the first frame's menu bar needs the fonts,
// and the configuration's files take the font system a few milliseconds that
// no longer hold the window back. Waited for by attend(), at the latest when
// it goes, so that the font system is never read from two threads at once.
class PrechauffagePolices
{
public:
    PrechauffagePolices();
    ~PrechauffagePolices();
    PrechauffagePolices(const PrechauffagePolices &) = delete;
    PrechauffagePolices &operator=(const PrechauffagePolices &) = delete;

    void attend();

private:
    std::thread m_fil;
};

} // namespace cq
