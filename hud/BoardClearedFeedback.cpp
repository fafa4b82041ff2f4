/*
 * Answers a cleared board with a sound and a banner animation, both picked by whose turn it is. It
 * listens to the level event only while enabled, and Init must have found the animator for the
 * banner to play.
 */
#include "hud/BoardClearedFeedback.h"

#include "engine/core/Node.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "match/Level.h"
#include "profile/ProgressGateManager.h"

namespace Corvane {

void BoardClearedFeedback::Init(Level&) {
    m_animator = node().GetComponentInChildren<Engine::Animator>(true);
}

void BoardClearedFeedback::OnLevelCleared(Level& level) {
    // Seat 0 is treated as the local player, any other seat as the opponent.
    const bool local = level.currentPlayerIndex == 0;
    Hud::PlaySound(local ? "boardClearedPlayer" : "boardClearedOpponent");
    Hud::PlayFromStart(m_animator.get(), local ? "Player" : "Opponent");
}

void BoardClearedFeedback::OnEnable() {
    m_onCleared = Level::OnCleared.Subscribe(this, [this](Level& level) { OnLevelCleared(level); });
}

void BoardClearedFeedback::OnDisable() {
    m_onCleared = {};
}

}  // namespace Corvane
