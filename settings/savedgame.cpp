#include "settings/savedgame.h"

#include "game/clocktext.h"
#include "game/gametext.h"
#include "settings/settings.h"

#include <algorithm>
#include <cstdio>
#include <span>

namespace cq
{

namespace
{

    constexpr double kSecondesParJour = 24.0 * 3600;

    std::string cleRangee(int r)
    {
        char cle[16];
        std::snprintf(cle, sizeof cle, "Tour%02d", r - 1);
        return cle;
    }

    // The stored time is a time of day; anything else reads as no time at all.
    double tempsDuJour(const std::string &texte)
    {
        const auto secondes = TempsEnSecondes(texte);
        if (!secondes || *secondes < 0 || *secondes >= kSecondesParJour)
            return 0;
        return *secondes / kSecondesParJour;
    }

} // namespace

void EcritPartieEnCours(IniFile &ini, const GameModel &m)
{
    // Erased first, so that no row of an earlier, longer board stays behind.
    ini.eraseSection(kSectionPartie);
    ini.writeBool(kSectionPartie, kClePartieEnCours, m.partieEnCours);
    ini.writeInteger(kSectionPartie, kCleTour, m.tour);
    ini.writeString(kSectionPartie, "Temps", FormatHorloge(m.DateDiff));
    for (int r = 1; r <= rangeesBornees(m.nbRangees); ++r)
        ini.writeString(kSectionPartie, cleRangee(r), ValeurRangee(m, r));
    ini.writeString(kSectionPartie, "Combinaison", CodeEnLettres(m.combinaison, m.nbPions));
}

double LitPartieEnCours(const IniFile &ini, GameModel &m)
{
    const int n = pionsBornes(m.nbPions);
    for (int r = 1; r <= rangeesBornees(m.nbRangees); ++r) {
        Rangee cells {};
        // A damaged row is left out whole rather than half read.
        if (!LitValeurRangee(ini.readString(kSectionPartie, cleRangee(r)), n, cells))
            continue;
        // The try being built holds holes and colours of the board, never a key peg.
        const bool essai = m.partieEnCours && r == m.tour;
        const auto pegs = std::span(cells).subspan(1, std::size_t(n));
        if (essai && !std::all_of(pegs.begin(), pegs.end(), [&m](int v) {
                return v >= kTrou && v <= m.nbCouleurs;
            }))
            continue;
        for (int j = 1; j <= 2 * n; ++j) {
            m.couleur = cells[j];
            if (essai && j <= n)
                m.coup[j] = m.couleur;
            else
                m.partie[r][j] = m.couleur;
        }
    }
    LettresEnCode(ini.readString(kSectionPartie, "Combinaison"), n, m.combinaison);
    return tempsDuJour(ini.readString(kSectionPartie, "Temps"));
}

bool PartieReprenable(const IniFile &ini, GameModel m)
{
    LitPartieEnCours(ini, m);
    if (m.tour < 1 || m.tour > m.nbRangees)
        return false;
    const auto code = std::span(m.combinaison).subspan(1, pionsBornes(m.nbPions));
    return std::all_of(code.begin(), code.end(), [&m](int v) { return v >= kTrou && v <= m.nbCouleurs; });
}

} // namespace cq
