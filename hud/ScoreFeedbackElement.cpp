/*
 * Runs one pooled score pop-up through its cycle: Create builds it inactive, Show fills and
 * activates it, the animator event calls the completion callback, and Update deactivates it once
 * the animation has ended. The callback and the deactivation are independent, so reaching the end
 * does not itself report anything. Events are heard only while the pop-up is enabled.
 */
#include "hud/ScoreFeedbackElement.h"

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "hud/HudUtils.h"
#include "ui/presentation/AnimatorEventDispatcher.h"

namespace Corvane {

ScoreFeedbackElement* ScoreFeedbackElement::Create(Engine::Node& parent, int playerIndex,
                                                   CompleteCallback completeCallback) {
    Engine::Node* node =
        Engine::Resources::Instantiate(playerIndex == 0 ? PREFAB_PATH_PLAYER : PREFAB_PATH_OPPONENT, &parent);
    if (!node) return nullptr;
    node->transform().SetLocalScale({1, 1, 1});
    node->transform().SetLocalPosition({0, 0, 0});
    node->SetName("ScoreFeedbackElement");
    auto* element = node->AddComponent<ScoreFeedbackElement>();
    element->Init(playerIndex, std::move(completeCallback));
    // Being inactive is what marks the new pop-up as free to its pool.
    node->SetActive(false);
    return element;
}

void ScoreFeedbackElement::Init(int playerIndex, CompleteCallback completeCallback) {
    m_playerIndex = playerIndex;
    m_completeCallback = std::move(completeCallback);
    m_animator = node().GetComponentInChildren<Engine::Animator>(true);
    m_text = node().GetComponentInChildren<Engine::Text>(true);
}

void ScoreFeedbackElement::Show(int score, const Engine::Vector3& position) {
    // Text and position are set before activation, so the pop-up does not appear with its previous
    // score or place.
    if (Engine::Text* text = m_text.get()) text->SetText("+" + std::to_string(score));
    transform().SetPosition(position);
    node().SetActive(true);
}

void ScoreFeedbackElement::OnAnimationEvent(Engine::Animator* animator) {
    // The event is shared, so only a call carrying this pop-up's own animator counts; otherwise
    // one cue would fire the callback of every enabled pop-up.
    if (!animator || animator != m_animator.get()) return;
    if (m_completeCallback) m_completeCallback(m_playerIndex);
}

void ScoreFeedbackElement::Update() {
    if (Hud::Ended(m_animator.get())) node().SetActive(false);
}

void ScoreFeedbackElement::OnEnable() {
    m_onEvent = AnimatorEventDispatcher::OnEvent.Subscribe(this, [this](Engine::Animator* a) { OnAnimationEvent(a); });
}

void ScoreFeedbackElement::OnDisable() {
    m_onEvent = {};
}

}  // namespace Corvane
