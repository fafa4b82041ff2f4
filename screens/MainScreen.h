#pragma once
// The home screen ("main"): the player's avatar, coins and trophies, the current stage's decoration, the
// trophy-road and daily-tasks bars and the two feature buttons. Each showing first lets both bars fill in
// what was won since the last visit, then offers the feature managers' automatic popups, and only then
// (IDLE) takes the player's input. Play leads to the pre-match screen, or straight into a match before it
// is unlocked. The tutorials watch `animating` and drive `playButtonEffect`.
//
// A state machine polled every frame on unscaled time; entry actions run in SetState. The screen is kept
// between showings: each showing decides the bars' start afresh.
//
// Sections: types and constants · screen callbacks · what tutorials and popups use · handlers · internals
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/FeatureManagerBase.h"
#include "foundation/types/ProgressGate.h"
#include "screens/BonusFtueButton.h"
#include "screens/DailyTasksVisual.h"
#include "screens/FreeBoosterBoxButton.h"
#include "screens/PlayerAvatar.h"
#include "screens/ProfileCounter.h"
#include "screens/ShineEffect.h"
#include "screens/TrophyProgressVisual.h"
#include "ui/navigation/Screen.h"

namespace Corvane {

class MainScreen final : public Screen {
public:
    // ---- types and constants
    enum class State : int {
        INITIAL = 0,
        FADING_IN = 1,
        REWARDS = 2,
        AUTO_POPUPS = 3,
        IDLE = 4,
        FADING_OUT = 5,
        DONE = 6,
    };

    static constexpr const char* TROPHY_PROGRESS = "TrophyProgress";
    static constexpr const char* STAGE_CONTAINER = "StageContainer";
    static constexpr const char* PLAYER_AVATAR = "PlayerAvatar";
    static constexpr const char* COIN_COUNTER = "CoinCounter";
    static constexpr const char* TROPHY_COUNTER = "TrophyCounter";
    static constexpr const char* PLAY_BUTTON = "PlayButton";
    static constexpr const char* SETTINGS_BUTTON = "SettingsButton";
    static constexpr const char* FREE_BOOSTER_BOX_BUTTON = "FreeBoosterBoxButton";
    static constexpr const char* BONUS_FTUE_BUTTON = "BonusFTUEButton";
    static constexpr const char* DAILY_TASKS_CONTAINER = "DailyTasksContainer";
    static constexpr const char* SETTINGS_POPUP = "settings";
    static constexpr const char* STORE_POPUP = "store";
    static constexpr const char* BONUS_FTUE_POPUP = "bonusFtue";

    // ---- screen callbacks
    void OnInit() override;
    void OnShow(const Params& param) override;
    void OnHide() override {}
    void OnButtonClicked(const std::string& name) override;
    bool animating() const override { return m_state != State::IDLE; }

    // ---- what tutorials and popups use
    bool playButtonEffect() const;
    void SetPlayButtonEffect(bool on);
    // Redraws the bars, the stage decoration, the avatar and the counters from the profile.
    void Refresh();
    // IDLE, input enabled and the tutorial allows the button.
    bool IsButtonClickable(const std::string& name) const;

    State state() const { return m_state; }
    float timer() const { return m_timer; }
    // Every state entered since the last show, in order (INITIAL first).
    const std::vector<State>& statesEntered() const { return m_statesEntered; }
    TrophyProgressVisual* trophyProgress() const { return m_trophyProgress.get(); }
    DailyTasksVisual* dailyTasks() const { return m_dailyTasks.get(); }
    FreeBoosterBoxButton* boosterBoxButton() const { return m_boosterBoxButton.get(); }
    BonusFtueButton* bonusFtueButton() const { return m_bonusFtueButton.get(); }
    Engine::Node* stageVisual() const { return m_stageVisual.get(); }
    const std::vector<Engine::Ref<FeatureManagerBase>>& sortedManagers() const { return m_sortedManagers; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // ---- handlers of the widgets that take over their own buttons
    void OnBoosterBoxClicked();
    void OnBonusFtueClicked();
    void OnDailyClaimClicked();

    // ---- internals
    void SetState(State state);
    // One walk of the managers in popup order; true when one opened its popup.
    bool HandleAutoPopups();
    void RefreshStageVisual();

    State m_state = State::INITIAL;
    float m_timer = 0.0f;
    std::vector<State> m_statesEntered;
    Engine::Ref<TrophyProgressVisual> m_trophyProgress;
    Engine::Ref<DailyTasksVisual> m_dailyTasks;
    Engine::Ref<FreeBoosterBoxButton> m_boosterBoxButton;
    Engine::Ref<BonusFtueButton> m_bonusFtueButton;
    Engine::Ref<Engine::Node> m_stageContainer;
    Engine::Ref<Engine::Node> m_stageVisual;
    Engine::Ref<PlayerAvatar> m_playerAvatar;
    Engine::Ref<CoinCounter> m_coinCounter;
    Engine::Ref<TrophyCounter> m_trophyCounter;
    Engine::Ref<ShineEffect> m_playButtonEffect;
    std::vector<Engine::Ref<FeatureManagerBase>> m_sortedManagers;
    // Managers that said they opened a popup when none came up: passed over for the rest of the showing.
    std::set<std::size_t> m_popupRefused;  // indices into m_sortedManagers
    Engine::Subscription m_onLanguageChanged;
    Engine::Subscription m_onGateChanged;
};

}  // namespace Corvane
