#pragma once
// The opponent search staged before every match while its progress gate is open: both cards, a spinner
// that comes to rest on the opponent's picture after a random search time, a cancel button usable only in
// the first part of the search, and now and then a simulated departure of the opponent followed by a short
// retry. It runs on unscaled time, so the loaded level stays paused behind it; the closed callback hears
// whether the player cancelled.
#include <array>
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "hud/match_start/MatchStartOpponentSpinner.h"

namespace Corvane {

class Level;

class MatchStartOverlay final : public Engine::Component {
public:
    enum class State : int {
        INITIAL = 0,
        SEARCHING = 1,
        PLAYER_CANCELED = 2,
        OPPONENT_CANCELED = 3,
        OPPONENT_FOUND = 4,
        DONE = 5,
    };
    using ClosedCallback = std::function<void(bool)>;

    static constexpr float SEARCHING_DURATION_NORMAL_MIN = 2.0f;
    static constexpr float SEARCHING_DURATION_NORMAL_MAX = 5.0f;
    static constexpr float SEARCHING_DURATION_NORMAL_CHANCE = 0.7f;
    static constexpr float SEARCHING_DURATION_SLOW_MIN = 5.0f;
    static constexpr float SEARCHING_DURATION_SLOW_MAX = 8.0f;
    static constexpr float SEARCHING_DURATION_SLOW_CHANCE = 0.25f;
    static constexpr float SEARCHING_DURATION_RETRY_MIN = 2.0f;
    static constexpr float SEARCHING_DURATION_RETRY_MAX = 3.0f;
    static constexpr float PLAYER_CANCELED_DURATION = 1.5f;
    static constexpr float OPPONENT_CANCELED_DURATION = 1.5f;
    static constexpr float CANCEL_WINDOW_NORMAL = 1.0f;
    static constexpr float CANCEL_WINDOW_SLOW = 2.5f;
    static constexpr float CANCEL_WINDOW_RETRY = 0.0f;

    // The search a draw v (uniform in 0..1) stages.
    struct Search {
        float minDuration = 0.0f;
        float maxDuration = 0.0f;
        float cancelWindow = 0.0f;
        bool opponentCancels = false;
    };
    static Search ChooseSearch(float v);

    void Init(Level& level);
    void Show(ClosedCallback closedCallback);
    void Hide();
    void SetState(State state);

    void OnCancelClicked();
    void OnDebugSkip();
    void OnDebugOpponentCancel();

    State state() const { return m_state; }
    float timer() const { return m_timer; }
    float searchingDuration() const { return m_searchingDuration; }
    float cancelButtonEnabledThreshold() const { return m_cancelButtonEnabledThreshold; }
    bool simulateOpponentCancel() const { return m_simulateOpponentCancel; }
    MatchStartOpponentSpinner* spinner() const { return m_opponentSpinner.get(); }

protected:
    void Update() override;

private:
    bool OpponentIsFtue() const;
    void SetCancelUsable(bool usable);

    State m_state = State::INITIAL;
    float m_timer = 0.0f;
    Engine::Ref<Level> m_level;
    ClosedCallback m_closedCallback;
    bool m_canceled = false;
    float m_searchingDuration = 0.0f;
    float m_cancelButtonEnabledThreshold = 0.0f;
    bool m_simulateOpponentCancel = false;
    Engine::Ref<Engine::Animator> m_animator;
    Engine::Ref<Engine::Node> m_captionLooking;
    Engine::Ref<Engine::Node> m_captionFound;
    Engine::Ref<Engine::Node> m_captionCanceled;
    std::array<Engine::Ref<Engine::Node>, 2> m_playerElements;
    std::array<Engine::Ref<Engine::Text>, 2> m_playerNames;
    std::array<Engine::Ref<Engine::RawImage>, 2> m_playerAvatars;
    std::array<Engine::Ref<Engine::Node>, 2> m_playerRisingStars;
    std::array<Engine::Ref<Engine::Text>, 2> m_playerTrophyCounts;
    Engine::Ref<MatchStartOpponentSpinner> m_opponentSpinner;
    Engine::Ref<Engine::Button> m_cancelButton;
    Engine::Ref<Engine::Button> m_debugSkipButton;
    Engine::Ref<Engine::Button> m_debugOpponentCancelButton;
};

}  // namespace Corvane
