/*
 * Publishes itself as the current render system, steps its listed particle systems and animations
 * once per LateUpdate, and holds shared materials by name.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/render/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"

namespace Engine {
RenderSystem::RenderSystem() {
    s_current = this;
}

RenderSystem::~RenderSystem() {
    // A newer system may have taken over the pointer; destroying the older one must not clear it.
    if (s_current == this) s_current = nullptr;
}

void RenderSystem::LateUpdate() {
    // Advancing calls no game code, so the lists cannot change underneath.
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    for (ParticleSystem* system : m_particles) system->Advance(scaled, unscaled);
    for (Animation* animation : m_animations) animation->Advance(scaled);
}

void RenderSystem::Add(ParticleSystem* system) {
    m_particles.Add(system);
}
void RenderSystem::Remove(ParticleSystem* system) {
    m_particles.Remove(system);
}
void RenderSystem::Add(Animation* animation) {
    m_animations.Add(animation);
}
void RenderSystem::Remove(Animation* animation) {
    m_animations.Remove(animation);
}

std::shared_ptr<Material> RenderSystem::FindMaterial(std::string_view name) const {
    auto it = m_materials.find(name);
    return it == m_materials.end() ? nullptr : it->second;
}

void RenderSystem::RegisterMaterial(std::shared_ptr<Material> material) {
    if (!material) return;
    // The key is copied out before the pointer is moved from. Registering a name again replaces
    // the entry, while holders of the earlier material keep theirs alive.
    std::string name = material->name();
    m_materials.insert_or_assign(std::move(name), std::move(material));
}

}  // namespace Engine
