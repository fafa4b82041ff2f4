/*
 * Plays one of two end-of-match animator sequences, picked from the level's result when the
 * completion event arrives while the component is enabled. Hide leaves the animator at speed zero,
 * so each branch that plays a sequence first sets the speed back to one.
 */
#include "hud/LevelEndedFeedback.h"

#include "engine/core/Node.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "match/Level.h"
#include "profile/ProgressGateManager.h"

namespace Corvane {

void LevelEndedFeedback::Init(Level&) {
    m_animator = node().GetComponentInChildren<Engine::Animator>(true);
}

void LevelEndedFeedback::OnLevelCompleted(Level& level) {
    Engine::Animator* animator = m_animator.get();
    if (!animator) return;
    switch (level.stats().result) {
        case LevelResult::PLAYER_WON:
        case LevelResult::TIE:
            animator->SetSpeed(1.0f);
            Hud::PlayFromStart(animator, "WinSequencePlayerWin");
            break;
        case LevelResult::OPPONENT_QUIT:
        case LevelResult::OPPONENT_DISCONNECTED:
            animator->SetSpeed(1.0f);
            Hud::PlayFromStart(animator, "WinSequenceOpponentQuit");
            break;
        // Other results leave the animator untouched, so a banner that Hide has frozen stays
        // frozen.
        default:
            break;
    }
}

void LevelEndedFeedback::Hide() {
    Engine::Animator* animator = m_animator.get();
    if (!animator) return;
    Hud::PlayFromStart(animator, "WinSequencePlayerWin");
    animator->SetSpeed(0.0f);
}

void LevelEndedFeedback::OnEnable() {
    m_onCompleted = Level::OnCompleted.Subscribe(this, [this](Level& level) { OnLevelCompleted(level); });
}

void LevelEndedFeedback::OnDisable() {
    m_onCompleted = {};
}

}  // namespace Corvane
