#include "settings/savedgame.h"

#include "online/clocktext.h"
#include "settings/settings.h"

#include <algorithm>
#include <cstdio>

namespace cq
{

namespace
{

    constexpr char kLettreInconnue = '-';
    constexpr int kDecalage = 10;
    constexpr double kSecondesParJour = 24.0 * 3600;

    bool estChiffre(char c)
    {
        return c >= '0' && c <= '9';
    }

    // The current row of a running game was never validated: its try is in coup, its keys are empty.
    int celluleStockee(const GameModel &m, int r, int c)
    {
        if (m.partieEnCours && r == m.tour)
            return c <= kMaxPions ? m.coup[c] : 0;
        return m.partie[r][c];
    }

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

std::string ValeurRangee(const GameModel &m, int r)
{
    std::string v;
    if (r < 1 || r > kMaxRangees)
        return v;
    for (int c = 1; c <= 2 * pionsBornes(m.nbPions); ++c)
        v += std::to_string(celluleStockee(m, r, c) + kDecalage);
    return v;
}

bool LitValeurRangee(std::string_view v, int nbPions, Rangee &cells)
{
    const int n = pionsBornes(nbPions);
    if (n == 0 || v.size() != static_cast<std::size_t>(4 * n) || !std::all_of(v.begin(), v.end(), estChiffre))
        return false;
    Rangee lue = cells;
    for (int c = 1; c <= 2 * n; ++c) {
        const int code = (v[2 * c - 2] - '0') * 10 + (v[2 * c - 1] - '0') - kDecalage;
        if (code < 0 || code > kPlusGrandCode)
            return false;
        lue[c] = code;
    }
    cells = lue;
    return true;
}

std::string CodeEnLettres(const Code &c, int nbPions)
{
    std::string lettres;
    for (int p = 1; p <= pionsBornes(nbPions); ++p) {
        const bool connue = c[p] >= 0 && c[p] < static_cast<int>(kLettresCode.size());
        lettres += connue ? kLettresCode[c[p]] : kLettreInconnue;
    }
    return lettres;
}

void LettresEnCode(std::string_view lettres, int nbPions, Code &c)
{
    const int n = std::min(pionsBornes(nbPions), static_cast<int>(lettres.size()));
    for (int p = 1; p <= n; ++p) {
        const auto place = kLettresCode.find(lettres[p - 1]);
        c[p] = place == std::string_view::npos ? -1 : static_cast<int>(place);
    }
}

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
        for (int j = 1; j <= 2 * n; ++j) {
            m.couleur = cells[j];
            if (m.partieEnCours && r == m.tour && j <= n)
                m.coup[j] = m.couleur;
            else
                m.partie[r][j] = m.couleur;
        }
    }
    LettresEnCode(ini.readString(kSectionPartie, "Combinaison"), n, m.combinaison);
    return tempsDuJour(ini.readString(kSectionPartie, "Temps"));
}

} // namespace cq
