/*
 * Explains the turn clock and the combo meter during a match whose clock stands still, then plays
 * the round banner and lets the match run. A qualifying level start stores the level and activates
 * the lesson, and OnActivated looks up the screen nodes that the later steps track and spotlight.
 * OnStepShown and OnStepHidden set up and take down each step; the first ends on a turn start, the
 * next two on a tap and the last on a timer in Update. The items stay locked from activation until
 * the banner step or completion.
 */
#include "tutorials/ComboTutorial.h"

#include <algorithm>
#include <limits>

#include "engine/core/SceneManager.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "hud/RoundFeedback.h"
#include "match/Board.h"
#include "match/Item.h"
#include "match/Level.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "screens/MatchScreen.h"

namespace Corvane {

bool ComboTutorial::IsButtonAllowed(std::string_view buttonName) const {
    (void)buttonName;
    return false;
}

void ComboTutorial::StartListening() {
    m_onLevelStarted = Level::OnStarted.Subscribe(this, [this](Level& level) {
        // Only a real match of a player at level 1 starts the lesson; simulated levels are passed
        // over.
        if (level.simulation() || Profile::instance().player().level() != TRIGGER_LEVEL) return;
        m_level = &level;
        Activate(DEFAULT_DELAY);
    });
}

void ComboTutorial::StopListening() {
    m_onLevelStarted.Reset();
}

void ComboTutorial::OnActivated() {
    Engine::Node* screen = nullptr;
    if (MatchScreen* match = Engine::SceneManager::FindComponentOfType<MatchScreen>(true)) screen = &match->node();
    m_turnTimer = screen ? screen->FindInSubtree("TurnTimer") : nullptr;
    // The parent is kept as well because the spotlight goes on it, while the text box tracks the
    // timer node itself.
    m_turnTimerParent = m_turnTimer ? m_turnTimer->parent() : nullptr;
    m_bottomBar = screen ? screen->FindInSubtree("BottomBar") : nullptr;
    m_combo = m_bottomBar ? m_bottomBar->FindInSubtree("Combo") : nullptr;
    m_roundFeedback = Engine::SceneManager::FindComponentOfType<RoundFeedback>(true);
    SetItemInteractable(false);
    if (TutorialBackground* background = m_background.get()) background->SetBlockClicks(true);
    // A match that ends before the last step ends the lesson with it.
    m_onLevelEnded = Level::OnEnded.Subscribe(this, [this](Level& level) {
        // With m_level empty, the end of any level completes the lesson; otherwise only the end of
        // its own level does.
        if (m_level && m_level.get() != &level) return;
        Complete();
    });
}

void ComboTutorial::OnCompleted() {
    m_onLevelEnded.Reset();
    // Repeated here because a match that ends early may never leave the COMBO step, where the
    // gates are otherwise opened.
    ProgressGateManager::SetOpen(ProgressGate::ROUND_FEEDBACK, true);
    ProgressGateManager::SetOpen(ProgressGate::TURN_FEEDBACK, true);
    m_colorTarget = 0.0f;
    m_colorCurrent = 0.0f;
    m_colorVelocity = 0.0f;
    // With current, target and velocity all zero the tint comes out fully transparent. This has to
    // run before the items become interactable, since UpdateDarkening colours only those that are
    // not.
    UpdateDarkening();
    SetItemInteractable(true);
    if (Level* level = m_level.get()) level->timerTicking = true;
}

void ComboTutorial::OnStepShown() {
    ReportStep<Step>();
    TutorialBackground* background = m_background.get();
    TutorialStep* step = currentStepObject();
    m_textBox = step ? step->GetVisual(TutorialVisual::Type::TEXT_BOX) : nullptr;
    switch (current()) {
        case Step::INITIAL:
            // Both feedback gates stay closed until COMBO is left, so they are open again by the
            // time the banner step calls ForcePlay.
            ProgressGateManager::SetOpen(ProgressGate::ROUND_FEEDBACK, false);
            ProgressGateManager::SetOpen(ProgressGate::TURN_FEEDBACK, false);
            m_onTurnStarted = Level::OnTurnStarted.Subscribe(this, [this](Level&) { NextStep(DEFAULT_DELAY); });
            break;
        case Step::TURN_TIMER:
            if (background) background->SetVisible(true);
            if (TutorialVisual* box = m_textBox.get()) box->TrackUI(m_turnTimer.get(), 0.0f, -225.0f);
            AddSpotlight(m_turnTimerParent.get(), false);
            break;
        case Step::COMBO:
            m_frame = step ? step->GetVisual(TutorialVisual::Type::FRAME) : nullptr;
            if (TutorialVisual* box = m_textBox.get()) box->TrackUI(m_bottomBar.get(), 0.0f, 475.0f);
            if (TutorialVisual* frame = m_frame.get()) frame->TrackUI(m_combo.get(), 0.0f, 0.0f);
            AddSpotlight(m_combo.get(), false);
            if (background) background->SetVisible(true);
            break;
        case Step::ROUND_START_FEEDBACK:
            if (RoundFeedback* banner = m_roundFeedback.get()) banner->ForcePlay();
            if (background) background->SetVisible(false);
            // The items can be used while the banner plays, but the turn clock starts again only
            // when this step is hidden.
            SetItemInteractable(true);
            break;
    }
}

void ComboTutorial::OnStepHidden() {
    switch (current()) {
        case Step::INITIAL:
            m_onTurnStarted.Reset();
            // The first turn has to start before the clock is stopped, as its start event is what
            // ends this step.
            if (Level* level = m_level.get()) level->timerTicking = false;
            break;
        case Step::TURN_TIMER:
            RemoveSpotlight(m_turnTimerParent.get());
            break;
        case Step::COMBO:
            RemoveSpotlight(m_combo.get());
            ProgressGateManager::SetOpen(ProgressGate::ROUND_FEEDBACK, true);
            ProgressGateManager::SetOpen(ProgressGate::TURN_FEEDBACK, true);
            break;
        case Step::ROUND_START_FEEDBACK:
            if (Level* level = m_level.get()) level->timerTicking = true;
            // Lifts the click block that OnActivated put on the background.
            if (TutorialBackground* background = m_background.get()) background->SetBlockClicks(false);
            break;
    }
}

void ComboTutorial::OnTapToContinue() {
    if (current() == Step::TURN_TIMER || current() == Step::COMBO) NextStep(DEFAULT_DELAY);
}

void ComboTutorial::Update() {
    TutorialSequence::Update();
    // The work below is for a shown step only; during a delay between steps nothing here runs.
    if (m_state != State::STEP) return;
    switch (current()) {
        case Step::TURN_TIMER:
            UpdateDarkening();
            break;
        case Step::COMBO:
            SetItemInteractable(false);  // held, whatever else turned them on
            break;
        case Step::ROUND_START_FEEDBACK:
            if (m_timer > ROUND_FEEDBACK_DURATION) NextStep(DEFAULT_DELAY);
            break;
        case Step::INITIAL:
            break;
    }
}

void ComboTutorial::UpdateDarkening() {
    const Level* level = m_level.get();
    const Board* board = level ? level->board() : nullptr;
    if (!board) return;
    // Velocity is carried from frame to frame by the call. Unscaled time keeps the easing going
    // whatever the time scale, and the infinite limit leaves its speed uncapped.
    m_colorCurrent =
        Engine::Mathf::SmoothDamp(m_colorCurrent, m_colorTarget, m_colorVelocity, COLOR_SMOOTHING_DURATION,
                                  std::numeric_limits<float>::infinity(), Engine::Time::unscaledDeltaTime());
    // Keeps the blend between the two end colours. A value of 0.5 would give an alpha of 0 + 0.35
    // * 0.5 = 0.175; with the target at 0 the value stays 0 and so does the alpha.
    const float t = std::clamp(m_colorCurrent, 0.0f, 1.0f);
    const Engine::Color color{0.0f, 0.0f, 0.0f,
                              NON_INTERACTABLE_ITEM_COLOR_START.a +
                                  (NON_INTERACTABLE_ITEM_COLOR_END.a - NON_INTERACTABLE_ITEM_COLOR_START.a) * t};
    for (const Engine::Ref<Item>& item : board->items())
        if (Item* live = item.get(); live && !live->interactable()) live->SetColor(color);
}

}  // namespace Corvane
