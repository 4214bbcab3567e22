#pragma once

#include "game/gamemodel.h"
#include "settings/inifile.h"

namespace cq
{

// Erases "Partie en cours" and writes the game back in order.
void EcritPartieEnCours(IniFile &ini, const GameModel &m);

// Puts the stored rows, the try of a running game and the code into m (partieEnCours
// and tour already set); returns the stored elapsed time in days, 0 when missing.
double LitPartieEnCours(const IniFile &ini, GameModel &m);

// Whether the running game stored in ini is one the game could have written on
// the board of m's category: its row within the board and every code position a
// hole or one of the category's colours. The options are not asked: they may
// change during a game.
bool PartieReprenable(const IniFile &ini, GameModel m);

} // namespace cq
