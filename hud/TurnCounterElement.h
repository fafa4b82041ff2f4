#pragma once
// One turn pip: lit ("Activate") during its participant's turn of its round, out again ("Deactivate") at
// that turn's end, and empty ("Empty") at every match start.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Corvane {

class Level;

class TurnCounterElement final : public Engine::Component {
public:
    static constexpr const char* PREFAB_PATH_PLAYER = "Prefabs/UI/Elements/Match/TurnCounterElementPlayer";
    static constexpr const char* PREFAB_PATH_OPPONENT = "Prefabs/UI/Elements/Match/TurnCounterElementOpponent";

    static TurnCounterElement* Create(Engine::Node& parent, int playerIndex, int turnIndex);
    void Init(int playerIndex, int turnIndex);

    void OnLevelStarted(Level& level);
    void OnTurnStarted(Level& level);
    void OnTurnEnded(Level& level);

    int turnIndex() const { return m_turnIndex; }
    Engine::Animator* animator() const { return m_animator.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsMine(const Level& level) const;

    int m_playerIndex = 0;
    int m_turnIndex = 0;
    Engine::Ref<Engine::Animator> m_animator;
    Engine::SubscriptionSet m_subscriptions;
};

}  // namespace Corvane
