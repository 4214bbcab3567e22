#pragma once

#include <QString>

namespace cq
{

// The four sounds of the game.
enum class Son { PionLeve, PionPose, Erreur, Cache };

// The name the sound is kept under ("pion_leve", "pion_pose", "erreur", "cache").
QString nomSon(Son son);

} // namespace cq
