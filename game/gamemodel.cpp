#include "game/gamemodel.h"

#include <algorithm>

namespace cq
{

namespace
{

    struct Pions {
        int nbPions;
        int nbCouleurs;
    };

    // The six categories of the game choice panel, in their order.
    constexpr std::array<Pions, kNbCategories> kCategories { {
        { 4, 6 },
        { 4, 8 },
        { 5, 8 },
        { 5, 10 },
        { 6, 8 },
        { 6, 10 },
    } };

} // namespace

std::optional<Categorie> categorieDe(int indexJeu)
{
    if (indexJeu < 1 || indexJeu > static_cast<int>(kCategories.size()))
        return std::nullopt;
    const Pions &p = kCategories[indexJeu - 1];
    return Categorie { p.nbPions, p.nbCouleurs, nbRangeesPour(p.nbPions) };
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
    return double(moment.toMSecsSinceEpoch() + qint64(moment.offsetFromUtc()) * 1000) / kMsParJour;
}

} // namespace cq
