/*
 * Moves a shine band across a button on a repeating timer. OnEnable restarts the timer, Update
 * advances it, and both call Place to set the band's position and visibility.
 */
#include "screens/ShineEffect.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/time/Time.h"
#include "foundation/Utils.h"

namespace Corvane {

void ShineEffect::LoadFields(const Engine::Fields& fields) {
    fields.Read("period", period);
    fields.Read("sweepDuration", sweepDuration);
}

void ShineEffect::Awake() {
    Utils::BindComponent(m_shine, SHINE, &node());
}

void ShineEffect::OnEnable() {
    m_timer = 0.0f;
    Place();
}

void ShineEffect::OnDisable() {
    if (m_shine) m_shine->node().SetActive(false);
}

float ShineEffect::sweepProgress() const {
    if (sweepDuration <= 0.0f) return 1.0f;
    return std::clamp(m_timer / sweepDuration, 0.0f, 1.0f);
}

void ShineEffect::Update() {
    m_timer += Engine::Time::unscaledDeltaTime();
    // The longer of the two times is used, so a short period cannot cut a sweep off. With a period
    // of 0 or less, the band crosses once per enable.
    if (period > 0.0f && m_timer >= std::max(period, sweepDuration)) m_timer = 0.0f;
    Place();
}

void ShineEffect::Place() {
    Engine::RectTransform* shine = m_shine.get();
    const auto* button = GetComponent<Engine::RectTransform>();
    if (!shine || !button) return;
    // Across the button inside its edges (nothing clips the band), shown only while it crosses.
    const float travel = std::max(0.0f, button->rect().width - shine->rect().width);
    // With a button 300 wide and a band 60 wide, travel is 240 and x runs from -120 through 0 to
    // 120.
    shine->SetAnchoredPosition({-0.5f * travel + sweepProgress() * travel, 0.0f});
    const bool crossing = m_timer < sweepDuration;
    if (shine->node().activeSelf() != crossing) shine->node().SetActive(crossing);
}

}  // namespace Corvane
