#pragma once
// On screens narrower than `threshold` (width over height), makes the canvas scaler on its node scale by
// the width alone, so tall phones do not cut the sides off. A threshold of 0 or less leaves the scaler as
// authored. It acts once, when its object wakes.
#include "engine/core/Component.h"

namespace Corvane {

class TallAspectRatioFixer final : public Engine::Component {
public:
    float threshold() const { return m_threshold; }
    void SetThreshold(float value) { m_threshold = value; }

    // Fields: "threshold".
    void LoadFields(const Engine::Fields& fields) override;

protected:
    void Awake() override;

private:
    float m_threshold = 0.0f;
};

}  // namespace Corvane
