// The clock's text, read into whole seconds for the score requests: any text
// gives a number or nothing, and a number of seconds written by the game reads
// back as itself.
#include "fuzz/fuzztarget.h"
#include "game/clocktext.h"

namespace cq::fuzz
{

std::vector<std::string> seeds()
{
    std::vector<std::string> textes;
    for (const int secondes : { 0, 59, 3725, 86399, 360000 + 245 })
        textes.push_back(SecondesEnTemps(secondes));
    textes.push_back(FormatHorloge(0.5));
    return textes;
}

std::vector<std::string> dictionary()
{
    return { ":", "-", "2147483647", "99999999999" };
}

} // namespace cq::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace cq;
    const auto secondes = TempsEnSecondes(fuzz::text(data, size));
    if (secondes && *secondes >= 0)
        fuzz::require(TempsEnSecondes(SecondesEnTemps(*secondes)) == secondes,
            "seconds written as a clock text read back the same");
    if (secondes && *secondes >= 0 && *secondes < 24 * 3600)
        fuzz::require(TempsEnSecondes(FormatHorloge(*secondes / 86400.0)) == secondes,
            "a time of day keeps its seconds on the clock");
    return 0;
}
