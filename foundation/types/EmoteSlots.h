#pragma once
// How many emotes the match's emote picker shows. The profile keeps at most this many equipped.
// Shared by several parts of the game, which alias it under their own names.

namespace Corvane {

struct EmoteSlots {
    static constexpr int MAX_EQUIPPED = 6;
};

}  // namespace Corvane
