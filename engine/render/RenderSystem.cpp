#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/render/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

RenderSystem::RenderSystem() {
    s_current = this;
}

RenderSystem::~RenderSystem() {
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
    if (std::find(m_particles.begin(), m_particles.end(), system) == m_particles.end()) m_particles.push_back(system);
}
void RenderSystem::Remove(ParticleSystem* system) {
    Erase(m_particles, system);
}
void RenderSystem::Add(Animation* animation) {
    if (std::find(m_animations.begin(), m_animations.end(), animation) == m_animations.end())
        m_animations.push_back(animation);
}
void RenderSystem::Remove(Animation* animation) {
    Erase(m_animations, animation);
}

std::shared_ptr<Material> RenderSystem::FindMaterial(std::string_view name) const {
    auto it = m_materials.find(name);
    return it == m_materials.end() ? nullptr : it->second;
}

void RenderSystem::RegisterMaterial(std::shared_ptr<Material> material) {
    if (!material) return;
    std::string name = material->name();
    m_materials.insert_or_assign(std::move(name), std::move(material));
}

}  // namespace Engine
