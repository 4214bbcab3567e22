#pragma once

#include "game/gamemodel.h"
#include "settings/inifile.h"

#include <string>
#include <string_view>

namespace cq
{

// One letter per value 0..10 of a code. Records written by one installation are
// replayed by others through the score server: these letters never change.
inline constexpr std::string_view kLettresCode = "qxmbzkwtrjv";

// Row r as 2*nbPions groups "code + 10"; the row being built in a running game comes from coup.
std::string ValeurRangee(const GameModel &m, int r);

// Fills cells 1..2*nbPions from a row value; false, with cells untouched, when the
// value is not exactly 4*nbPions digits of codes 0..12.
bool LitValeurRangee(std::string_view v, int nbPions, Rangee &cells);

// -1 (an unknown letter read back) and any other value outside 0..10 is written as '-'.
std::string CodeEnLettres(const Code &c, int nbPions);

// Positions 1..nbPions from the first letters; a letter outside the table gives -1.
void LettresEnCode(std::string_view lettres, int nbPions, Code &c);

// Erases "Partie en cours" and writes the game back in order.
void EcritPartieEnCours(IniFile &ini, const GameModel &m);

// Puts the stored rows, the try of a running game and the code into m (partieEnCours
// and tour already set); returns the stored elapsed time in days, 0 when missing.
double LitPartieEnCours(const IniFile &ini, GameModel &m);

} // namespace cq
