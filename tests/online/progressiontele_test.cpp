/*
 * Pins down the lines of text that lignesProgression makes from the bytes received, the bytes
 * expected and the milliseconds elapsed. The tests go through lignes, which looks up the texts of
 * a language and passes an explicit locale, so the results don't hang on the machine's settings.
 * The expected speeds and times follow from whole seconds and whole kilobytes of 1,024 bytes, with
 * quotients cut down, not rounded. Where a divisor would be zero, the number is left out.
 */
#include "online/progressiontele.h"
#include "online/textestele.h"
#include "tests/online/printers.h"

#include <gtest/gtest.h>

namespace
{

constexpr int kAnglais = 2, kFrancais = 4;

cq::LignesProgression lignes(int langue, qint64 recus, qint64 prevu, qint64 ecouleMs, const QLocale &locale)
{
    const cq::TextesTele *t = cq::textesTele(langue);
    // The pointer is dereferenced below. Throwing fails the calling test, and works in a function
    // that returns a value, where GoogleTest's ASSERT macros don't compile.
    if (!t)
        throw std::runtime_error("no texts");
    return cq::lignesProgression(*t, recus, prevu, ecouleMs, locale);
}

const QLocale kEnglishUS(QLocale::English, QLocale::UnitedStates);
const QLocale kFrench(QLocale::French, QLocale::France);

TEST(LignesProgression, ShowsAmountSpeedElapsedAndRemainingTimeOfTheWorkedExample)
{
    // 1,331,200 of 3,565,158 bytes, 1 min 5 s after the start.
    const auto l = lignes(kAnglais, 1331200, 3565158, 65000, kEnglishUS);
    // 1,331,200 bytes are 1,300 Kb, and 1,300 / 65 s gives 20 Kb/s; 3,565,158 bytes are 3,481
    // whole Kb, hence 37%.
    EXPECT_EQ(l.quantite, QStringLiteral("Quantity downloaded: 1.27 Mb / 3.40 Mb (37%) to 20 Kb/s"));
    EXPECT_EQ(l.delai, QStringLiteral("Elapsed Time: 01 min 05 s"));
    // (3,481 - 1,300) Kb / 20 Kb/s gives 109 whole seconds, or 1 min 49 s.
    EXPECT_EQ(l.tempsRestant, QStringLiteral("Estimated time remaining: 01 min 49 s"));
}

TEST(LignesProgression, TakesTheSeparatorsOfTheSystemsLocaleWhateverTheInterfaceLanguage)
{
    struct Cas {
        const char *cas;
        int langue;
        QLocale locale;
        qint64 recus, prevu;
        QString attendu;
    };
    // Asked of the locale rather than typed, so the expected text holds whichever space character
    // Qt's locale data groups French thousands with.
    const QString nbsp = kFrench.groupSeparator();
    const Cas cas[] = {
        { "French on a French system", kFrancais, kFrench, 1331200, 3565158,
            QStringLiteral("Quantité téléchargée: 1,27 Mo / 3,40 Mo (37%) à 20 Ko/s") },
        { "English on a French system", kAnglais, kFrench, 1331200, 3565158,
            QStringLiteral("Quantity downloaded: 1,27 Mb / 3,40 Mb (37%) to 20 Kb/s") },
        { "French on an English system", kFrancais, kEnglishUS, 1331200, 3565158,
            QStringLiteral("Quantité téléchargée: 1.27 Mo / 3.40 Mo (37%) à 20 Ko/s") },
        // Thousands of megabytes carry the group separator.
        { "thousands, English", kAnglais, kEnglishUS, 2048LL << 20, 4096LL << 20,
            QStringLiteral("Quantity downloaded: 2,048.00 Mb / 4,096.00 Mb (50%) to 32263 Kb/s") },
        { "thousands, French", kFrancais, kFrench, 2048LL << 20, 4096LL << 20,
            "Quantité téléchargée: 2" + nbsp + "048,00 Mo / 4" + nbsp + "096,00 Mo (50%) à 32263 Ko/s" },
    };
    for (const Cas &c : cas)
        EXPECT_EQ(lignes(c.langue, c.recus, c.prevu, 65000, c.locale).quantite, c.attendu) << c.cas;
}

TEST(LignesProgression, CountsTheElapsedTimeWithinTheHour)
{
    struct Cas {
        qint64 ecouleMs;
        const char *delai;
        const char *vitesse; // the end of the amount line
    };
    // The same 1,300 Kb throughout: over 59 s they make 22.03 Kb/s, over 60 s 21.67, shown as 21,
    // and over 3,599 s less than one, shown as 0.
    const Cas cas[] = {
        { 5000, "Elapsed Time: 05 s", "to 260 Kb/s" },
        { 59999, "Elapsed Time: 59 s", "to 22 Kb/s" },
        { 60000, "Elapsed Time: 01 min 00 s", "to 21 Kb/s" },
        { 3599000, "Elapsed Time: 59 min 59 s", "to 0 Kb/s" },
        // Past the hour the count starts again, for the speed too.
        { 3600000 + 65000, "Elapsed Time: 01 min 05 s", "to 20 Kb/s" },
    };
    for (const Cas &c : cas) {
        const auto l = lignes(kAnglais, 1331200, 3565158, c.ecouleMs, kEnglishUS);
        EXPECT_EQ(l.delai, QString::fromUtf8(c.delai)) << c.ecouleMs;
        // Stops the test before the next line dereferences an empty optional.
        ASSERT_TRUE(l.quantite) << c.ecouleMs;
        EXPECT_TRUE(l.quantite->endsWith(QString::fromUtf8(c.vitesse)))
            << c.ecouleMs << " " << l.quantite->toStdString();
    }
}

TEST(LignesProgression, GivesNoNumberItCannotComputeRatherThanDividingByZero)
{
    struct Cas {
        const char *cas;
        qint64 recus, prevu, ecouleMs;
        // nullopt stands for no amount line at all, unlike a line that only lacks its percentage.
        std::optional<QString> quantite;
        QString tempsRestant;
    };
    const QString restant = QStringLiteral("Estimated time remaining: ");
    // 999 ms make zero whole seconds, 1,000 bytes zero whole Kb, and 30 Kb in 65 s a speed of
    // zero: each would be a divisor. Receiving more than announced leaves 00 s, not a negative
    // time. In the last row 1,047,552 Kb remain at 1 Kb/s, so 17,459 min 12 s.
    const Cas cas[] = {
        { "no second yet", 500000, 3565158, 999, std::nullopt, restant },
        { "no size announced", 500000, -1, 65000, std::nullopt, restant },
        { "under 1 Kb announced: no percentage", 500, 1000, 2000,
            QStringLiteral("Quantity downloaded: 0.00 Mb / 0.00 Mb to 0 Kb/s"), restant },
        { "under 1 Kb/s: no remaining time", 30 * 1024, 3565158, 65000,
            QStringLiteral("Quantity downloaded: 0.03 Mb / 3.40 Mb (0%) to 0 Kb/s"), restant },
        { "more than announced", 2048 * 1024, 1024 * 1024, 2000,
            QStringLiteral("Quantity downloaded: 2.00 Mb / 1.00 Mb (200%) to 1024 Kb/s"), restant + "00 s" },
        { "over an hour left shows minutes past 59", 1024 * 1024, 1024 * 1024 * 1024, 1024000,
            QStringLiteral("Quantity downloaded: 1.00 Mb / 1,024.00 Mb (0%) to 1 Kb/s"),
            restant + "17459 min 12 s" },
    };
    for (const Cas &c : cas) {
        const auto l = lignes(kAnglais, c.recus, c.prevu, c.ecouleMs, kEnglishUS);
        EXPECT_EQ(l.quantite, c.quantite) << c.cas;
        EXPECT_EQ(l.tempsRestant, c.tempsRestant) << c.cas;
    }
}

} // namespace
