/*
 * Converts clock times between days, seconds and "hh:mm:ss" text. Durations in days are rounded to
 * whole milliseconds before their seconds are cut; text is split on its colons and summed in 64
 * bits. Input with no meaning gives zero or an empty optional instead of an error.
 */
#include "game/clocktext.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace cq
{

namespace
{

    constexpr std::int64_t kMillisecondesParJour = 24LL * 3600 * 1000;

    // The whole text must be one number: "5x" stops from_chars short of fin, and a leading space
    // or '+' is refused, but a leading '-' passes.
    std::optional<std::int64_t> entierDecimal(std::string_view texte)
    {
        std::int64_t valeur = 0;
        const char *fin = texte.data() + texte.size();
        const auto [ptr, ec] = std::from_chars(texte.data(), fin, valeur);
        if (texte.empty() || ec != std::errc() || ptr != fin)
            return std::nullopt;
        return valeur;
    }

    bool tientDansInt(std::int64_t v)
    {
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    }

    std::string deuxChiffres(std::int64_t h, std::int64_t m, std::int64_t s)
    {
        char tampon[48];
        std::snprintf(tampon, sizeof tampon, "%02lld:%02lld:%02lld", static_cast<long long>(h),
            static_cast<long long>(m), static_cast<long long>(s));
        return tampon;
    }

} // namespace

std::string FormatHorloge(double jours)
{
    if (!std::isfinite(jours))
        return deuxChiffres(0, 0, 0);
    // Only the time of day shows: 25 hours of play read 01:00:00. A date-time is
    // rounded to the millisecond first, then the seconds are cut, not rounded.
    const double fraction = std::fabs(jours - std::trunc(jours));
    // The remainder catches a fraction that rounds up to a full day: 0.9999999999 gives 86400000
    // ms, which then reads 00:00:00 and not 24:00:00.
    const auto ms
        = static_cast<std::int64_t>(std::nearbyint(fraction * kMillisecondesParJour)) % kMillisecondesParJour;
    const std::int64_t secondes = ms / 1000;
    return deuxChiffres(secondes / 3600, secondes / 60 % 60, secondes % 60);
}

int SecondesHorloge(double jours)
{
    // Written as a negation so that NaN gives 0 too.
    if (!(jours > 0))
        return 0;
    const double ms = std::nearbyint(jours * double(kMillisecondesParJour));
    const double plafond = double(std::numeric_limits<int>::max()) * 1000.0;
    // Compared as doubles before the cast, since converting a double too large for the integer is
    // undefined; infinity is capped here as well.
    return ms >= plafond ? std::numeric_limits<int>::max() : int(std::int64_t(ms) / 1000);
}

std::optional<int> TempsEnSecondes(std::string_view texte)
{
    const auto premier = texte.find(':');
    if (premier == std::string_view::npos)
        return std::nullopt;
    const auto second = texte.find(':', premier + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    const auto h = entierDecimal(texte.substr(0, premier));
    const auto m = entierDecimal(texte.substr(premier + 1, second - premier - 1));
    // A third colon stays in this last part, where entierDecimal refuses it.
    const auto s = entierDecimal(texte.substr(second + 1));
    if (!h || !m || !s)
        return std::nullopt;
    // With each part held to an int, the 64-bit sum cannot overflow. Minutes and seconds may pass
    // 59: "0:90:0" gives 5400.
    if (!tientDansInt(*h) || !tientDansInt(*m) || !tientDansInt(*s))
        return std::nullopt;
    const std::int64_t total = *h * 3600 + *m * 60 + *s;
    if (!tientDansInt(total))
        return std::nullopt;
    return static_cast<int>(total);
}

std::string SecondesEnTemps(int secondes)
{
    // Widened before the sign changes, as the smallest int has no positive counterpart.
    std::int64_t t = secondes;
    // A negative time only comes from a damaged reply; its sign goes in front once.
    const std::string signe = t < 0 ? "-" : "";
    t = t < 0 ? -t : t;
    return signe + deuxChiffres(t / 3600, t % 3600 / 60, t % 60);
}

} // namespace cq
