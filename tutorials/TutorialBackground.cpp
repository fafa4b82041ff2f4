/*
 * Eases a canvas group's alpha towards a target frame by frame and passes presses on to a stored
 * callback. Changing the target only redirects the fade, while Reset jumps to clear and drops the
 * leftover speed. Without a group the getters answer clear and not blocking.
 */
#include "tutorials/TutorialBackground.h"

#include <limits>

#include "engine/core/Node.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace Corvane {

void TutorialBackground::Awake() {
    m_canvasGroup = GetComponent<Engine::CanvasGroup>();
    if (!m_canvasGroup) m_canvasGroup = node().AddComponent<Engine::CanvasGroup>();
}

void TutorialBackground::Init(std::function<void()> clickCallback) {
    m_clickCallback = std::move(clickCallback);
    Reset();
}

void TutorialBackground::Reset() {
    // Reset can be reached through Init before Awake has run, so the group is fetched or added
    // here.
    if (!m_canvasGroup) Awake();
    m_alphaTarget = 0.0f;
    m_alphaVelocity = 0.0f;
    SetAlpha(0.0f);
    SetBlockClicks(true);
}

bool TutorialBackground::blockClicks() const {
    return m_canvasGroup && m_canvasGroup->blocksRaycasts();
}

void TutorialBackground::SetBlockClicks(bool block) {
    if (m_canvasGroup) m_canvasGroup->SetBlocksRaycasts(block);
}

float TutorialBackground::alpha() const {
    return m_canvasGroup ? m_canvasGroup->alpha() : 0.0f;
}

void TutorialBackground::SetAlpha(float alpha) {
    if (m_canvasGroup) m_canvasGroup->SetAlpha(alpha);
}

void TutorialBackground::OnPointerDown(Engine::PointerEventData& eventData) {
    (void)eventData;
    if (m_clickCallback) m_clickCallback();
}

void TutorialBackground::Update() {
    const float current = alpha();
    // At rest means on target with no speed left; a fade crossing its target while still moving
    // carries on.
    if (current == m_alphaTarget && m_alphaVelocity == 0.0f) return;
    SetAlpha(Engine::Mathf::SmoothDamp(current, m_alphaTarget, m_alphaVelocity, ALPHA_SMOOTHING_DURATION,
                                       std::numeric_limits<float>::infinity(), Engine::Time::unscaledDeltaTime()));
}

}  // namespace Corvane
