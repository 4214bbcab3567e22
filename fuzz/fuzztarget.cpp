/*
 * Ends the process at the first property that fails, in release builds too, unlike assert().
 */
#include "fuzz/fuzztarget.h"

#include <cstdio>
#include <cstdlib>

namespace cq::fuzz
{

void require(bool holds, const char *what)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::abort();
}

} // namespace cq::fuzz
