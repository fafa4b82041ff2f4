#pragma once
// A light sweep across a button that invites a tap (the main screen's play button): while enabled the
// child "Shine" crosses the button once every `period` seconds of unscaled time, taking `sweepDuration`,
// and is hidden between sweeps; disabled, it stays hidden.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Corvane {

class ShineEffect final : public Engine::Component {
public:
    static constexpr const char* SHINE = "Shine";

    float period = 2.4f;
    float sweepDuration = 0.6f;

    // Where the sweep is: 0 at its start, 1 when it has crossed (and while it waits for the next one).
    float sweepProgress() const;
    Engine::Node* shine() const { return m_shine ? &m_shine->node() : nullptr; }

    // Fields: "period", "sweepDuration".
    void LoadFields(const Engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Place();

    Engine::Ref<Engine::RectTransform> m_shine;
    float m_timer = 0.0f;
};

}  // namespace Corvane
