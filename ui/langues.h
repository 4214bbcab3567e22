#pragma once

#include <QStringView>
#include <array>
#include <optional>

namespace cq
{

// The game's five languages. The row order is the stored language number
// (1 German, 2 English, 3 Spanish, 4 French, 5 Italian) and never changes.
inline constexpr int kNbLangues = 5;

struct Langue {
    const char *nom; // on the language panel, never translated
    // Two letters: they name the home pictures ("fr_btn_jouer_normal") and the
    // score page's "lang=", and in capitals the system language a first start
    // chooses from.
    const char *prefixe;
};

// The game, its picture generator and the score server all read them here.
inline constexpr std::array<Langue, kNbLangues> kLangues { {
    { "Deutsch", "de" },
    { "English", "en" },
    { "Español", "es" },
    { "Français", "fr" },
    { "Italiano", "it" },
} };

// What a system language or a score page's "lang=" that the game does not speak gets.
inline constexpr int kIndexAnglais = 2;

// The language number (1..5) of a prefix, compared exactly; nothing for any other text.
std::optional<int> indexLangueDePrefixe(QStringView prefixe);

} // namespace cq
