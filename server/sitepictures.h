#pragma once

#include <QByteArray>
#include <QList>

namespace cq
{

// A picture of the game shown on the home page: drawn by the game's own code
// when the server is built, and built into the server.
struct ImageSite {
    const char *chemin; // its address from the server's root
    bool plateau = false; // the board of a game, rather than the home page
    int largeur = 0;
    int hauteur = 0;
    QByteArray png;
};

// The pictures built into this server, in the order the home page shows them;
// empty when the build drew none.
const QList<ImageSite> &imagesSite();

} // namespace cq
