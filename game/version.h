#pragma once

#include "game/buildversion.h"

namespace cq
{

// The version the program announces and compares with the server's.
inline constexpr const char *kVersion = CQ_VERSION;
#define CQ_TITRE "Colorquest Royale"
inline constexpr const char *kApplicationTitle = CQ_TITRE;
// The caption the window has while it is being built, before start-up gives it its own.
inline constexpr const char *kCreationCaption = CQ_TITRE " 1.0";
inline constexpr const char *kWindowCaption = " " CQ_TITRE " " CQ_VERSION;
#undef CQ_TITRE

// The day this version was released, shown on the about panel.
struct DateSortie {
    int annee, mois, jour;
};
inline constexpr DateSortie kDateSortie { 2013, 9, 29 };

} // namespace cq
