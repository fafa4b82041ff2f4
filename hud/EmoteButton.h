#pragma once
// The emote button of a player card: it opens the picker, and is usable only once the participant's emote
// cooldown has run out. It follows the matches from its first activation to its destruction.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"

namespace Corvane {

class Emote;
class Level;

class EmoteButton final : public Engine::Component {
public:
    void Init(int index, std::function<void()> clickCallback);
    void OnLevelStarted(Level& level);
    void OnLevelCompleted(Level& level);
    void OnButtonClicked();

    Engine::Button* button() const { return m_button.get(); }
    // The participant's emote sender for the current match; null before the first match.
    Emote* emote() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    int m_playerIndex = 0;
    Engine::Ref<Level> m_level;
    Engine::Ref<Engine::Button> m_button;
    std::function<void()> m_clickCallback;
    Engine::SubscriptionSet m_subscriptions;
};

}  // namespace Corvane
