#pragma once
// The round banner: at each round's start, on the side of the seat that starts it, "Round N" or, for the
// last round of a match of several, the final-round text.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"

namespace Corvane {

class Level;
class Player;

class RoundFeedback final : public Engine::Component {
public:
    void Init(Level& level);
    void OnRoundStarted(Level& level);
    // Shows the banner for the level's current round on demand (the tutorials).
    void ForcePlay();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Level> m_level;
    Engine::Ref<Engine::Animator> m_animator;
    Engine::Ref<Engine::Text> m_playerText;
    Engine::Ref<Engine::Text> m_opponentText;
    Engine::Subscription m_onRoundStarted;
};

}  // namespace Corvane
