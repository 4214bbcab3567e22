#pragma once

#include "debianpackage.h"
#include "sitepictures.h"

#include <QByteArray>
#include <QList>
#include <optional>

namespace cq
{

// The site's home, in a language (1..5): what the game is, its pictures, the
// Debian package for Linux players with its version and SHA-256 (or word that
// there is none yet), and the way to the best scores.
QByteArray pageAccueil(
    int indexLangue, const std::optional<PaquetDebian> &paquet, const QList<ImageSite> &images);

} // namespace cq
