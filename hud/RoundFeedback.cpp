/*
 * Announces a round by setting the text on the starting seat's side and then restarting that
 * side's animation. The round-start event drives it while the component is enabled; ForcePlay
 * takes the same path with the level kept by Init, so the progress gate applies to both.
 */
#include "hud/RoundFeedback.h"

#include "engine/core/Node.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "match/Level.h"
#include "profile/ProgressGateManager.h"

namespace Corvane {

void RoundFeedback::Init(Level& level) {
    m_level = &level;
    m_animator = node().GetComponentInChildren<Engine::Animator>(true);
    Utils::BindComponent(m_playerText, "PlayerRound/RoundText", &node());
    Utils::BindComponent(m_opponentText, "OpponentRound/RoundText", &node());
}

void RoundFeedback::OnRoundStarted(Level& level) {
    if (!ProgressGateManager::IsOpen(ProgressGate::ROUND_FEEDBACK)) return;
    const bool player = level.startingPlayerIndex == 0;
    Engine::Text* text = player ? m_playerText.get() : m_opponentText.get();
    // Rounds count from zero: with three in total, rounds 0 and 1 are shown as 1 and 2, and round
    // 2 takes the final branch. A match of one round gets the numbered text.
    if (level.round < level.totalRounds - 1 || level.totalRounds == 1) {
        if (text) text->SetText(Hud::Text("roundFeedbackFormat", {level.round + 1}));
        Hud::PlaySound("roundStart");
    } else {
        if (text) text->SetText(Hud::Text("roundFeedbackFinal"));
        Hud::PlaySound("finalRound");
    }
    Hud::PlayFromStart(m_animator.get(), player ? "RoundFeedbackPlayer" : "RoundFeedbackOpponent");
}

void RoundFeedback::ForcePlay() {
    if (Level* level = m_level.get()) OnRoundStarted(*level);
}

void RoundFeedback::OnEnable() {
    m_onRoundStarted = Level::OnRoundStarted.Subscribe(this, [this](Level& level) { OnRoundStarted(level); });
}

void RoundFeedback::OnDisable() {
    m_onRoundStarted = {};
}

}  // namespace Corvane
