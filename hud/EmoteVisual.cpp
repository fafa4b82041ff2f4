/*
 * Hands one participant index to button, picker and bubble and links them by callbacks: a click
 * toggles the panel, and a chosen id comes back through OnEmoteSelected. The bubble is not fed
 * from here; it waits for the emote to be sent.
 */
#include "hud/EmoteVisual.h"

#include "engine/core/Node.h"
#include "foundation/Utils.h"

namespace Corvane {

void EmoteVisual::Init(int index, EmotePanel* emotePanel, std::function<void(const std::string&)> clickCallback) {
    m_clickCallback = std::move(clickCallback);
    Utils::BindComponent(m_button, "Button", &node());
    if (EmoteButton* button = m_button.get()) button->Init(index, [this] { OnButtonClicked(); });
    m_panel = emotePanel;
    if (EmotePanel* panel = m_panel.get()) panel->Init(index, [this](const std::string& id) { OnEmoteSelected(id); });
    Utils::BindComponent(m_feedback, "Feedback", &node());
    if (EmoteFeedback* feedback = m_feedback.get()) feedback->Init(index);
}

void EmoteVisual::OnButtonClicked() {
    if (EmotePanel* panel = m_panel.get()) panel->Toggle();
}

void EmoteVisual::OnEmoteSelected(const std::string& emoteID) {
    // A slot loaded without an emote holds an empty id, which stops here.
    if (!emoteID.empty() && m_clickCallback) m_clickCallback(emoteID);
}

}  // namespace Corvane
