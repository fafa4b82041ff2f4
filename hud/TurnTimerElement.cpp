/*
 * Draws one seat's turn clock from the Level handed to Init. Level events choose the state, reset
 * the parts and set the text's fade target, while Update does the moving and eases fill, highlight
 * and text frame by frame. SetState is the common restart point: it zeroes m_timer and notes the
 * current fill. Only seat 0 goes on to the countdown, the ticks and the warning loop, which is
 * held in m_lowTimeWarningSound until EndLoop clears it.
 */
#include "hud/TurnTimerElement.h"

// Sections: setup · events · frame · lifecycle

#include <cmath>

#include "engine/core/Node.h"
#include "engine/time/Time.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "match/Level.h"
#include "ui/presentation/Easing.h"

namespace Corvane {

// ---------------------------------------------------------------------------------------------------------
// setup

void TurnTimerElement::Init(Level& level, int playerIndex) {
    m_level = &level;
    m_playerIndex = playerIndex;
    Utils::BindComponent(m_text, "Text", &node());
    Utils::BindComponent(m_fill, "Fill", &node());
    Utils::BindComponent(m_fillHighlight, "FillHighlight", &node());
    SetState(State::IDLE);
}

float TurnTimerElement::Share() const {
    const Level* level = m_level.get();
    // With no level or no turn length the bar counts as empty, which also keeps the division below
    // from a zero. 15 s left of 60 gives 0.25.
    if (!level || level->turnDuration <= 0.0f) return 0.0f;
    return level->timeRemaining / level->turnDuration;
}

void TurnTimerElement::SetState(State state) {
    m_timer = 0.0f;
    m_state = state;
    // Holds the fill as it stood on entry, before the idle branch overwrites it; the penalty
    // shrink in Update starts from here.
    m_startProgression = m_fill ? m_fill->fillAmount() : 0.0f;
    if (state == State::PENALTY) {
        SetHighlightAlpha(1.0f);
    } else if (state == State::IDLE) {
        // Idle snaps both bars to the clock at once; the smoothing in Update follows the changes
        // after that.
        const float share = Share();
        if (m_fill) m_fill->SetFillAmount(share);
        if (m_fillHighlight) m_fillHighlight->SetFillAmount(share);
    }
}

void TurnTimerElement::EndLoop() {
    SoundEffect::Clear(m_lowTimeWarningSound);
}

void TurnTimerElement::SetPartsActive(bool active) {
    if (m_fill) m_fill->node().SetActive(active);
    if (m_fillHighlight) m_fillHighlight->node().SetActive(active);
    if (m_text) m_text->node().SetActive(active);
}

void TurnTimerElement::SetTextAlpha(float alpha) {
    if (m_text) m_text->SetAlpha(alpha);
}

float TurnTimerElement::TextAlpha() const {
    return m_text ? m_text->color().a : 0.0f;
}

void TurnTimerElement::SetHighlightAlpha(float alpha) {
    if (m_fillHighlight) m_fillHighlight->SetAlpha(alpha);
}

float TurnTimerElement::HighlightAlpha() const {
    return m_fillHighlight ? m_fillHighlight->color().a : 0.0f;
}

// ---------------------------------------------------------------------------------------------------------
// events

void TurnTimerElement::OnLevelStarted(Level&) {
    // Hides the bars of both seats; the next OnSwitchedPlayer shows the one about to play.
    SetPartsActive(false);
    if (m_fill) m_fill->SetFillAmount(0.0f);
    if (m_fillHighlight) m_fillHighlight->SetFillAmount(0.0f);
    SetHighlightAlpha(0.0f);
    if (m_text) m_text->SetText("");
    EndLoop();
    SetState(State::IDLE);
}

void TurnTimerElement::OnLevelEnded(Level&) {
    EndLoop();
    SetState(State::IDLE);
}

void TurnTimerElement::OnSwitchedPlayer(Level&, Player& player) {
    // Only the child parts are switched, so the component keeps its subscriptions and hears the
    // next switch.
    SetPartsActive(player.index() == m_playerIndex);
    EndLoop();
    SetState(State::IDLE);
}

void TurnTimerElement::OnTurnStarted(Level& level) {
    if (level.currentPlayerIndex == m_playerIndex) {
        if (m_fill) m_fill->SetFillAmount(1.0f);
        if (m_fillHighlight) m_fillHighlight->SetFillAmount(1.0f);
        SetHighlightAlpha(1.0f);
        if (m_text) m_text->SetText(Hud::Text(m_playerIndex == 1 ? "turnIndicatorOpponent" : "turnIndicatorYou"));
        // The label starts transparent and without leftover velocity, so Update fades it in from
        // nothing.
        SetTextAlpha(0.0f);
        m_textAlphaVelocity = 0.0f;
        m_textAlphaTarget = 1.0f;
    }
    EndLoop();
    SetState(State::IDLE);
}

void TurnTimerElement::OnTurnEnded(Level&) {
    m_textAlphaTarget = 0.0f;
    EndLoop();
    SetState(State::IDLE);
}

void TurnTimerElement::OnPenalty(Level& level) {
    if (level.currentPlayerIndex == m_playerIndex) SetState(State::PENALTY);
}

void TurnTimerElement::OnTimeBonus(Level& level) {
    // Update writes the countdown into the label but does not put the words back, so a bonus that
    // lifts the clock above 3 s restores them here.
    if (m_playerIndex == 0 && level.timeRemaining > LOW_TIME_WARNING_THRESHOLD && m_text)
        m_text->SetText(Hud::Text("turnIndicatorYou"));
    if (level.currentPlayerIndex == m_playerIndex) SetHighlightAlpha(1.0f);
}

// ---------------------------------------------------------------------------------------------------------
// frame

void TurnTimerElement::Update() {
    const float dt = Engine::Time::deltaTime();
    m_timer += dt;
    Level* level = m_level.get();
    if (m_fill && level) {
        Engine::Image& fill = *m_fill;
        if (m_state == State::PENALTY) {
            // The fill keeps its amount during the penalty while the highlight shrinks: going from
            // 0.8 to a share of 0.2, it stands at 0.5 after 0.15 s.
            if (m_fillHighlight)
                m_fillHighlight->SetFillAmount(
                    Easing::Apply(m_startProgression, Share(), m_timer, PENALTY_DURATION, Easing::Type::LINEAR));
            // Smoothing over 5 s keeps the highlight nearly opaque for the 0.3 s of the shrink;
            // the idle branch then fades it faster.
            SetHighlightAlpha(Hud::Smooth(HighlightAlpha(), 0.0f, m_fillHighlightAlphaVelocity,
                                          FILL_HIGHLIGHT_PENALTY_SMOOTHING_DURATION, dt));
            fill.SetColor(COLOR_PENALTY.ToColor());
            // Going back to IDLE also snaps the fill itself to the share.
            if (m_timer >= PENALTY_DURATION) SetState(State::IDLE);
        } else {
            const float value =
                Hud::Smooth(fill.fillAmount(), Share(), m_fillSmoothingVelocity, FILL_SMOOTHING_DURATION, dt);
            fill.SetFillAmount(value);
            if (m_fillHighlight) m_fillHighlight->SetFillAmount(value);
            SetHighlightAlpha(Hud::Smooth(HighlightAlpha(), 0.0f, m_fillHighlightAlphaVelocity,
                                          FILL_HIGHLIGHT_SMOOTHING_DURATION, dt));
            const Player* player = level->player(m_playerIndex);
            const bool input = player && player->inputEnabled();
            fill.SetColor(input ? Engine::Color(1, 1, 1, 1) : COLOR_DISABLED.ToColor());
        }
    }
    if (m_text)
        SetTextAlpha(
            Hud::Smooth(TextAlpha(), m_textAlphaTarget, m_textAlphaVelocity, TEXT_ALPHA_SMOOTHING_DURATION, dt));

    // The countdown, its loop and its ticks belong to the local player's own turn.
    if (!level || m_playerIndex != 0 || level->currentPlayerIndex != 0) return;
    const float remaining = level->timeRemaining;
    // The handle guards against starting another loop each frame. A clock at 0 starts none, and a
    // bonus from 2.5 s to 5.5 s ends the running one.
    if (!m_lowTimeWarningSound && remaining > 0.0f && remaining < LOW_TIME_WARNING_THRESHOLD)
        m_lowTimeWarningSound = Hud::PlaySound("timerLowBackground", true);
    else if (m_lowTimeWarningSound && remaining >= LOW_TIME_WARNING_THRESHOLD)
        EndLoop();
    // Rounds up, so 2.4 s reads 3 and 0.2 s still reads 1.
    if (remaining < LOW_TIME_WARNING_THRESHOLD && m_text)
        m_text->SetText(Hud::Text("turnTimerFormat", {static_cast<int>(std::ceil(remaining))}));
    // remaining + dt stands for the clock one frame earlier, so a tick falls on the frame that
    // crosses a whole second: 1.99 with a dt of 0.02 compares 1 with 2. Without the timerTicking
    // test a clock halted at 1.99 would tick on every such frame, and TICK_FLOOR keeps the arrival
    // at 0 silent.
    if (remaining > TICK_FLOOR && remaining <= LOW_TIME_WARNING_THRESHOLD && level->timerTicking &&
        std::floor(remaining) != std::floor(remaining + dt))
        Hud::PlaySound("timerLowTick");
    if (SoundEffect* loop = m_lowTimeWarningSound.get()) {
        const Player* current = level->currentPlayer();
        // The loop is muted, not stopped, while the clock halts or the player's factor is below 1,
        // so it comes back without a restart.
        const bool audible = level->timerTicking && current && current->turnTimerFactor() >= 1.0f;
        loop->SetVolume(audible ? Hud::EffectsVolume() : 0.0f);
    }
}

// ---------------------------------------------------------------------------------------------------------
// lifecycle

void TurnTimerElement::OnEnable() {
    m_subscriptions.Add(Level::OnStarted.Subscribe(this, [this](Level& l) { OnLevelStarted(l); }));
    m_subscriptions.Add(Level::OnEnded.Subscribe(this, [this](Level& l) { OnLevelEnded(l); }));
    m_subscriptions.Add(
        Level::OnSwitchedPlayer.Subscribe(this, [this](Level& l, Player& p) { OnSwitchedPlayer(l, p); }));
    m_subscriptions.Add(Level::OnTurnStarted.Subscribe(this, [this](Level& l) { OnTurnStarted(l); }));
    m_subscriptions.Add(Level::OnTurnEnded.Subscribe(this, [this](Level& l) { OnTurnEnded(l); }));
    m_subscriptions.Add(Level::OnPenalty.Subscribe(this, [this](Level& l) { OnPenalty(l); }));
    m_subscriptions.Add(Level::OnExtraTimeAwarded.Subscribe(this, [this](Level& l) { OnTimeBonus(l); }));
}

void TurnTimerElement::OnDisable() {
    m_subscriptions.Clear();
    EndLoop();  // a hidden or destroyed timer leaves no warning loop behind
}

void TurnTimerElement::OnDestroy() {
    EndLoop();
}

}  // namespace Corvane
