#pragma once
// The clock bar of one participant: shown for the participant about to play, it shrinks with the turn
// clock, greys while the participant cannot act, flashes on extra time, shows the full-bar penalty as a
// short light-grey shrink, and in the local player's own turn counts the last three seconds down with a
// warning loop and a tick per second. The loop never outlives the bar: it ends when the bar is disabled.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color32.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/presentation/SoundEffect.h"

namespace Corvane {

class Level;
class Player;

class TurnTimerElement final : public Engine::Component {
public:
    enum class State : int { IDLE = 0, PENDING_TALENT = 1, TALENT = 2, PENALTY = 3 };

    static constexpr float PENALTY_DURATION = 0.3f;
    static constexpr float FILL_SMOOTHING_DURATION = 0.1f;
    static constexpr float FILL_HIGHLIGHT_SMOOTHING_DURATION = 0.75f;
    static constexpr float FILL_HIGHLIGHT_PENALTY_SMOOTHING_DURATION = 5.0f;
    static constexpr float TEXT_ALPHA_SMOOTHING_DURATION = 0.1f;
    static constexpr float LOW_TIME_WARNING_THRESHOLD = 3.0f;
    static constexpr float TICK_FLOOR = 0.05f;
    static constexpr Engine::Color32 COLOR_DISABLED{128, 128, 128, 255};
    static constexpr Engine::Color32 COLOR_PENALTY{192, 192, 192, 255};

    void Init(Level& level, int playerIndex);
    void SetState(State state);
    State state() const { return m_state; }

    void OnLevelStarted(Level& level);
    void OnLevelEnded(Level& level);
    void OnSwitchedPlayer(Level& level, Player& player);
    void OnTurnStarted(Level& level);
    void OnTurnEnded(Level& level);
    void OnPenalty(Level& level);
    void OnTimeBonus(Level& level);

    Engine::Image* fill() const { return m_fill.get(); }
    Engine::Image* fillHighlight() const { return m_fillHighlight.get(); }
    Engine::Text* text() const { return m_text.get(); }
    // The running warning loop, or an empty handle.
    const SoundEffect::Handle& lowTimeWarningSound() const { return m_lowTimeWarningSound; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    float Share() const;
    void EndLoop();
    void SetPartsActive(bool active);
    void SetTextAlpha(float alpha);
    float TextAlpha() const;
    void SetHighlightAlpha(float alpha);
    float HighlightAlpha() const;

    State m_state = State::IDLE;
    Engine::Ref<Level> m_level;
    int m_playerIndex = 0;
    Engine::Ref<Engine::Image> m_fill;
    Engine::Ref<Engine::Image> m_fillHighlight;
    Engine::Ref<Engine::Text> m_text;
    float m_textAlphaTarget = 0.0f;
    float m_textAlphaVelocity = 0.0f;
    float m_timer = 0.0f;
    float m_startProgression = 0.0f;
    SoundEffect::Handle m_lowTimeWarningSound;
    float m_fillSmoothingVelocity = 0.0f;
    float m_fillHighlightAlphaVelocity = 0.0f;
    Engine::SubscriptionSet m_subscriptions;
};

}  // namespace Corvane
