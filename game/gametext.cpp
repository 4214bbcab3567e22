/*
 * Turns rows and codes into text and back. A row goes out through ValeurRangee, which picks its
 * source, then CellulesEnTexte; LitValeurRangee reads it back, refusing anything malformed. Codes
 * use one letter per position instead, and an unreadable letter becomes a value rather than a
 * failure. Both ways bound the peg count first, so a bad size cannot run past the arrays.
 */
#include "game/gametext.h"

#include <algorithm>

namespace cq
{

namespace
{

    constexpr char kLettreInconnue = '-';
    // Every cell code 0..12 becomes two digits, 10..22.
    constexpr int kDecalage = 10;

    bool estChiffre(char c)
    {
        return c >= '0' && c <= '9';
    }

    // The current row of a running game was never validated: its try is in coup, its keys are empty.
    Rangee rangeeStockee(const GameModel &m, int r)
    {
        if (!m.partieEnCours || r != m.tour)
            return m.partie[r];
        // The key cells stay 0, so they are written as "10" and the row keeps its full length.
        Rangee cells {};
        std::copy(m.coup.begin(), m.coup.end(), cells.begin());
        return cells;
    }

} // namespace

std::string CellulesEnTexte(const Rangee &cells, int nbPions)
{
    std::string v;
    for (int c = 1; c <= 2 * pionsBornes(nbPions); ++c)
        v += std::to_string(cells[c] + kDecalage);
    return v;
}

std::string ValeurRangee(const GameModel &m, int r)
{
    if (r < 1 || r > kMaxRangees)
        return {};
    return CellulesEnTexte(rangeeStockee(m, r), m.nbPions);
}

bool LitValeurRangee(std::string_view v, int nbPions, Rangee &cells)
{
    const int n = pionsBornes(nbPions);
    // Two digits for each of 2n cells: 4 pegs need 16. Without the zero test, empty text would
    // pass as a valid row.
    if (n == 0 || v.size() != static_cast<std::size_t>(4 * n) || !std::all_of(v.begin(), v.end(), estChiffre))
        return false;
    Rangee lue = cells;
    for (int c = 1; c <= 2 * n; ++c) {
        // Cell 1 sits at characters 0 and 1. "22" gives 12, the highest code; "09" gives -1 and is
        // refused.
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
    // Text shorter than the code leaves the remaining positions of c as they were.
    const int n = std::min(pionsBornes(nbPions), static_cast<int>(lettres.size()));
    for (int p = 1; p <= n; ++p) {
        const auto place = kLettresCode.find(lettres[p - 1]);
        c[p] = place == std::string_view::npos ? -1 : static_cast<int>(place);
    }
}

} // namespace cq
