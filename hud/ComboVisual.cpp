/*
 * Mirrors one Combo on a bar along two separate paths. Events lead to Refresh, which sets
 * visibility, text and sprite, while Update runs per frame for the fills and the two flashes. The
 * frames are linked by m_lastProgressValue, whose difference from the current progress tells
 * growth from draining. Init has to supply the combo first; until then Refresh and Update leave
 * the widgets alone.
 */
#include "hud/ComboVisual.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/time/Time.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "match/Combo.h"
#include "match/Level.h"

namespace Corvane {

void ComboVisual::Init(Combo* combo) {
    m_combo = combo;
    Utils::BindObject(m_visual, "Visual", &node());
    Utils::BindComponent(m_progressFill, "ProgressFill", &node());
    Utils::BindComponent(m_progressFillFeedback, "ProgressFillFeedBack", &node());
    Utils::BindObject(m_progressFillFeedbackEmpty, "ProgressFillFeedBackEmpty", &node());
    Utils::BindComponent(m_multiplierText, "MultiplierText", &node());
    m_animator = node().GetComponentInChildren<Engine::Animator>(true);
}

void ComboVisual::Refresh() {
    const Combo* combo = m_combo.get();
    if (!combo) return;
    if (!combo->active()) {
        Hud::SetActive(m_visual.get(), false);
        return;
    }
    Hud::SetActive(m_visual.get(), true);
    if (m_multiplierText) m_multiplierText->SetText("x" + std::to_string(combo->multiplier()));
    if (m_progressFill) m_progressFill->SetFillAmount(combo->progress());
    if (m_progressFillFeedback) m_progressFillFeedback->SetFillAmount(combo->progress());
    UpdateFillImage();
}

void ComboVisual::UpdateFillImage() {
    const Combo* combo = m_combo.get();
    if (!combo || !m_progressFill) return;
    // Multiplier 1 takes sprite 0 and 3 takes sprite 2; anything above 5 stays on the last one,
    // and 0 would give -1, which the clamp lifts to 0.
    const int index = std::clamp(combo->multiplier() - 1, 0, static_cast<int>(MULTIPLIER_IMAGES.size()) - 1);
    m_progressFill->SetSprite(MULTIPLIER_IMAGES[static_cast<std::size_t>(index)]);
}

void ComboVisual::PlayLostFeedback() {
    Hud::SetActive(m_progressFillFeedbackEmpty.get(), true);
    // Stamps the start on m_timer, which Update alone advances; Update hides the node once more
    // than 0.5 has passed.
    m_lastEmptyActivation = m_timer;
}

void ComboVisual::OnMultiplierChanged(Combo&, int oldValue, int newValue) {
    Refresh();
    if (Engine::Animator* animator = m_animator.get()) animator->SetTrigger("Change");
    if (newValue < oldValue) {
        Hud::PlaySound("comboLost");
        PlayLostFeedback();
    } else {
        Hud::PlaySound("comboRise");
    }
}

void ComboVisual::Update() {
    m_timer += Engine::Time::deltaTime();
    const Combo* combo = m_combo.get();
    if (!combo) return;
    const float progress = combo->progress();
    if (Engine::Node* empty = m_progressFillFeedbackEmpty.get()) {
        // While the loss flash is on, only its timeout is checked, so a further drop seen here
        // neither restarts nor prolongs it.
        if (empty->activeSelf()) {
            if (m_timer - m_lastEmptyActivation > EMPTY_FEEDBACK_DURATION) empty->SetActive(false);
        } else if (combo->multiplier() == 1 && progress < m_lastProgressValue) {
            PlayLostFeedback();  // drained at the lowest level: the flash without the sound
        }
    }
    // Compares with the previous frame, so it has to come before m_lastProgressValue is
    // overwritten below: 0.40 to 0.45 shows the growth image, while a still or falling bar hides
    // it.
    if (m_progressFillFeedback) m_progressFillFeedback->node().SetActive(progress - m_lastProgressValue > 0.001f);
    if (m_progressFill) m_progressFill->SetFillAmount(progress);
    if (m_progressFillFeedback) m_progressFillFeedback->SetFillAmount(progress);
    m_lastProgressValue = progress;
}

void ComboVisual::OnEnable() {
    m_subscriptions.Add(Level::OnStarted.Subscribe(this, [this](Level&) { Refresh(); }));
    m_subscriptions.Add(Level::OnTurnStarted.Subscribe(this, [this](Level&) { Refresh(); }));
    m_subscriptions.Add(Level::OnTurnEnded.Subscribe(this, [this](Level&) { Refresh(); }));
    m_subscriptions.Add(Combo::OnMultiplierChanged.Subscribe(
        this, [this](Combo& combo, int oldValue, int newValue) { OnMultiplierChanged(combo, oldValue, newValue); }));
}

void ComboVisual::OnDisable() {
    m_subscriptions.Clear();
}

}  // namespace Corvane
