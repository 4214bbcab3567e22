#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace cq
{

// A picture of the game shown on the home page: drawn by the game's own code
// when the server is built, and built into the server.
struct ImageSite {
    const char *chemin; // its address from the server's root
    bool plateau = false; // the board of a game, rather than the home page
    int indexLangue = 0; // the language of its words, 0 for a picture of every language
    int largeur = 0;
    int hauteur = 0;
    QByteArray png;
};

// The pictures built into this server, in the order the home page shows them;
// empty when the build drew none.
const QList<ImageSite> &imagesSite();

// What the home page shows in a language: the game's home page in that
// language (English when it is missing), then the board.
QList<ImageSite> imagesPour(int indexLangue);

// Its address relative to the game's folder: "images/accueil.png?lang=fr".
QString lienImage(const ImageSite &image);

} // namespace cq
