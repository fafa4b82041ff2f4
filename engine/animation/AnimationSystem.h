#pragma once
// Advances every enabled Animator once a frame, and keeps the runtime's loaded animator controllers.
//
// Animators advance in the systems' LateUpdate, after every component's LateUpdate (the frame offers no hook
// between Update and LateUpdate). So a state played during a frame's updates runs that frame's time, its clip
// events and state-enter behaviours are delivered at the end of that frame, and what they do is seen by the
// next frame's updates; deferred destroys they ask for still happen in the same frame.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/ObjectList.h"

namespace Engine {

class Animator;
class RuntimeAnimatorController;

class AnimationSystem final : public EngineSystem {
public:
    AnimationSystem();
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    static AnimationSystem* Current() { return s_current; }

    void LateUpdate() override;

    void Add(Animator* animator);
    void Remove(Animator* animator);

    std::shared_ptr<const RuntimeAnimatorController> CachedController(std::string_view path) const;
    void CacheController(std::string path, std::shared_ptr<const RuntimeAnimatorController> controller);

private:
    static inline AnimationSystem* s_current = nullptr;

    ObjectList<Animator> m_animators;  // in the order they were enabled; holes closed after each pass
    bool m_iterating = false;
    std::map<std::string, std::shared_ptr<const RuntimeAnimatorController>, std::less<>> m_controllers;
};

}  // namespace Engine
