#pragma once

#include "assets/wavefile.h"

#include <QByteArrayView>
#include <optional>

namespace cq
{

// What the sound library carried inside the executable gives the game (see
// assets/son/moduleson.cpp). The version changes with this table.
inline constexpr int kVersionModuleSon = 1;

struct ModuleSon {
    int version;
    std::optional<DecodedSound> (*decode)(QByteArrayView wave);
    // Plays the samples on the default output and returns once they are over.
    void (*joue)(const DecodedSound &son);
};

// The sound library, loaded at the first call from the bytes the executable
// carries; nullptr when it cannot be loaded (the game then stays silent, and
// says why once on the terminal).
const ModuleSon *moduleSon();

} // namespace cq
