#pragma once

#include <algorithm>
#include <array>
#include <optional>

namespace cq
{

// Rows of the board follow from the code length alone: 10, 12, 15; 0 for any other length.
constexpr int nbRangeesPour(int nbPions)
{
    switch (nbPions) {
    case 4:
        return 10;
    case 5:
        return 12;
    case 6:
        return 15;
    default:
        return 0;
    }
}

struct Categorie {
    int nbPions;
    int nbCouleurs;
    int nbRangees;
};

namespace detail
{
    constexpr Categorie categorie(int nbPions, int nbCouleurs)
    {
        return { nbPions, nbCouleurs, nbRangeesPour(nbPions) };
    }
} // namespace detail

// The six categories of the game choice panel, in their order: category
// indexJeu is row indexJeu - 1. The game, its settings, its online scores and
// the score server all read them here.
inline constexpr int kNbCategories = 6;
inline constexpr std::array<Categorie, kNbCategories> kCategories { {
    detail::categorie(4, 6),
    detail::categorie(4, 8),
    detail::categorie(5, 8),
    detail::categorie(5, 10),
    detail::categorie(6, 8),
    detail::categorie(6, 10),
} };

// What a first start plays, and what a dialog shows before it is given a game.
inline constexpr int kIndexJeuParDefaut = 1;
inline constexpr Categorie kCategorieParDefaut = kCategories[kIndexJeuParDefaut - 1];

// The peg and colour counts the categories use.
inline constexpr int kMinPions = std::ranges::min(kCategories, {}, &Categorie::nbPions).nbPions;
inline constexpr int kMaxPions = std::ranges::max(kCategories, {}, &Categorie::nbPions).nbPions;
inline constexpr int kMinCouleurs = std::ranges::min(kCategories, {}, &Categorie::nbCouleurs).nbCouleurs;
inline constexpr int kMaxCouleurs = std::ranges::max(kCategories, {}, &Categorie::nbCouleurs).nbCouleurs;

// The largest board: its pegs, its rows and its cells a row (a peg and a key peg each).
inline constexpr int kMaxRangees = nbRangeesPour(kMaxPions);
inline constexpr int kMaxCellules = 2 * kMaxPions;

// Categories 1..kNbCategories; anything else has no category.
constexpr std::optional<Categorie> categorieDe(int indexJeu)
{
    if (indexJeu < 1 || indexJeu > kNbCategories)
        return std::nullopt;
    return kCategories[std::size_t(indexJeu - 1)];
}

} // namespace cq
