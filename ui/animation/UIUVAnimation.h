#pragma once
// Slides the picture of a UI texture image through its UV rectangle at a constant velocity on unscaled
// time. The position is not wrapped: the texture repeats.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RawImage.h"

namespace Corvane {

class UIUVAnimation final : public Engine::Component {
public:
    Engine::Vector2 velocity{10, 10};  // UV units per second

    Engine::Rect uvRect() const { return m_rect; }

    // Fields: "velocity" ([x, y]).
    void LoadFields(const Engine::Fields& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::RawImage> m_image;
    Engine::Rect m_rect{0, 0, 1, 1};
};

}  // namespace Corvane
