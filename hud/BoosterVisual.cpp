/*
 * Keeps one seat's booster bar in step with the match. Turn and booster events switch between the
 * charge bar and the two buttons and set targets, while Update eases the fill, the flash and the
 * tint frame by frame. m_refresh is true from the owner's turn start to its end and lets Update
 * swap in the button when the fill gets full. A click is just passed to the callback; the bar
 * changes once Booster::OnUsed arrives. Init must run first, as it sets the seat index and binds
 * the children.
 */
#include "hud/BoosterVisual.h"

// Sections: setup · match events · booster events · frame · lifecycle

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/time/Time.h"
#include "foundation/DebugLockProvider.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "match/Level.h"
#include "match/boosters/Booster.h"
#include "ui/widgets/LongPressDetector.h"

namespace Corvane {

// ---------------------------------------------------------------------------------------------------------
// setup

void BoosterVisual::Init(int index, std::function<void()> clickCallback) {
    m_playerIndex = index;
    m_clickCallback = std::move(clickCallback);
    Engine::Node* root = &node();
    Utils::BindComponent(m_card, "Card", root);
    if (BoosterCard* card = m_card.get()) card->Init();
    Utils::BindComponent(m_progressContainer, "Progress", root);
    // Parts of the bar are looked for under "Progress", or under the root when that child is
    // missing.
    Engine::Node* progress = m_progressContainer ? &m_progressContainer->node() : root;
    Utils::BindComponent(m_progressFill, "ProgressFill", progress);
    Utils::BindComponent(m_progressHighlight, "ProgressHighlight", progress);
    Utils::BindComponent(m_progressText, "ProgressText", progress);
    Utils::BindComponent(m_buttonActive, "ButtonActive", root);
    Utils::BindComponent(m_buttonDisabled, "ButtonDisabled", root);
    Utils::BindComponent(m_feedbackEffect, "BonusFeedback", root);
    if (VisualEffect* effect = m_feedbackEffect.get()) effect->Init();
    if (Engine::Button* button = m_buttonActive.get()) {
        // Avoids a second call per press if Init runs again.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnButtonClicked(); });
        // The opponent's button shows its state but is not the local player's to press.
        if (index != 0) button->SetInteractable(false);
    }
    m_animator = node().GetComponentInChildren<Engine::Animator>(true);
    if (m_progressContainer) {
        auto* detector = m_progressContainer->node().AddComponent<LongPressDetector>();
        detector->onLongPress.AddListener([this] { OnProgressLongPress(); });
    }
}

Booster* BoosterVisual::booster() const {
    // Read from the seat on each call and not stored, so a booster replaced during the match is
    // picked up and no stale pointer is kept.
    const Level* level = m_level.get();
    const Player* player = level && m_hasBooster ? level->player(m_playerIndex) : nullptr;
    return player ? player->booster.get() : nullptr;
}

float BoosterVisual::Share() const {
    const Booster* b = booster();
    if (!b) return 0.0f;
    const int total = b->total();
    // A total of zero counts as full, which also avoids dividing by zero; 3 of 12 gives 0.25.
    return total > 0 ? static_cast<float>(b->current) / static_cast<float>(total) : 1.0f;
}

void BoosterVisual::SetText() {
    const Booster* b = booster();
    if (m_progressText && b) m_progressText->SetText(std::to_string(b->current) + "/" + std::to_string(b->total()));
}

void BoosterVisual::SetHighlightAlpha(float alpha) {
    if (m_progressHighlight) m_progressHighlight->SetAlpha(alpha);
}

float BoosterVisual::HighlightAlpha() const {
    return m_progressHighlight ? m_progressHighlight->color().a : 0.0f;
}

void BoosterVisual::ApplyTint(float t) {
    const Engine::Color color = Hud::Tint(COLOR_INACTIVE, COLOR_ACTIVE, t).ToColor();
    if (m_progressFill) m_progressFill->SetColor(color);
    if (m_card) m_card->SetColor(color);
    // At t = 0 the text alpha is 0.5, at 0.5 it is 0.75 and at 1 it is 1; the clamp keeps a t
    // outside 0 to 1 from leaving that range.
    if (m_progressText)
        m_progressText->SetAlpha(TEXT_ALPHA_INACTIVE +
                                 (TEXT_ALPHA_ACTIVE - TEXT_ALPHA_INACTIVE) * std::clamp(t, 0.0f, 1.0f));
}

void BoosterVisual::SetActiveBool(bool active) {
    if (m_animator) m_animator->SetBool("Active", active);
}

// ---------------------------------------------------------------------------------------------------------
// match events

void BoosterVisual::OnLevelStarted(Level& level) {
    m_level = &level;
    const Player* player = level.player(m_playerIndex);
    const Booster* b = player ? player->booster.get() : nullptr;
    // Must be set before SetText and Update call booster(), which returns null while this is
    // false.
    m_hasBooster = b && b->type() != BoosterType::NONE;
    if (!m_hasBooster) {
        // Nothing to show this match: none of the last match's booster stays on the card.
        if (m_card) m_card->Hide();
        if (m_progressContainer) m_progressContainer->node().SetActive(false);
        if (m_buttonActive) m_buttonActive->node().SetActive(false);
        if (m_buttonDisabled) m_buttonDisabled->node().SetActive(false);
        m_refresh = false;
        return;
    }
    if (m_card) m_card->Show(b->type());
    // The fill restarts at zero, and Update then eases it up to any charge the booster already
    // holds.
    if (m_progressFill) m_progressFill->SetFillAmount(0.0f);
    if (m_progressHighlight) m_progressHighlight->SetFillAmount(0.0f);
    SetText();
    if (m_progressContainer) m_progressContainer->node().SetActive(true);
    if (m_buttonActive) m_buttonActive->node().SetActive(false);
    if (m_buttonDisabled) m_buttonDisabled->node().SetActive(false);
    m_colorSmoothing = 0.0f;
    m_colorSmoothingVelocity = 0.0f;
    m_colorTarget = 0.0f;
    m_progressSmoothingVelocity = 0.0f;
    ApplyTint(0.0f);
    m_refresh = false;
}

void BoosterVisual::OnTurnStarted(Level& level) {
    // The event comes for either seat's turn; only the owner's turn lights this bar.
    if (level.currentPlayerIndex != m_playerIndex) return;
    m_colorTarget = 1.0f;
    if (const Booster* b = booster()) {
        if (b->ready()) {
            // A charged booster needs no bar: the local player gets the live button, the other
            // seat the disabled one.
            if (m_progressContainer) m_progressContainer->node().SetActive(false);
            if (m_buttonActive) m_buttonActive->node().SetActive(m_playerIndex == 0);
            if (m_buttonDisabled) m_buttonDisabled->node().SetActive(m_playerIndex != 0);
            SetActiveBool(true);
        } else {
            const float share = Share();
            // The fill jumps to the true share, and the velocity is cleared below so that Update
            // does not carry on an earlier movement.
            if (m_progressFill) m_progressFill->SetFillAmount(share);
            if (m_progressHighlight) m_progressHighlight->SetFillAmount(share);
            m_progressSmoothingVelocity = 0.0f;
            SetHighlightAlpha(0.0f);
            SetText();
            if (m_progressContainer) {
                m_progressContainer->SetAlpha(1.0f);
                m_progressContainer->node().SetActive(true);
            }
            if (m_buttonActive) m_buttonActive->node().SetActive(false);
            SetActiveBool(false);
        }
    }
    // Opens the ready step in Update for a charge that fills up during this turn.
    m_refresh = true;
}

void BoosterVisual::OnTurnEnded(Level& level) {
    if (level.currentPlayerIndex != m_playerIndex) return;
    m_colorTarget = 0.0f;
    // A charged booster stays visible between turns as the disabled button; an uncharged one keeps
    // its bar.
    if (const Booster* b = booster(); b && b->ready()) {
        if (m_buttonActive) m_buttonActive->node().SetActive(false);
        if (m_buttonDisabled) m_buttonDisabled->node().SetActive(true);
    }
    SetActiveBool(false);
    // Closes the ready step, so a charge filling up in the other seat's turn neither sounds nor
    // brings up the button.
    m_refresh = false;
}

// ---------------------------------------------------------------------------------------------------------
// booster events

void BoosterVisual::OnBoosterChanged(Booster& changed) {
    if (&changed != booster()) return;
    SetText();
    // The flash starts at 0.75 alpha and Update fades it; the zero velocity lets a second change
    // during the fade start like the first.
    SetHighlightAlpha(PROGRESS_HIGHLIGHT_MAX_ALPHA);
    m_progressHighlightAlphaVelocity = 0.0f;
    if (VisualEffect* effect = m_feedbackEffect.get()) {
        // Cleared so that a quick second change restarts the effect instead of adding to one still
        // playing.
        effect->Clear();
        effect->Play(0.0f, nullptr);
    }
}

void BoosterVisual::OnBoosterUsed(Booster& used) {
    if (&used != booster()) return;
    // The bar returns, and Update eases its fill to whatever charge the booster now has.
    if (m_progressContainer) m_progressContainer->node().SetActive(true);
    if (m_buttonActive) m_buttonActive->node().SetActive(false);
    if (m_buttonDisabled) m_buttonDisabled->node().SetActive(false);
    SetActiveBool(false);
}

void BoosterVisual::OnButtonClicked() {
    if (m_clickCallback) m_clickCallback();
}

void BoosterVisual::OnProgressLongPress() {
    if (!DebugLockProvider::IsOpen()) return;
    // The charge goes to this bar's own seat, so a long press on the opponent's bar charges the
    // opponent's booster.
    if (Booster* b = booster()) b->CheatCharge();
}

// ---------------------------------------------------------------------------------------------------------
// frame

void BoosterVisual::Update() {
    const Booster* b = booster();
    Engine::Image* fill = m_progressFill.get();
    // Without a booster or a fill image the tint and the highlight stand still too.
    if (!fill || !b) return;
    const float dt = Engine::Time::deltaTime();
    // The image's own fill amount is the state being eased, so code that sets it elsewhere moves
    // the point the easing goes on from.
    const float value =
        Hud::Smooth(fill->fillAmount(), Share(), m_progressSmoothingVelocity, PROGRESS_SMOOTHING_DURATION, dt);
    fill->SetFillAmount(value);
    if (m_progressHighlight) m_progressHighlight->SetFillAmount(value);
    SetHighlightAlpha(Hud::Smooth(HighlightAlpha(), 0.0f, m_progressHighlightAlphaVelocity,
                                  PROGRESS_HIGHLIGHT_SMOOTHING_DURATION, dt));
    m_colorSmoothing =
        Hud::Smooth(m_colorSmoothing, m_colorTarget, m_colorSmoothingVelocity, COLOR_SMOOTHING_DURATION, dt);
    ApplyTint(m_colorSmoothing);

    const bool buttonShown = m_buttonActive && m_buttonActive->node().activeSelf();
    // An eased value can linger just under 1, so anything above 0.998 counts as full; 19 of 20 is
    // 0.95 and stays below. Showing the button makes buttonShown true in the next frame, so the
    // sound is not repeated.
    if (value > READY_THRESHOLD && !buttonShown && m_refresh) {
        Hud::PlaySound(m_playerIndex == 0 ? "boosterReadyPlayer" : "boosterReadyOpponent");
        if (m_progressContainer) m_progressContainer->node().SetActive(false);
        if (m_buttonActive) m_buttonActive->node().SetActive(true);
        if (m_buttonDisabled) m_buttonDisabled->node().SetActive(false);
        SetActiveBool(true);
    }
}

// ---------------------------------------------------------------------------------------------------------
// lifecycle

void BoosterVisual::OnEnable() {
    m_subscriptions.Add(Level::OnStarted.Subscribe(this, [this](Level& level) { OnLevelStarted(level); }));
    m_subscriptions.Add(Level::OnTurnStarted.Subscribe(this, [this](Level& level) { OnTurnStarted(level); }));
    m_subscriptions.Add(Level::OnTurnEnded.Subscribe(this, [this](Level& level) { OnTurnEnded(level); }));
    m_subscriptions.Add(Booster::OnChanged.Subscribe(this, [this](Booster& b) { OnBoosterChanged(b); }));
    m_subscriptions.Add(Booster::OnUsed.Subscribe(this, [this](Booster& b) { OnBoosterUsed(b); }));
}

void BoosterVisual::OnDisable() {
    // Stops the static events from calling into this object through the captured this; a match
    // start missed while disabled leaves m_level as it was.
    m_subscriptions.Clear();
}

}  // namespace Corvane
