#pragma once

namespace cq
{

// A won game's time can only be claimed, never proven, so a result faster than
// anyone can play is refused: at least half a second for every peg placed,
// nbPions pegs on each of the nbCoups rows (2 s for a one-row 4-peg win).
// The server refuses such a result and the game has no reason to send one.
int TempsMinimum(int nbPions, int nbCoups);

// True when temps (whole seconds) is at or above that floor.
bool TempsPlausible(int nbPions, int nbCoups, int temps);

} // namespace cq
