#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Corvane {

class Level;
class Player;

// The turn banner: the switch to the seat that plays second in the round.
class TurnFeedback final : public Engine::Component {
public:
    void Init(Level& level);
    void OnSwitchedPlayer(Level& level, Player& player);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Animator> m_animator;
    Engine::Subscription m_onSwitched;
};

}  // namespace Corvane
