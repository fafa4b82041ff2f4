/*
 * Writes the two participants' scores into their texts at match start, at match completion and on
 * each call to Animate. All of these go through Refresh, which reads the score from the level kept
 * by Init and not from the event's argument, so Init has to run before any score can appear.
 */
#include "hud/ScoreCounter.h"

#include "engine/core/Node.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "match/Level.h"

namespace Corvane {

void ScoreCounter::Init(Level& level) {
    m_level = &level;
    for (int i = 0; i < 2; ++i) {
        // When the node is not found, both references become null, and Refresh and Animate skip
        // the missing part.
        Engine::Node* node = Utils::FindObject(&this->node(), "Score" + std::to_string(i));
        m_scores[i] = node ? node->GetComponent<Engine::Text>() : nullptr;
        m_animators[i] = node ? node->GetComponent<Engine::Animator>() : nullptr;
    }
}

void ScoreCounter::Refresh(int index) {
    Level* level = m_level.get();
    Engine::Text* text = m_scores[static_cast<std::size_t>(index)].get();
    if (!level || !text) return;
    if (const Player* player = level->player(index)) text->SetText(Hud::N0(player->score));
}

void ScoreCounter::Animate(int playerIndex) {
    // This check has to come first, because Refresh indexes its array without one of its own.
    if (playerIndex < 0 || playerIndex > 1) return;
    Refresh(playerIndex);
    if (Engine::Animator* animator = m_animators[static_cast<std::size_t>(playerIndex)].get())
        animator->SetTrigger("Increase");
}

void ScoreCounter::OnLevelStarted(Level&) {
    Refresh(0);
    Refresh(1);
}

void ScoreCounter::OnLevelCompleted(Level&) {
    // Busy pop-ups skip their cue; the final scores are never left behind.
    Refresh(0);
    Refresh(1);
}

void ScoreCounter::OnEnable() {
    m_subscriptions.Add(Level::OnStarted.Subscribe(this, [this](Level& level) { OnLevelStarted(level); }));
    m_subscriptions.Add(Level::OnCompleted.Subscribe(this, [this](Level& level) { OnLevelCompleted(level); }));
}

void ScoreCounter::OnDisable() {
    m_subscriptions.Clear();
}

}  // namespace Corvane
