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

} // namespace cq
