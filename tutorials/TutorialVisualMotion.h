#pragma once
// Lets a visual's clips move one of its parts: "offsetX" and "offsetY" curves shift the node from where
// the template put it (a pointing hand's tap, a box's nudge), in its parent's rectangle units.
#include "engine/animation/AnimatedPropertyReceiver.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Corvane {

class TutorialVisualMotion final : public Engine::Component, public Engine::AnimatedPropertyReceiver {
public:
    void SetAnimatedFloat(std::string_view property, float value) override;

protected:
    void Awake() override;

private:
    void Apply();

    Engine::Vector2 m_rest;
    Engine::Vector2 m_offset;
    bool m_awake = false;
};

}  // namespace Corvane
