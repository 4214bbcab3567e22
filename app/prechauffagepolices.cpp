#include "app/prechauffagepolices.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

namespace cq
{

PrechauffagePolices::PrechauffagePolices()
{
    // Without a thread to spare, the first frame reads the configuration itself.
    try {
        m_fil = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
    }
}

PrechauffagePolices::~PrechauffagePolices()
{
    attend();
}

void PrechauffagePolices::attend()
{
    if (m_fil.joinable())
        m_fil.join();
}

} // namespace cq
