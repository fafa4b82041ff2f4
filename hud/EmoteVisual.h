#pragma once
// The emote part of a player card: its button opens the shared picker (card 0 only), the picker's choice
// goes to the card, and the bubble shows what the participant sends.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "hud/EmoteButton.h"
#include "hud/EmoteFeedback.h"
#include "hud/EmotePanel.h"

namespace Corvane {

class EmoteVisual final : public Engine::Component {
public:
    void Init(int index, EmotePanel* emotePanel, std::function<void(const std::string&)> clickCallback);
    void OnButtonClicked();
    void OnEmoteSelected(const std::string& emoteID);

    EmoteButton* button() const { return m_button.get(); }
    EmotePanel* panel() const { return m_panel.get(); }
    EmoteFeedback* feedback() const { return m_feedback.get(); }

private:
    std::function<void(const std::string&)> m_clickCallback;
    Engine::Ref<EmoteButton> m_button;
    Engine::Ref<EmotePanel> m_panel;
    Engine::Ref<EmoteFeedback> m_feedback;
};

}  // namespace Corvane
