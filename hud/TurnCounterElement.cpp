/*
 * Turns three static Level events into animator triggers for one pip. Create builds the node from
 * the seat's prefab, and Init gives it its seat, its round and its animator; until then the
 * handlers find no animator and do nothing. Enabling subscribes, disabling unsubscribes, and
 * IsMine picks the pip that reacts to a turn.
 */
#include "hud/TurnCounterElement.h"

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "match/Level.h"

namespace Corvane {

TurnCounterElement* TurnCounterElement::Create(Engine::Node& parent, int playerIndex, int turnIndex) {
    Engine::Node* node =
        Engine::Resources::Instantiate(playerIndex == 0 ? PREFAB_PATH_PLAYER : PREFAB_PATH_OPPONENT, &parent);
    // A prefab that cannot be instantiated gives nullptr, so callers have to check the result.
    if (!node) return nullptr;
    node->transform().SetLocalPosition({0, 0, 0});
    node->transform().SetLocalScale({1, 1, 1});
    auto* element = node->AddComponent<TurnCounterElement>();
    element->Init(playerIndex, turnIndex);
    return element;
}

void TurnCounterElement::Init(int playerIndex, int turnIndex) {
    m_playerIndex = playerIndex;
    m_turnIndex = turnIndex;
    m_animator = node().GetComponentInChildren<Engine::Animator>(true);
}

bool TurnCounterElement::IsMine(const Level& level) const {
    // The pip of seat 1 with index 2 matches only while seat 1 plays round 2; a round that has no
    // pip of that index lights nothing.
    return level.currentPlayerIndex == m_playerIndex && level.round == m_turnIndex;
}

void TurnCounterElement::OnLevelStarted(Level&) {
    if (Engine::Animator* animator = m_animator.get()) animator->SetTrigger("Empty");
}

void TurnCounterElement::OnTurnStarted(Level& level) {
    if (Engine::Animator* animator = m_animator.get(); animator && IsMine(level)) animator->SetTrigger("Activate");
}

void TurnCounterElement::OnTurnEnded(Level& level) {
    if (Engine::Animator* animator = m_animator.get(); animator && IsMine(level)) animator->SetTrigger("Deactivate");
}

void TurnCounterElement::OnEnable() {
    m_subscriptions.Add(Level::OnStarted.Subscribe(this, [this](Level& level) { OnLevelStarted(level); }));
    m_subscriptions.Add(Level::OnTurnStarted.Subscribe(this, [this](Level& level) { OnTurnStarted(level); }));
    m_subscriptions.Add(Level::OnTurnEnded.Subscribe(this, [this](Level& level) { OnTurnEnded(level); }));
}

void TurnCounterElement::OnDisable() {
    m_subscriptions.Clear();
}

}  // namespace Corvane
