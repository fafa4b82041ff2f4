#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Corvane {

class Level;
class Player;

// The end banner: the local player's victory or tie, or the opponent's quitting.
class LevelEndedFeedback final : public Engine::Component {
public:
    void Init(Level& level);
    void OnLevelCompleted(Level& level);
    // Rests the banner on the first frame of the victory sequence.
    void Hide();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Animator> m_animator;
    Engine::Subscription m_onCompleted;
};

}  // namespace Corvane
