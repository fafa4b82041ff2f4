/*
 * Takes one match through firing a charged booster and a look at the bonus goals, with the level's
 * clock stopped from the end of the first step until the last step is left. A qualifying level
 * start stores the level and activates the lesson; from then on OnStepShown sets a step up and
 * OnStepHidden takes it down, both switching on the current step. A turn start, the use of the
 * local booster and a tap each move it forward. OnCompleted gives back the clock, the goal
 * selection and the items from whichever step was reached.
 */
#include "tutorials/BoostersTutorial.h"

#include "engine/core/SceneManager.h"
#include "match/BonusItems.h"
#include "match/Level.h"
#include "match/Player.h"
#include "match/boosters/Booster.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "screens/MatchScreen.h"

namespace Corvane {

bool BoostersTutorial::IsButtonAllowed(std::string_view buttonName) const {
    (void)buttonName;
    return false;
}

void BoostersTutorial::StartListening() {
    m_onLevelStarted = Level::OnStarted.Subscribe(this, [this](Level& level) {
        // Simulated levels are ignored, and so is a player at any level but 2.
        if (level.simulation() || Profile::instance().player().level() != TRIGGER_LEVEL) return;
        m_level = &level;
        Activate(DEFAULT_DELAY);
    });
}

void BoostersTutorial::StopListening() {
    m_onLevelStarted.Reset();
}

Booster* BoostersTutorial::LocalBooster() const {
    const Level* level = m_level.get();
    const Player* player = level ? level->player(Level::LOCAL_PLAYER_INDEX) : nullptr;
    // A missing level, player or booster all come out as null, which OnStepShown takes as the sign
    // to skip the booster step.
    return player ? player->booster.get() : nullptr;
}

void BoostersTutorial::OnActivated() {
    Engine::Node* screen = nullptr;
    if (MatchScreen* match = Engine::SceneManager::FindComponentOfType<MatchScreen>(true)) screen = &match->node();
    // Each lookup depends on the one before, so without a match screen all three references end up
    // null instead of being dereferenced.
    m_topBar = screen ? screen->FindInSubtree("TopBar") : nullptr;
    m_boosterButton = m_topBar ? m_topBar->FindInSubtree("Player0/Booster/ButtonActive") : nullptr;
    m_bonusItems = m_topBar ? m_topBar->FindInSubtree("Bonus/Items") : nullptr;
    SetItemInteractable(false);
    if (TutorialBackground* background = m_background.get()) background->SetBlockClicks(true);
    // A match that ends before the last step ends the lesson with it.
    m_onLevelEnded = Level::OnEnded.Subscribe(this, [this](Level& level) {
        // The end of some other level is ignored while the lesson's own level is still there. Once
        // m_level is empty, any level that ends completes the lesson.
        if (m_level && m_level.get() != &level) return;
        Complete();
    });
}

void BoostersTutorial::OnCompleted() {
    m_onLevelEnded.Reset();
    if (Level* level = m_level.get()) {
        if (BonusItems* goals = level->bonusItems()) goals->SetSelectionStrategy(BonusItems::SelectionStrategy::RANDOM);
        // Needed when the match ends early: the clock was stopped on leaving INITIAL, and
        // BONUS_ITEMS may not have been reached to restart it.
        level->timerTicking = true;
    }
    SetItemInteractable(true);
}

void BoostersTutorial::OnStepShown() {
    TutorialBackground* background = m_background.get();
    TutorialStep* step = currentStepObject();
    // Tested before ReportStep and the switch, so a skipped step is not reported and the booster
    // case below can use LocalBooster() without a null check.
    if (current() == Step::ACTIVATE_BOOSTER && !LocalBooster()) {
        // Nothing to fire in this match: straight on to the bonus goals.
        NextStep(0.0f);
        return;
    }
    ReportStep<Step>();
    m_textBox = step ? step->GetVisual(TutorialVisual::Type::TEXT_BOX) : nullptr;
    switch (current()) {
        case Step::INITIAL:
            ProgressGateManager::SetOpen(ProgressGate::ROUND_FEEDBACK, false);
            ProgressGateManager::SetOpen(ProgressGate::TURN_FEEDBACK, false);
            if (Level* level = m_level.get(); level && level->bonusItems())
                level->bonusItems()->SetSelectionStrategy(BonusItems::SelectionStrategy::EASIEST);
            m_onTurnStarted = Level::OnTurnStarted.Subscribe(this, [this](Level&) { NextStep(DEFAULT_DELAY); });
            break;
        case Step::ACTIVATE_BOOSTER: {
            m_hand = step ? step->GetVisual(TutorialVisual::Type::HAND) : nullptr;
            if (background) background->SetVisible(true);
            if (TutorialVisual* box = m_textBox.get()) box->TrackUI(m_topBar.get(), 0.0f, -875.0f);
            if (TutorialVisual* hand = m_hand.get()) hand->TrackUI(m_boosterButton.get(), 0.0f, 0.0f);
            AddSpotlight(m_topBar.get(), false);
            Booster* booster = LocalBooster();
            // The charge is filled by assignment, so OnChanged is raised by hand to tell its
            // subscribers. Both come before ready() is read, which has to see the full charge.
            booster->current = booster->total();
            Booster::OnChanged.Raise(*booster);
            // Some boosters work only on items that can be picked (the wand, the beams): for them the pile is
            // let go while the player fires, or the lesson could never move on.
            if (!booster->ready()) SetItemInteractable(true);
            m_onBoosterUsed = Booster::OnUsed.Subscribe(this, [this](Booster& used) {
                // Another player's booster may fire in the same match, so only the local one moves
                // the lesson on, with a 3 s delay for its effect.
                if (&used == LocalBooster()) NextStep(BOOSTER_DURATION);
            });
            break;
        }
        case Step::BONUS_ITEMS:
            m_frame = step ? step->GetVisual(TutorialVisual::Type::FRAME) : nullptr;
            if (TutorialVisual* box = m_textBox.get()) box->TrackUI(m_topBar.get(), 0.0f, -775.0f);
            if (TutorialVisual* frame = m_frame.get()) frame->TrackUI(m_bonusItems.get(), 0.0f, 0.0f);
            AddSpotlight(m_bonusItems.get(), false);
            if (background) background->SetVisible(true);
            break;
    }
}

void BoostersTutorial::OnStepHidden() {
    TutorialBackground* background = m_background.get();
    switch (current()) {
        case Step::INITIAL:
            m_onTurnStarted.Reset();
            // The clock is stopped here and not in OnActivated, because this step waits for the
            // first turn to start.
            if (Level* level = m_level.get()) level->timerTicking = false;
            break;
        case Step::ACTIVATE_BOOSTER:
            m_onBoosterUsed.Reset();
            // Takes the items back in case they were released for a booster that has to pick them.
            SetItemInteractable(false);
            if (background) background->SetVisible(false);
            RemoveSpotlight(m_topBar.get());
            break;
        case Step::BONUS_ITEMS:
            if (Level* level = m_level.get()) level->timerTicking = true;
            if (background) background->SetVisible(false);
            RemoveSpotlight(m_bonusItems.get());
            ProgressGateManager::SetOpen(ProgressGate::ROUND_FEEDBACK, true);
            ProgressGateManager::SetOpen(ProgressGate::TURN_FEEDBACK, true);
            break;
    }
}

void BoostersTutorial::OnTapToContinue() {
    // Taps in the other steps do nothing: those wait for the turn start and the booster.
    if (current() == Step::BONUS_ITEMS) NextStep(DEFAULT_DELAY);
}

}  // namespace Corvane
