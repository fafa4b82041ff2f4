/*
 * Builds the button row from its template and connects it to the caller's callbacks. Create passes
 * them to Init, which finds the parts, tints the button and attaches the click listener. Update
 * then keeps the enabled state current, and OnDestroy detaches the listener.
 */
#include "debug/DebugButtonControl.h"

namespace Corvane {

DebugButtonControl* DebugButtonControl::Create(Engine::Transform* parent, const std::string& title, OnClick onClick,
                                               IsEnabled isEnabled, Style style, bool isTop, bool isBottom) {
    // The callbacks are captured by reference and moved on, so this initialiser is good for a
    // single call.
    return Build<DebugButtonControl>(PREFAB_PATH, parent, title, [&](DebugButtonControl& c) {
        return c.Init(title, std::move(onClick), std::move(isEnabled), style, isTop, isBottom);
    });
}

DebugButtonControl* DebugButtonControl::Create(Engine::Transform* parent, const std::string& title, OnClick onClick,
                                               bool isTop, bool isBottom) {
    // An empty IsEnabled makes Init and Update leave the interactable state alone.
    return Create(parent, title, std::move(onClick), IsEnabled(), Style::NORMAL, isTop, isBottom);
}

bool DebugButtonControl::Init(const std::string& title, OnClick onClick, IsEnabled isEnabled, Style style, bool isTop,
                              bool isBottom) {
    m_onClick = std::move(onClick);
    m_isEnabled = std::move(isEnabled);
    m_text = RequireComponent<Engine::Text>(node(), "Text");
    m_button = GetComponent<Engine::Button>();
    if (!m_button) ReportMissing(node(), node().name(), "the button on");
    // A missing part ends Init before the title, tints or listener are touched.
    if (!m_text || !m_button || !m_ends.Bind(node())) return false;

    m_text->SetText(title);
    // Only the resting and hovered tints carry the style; pressed, selected and disabled stay the template's.
    Engine::Button::ColorBlock colors = m_button->colors();
    const Engine::Color tint = TEXT_COLOR[static_cast<std::size_t>(style == Style::CRITICAL)].ToColor();
    colors.normalColor = tint;
    colors.highlightedColor = tint;
    m_button->SetColors(colors);
    m_clickListener = m_button->onClick.AddListener([this] {
        if (m_onClick) m_onClick();
    });
    // Set here as well as in Update, so the button does not wait for its first frame to show the
    // right state.
    if (m_isEnabled) m_button->SetInteractable(m_isEnabled());
    m_ends.Apply(isTop, isBottom);
    return true;
}

void DebugButtonControl::Update() {
    if (m_isEnabled && m_button) m_button->SetInteractable(m_isEnabled());
}

void DebugButtonControl::OnDestroy() {
    // The listener captures `this`, so it must not outlive the control. The id is empty when Init
    // failed early, and clearing it makes a second call harmless.
    if (m_button && m_clickListener) m_button->onClick.RemoveListener(*m_clickListener);
    m_clickListener.reset();
}

}  // namespace Corvane
