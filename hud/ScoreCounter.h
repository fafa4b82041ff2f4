#pragma once
// The two score texts of the scoreboard. They do not follow the scores continuously: a score pop-up's
// cue refreshes its participant's text, so the number changes in step with the pop-up's flight. The
// final scores are written when the match completes, so a pop-up that found its pool busy loses nothing.
#include <array>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"

namespace Corvane {

class Level;

class ScoreCounter final : public Engine::Component {
public:
    void Init(Level& level);
    // Pop-up completion: the participant's text shows the score now, and "Increase" plays.
    void Animate(int playerIndex);

    void OnLevelStarted(Level& level);
    void OnLevelCompleted(Level& level);

    Engine::Text* score(int index) const { return m_scores[static_cast<std::size_t>(index)].get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh(int index);

    std::array<Engine::Ref<Engine::Text>, 2> m_scores;
    std::array<Engine::Ref<Engine::Animator>, 2> m_animators;
    Engine::Ref<Level> m_level;
    Engine::SubscriptionSet m_subscriptions;
};

}  // namespace Corvane
