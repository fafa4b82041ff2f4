/*
 * Runs the home screen as a chain of states: OnShow enters INITIAL, Update polls for the condition
 * that ends the current state, and SetState performs the entry action of the next. A showing
 * passes through FADING_IN, REWARDS and AUTO_POPUPS to IDLE; a play tap then leads through
 * FADING_OUT to DONE, where ScreenManager moves on to the screen queued at the tap. The widgets
 * are bound once in OnInit and checked at each use, so a template may lack some. Taps pass through
 * IsButtonClickable, which refuses them outside IDLE.
 */
#include "screens/MainScreen.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "foundation/FeatureManagerBase.h"
#include "foundation/InitializationManager.h"
#include "foundation/StringManager.h"
#include "foundation/TutorialButtonFilter.h"
#include "foundation/Utils.h"
#include "match/content/StageManager.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "progression/FreeBoosterBoxManager.h"
#include "screens/BonusFtueButton.h"
#include "screens/DailyTasksVisual.h"
#include "screens/FreeBoosterBoxButton.h"
#include "screens/FreeBoosterBoxOverlay.h"
#include "screens/PlayerAvatar.h"
#include "screens/ProfileCounter.h"
#include "screens/ShineEffect.h"
#include "screens/TrophyProgressVisual.h"
#include "ui/navigation/Fader.h"
#include "ui/navigation/PopupManager.h"
#include "ui/navigation/ScreenManager.h"
#include "ui/navigation/ScreenTransition.h"

namespace Corvane {

// ---- screen callbacks ----------------------------------------------------------------------------------------

void MainScreen::OnInit() {
    Utils::BindComponent(m_trophyProgress, TROPHY_PROGRESS, &node());
    // The trophy bar gets the whole screen's Refresh as its callback, so what it reports also
    // reaches the counters, the avatar and the daily bar.
    if (TrophyProgressVisual* trophies = m_trophyProgress.get()) trophies->Init([this] { Refresh(); });
    Utils::BindObject(m_stageContainer, STAGE_CONTAINER, &node());
    // A decoration already placed in the template is adopted as the current one, so the first
    // RefreshStageVisual destroys it and does not put a second one beside it.
    if (Engine::Node* container = m_stageContainer.get(); container && container->childCount() > 0)
        m_stageVisual = container->GetChild(0);
    Utils::BindComponent(m_playerAvatar, PLAYER_AVATAR, &node());
    if (PlayerAvatar* avatar = m_playerAvatar.get()) avatar->Init();
    Utils::BindComponent(m_coinCounter, COIN_COUNTER, &node());
    if (CoinCounter* coins = m_coinCounter.get()) coins->Init();
    Utils::BindComponent(m_trophyCounter, TROPHY_COUNTER, &node());
    if (TrophyCounter* trophies = m_trophyCounter.get()) trophies->Init();
    Utils::BindComponent(m_playButtonEffect, PLAY_BUTTON, &node());
    Utils::BindComponent(m_boosterBoxButton, FREE_BOOSTER_BOX_BUTTON, &node());
    if (FreeBoosterBoxButton* box = m_boosterBoxButton.get()) box->Init([this] { OnBoosterBoxClicked(); });
    Utils::BindComponent(m_bonusFtueButton, BONUS_FTUE_BUTTON, &node());
    if (BonusFtueButton* bonus = m_bonusFtueButton.get()) bonus->Init([this] { OnBonusFtueClicked(); });
    Utils::BindComponent(m_dailyTasks, DAILY_TASKS_CONTAINER, &node());
    if (DailyTasksVisual* daily = m_dailyTasks.get()) daily->Init([this] { OnDailyClaimClicked(); });

    // Ties keep the order in which the managers started.
    m_sortedManagers.clear();
    if (InitializationManager::instance)
        for (const auto& manager : InitializationManager::instance->featureManagers())
            if (auto* feature = dynamic_cast<FeatureManagerBase*>(manager.get()))
                m_sortedManagers.emplace_back(feature);
    // Lower numbers come first and an empty reference counts as 0. Priorities 20, 5 and 20 for A,
    // B and C give the order B, A, C.
    std::stable_sort(m_sortedManagers.begin(), m_sortedManagers.end(), [](const auto& a, const auto& b) {
        return (a ? a->popupPriority() : 0) < (b ? b->popupPriority() : 0);
    });
}

void MainScreen::OnShow(const Params& param) {
    (void)param;
    m_statesEntered.clear();
    // A refusal lasts for one showing; clearing it here lets each manager be asked again.
    m_popupRefused.clear();
    SetState(State::INITIAL);
}

void MainScreen::OnButtonClicked(const std::string& name) {
    if (!IsButtonClickable(name)) return;
    if (name == PLAY_BUTTON || name == PLAYER_AVATAR) {
        ScreenManager* screens = ScreenManager::instance.get();
        // Without a ScreenManager the tap is dropped before the state changes. Going to FADING_OUT
        // with nothing to move on to would leave the screen covered.
        if (!screens) return;
        if (ProgressGateManager::IsOpen(ProgressGate::PRE_MATCH))
            screens->PushNextScreen("preMatch", false, false);
        else
            screens->PushNextScreen("match", true);
        // The next screen has to be queued before this, because DONE asks the ScreenManager for it
        // without naming one.
        SetState(State::FADING_OUT);
    } else if (name == SETTINGS_BUTTON) {
        if (!PopupManager::instance) return;
        // The callback runs when the popup closes, by which time the screen may be gone, so it
        // holds a reference it can check and not a bare this.
        Engine::Ref<MainScreen> self = this;
        PopupManager::instance->Show(
            SETTINGS_POPUP,
            [self](bool, const Params&) {
                if (MainScreen* alive = self.get()) alive->Refresh();
            },
            Params(), false);
    } else if (name == COIN_COUNTER) {
        // The coins lead to the store; what was bought shows once it closes.
        if (!PopupManager::instance) return;
        Engine::Ref<MainScreen> self = this;
        PopupManager::instance->Show(
            STORE_POPUP,
            [self](bool, const Params&) {
                if (MainScreen* alive = self.get()) alive->Refresh();
            },
            Params(), false);
    }
}

// ---- what tutorials and popups use ---------------------------------------------------------------------------

bool MainScreen::playButtonEffect() const {
    const ShineEffect* shine = m_playButtonEffect.get();
    return shine && shine->enabled();
}

void MainScreen::SetPlayButtonEffect(bool on) {
    if (ShineEffect* shine = m_playButtonEffect.get()) shine->SetEnabled(on);
}

void MainScreen::Refresh() {
    if (TrophyProgressVisual* trophies = m_trophyProgress.get()) trophies->Refresh();
    if (DailyTasksVisual* daily = m_dailyTasks.get()) daily->Refresh();
    RefreshStageVisual();
    if (PlayerAvatar* avatar = m_playerAvatar.get()) avatar->Refresh();
    if (CoinCounter* coins = m_coinCounter.get()) coins->Refresh();
    if (TrophyCounter* trophies = m_trophyCounter.get()) trophies->Refresh();
}

bool MainScreen::IsButtonClickable(const std::string& name) const {
    // The tutorial filter is asked last, so outside IDLE or with input disabled its answer plays
    // no part.
    return m_state == State::IDLE && IsInputEnabled() && TutorialButtonFilter::IsButtonAllowed(name);
}

// ---- handlers --------------------------------------------------------------------------------------------------

void MainScreen::OnBoosterBoxClicked() {
    FreeBoosterBoxButton* button = m_boosterBoxButton.get();
    if (!button || !IsButtonClickable(button->node().name()) || !FreeBoosterBoxManager::instance) return;
    // Only a box that was really opened is shown: no claim, no overlay.
    const std::optional<FreeBoosterBoxManager::Draws> draws = FreeBoosterBoxManager::instance->Claim();
    if (!draws) return;
    FreeBoosterBoxOverlay::Show(std::vector<BoosterType>(draws->begin(), draws->end()));
}

void MainScreen::OnBonusFtueClicked() {
    BonusFtueButton* button = m_bonusFtueButton.get();
    if (!button || !IsButtonClickable(button->node().name()) || !PopupManager::instance) return;
    PopupManager::instance->Show(BONUS_FTUE_POPUP, {}, Params(), false);
}

void MainScreen::OnDailyClaimClicked() {
    DailyTasksVisual* daily = m_dailyTasks.get();
    if (!daily || !IsButtonClickable(daily->node().name())) return;
    daily->TryClaim();
}

// ---- per frame ---------------------------------------------------------------------------------------------------

void MainScreen::OnEnable() {
    // The whole screen is redrawn for a new language, while the gate subscription below reacts to
    // the daily-tasks gate alone. Both last from OnEnable to OnDisable.
    m_onLanguageChanged = StringManager::OnLanguageChanged.Subscribe(this, [this](const std::string&) { Refresh(); });
    m_onGateChanged = ProgressGateManager::OnProgressGateChanged.Subscribe(this, [this](ProgressGate gate) {
        if (gate != ProgressGate::DAILY_TASKS) return;
        if (DailyTasksVisual* daily = m_dailyTasks.get()) daily->Refresh();
    });
}

void MainScreen::OnDisable() {
    m_onLanguageChanged = {};
    m_onGateChanged = {};
}

void MainScreen::Update() {
    // SetState puts this back to zero, so it holds the time spent in the current state,
    // independent of the game's time scale.
    m_timer += Engine::Time::unscaledDeltaTime();
    const bool fading = Fader::instance && Fader::instance->animating();
    const bool transition = ScreenTransition::instance && ScreenTransition::instance->animating();
    switch (m_state) {
        case State::INITIAL:
            if (TrophyProgressVisual* trophies = m_trophyProgress.get()) trophies->Show();
            SetState(State::FADING_IN);
            break;
        case State::FADING_IN:
            // Either the fader or the screen transition may be the cover, so both must have
            // finished before the bars start to fill where the player can see them.
            if (!fading && !transition) SetState(State::REWARDS);
            break;
        case State::REWARDS: {
            const TrophyProgressVisual* trophies = m_trophyProgress.get();
            const DailyTasksVisual* daily = m_dailyTasks.get();
            // A missing bar counts as finished; otherwise a template without it would hold the
            // screen in REWARDS.
            if ((!trophies || !trophies->animating()) && (!daily || !daily->animating())) SetState(State::AUTO_POPUPS);
            break;
        }
        case State::AUTO_POPUPS:
            // While a popup is open the state waits. Once it closes the walk starts again from the
            // first manager, so several popups can follow one another, and IDLE comes after a walk
            // that opens none.
            if (PopupManager::instance && PopupManager::instance->GetCurrentPopup()) break;
            if (!HandleAutoPopups()) SetState(State::IDLE);
            break;
        case State::FADING_OUT:
            if (!fading) SetState(State::DONE);
            break;
        case State::IDLE:
        case State::DONE:
            break;
    }
}

// ---- internals -----------------------------------------------------------------------------------------------------

void MainScreen::SetState(State state) {
    m_state = state;
    m_timer = 0.0f;
    // The history is written before the entry action runs, so it keeps the true order even if an
    // action led to another state.
    m_statesEntered.push_back(state);
    switch (state) {
        case State::INITIAL:
            // The daily bar decides its start at every showing, so later wins fill in while the screen is kept.
            if (DailyTasksVisual* daily = m_dailyTasks.get()) daily->Show();
            // Comes after the daily bar's Show, so the redraw works on a bar that has already
            // chosen its start.
            Refresh();
            SetPlayButtonEffect(false);
            break;
        case State::FADING_IN:
            // A transition still playing (from the splash) keeps the cover as it is.
            if (!(ScreenTransition::instance && ScreenTransition::instance->animating()) && Fader::instance)
                Fader::instance->FadeIn(0.0f);
            break;
        case State::REWARDS:
            if (TrophyProgressVisual* trophies = m_trophyProgress.get()) trophies->Animate();
            if (DailyTasksVisual* daily = m_dailyTasks.get()) daily->Animate();
            break;
        case State::AUTO_POPUPS:
            // The result can be ignored: if a popup opened, the next Update waits for it, and if
            // none did, Update repeats the walk and goes on to IDLE.
            HandleAutoPopups();
            break;
        case State::IDLE:
            SetPlayButtonEffect(true);
            break;
        case State::FADING_OUT:
            if (Fader::instance) Fader::instance->FadeOut(0.0f);
            SetPlayButtonEffect(false);
            break;
        case State::DONE:
            // Update does nothing more in DONE; the next OnShow starts the chain again from
            // INITIAL.
            if (ScreenManager::instance) ScreenManager::instance->Next();
            break;
    }
}

bool MainScreen::HandleAutoPopups() {
    for (std::size_t i = 0; i < m_sortedManagers.size(); ++i) {
        FeatureManagerBase* feature = m_sortedManagers[i].get();
        // Refusals are kept by index, which works because the sorted list is filled in OnInit and
        // not reordered afterwards.
        if (!feature || m_popupRefused.count(i)) continue;
        // False means the feature has nothing to show now. It is not recorded as a refusal, so the
        // next walk asks again.
        if (!feature->HandlePopup()) continue;
        if (PopupManager::instance && PopupManager::instance->GetCurrentPopup()) return true;
        // It said it opened a popup but none came up (an id the registry lacks): without this the screen
        // would wait here for the rest of the showing.
        Engine::Log::Warning("A feature asked for its popup on the main screen, but none opened");
        m_popupRefused.insert(i);
    }
    return false;
}

void MainScreen::RefreshStageVisual() {
    Engine::Node* container = m_stageContainer.get();
    if (!container) return;
    // The old decoration goes before the new one is looked up. If the stage is unknown or its
    // prefab does not load, the container is left without a tracked decoration, and the reference
    // is already cleared.
    if (Engine::Node* previous = m_stageVisual.get()) Engine::Destroy(previous);
    m_stageVisual = nullptr;
    const std::string& stage = Profile::instance().player().stage();
    const StageProperties* props = StageManager::instance ? StageManager::instance->GetProperties(stage) : nullptr;
    if (!props) {
        Engine::Log::Warning("The main screen has no stage '" + stage + "' to decorate");
        return;
    }
    Engine::Node* made =
        props->mainScreenPrefab.empty() ? nullptr : Engine::Resources::Instantiate(props->mainScreenPrefab, container);
    if (!made) {
        Engine::Log::Warning("The stage '" + stage + "' has no loadable main-screen decoration '" +
                             props->mainScreenPrefab + "'");
        return;
    }
    m_stageVisual = made;
}

}  // namespace Corvane
