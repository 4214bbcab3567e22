#pragma once

#include <QImage>
#include <QString>

namespace cq::art
{

// The round 100 x 100 icons of the control column, by picture stem
// ("valider", "jouer", "arreter", "options", "taille", "quitter"); pressed is
// the brighter look. Null for an unknown stem.
QImage drawIcon(const QString &stem, bool pressed);

} // namespace cq::art
