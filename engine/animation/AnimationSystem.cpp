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
    m_animators.erase(std::remove(m_animators.begin(), m_animators.end(), nullptr), m_animators.end());
}

void AnimationSystem::Add(Animator* animator) {
    if (std::find(m_animators.begin(), m_animators.end(), animator) == m_animators.end())
        m_animators.push_back(animator);
}

void AnimationSystem::Remove(Animator* animator) {
    auto it = std::find(m_animators.begin(), m_animators.end(), animator);
    if (it == m_animators.end()) return;
    if (m_iterating)
        *it = nullptr;
    else
        m_animators.erase(it);
}

std::shared_ptr<const RuntimeAnimatorController> AnimationSystem::CachedController(std::string_view path) const {
    auto it = m_controllers.find(path);
    return it == m_controllers.end() ? nullptr : it->second;
}

void AnimationSystem::CacheController(std::string path, std::shared_ptr<const RuntimeAnimatorController> controller) {
    m_controllers.insert_or_assign(std::move(path), std::move(controller));
}

}  // namespace Engine
