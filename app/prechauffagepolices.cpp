#include "app/prechauffagepolices.h"

#include <fontconfig/fontconfig.h>

namespace cq
{

PrechauffagePolices::PrechauffagePolices()
    : m_fil([] { FcInit(); })
{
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
