#pragma once

#include "game/gamemodel.h"

#include <string>
#include <string_view>

namespace cq
{

// A game written as text, the same in the settings file and in the records
// exchanged through the score server: each cell as its code plus 10 in two
// digits, the code as one letter per position.

// One letter per value 0..10 of a code. Records written by one installation are
// replayed by others through the score server: these letters never change.
inline constexpr std::string_view kLettresCode = "qxmbzkwtrjv";

// Cells 1..2*nbPions of a row, each as its code + 10.
std::string CellulesEnTexte(const Rangee &cells, int nbPions);

// Row r of the board record; the row being built in a running game comes from coup.
std::string ValeurRangee(const GameModel &m, int r);

// Fills cells 1..2*nbPions from a row value; false, with cells untouched, when the
// value is not exactly 4*nbPions digits of codes 0..12.
bool LitValeurRangee(std::string_view v, int nbPions, Rangee &cells);

// -1 (an unknown letter read back) and any other value outside 0..10 is written as '-'.
std::string CodeEnLettres(const Code &c, int nbPions);

// Positions 1..nbPions from the first letters; a letter outside the table gives -1.
void LettresEnCode(std::string_view lettres, int nbPions, Code &c);

} // namespace cq
