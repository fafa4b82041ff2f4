#pragma once
// Short particle and animation effects of the match, played by id from "JSON/VisualEffects.json": one pool of
// instances (VisualEffect, on child objects of the manager) per id, filled at the start with the id's
// "cacheSize" (1 when absent). A request takes the first READY instance of its id; only when all are busy
// (and the request may create) is one more made. Pools never shrink, but for ClearCache.
//
// Sections: start · playing · pools
#include <climits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/ManagerBase.h"
#include "ui/presentation/VisualEffect.h"
#include "ui/presentation/VisualEffectProperties.h"

namespace Corvane {

class VisualEffectManager final : public ManagerBase {
public:
    static constexpr const char* PATH = "JSON/VisualEffects.json";
    static constexpr int NO_MAXIMUM = INT_MAX;

    // The last manager that woke.
    static inline Engine::InstanceSlot<VisualEffectManager> instance;

    // ---- start
    // Reads the catalogue and fills each id's pool. A catalogue that is missing or unreadable ends the start
    // silently; the manager stays uninitialised and every request plays nothing.
    void Init() override;

    // ---- playing
    // Plays the id's effect on its first READY instance (a new one when none is READY and `create` is set).
    // An empty handle before the start has completed, for an empty or unknown id, or when no instance is free
    // and `create` is not set.
    VisualEffect::Handle Play(std::string_view id, const Engine::Vector3& pos, const Engine::Quaternion& rotation,
                              const Engine::Vector3& scale, Engine::Node* attach, float delay,
                              VisualEffect::Callback callback, bool create);
    // At the origin, unrotated, scale 1 (a target places it anyway).
    VisualEffect::Handle Play(std::string_view id, Engine::Node* attach, float delay, VisualEffect::Callback callback,
                              bool create);
    // Scale 1, no target, no callback, creating when needed.
    VisualEffect::Handle Play(std::string_view id, const Engine::Vector3& pos, const Engine::Quaternion& rotation,
                              float delay = 0.0f);

    // ---- pools
    // Adds up to `count` instances to the id's pool while it holds fewer than `max`; the last one made, or
    // null when none was (count of 0 or less, no catalogue, an unknown id, a full pool). `loadToGPU` has no
    // effect here.
    VisualEffect* Cache(std::string_view id, int count, bool loadToGPU = false, int max = NO_MAXIMUM);
    // Ends particle emission of the id's active instances.
    void Stop(std::string_view id);
    // Every delayed or playing instance back to READY, without callbacks.
    void Clear();
    // Destroys every pooled instance at once; later requests fill the pools again.
    void ClearCache();
    // Instances in all pools.
    int count() const;
    // The id's pool size (0 without a pool) and catalogue entry (null for an unknown id).
    int PoolSize(std::string_view id) const;
    const VisualEffectProperties* GetProperties(std::string_view id) const;

protected:
    void Awake() override;

private:
    VisualEffect* TakeReady(std::string_view id) const;

    bool m_tablesMade = false;
    std::map<std::string, VisualEffectProperties, std::less<>> m_properties;
    std::map<std::string, std::vector<Engine::Ref<VisualEffect>>, std::less<>> m_effects;
};

}  // namespace Corvane
