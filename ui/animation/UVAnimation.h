#pragma once
// Scrolls the main texture of its object's 3D material (the renderer's own copy) at a constant speed on
// scaled time. Each offset wraps by the remainder of 1 that keeps the sign, so a negative speed stays in
// -1..0.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Material;
}

namespace Corvane {

class UVAnimation final : public Engine::Component {
public:
    float speedX = 0.1f;  // texture offset units per second
    float speedY = 0.1f;

    Engine::Vector2 offset() const { return m_offset; }

    // Fields: "speedX", "speedY".
    void LoadFields(const Engine::Fields& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Vector2 m_offset{0, 0};
    std::shared_ptr<Engine::Material> m_material;
    std::string m_propertyID = "_MainTex";
};

}  // namespace Corvane
