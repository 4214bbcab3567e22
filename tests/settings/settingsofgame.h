#pragma once

#include "settings/inifile.h"

#include <string>

namespace cq::test
{

// Two settings files as the game writes them at close, each a different game,
// long enough (a few MiB) that a kill lands in the middle of writing as often
// as not. The settings tests and the writer program they start share them.
IniFile settingsOfGame(int which);

} // namespace cq::test
