#pragma once
// The speech bubble of a player card: every emote its participant sends shows here, the newest replacing
// the one before.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Corvane {

class Player;

class EmoteFeedback final : public Engine::Component {
public:
    void Init(int index);
    void OnEmoteSent(Player& player, const std::string& id);

    Engine::Node* element() const { return m_element.get(); }
    Engine::Animator* animator() const { return m_animator.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_playerIndex = 0;
    Engine::Ref<Engine::Animator> m_animator;
    Engine::Ref<Engine::Transform> m_container;
    Engine::Ref<Engine::Node> m_element;
    Engine::Subscription m_onSent;
};

}  // namespace Corvane
