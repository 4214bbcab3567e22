#include "online/recordtext.h"

#include "game/gametext.h"

#include <algorithm>

namespace cq
{

namespace
{

    // A record either fits the board it is read on or is refused: this also keeps every
    // read inside the text and every write inside the board record.
    bool tailleValide(std::string_view texte, int n, int R, int K)
    {
        if (n < 1 || n > kMaxPions || R < 1 || R > kMaxRangees || K < 0 || K > R)
            return false;
        return texte.size() == static_cast<std::size_t>(R * 4 * n + n);
    }

    bool lettresValides(std::string_view lettres)
    {
        return std::all_of(lettres.begin(), lettres.end(),
            [](char l) { return kLettresCode.find(l) != std::string_view::npos; });
    }

} // namespace

std::string TextePartie(const GameModel &m)
{
    std::string texte;
    const int n = pionsBornes(m.nbPions);
    for (int r = 1; r <= rangeesBornees(m.nbRangees); ++r)
        texte += CellulesEnTexte(m.partie[r], n);
    return texte + CodeEnLettres(m.combinaison, n);
}

bool LitTextePartie(std::string_view texte, int K, GameModel &m)
{
    const int n = m.nbPions;
    if (!tailleValide(texte, n, m.nbRangees, K))
        return false;
    const std::string_view lettres = texte.substr(texte.size() - n);
    if (!lettresValides(lettres))
        return false;
    std::array<Rangee, kMaxRangees + 1> rangees = m.partie;
    for (int i = 1; i <= K; ++i) {
        if (!LitValeurRangee(texte.substr((i - 1) * 4 * n, 4 * n), n, rangees[i]))
            return false;
    }
    m.partie = rangees;
    LettresEnCode(lettres, n, m.combinaison);
    return true;
}

} // namespace cq
