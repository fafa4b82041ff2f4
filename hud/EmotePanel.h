#pragma once
// The local player's emote picker: up to six slots, one per equipped emote, opening ("In") and closing
// ("Out") as one animation on unscaled time. It closes by itself 5 s after opening (also while the match
// is paused), on any of its buttons and when the match completes; at every match start it is hidden
// without animating. It follows the matches from its first activation to its destruction, hidden or not.
// A closed picker takes no touches.
#include <array>
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "hud/EmotePanelElement.h"

namespace Corvane {

class Emote;
class Level;

class EmotePanel final : public Engine::Component {
public:
    static constexpr float AUTO_CLOSE_DURATION = 5.0f;
    static constexpr int SLOTS = 6;
    using Callback = std::function<void(const std::string&)>;

    void Init(int index, Callback clickCallback);
    void Toggle();
    void Open();
    void Close(bool immediately = false);

    void OnLevelStarted(Level& level);
    void OnLevelCompleted(Level& level);
    void OnCloseButtonClicked();
    void OnElementClicked(const std::string& emoteID);

    bool isOpen() const { return m_isOpen; }
    Engine::Animator* animator() const { return m_animator.get(); }
    EmotePanelElement* element(int slot) const { return m_elements[static_cast<std::size_t>(slot)].get(); }
    Engine::Node* container(int slot) const { return m_elementsContainers[static_cast<std::size_t>(slot)].get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void SetOpen(bool open);

    int m_playerIndex = 0;
    Engine::Ref<Level> m_level;
    Callback m_clickCallback;
    Engine::Ref<Engine::Animator> m_animator;
    std::array<Engine::Ref<Engine::Node>, SLOTS> m_elementsContainers;
    std::array<Engine::Ref<EmotePanelElement>, SLOTS> m_elements;
    bool m_isOpen = false;
    float m_lastOpenTime = 0.0f;
    Engine::SubscriptionSet m_subscriptions;
};

}  // namespace Corvane
