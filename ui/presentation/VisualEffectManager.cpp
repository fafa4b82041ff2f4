/*
 * Keeps a catalogue of effect properties and a pool of instances per id, and hands out handles to
 * single plays. Init reads the catalogue and prefills the pools through Cache; Play then takes a
 * READY instance, or has Cache make one, and starts it. Instances return to READY by themselves,
 * so there is no release call: a pool entry is free exactly when its state says so. Stop and Clear
 * act on the instances but leave the pools as they are.
 */
#include "ui/presentation/VisualEffectManager.h"

#include <utility>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "foundation/JSONUtils.h"

namespace Corvane {

void VisualEffectManager::Awake() {
    instance = this;
}

void VisualEffectManager::Init() {
    // An unreadable catalogue ends the start without a word, as a missing one does.
    const Json catalogue = JSONUtils::TryLoadResource(PATH);
    const JsonView root(catalogue);
    if (!root.IsObject()) return;
    m_properties.clear();
    m_effects.clear();
    // Set before the loop because Cache refuses to work without it, while m_initialized waits
    // until the pools are filled and only then lets Play through.
    m_tablesMade = true;
    for (auto [id, data] : root["effects"].Members()) {
        // The first entry of a repeated id wins.
        if (m_properties.contains(id)) continue;
        VisualEffectProperties properties;
        properties.path = data["path"].Text();
        properties.cacheSize = data.Has("cacheSize") ? data["cacheSize"].AsInt() : 1;
        // Read out before the properties are moved into the map; Cache needs the entry to be there
        // already.
        const int cacheSize = properties.cacheSize;
        m_properties.emplace(id, std::move(properties));
        if (cacheSize > 0) Cache(id, cacheSize, false, NO_MAXIMUM);
    }
    m_initialized = true;
}

// Stops at whichever comes first, `count` new instances or a pool of `max`: with 2 in the pool, a
// count of 3 and a max of 4, it makes 2 and returns the second. The returned instance is READY, as
// Init leaves it.
VisualEffect* VisualEffectManager::Cache(std::string_view id, int count, bool loadToGPU, int max) {
    (void)loadToGPU;
    if (count <= 0 || !m_tablesMade || id.empty()) return nullptr;
    const auto properties = m_properties.find(id);
    if (properties == m_properties.end()) return nullptr;
    auto pool = m_effects.find(id);
    if (pool == m_effects.end())
        pool = m_effects.emplace(std::string(id), std::vector<Engine::Ref<VisualEffect>>{}).first;

    VisualEffect* last = nullptr;
    // The size counts references, including those whose instance no longer exists.
    while (static_cast<int>(pool->second.size()) < max) {
        Engine::Node* child = Engine::Node::Create(properties->second.path, &node());
        child->transform().SetLocalPosition(Engine::Vector3::zero);
        auto* effect = child->AddComponent<VisualEffect>();
        effect->Init(properties->second.path);
        pool->second.emplace_back(effect);
        last = effect;
        if (--count == 0) break;
    }
    return last;
}

// Searches in order of creation and skips references that have gone empty. Nothing is reserved:
// the instance stays READY, and could be taken again, until its Play is called.
VisualEffect* VisualEffectManager::TakeReady(std::string_view id) const {
    const auto pool = m_effects.find(id);
    if (pool == m_effects.end()) return nullptr;
    for (const auto& ref : pool->second)
        if (VisualEffect* effect = ref.get(); effect && effect->ready()) return effect;
    return nullptr;
}

VisualEffect::Handle VisualEffectManager::Play(std::string_view id, const Engine::Vector3& pos,
                                               const Engine::Quaternion& rotation, const Engine::Vector3& scale,
                                               Engine::Node* attach, float delay, VisualEffect::Callback callback,
                                               bool create) {
    if (!m_initialized || id.empty() || !m_properties.contains(id)) return {};
    VisualEffect* effect = TakeReady(id);
    if (!effect) {
        // Every instance busy, or no pool yet (a cache size of 0): make one only when the caller allows it.
        if (!create) return {};
        effect = Cache(id, 1, false, NO_MAXIMUM);
        if (!effect) return {};
    }
    effect->Play(pos, rotation, scale, attach, delay, std::move(callback));
    // Taken after the play has started, since Play raises the serial; a handle taken earlier would
    // name the previous play and read empty at once.
    return effect->handle();
}

// Without a target the effect plays at the world origin, as the position passed on is zero.
VisualEffect::Handle VisualEffectManager::Play(std::string_view id, Engine::Node* attach, float delay,
                                               VisualEffect::Callback callback, bool create) {
    return Play(id, Engine::Vector3::zero, Engine::Quaternion::identity, Engine::Vector3::one, attach, delay,
                std::move(callback), create);
}

VisualEffect::Handle VisualEffectManager::Play(std::string_view id, const Engine::Vector3& pos,
                                               const Engine::Quaternion& rotation, float delay) {
    return Play(id, pos, rotation, Engine::Vector3::one, nullptr, delay, nullptr, true);
}

void VisualEffectManager::Stop(std::string_view id) {
    const auto pool = m_effects.find(id);
    if (pool == m_effects.end()) return;
    // READY instances are deactivated, so this passes over them. Stopped ones remain busy until
    // LateUpdate finds no particle alive and no animation playing.
    for (const auto& ref : pool->second)
        if (VisualEffect* effect = ref.get(); effect && effect->isActiveAndEnabled()) effect->Stop();
}

void VisualEffectManager::Clear() {
    if (!m_initialized) return;
    for (const auto& [id, pool] : m_effects)
        for (const auto& ref : pool)
            if (VisualEffect* effect = ref.get()) effect->Clear();
}

void VisualEffectManager::ClearCache() {
    // Destroys the whole child object, template tree included. The catalogue stays, so a later
    // Play that may create builds instances again one at a time, not up to cacheSize.
    for (const auto& [id, pool] : m_effects)
        for (const auto& ref : pool)
            if (VisualEffect* effect = ref.get()) Engine::DestroyImmediate(&effect->node());
    m_effects.clear();
}

int VisualEffectManager::count() const {
    int total = 0;
    for (const auto& [id, pool] : m_effects) total += static_cast<int>(pool.size());
    return total;
}

int VisualEffectManager::PoolSize(std::string_view id) const {
    const auto pool = m_effects.find(id);
    return pool == m_effects.end() ? 0 : static_cast<int>(pool->second.size());
}

// The pointer refers into the map and holds until Init runs again and clears it.
const VisualEffectProperties* VisualEffectManager::GetProperties(std::string_view id) const {
    const auto found = m_properties.find(id);
    return found == m_properties.end() ? nullptr : &found->second;
}

}  // namespace Corvane
