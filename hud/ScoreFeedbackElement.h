#pragma once
// One score pop-up ("+10"): shown at a point beside its participant's score, it reports its animation's
// cue to the score counter and goes back to the pool when its animation has played to its end.
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"

namespace Corvane {

class ScoreFeedbackElement final : public Engine::Component {
public:
    static constexpr const char* PREFAB_PATH_PLAYER = "Prefabs/UI/Elements/Match/ScoreFeedbackElementPlayer";
    static constexpr const char* PREFAB_PATH_OPPONENT = "Prefabs/UI/Elements/Match/ScoreFeedbackElementOpponent";
    using CompleteCallback = std::function<void(int)>;

    // A new inactive pop-up under the parent; null when the template does not load.
    static ScoreFeedbackElement* Create(Engine::Node& parent, int playerIndex, CompleteCallback completeCallback);
    void Init(int playerIndex, CompleteCallback completeCallback);
    void Show(int score, const Engine::Vector3& position);

    void OnAnimationEvent(Engine::Animator* animator);
    Engine::Text* text() const { return m_text.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int m_playerIndex = 0;
    Engine::Ref<Engine::Animator> m_animator;
    Engine::Ref<Engine::Text> m_text;
    CompleteCallback m_completeCallback;
    Engine::Subscription m_onEvent;
};

}  // namespace Corvane
