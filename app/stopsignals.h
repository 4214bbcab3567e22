#pragma once

class QWidget;

namespace cq
{

// Holds SIGTERM, SIGINT and SIGHUP back until fermeSurSignalDArret: one that
// comes while the game starts is then taken as a close, never as a kill that
// would leave the settings file held. Called before any thread is started.
void retientSignauxDArret();

// From now on SIGTERM, SIGINT and SIGHUP (the session ending, Ctrl+C, the
// terminal closing) close the window as the player would, so that the settings and a game in
// progress are kept, and end the program.
bool fermeSurSignalDArret(QWidget &fenetre);

} // namespace cq
