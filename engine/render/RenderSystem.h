#pragma once
// The render side of the frame: advances particle systems and legacy animations, and keeps the runtime's
// registry of shared materials. Headless, it draws nothing.
//
// It advances in the systems' LateUpdate, after every component's LateUpdate: a system or clip started during
// a frame's updates has run that frame's time when the next frame begins.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/ObjectList.h"

namespace Engine {

class Animation;
class Material;
class ParticleSystem;

class RenderSystem final : public EngineSystem {
public:
    RenderSystem();
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The render system of the running runtime, or null.
    static RenderSystem* Current() { return s_current; }

    void LateUpdate() override;

    // Enabled particle systems and animations join while enabled.
    void Add(ParticleSystem* system);
    void Remove(ParticleSystem* system);
    void Add(Animation* animation);
    void Remove(Animation* animation);

    // The shared materials of this runtime, by name.
    std::shared_ptr<Material> FindMaterial(std::string_view name) const;
    void RegisterMaterial(std::shared_ptr<Material> material);

private:
    static inline RenderSystem* s_current = nullptr;

    ObjectList<ParticleSystem> m_particles;  // advancing order does not matter
    ObjectList<Animation> m_animations;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> m_materials;
};

}  // namespace Engine
