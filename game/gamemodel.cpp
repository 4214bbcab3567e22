/*
 * Brings sizes within the board record, empties its arrays, loads a category's sizes and turns a
 * moment into a day count. Emptying and resizing are separate steps: neither calls the other, so a
 * caller needing both makes both calls.
 */
#include "game/gamemodel.h"

#include <algorithm>

namespace cq
{

// A new game starts in the default category: the model's own defaults must be it.
static_assert(GameModel {}.indexJeu == kIndexJeuParDefaut
    && GameModel {}.nbPions == kCategorieParDefaut.nbPions
    && GameModel {}.nbCouleurs == kCategorieParDefaut.nbCouleurs
    && GameModel {}.nbRangees == kCategorieParDefaut.nbRangees);

int pionsBornes(int nbPions)
{
    return std::clamp(nbPions, 0, kMaxPions);
}

int rangeesBornees(int nbRangees)
{
    return std::clamp(nbRangees, 0, kMaxRangees);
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
    // Looked up before any field is written, so the sizes change together or not at all;
    // OldindexJeu is left alone.
    const auto c = categorieDe(categorie);
    if (!c)
        return false;
    indexJeu = categorie;
    nbPions = c->nbPions;
    nbCouleurs = c->nbCouleurs;
    nbRangees = c->nbRangees;
    return true;
}

double enJours(const QDateTime &moment)
{
    constexpr double kMsParJour = 86'400'000.0;
    // The offset comes in seconds, hence the 1000. Noon on 1 January 1970 at UTC+1 gives
    // 39,600,000 + 3,600,000 ms, so 0.5.
    return double(moment.toMSecsSinceEpoch() + qint64(moment.offsetFromUtc()) * 1000) / kMsParJour;
}

} // namespace cq
