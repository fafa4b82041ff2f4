/*
 * Plays the turn banner and its sound when the turn passes to the second seat of a round, provided
 * the progress gate is open.
 */
#include "hud/TurnFeedback.h"

#include "engine/core/Node.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "match/Level.h"
#include "profile/ProgressGateManager.h"

namespace Corvane {

void TurnFeedback::Init(Level&) {
    m_animator = node().GetComponentInChildren<Engine::Animator>(true);
}

void TurnFeedback::OnSwitchedPlayer(Level& level, Player& player) {
    if (!ProgressGateManager::IsOpen(ProgressGate::TURN_FEEDBACK)) return;
    // If seat 1 starts the round, the switch to seat 1 stays silent and the switch to seat 0 plays
    // "Player".
    if (level.currentPlayerIndex == level.startingPlayerIndex) return;  // the round banner covers it
    const bool local = player.index() == 0;
    Hud::PlayFromStart(m_animator.get(), local ? "Player" : "Opponent");
    Hud::PlaySound(local ? "turnStartPlayer" : "turnStartOpponent");
}

void TurnFeedback::OnEnable() {
    m_onSwitched = Level::OnSwitchedPlayer.Subscribe(
        this, [this](Level& level, Player& player) { OnSwitchedPlayer(level, player); });
}

void TurnFeedback::OnDisable() {
    m_onSwitched = {};
}

}  // namespace Corvane
