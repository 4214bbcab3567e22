#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cq
{

// "hh:mm:ss" of the time-of-day part of a date-time in days; always ':' whatever
// the locale, since the score requests split the clock's text on it.
std::string FormatHorloge(double jours);

// The whole seconds of a duration in days, counted as the clock counts them
// (rounded to the millisecond, then cut), the days included; never negative,
// and at most what an int holds.
int SecondesHorloge(double jours);

// "01:02:05" -> 3725; nullopt when a part is not a decimal integer or the sum does not fit.
std::optional<int> TempsEnSecondes(std::string_view texte);

// 3725 -> "01:02:05"; every part has at least two digits, hours keep all of theirs.
std::string SecondesEnTemps(int secondes);

} // namespace cq
