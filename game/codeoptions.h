#pragma once

namespace cq
{

// The two options a code was drawn with. They belong to the game, not to the
// options panel: the panel may change them in the middle of a game, and only
// the next code follows.
struct CodeOptions {
    bool sansTrous = true;
    bool sansDoublons = true;
    bool operator==(const CodeOptions &) const = default;
};

} // namespace cq
