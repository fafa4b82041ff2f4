#pragma once
// Waiting for the animations of the main screen's views (the trophy road and daily-tasks bars, their
// reward tiers, the free booster box): each view steps its own states and moves on once the animator
// state it asked for has played to its end.
#include <string_view>

#include "engine/animation/Animator.h"

namespace Corvane::MenuAnimation {

// Whether the current state of the animator's first layer is `stateName` and has played to its end
// (normalised time at least 1). True without an animator: nothing holds the view back.
inline bool Ended(const Engine::Animator* animator, std::string_view stateName) {
    if (!animator) return true;
    const Engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    return info.IsName(stateName) && info.normalizedTime >= 1.0f;
}

}  // namespace Corvane::MenuAnimation
