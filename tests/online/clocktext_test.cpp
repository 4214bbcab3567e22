/*
 * Checks the conversions between a count of seconds, its hours:minutes:seconds text and a game
 * clock held in days. SecondesEnTemps and TempsEnSecondes are tried on fixed examples and then
 * against each other. FormatHorloge and SecondesHorloge take the same kind of elapsed time, but
 * the first drops whole days and the second counts them in.
 */
#include "game/clocktext.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace
{

// The clock functions take days as a double, so a case written as 3725 * kSeconde stands for 3725
// seconds.
constexpr double kSeconde = 1.0 / 86400;

TEST(SecondesEnTemps, WritesEveryPartWithAtLeastTwoDigits)
{
    struct Cas {
        int secondes;
        const char *attendu;
    };
    // Hours are not wrapped at a day and may grow past two digits: 443045 is 123 * 3600 + 4 * 60 +
    // 5. A negative count puts one sign before the whole text.
    const Cas cas[] = {
        { 0, "00:00:00" },
        { 3725, "01:02:05" },
        { 59, "00:00:59" },
        { 86399, "23:59:59" },
        { 90000, "25:00:00" },
        { 443045, "123:04:05" },
        { -3725, "-01:02:05" },
    };
    for (const Cas &c : cas)
        EXPECT_EQ(cq::SecondesEnTemps(c.secondes), c.attendu) << c.secondes;
}

TEST(TempsEnSecondes, ReadsHoursMinutesAndSecondsOfTheClockText)
{
    struct Cas {
        const char *texte;
        int attendu;
    };
    const Cas cas[] = {
        { "01:02:05", 3725 },
        { "00:00:00", 0 },
        { "123:04:05", 443045 },
        { "1:2:3", 3723 },
        // Each part is a decimal number, not a digit of a clock face.
        { "00:90:00", 5400 },
    };
    for (const Cas &c : cas)
        EXPECT_EQ(cq::TempsEnSecondes(c.texte), c.attendu) << c.texte;
}

TEST(TempsEnSecondes, RefusesATextThatIsNotThreeDecimalNumbers)
{
    // The last two texts have the right shape but do not fit an int: 596524 hours make 2147486400
    // seconds, just above 2147483647.
    for (const char *texte : { "", "01:02", "010205", "aa:02:05", "01:02:05:06", "01::05",
             "01:02:", "01:02:5s", "01.02.05", " 01:02:05", "99999999999:00:00", "596524:00:00" }) {
        EXPECT_FALSE(cq::TempsEnSecondes(texte).has_value()) << '"' << texte << '"';
    }
}

TEST(TempsEnSecondes, ReadsBackEveryTextWrittenBySecondesEnTemps)
{
    // 37 shares no factor with 60, so the steps reach all values of the seconds field, and 400000
    // goes past 111 hours into three-digit hours.
    for (int s = 0; s < 400000; s += 37)
        ASSERT_EQ(cq::TempsEnSecondes(cq::SecondesEnTemps(s)), s);
}

TEST(FormatHorloge, ShowsOnlyTheTimeOfDayOfAnElapsedTime)
{
    struct Cas {
        const char *nom;
        double jours;
        const char *attendu;
    };
    const Cas cas[] = {
        { "nothing", 0, "00:00:00" },
        { "ten minutes", 600 * kSeconde, "00:10:00" },
        { "one hour two minutes five seconds", 3725 * kSeconde, "01:02:05" },
        { "twenty-five hours", 25.0 / 24, "01:00:00" },
        { "a day less a second", 86399 * kSeconde, "23:59:59" },
        { "three days and a second", 3 + kSeconde, "00:00:01" },
        { "seconds are cut, not rounded", 59.6 * kSeconde, "00:00:59" },
        { "a time that is no number", std::nan(""), "00:00:00" },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(cq::FormatHorloge(c.jours), c.attendu);
    }
}

TEST(SecondesHorloge, CountsWhatTheClockCountsDaysIncluded)
{
    // The records keep the clock's seconds: a game whose clock stopped on
    // 00:01:54 is stored as 114 s, not 115.
    struct Cas {
        const char *nom;
        double jours;
        int attendu;
    };
    // The cut tolerates a tiny shortfall: 0.9996 s counts as 1, while 114.6 s stays 114. Negative
    // and NaN times give 0, and 1e9 days stops at the largest int instead of overflowing.
    const Cas cas[] = {
        { "nothing", 0, 0 },
        { "cut, not rounded", 114.6 * kSeconde, 114 },
        { "a millisecond short of a second is a second", 0.9996 * kSeconde, 1 },
        { "twenty-five hours", 25.0 / 24, 90000 },
        { "a clock behind its start", -3 * kSeconde, 0 },
        { "a time that is no number", std::nan(""), 0 },
        { "beyond an int", 1e9, std::numeric_limits<int>::max() },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(cq::SecondesHorloge(c.jours), c.attendu);
    }
}

} // namespace
