#pragma once
// The spinner of the opponent search: a column of avatar pictures, one per quarter second of the search,
// scrolled through on unscaled time so that it comes to rest on element 0, the opponent's own picture,
// exactly when the search ends; a looking glass and a search loop while it spins. The loop never outlives
// the spinner: it ends when the spinner is disabled or destroyed.
#include "engine/core/Component.h"
#include "engine/ui/ScrollRect.h"
#include "ui/presentation/SoundEffect.h"

namespace Corvane {

class Player;

class MatchStartOpponentSpinner final : public Engine::Component {
public:
    enum class State : int { INITIAL = 0, ANIMATING = 1, DONE = 2 };

    static constexpr float AVATARS_PER_SECOND = 4.0f;
    static constexpr const char* ELEMENT_PREFAB_PATH = "Prefabs/UI/Elements/Match/MatchStartOpponentSpinnerElement";

    void Init();
    void Show(const Player& selectedOpponent, float duration);
    void Reset();
    void Skip();
    void Hide();
    void SetState(State state);

    State state() const { return m_state; }
    bool paused() const { return m_paused; }
    void SetPaused(bool paused);
    float timer() const { return m_timer; }
    Engine::Transform* avatarContainer() const { return m_avatarContainer.get(); }
    Engine::ScrollRect* scrollView() const { return m_scrollView.get(); }
    const SoundEffect::Handle& soundEffect() const { return m_soundEffect; }

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void EndLoop();
    void ApplyLoopVolume();
    void SetLookingGlass(bool shown);

    State m_state = State::INITIAL;
    float m_timer = 0.0f;
    bool m_paused = false;
    float m_animationDuration = 0.0f;
    Engine::Ref<Engine::ScrollRect> m_scrollView;
    Engine::Ref<Engine::Transform> m_avatarContainer;
    Engine::Ref<Engine::Node> m_lookingGlass;
    SoundEffect::Handle m_soundEffect;
};

}  // namespace Corvane
