#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/time/Time.h"

namespace Engine {

AnimationSystem::AnimationSystem() {
    s_current = this;
}

AnimationSystem::~AnimationSystem() {
    if (s_current == this) s_current = nullptr;
}

void AnimationSystem::LateUpdate() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Events and behaviours run game code, which may enable or disable animators: those enabled now wait for
    // the next frame, those disabled leave a hole.
    m_iterating = true;
    const std::size_t count = m_animators.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = m_animators[i];
        if (!animator) continue;
        animator->Advance(animator->updateMode() == AnimatorUpdateMode::UNSCALED_TIME ? unscaled : scaled);
    }
    m_iterating = false;
    m_animators.Compact();
}

void AnimationSystem::Add(Animator* animator) {
    m_animators.Add(animator);
}

void AnimationSystem::Remove(Animator* animator) {
    m_animators.Leave(animator);
    // The holes close after the next pass; only a list that is mostly holes closes them now.
    if (!m_iterating && m_animators.holes() * 2 > m_animators.size()) m_animators.Compact();
}

std::shared_ptr<const RuntimeAnimatorController> AnimationSystem::CachedController(std::string_view path) const {
    auto it = m_controllers.find(path);
    return it == m_controllers.end() ? nullptr : it->second;
}

void AnimationSystem::CacheController(std::string path, std::shared_ptr<const RuntimeAnimatorController> controller) {
    m_controllers.insert_or_assign(std::move(path), std::move(controller));
}

}  // namespace Engine
