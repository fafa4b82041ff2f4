#pragma once
// Why the music or the sound effects are silenced for a while, apart from the player's own volume setting.
// Silencing is a factor kept beside the player's volume and never stored, so a profile saved while an
// advert or the offline notice holds the sound still carries the player's real choice. Each reason is held
// and released on its own; the sound comes back once no reason holds it.
namespace Corvane {

enum class MuteReason : unsigned {
    ADVERT = 0,          // a full-screen advert is showing
    OFFLINE_NOTICE = 1,  // the offline notice is showing
};

}  // namespace Corvane
