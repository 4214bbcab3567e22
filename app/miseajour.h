#pragma once

class QWidget;

namespace cq
{

// "--self-test": what a new executable proves before an update lets it take
// the game's place. Qt's platform plugin loads (offscreen: no window, no
// display needed), and every picture and sound built into the program
// decodes; nothing is read from or written to the network, the settings or
// the records. 0 when all of it holds.
int autoTest(const char *programme);

// For the older game that started this one and waits, hidden, to learn that
// it works: once the window's first frame is on screen, the report line on
// standard output. Standard output then goes nowhere, since the pipe it was
// goes away with that game.
void rapporteDemarrage(QWidget &fenetre);

} // namespace cq
