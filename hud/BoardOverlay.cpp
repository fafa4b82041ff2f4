/*
 * Fades a canvas group towards a target alpha that the level and turn events choose. The event
 * handlers only set the target and Update moves the alpha there over several frames, but a level
 * start also snaps it to opaque at once.
 */
#include "hud/BoardOverlay.h"

#include "engine/core/Node.h"
#include "engine/time/Time.h"
#include "hud/HudUtils.h"
#include "match/Level.h"

namespace Corvane {

void BoardOverlay::Init(Level& level) {
    m_level = &level;
    m_canvasGroup = node().GetComponent<Engine::CanvasGroup>();
    if (m_canvasGroup) m_canvasGroup->SetAlpha(1.0f);
    m_alphaTarget = 1.0f;
}

void BoardOverlay::OnLevelStarted(Level&) {
    if (m_canvasGroup) m_canvasGroup->SetAlpha(1.0f);
    // Smoothing state is cleared along with the snap, so a fade left unfinished by an earlier
    // level does not carry over.
    m_alphaSmoothing = 0.0f;
    m_alphaTarget = 1.0f;
}

void BoardOverlay::OnLevelCompleted(Level&) {
    m_alphaTarget = 0.0f;
}

void BoardOverlay::OnTurnStarted(Level& level) {
    const Player* player = level.currentPlayer();
    // A missing current player counts as not human, so the veil stays opaque.
    m_alphaTarget = player && player->type() == Player::Type::HUMAN ? 0.0f : 1.0f;
}

void BoardOverlay::OnTurnEnded(Level&) {
    m_alphaTarget = 1.0f;
}

void BoardOverlay::Update() {
    // The group is optional: on a node without one the targets still change but nothing is drawn
    // differently.
    if (Engine::CanvasGroup* group = m_canvasGroup.get())
        group->SetAlpha(Hud::Smooth(group->alpha(), m_alphaTarget, m_alphaSmoothing, ALPHA_SMOOTHING_DURATION,
                                    Engine::Time::deltaTime()));
}

void BoardOverlay::OnEnable() {
    m_subscriptions.Add(Level::OnStarted.Subscribe(this, [this](Level& level) { OnLevelStarted(level); }));
    m_subscriptions.Add(Level::OnCompleted.Subscribe(this, [this](Level& level) { OnLevelCompleted(level); }));
    m_subscriptions.Add(Level::OnTurnStarted.Subscribe(this, [this](Level& level) { OnTurnStarted(level); }));
    m_subscriptions.Add(Level::OnTurnEnded.Subscribe(this, [this](Level& level) { OnTurnEnded(level); }));
}

void BoardOverlay::OnDisable() {
    m_subscriptions.Clear();
}

}  // namespace Corvane
