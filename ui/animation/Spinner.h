#pragma once
// Turns its object every frame: smoothly, or in steps of 360/steps degrees while an exact rotation turns
// smoothly behind the shown one. With `globalSync` every spinner of the same z speed shows the same angle,
// taken from the real time since the start, whenever it was enabled.
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Corvane {

class Spinner final : public Engine::Component {
public:
    Engine::Vector3 initialRotation{0, 0, 0};  // Euler degrees
    Engine::Vector3 speed{0, 0, 360};          // degrees per second about x, y and z
    bool ignoreTimescale = false;
    bool globalSync = false;
    int steps = 0;  // 0 or less turns smoothly

    // The exact rotation while stepping.
    const Engine::Quaternion& rotation() const { return m_rotation; }

    // Fields: "initialRotation", "speed" ([x, y, z]), "ignoreTimescale", "globalSync", "steps".
    void LoadFields(const Engine::Fields& fields) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    Engine::Quaternion m_rotation = Engine::Quaternion::identity;
};

}  // namespace Corvane
