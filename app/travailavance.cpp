/*
 * Runs a job on a thread that is joined once: attend() does nothing after a first join or an
 * inline run.
 */
#include "app/travailavance.h"

#include <system_error>

namespace cq
{

TravailAvance::TravailAvance(const std::function<void()> &travail)
{
    try {
        m_fil = std::thread(travail);
    } catch (const std::system_error &) {
        travail();
    }
}

TravailAvance::~TravailAvance()
{
    attend();
}

void TravailAvance::attend()
{
    if (m_fil.joinable())
        m_fil.join();
}

} // namespace cq
