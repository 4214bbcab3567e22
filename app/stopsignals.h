#pragma once

class QWidget;

namespace cq
{

// From now on SIGTERM, SIGINT and SIGHUP (the session ending, Ctrl+C, the
// terminal closing) close the window as the player would, so that the settings and a game in
// progress are kept, and end the program.
bool fermeSurSignalDArret(QWidget &fenetre);

} // namespace cq
