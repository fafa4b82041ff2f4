#pragma once
// The card of one participant in the top bar: avatar picture and nickname, a thinking indicator for the
// opponent, the booster bar and the emote view. It follows the match through the level's events: white
// with "Start" and "turnStarted" at its participant's turn start, grey with "End" at its end, "Penalty"
// on its participant's full bar.
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color32.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Corvane {

class BoosterVisual;
class EmotePanel;
class EmoteVisual;
class Level;
class Player;

class PlayerVisual final : public Engine::Component {
public:
    using BoosterClickedCallback = std::function<void(int playerIndex)>;
    using EmoteClickedCallback = std::function<void(int playerIndex, const std::string& emoteID)>;

    static constexpr Engine::Color32 ACTIVE_COLOR{255, 255, 255, 255};
    static constexpr Engine::Color32 INACTIVE_COLOR{128, 128, 128, 255};
    static constexpr float THINKING_INDICATOR_SMOOTHING_DURATION = 0.1f;

    void Init(int index, EmotePanel* emoteSelectionPanel, BoosterClickedCallback boosterClickedCallback,
              EmoteClickedCallback emoteClickedCallback);

    void OnLevelStarted(Level& level);
    void OnTurnStarted(Level& level);
    void OnTurnEnded(Level& level);
    void OnPenalty(Level& level);
    void OnBoosterClicked();
    void OnEmoteClicked(const std::string& emoteID);

    int index() const { return m_index; }
    // The participant, from the match start on.
    Player* player() const;
    Engine::RawImage* avatar() const { return m_avatar.get(); }
    BoosterVisual* booster() const { return m_booster.get(); }
    EmoteVisual* emote() const { return m_emote.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool IsMine(const Player* player) const;

    int m_index = 0;
    Engine::Ref<Level> m_level;  // the match whose seat is this card's, from the match start on
    Engine::Ref<Engine::RawImage> m_avatar;
    Engine::Ref<Engine::Animator> m_avatarAnimator;
    Engine::Ref<Engine::CanvasGroup> m_thinkingIndicator;
    float m_thinkingIndicatorAlphaSmoothing = 0.0f;
    Engine::Ref<Engine::Text> m_nickname;
    Engine::Ref<Engine::Node> m_boosterNode;
    Engine::Ref<BoosterVisual> m_booster;
    BoosterClickedCallback m_boosterClickedCallback;
    Engine::Ref<Engine::Node> m_emoteNode;
    Engine::Ref<EmoteVisual> m_emote;
    EmoteClickedCallback m_emoteClickedCallback;
    Engine::SubscriptionSet m_subscriptions;
};

}  // namespace Corvane
