#pragma once

#include "serverconfig.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace cq
{

// The Debian package offered to Linux players, as the home page tells it.
struct PaquetDebian {
    QString nom; // the file's name in the download folder, as configured
    QString version;
    qint64 taille = 0;
    QByteArray sha256; // lower-case hexadecimal
};

// The configured package when its file is there. Its SHA-256 is computed once
// per size and modification time of the file, so a package replaced in place
// shows its new digest at the next request. Safe to call from every serving thread.
std::optional<PaquetDebian> paquetDebian(const ServerConfig &config);

// The package's path, empty when none is configured.
QString cheminPaquetDebian(const ServerConfig &config);

// What a package name must look like to be configured: a file name of the
// download folder ending in ".deb", of letters, digits and ".+~_-".
bool nomPaquetValide(const QString &nom);

} // namespace cq
