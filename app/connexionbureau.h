#pragma once

#include <thread>

namespace cq
{

// Connects to the desktop's session bus on a worker while the application
// object connects to the display. The window's menu bar asks for that
// connection (the desktop may show the menus in a bar of its own), and so
// does its first show (the accessibility bridge); where no bus runs, the
// system tries to start one, which held the window back a millisecond or
// more. The one connection is shared: the window's ask waits for the worker's,
// or finds it made. Made in the main thread before the application object.
class ConnexionBureau
{
public:
    ConnexionBureau();
    ~ConnexionBureau();
    ConnexionBureau(const ConnexionBureau &) = delete;
    ConnexionBureau &operator=(const ConnexionBureau &) = delete;

private:
    std::thread m_fil;
};

} // namespace cq
