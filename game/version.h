#pragma once

namespace cq
{

// The version the program announces and compares with the server's.
inline constexpr const char *kVersion = "1.1";
inline constexpr const char *kApplicationTitle = "Colorquest Royale";
inline constexpr const char *kCreationCaption = "Colorquest Royale 1.0";
inline constexpr const char *kWindowCaption = " Colorquest Royale 1.1";

} // namespace cq
