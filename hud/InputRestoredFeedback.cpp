/*
 * Plays a board scan and a sound when the current human player's input goes from disabled to
 * enabled. Update detects that edge by comparing with m_inputWasEnabled from the last frame it ran
 * through; switching players clears the flag, so a player whose input is already on still counts
 * as newly enabled.
 */
#include "hud/InputRestoredFeedback.h"

#include "engine/core/Node.h"
#include "foundation/TutorialButtonFilter.h"
#include "hud/HudUtils.h"
#include "match/BoardScanAnimation.h"
#include "match/Level.h"
#include "ui/navigation/PopupManager.h"

namespace Corvane {

void InputRestoredFeedback::Init(Level& level) {
    m_level = &level;
    m_inputWasEnabled = false;
    m_scanAnimation = node().GetComponentInChildren<BoardScanAnimation>(true);
    if (BoardScanAnimation* scan = m_scanAnimation.get()) scan->Init(level);
}

void InputRestoredFeedback::ResetScan() {
    if (BoardScanAnimation* scan = m_scanAnimation.get()) scan->Reset();
}

void InputRestoredFeedback::Reset() {
    ResetScan();
    m_inputWasEnabled = false;
}

void InputRestoredFeedback::OnSwitchedPlayer(Level&, Player&) {
    m_inputWasEnabled = false;
}

void InputRestoredFeedback::OnLevelComplete(Level&) {
    ResetScan();
}

void InputRestoredFeedback::OnLevelStarted(Level&) {
    ResetScan();
}

void InputRestoredFeedback::Update() {
    Level* level = m_level.get();
    BoardScanAnimation* scan = m_scanAnimation.get();
    const Player* player = level ? level->currentPlayer() : nullptr;
    if (!level || !scan || !player) return;
    // Returning here leaves m_inputWasEnabled untouched: input first enabled behind a popup is
    // noticed, and the scan played, once nothing blocks this method any more.
    if (const PopupManager* popups = PopupManager::instance.get(); popups && popups->showing()) return;
    if (TutorialButtonFilter::AnySequenceActive()) return;
    const bool enabled = player->inputEnabled();
    if (!m_inputWasEnabled && enabled && player->type() == Player::Type::HUMAN) {
        scan->Play(player->index() == 0 ? BoardScanAnimation::Mode::PLAYER : BoardScanAnimation::Mode::OPPONENT, 0.0f);
        Hud::PlaySound("inputRestored");
    }
    // Updated for non-human players too, so the scan needs a real change and not just a frame with
    // input on.
    m_inputWasEnabled = enabled;
}

void InputRestoredFeedback::OnEnable() {
    m_subscriptions.Add(Level::OnSwitchedPlayer.Subscribe(
        this, [this](Level& level, Player& player) { OnSwitchedPlayer(level, player); }));
    m_subscriptions.Add(Level::OnCompleted.Subscribe(this, [this](Level& level) { OnLevelComplete(level); }));
    m_subscriptions.Add(Level::OnStarted.Subscribe(this, [this](Level& level) { OnLevelStarted(level); }));
}

void InputRestoredFeedback::OnDisable() {
    m_subscriptions.Clear();
}

}  // namespace Corvane
