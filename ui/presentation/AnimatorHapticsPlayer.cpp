/*
 * Passes a clip event's integer to the haptics manager, and drops the request when there is no
 * manager or it is not active.
 */
#include "ui/presentation/AnimatorHapticsPlayer.h"

#include "ui/presentation/HapticsManager.h"

namespace Corvane {

// The integer is cast without a range check, so clips must carry a valid Haptics::Type value.
void AnimatorHapticsPlayer::PlayHaptic(int type) {
    HapticsManager* haptics = HapticsManager::instance.get();
    if (haptics && haptics->active()) haptics->Play(static_cast<Haptics::Type>(type));
}

void AnimatorHapticsPlayer::OnAnimationEvent(const Engine::AnimationEvent& event) {
    if (event.functionName == "PlayHaptic") PlayHaptic(event.intParameter);
}

}  // namespace Corvane
