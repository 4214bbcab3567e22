#include "game/gamemodel.h"

namespace cq
{

namespace
{

    // The six categories of the game choice panel, in their order.
    constexpr std::array<Categorie, 6> kCategories { {
        { 4, 6, 10 },
        { 4, 8, 10 },
        { 5, 8, 12 },
        { 5, 10, 12 },
        { 6, 8, 15 },
        { 6, 10, 15 },
    } };

} // namespace

std::optional<Categorie> categorieDe(int indexJeu)
{
    if (indexJeu < 1 || indexJeu > static_cast<int>(kCategories.size()))
        return std::nullopt;
    return kCategories[indexJeu - 1];
}

int nbRangeesPour(int nbPions)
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

void GameModel::InitPartie()
{
    combinaison.fill(0);
    newCombinaison.fill(0);
    coup.fill(0);
    for (Rangee &r : partie)
        r.fill(0);
}

bool GameModel::PrendCategorie(int categorie)
{
    const auto c = categorieDe(categorie);
    if (!c)
        return false;
    indexJeu = categorie;
    nbPions = c->nbPions;
    nbCouleurs = c->nbCouleurs;
    nbRangees = c->nbRangees;
    return true;
}

} // namespace cq
