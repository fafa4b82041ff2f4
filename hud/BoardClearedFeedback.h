#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Corvane {

class Level;
class Player;

// The board-cleared banner: the pile emptied by the seat whose turn it is.
class BoardClearedFeedback final : public Engine::Component {
public:
    void Init(Level& level);
    void OnLevelCleared(Level& level);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Animator> m_animator;
    Engine::Subscription m_onCleared;
};

}  // namespace Corvane
