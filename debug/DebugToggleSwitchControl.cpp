/*
 * Connects a titled switch to a getter, a setter and an optional enabled test. Create builds the
 * prefab and runs Init, which binds the parts, listens for changes and shows the first value. The
 * switch's changes go straight to the setter. Update follows the enabled test only, so a value
 * changed elsewhere appears at the next Refresh.
 */
#include "debug/DebugToggleSwitchControl.h"

namespace Corvane {

DebugToggleSwitchControl* DebugToggleSwitchControl::Create(Engine::Transform* parent, const std::string& title,
                                                           GetValue getValue, SetValue setValue, IsEnabled isEnabled,
                                                           bool isTop, bool isBottom) {
    return Build<DebugToggleSwitchControl>(PREFAB_PATH, parent, title, [&](DebugToggleSwitchControl& c) {
        return c.Init(title, std::move(getValue), std::move(setValue), std::move(isEnabled), isTop, isBottom);
    });
}

DebugToggleSwitchControl* DebugToggleSwitchControl::Create(Engine::Transform* parent, const std::string& title,
                                                           GetValue getValue, SetValue setValue, bool isTop,
                                                           bool isBottom) {
    // An empty IsEnabled makes Init and Update leave the switch's interactable state alone.
    return Create(parent, title, std::move(getValue), std::move(setValue), IsEnabled(), isTop, isBottom);
}

bool DebugToggleSwitchControl::Init(const std::string& title, GetValue getValue, SetValue setValue, IsEnabled isEnabled,
                                    bool isTop, bool isBottom) {
    m_getValue = std::move(getValue);
    m_setValue = std::move(setValue);
    m_isEnabled = std::move(isEnabled);
    m_text = RequireComponent<Engine::Text>(node(), "Text");
    m_toggle = RequireComponent<ToggleSwitch>(node(), "Toggle");
    // Failing here leaves m_listener empty, which OnDestroy takes as nothing to remove.
    if (!m_text || !m_toggle || !m_ends.Bind(node())) return false;

    m_text->SetText(title);
    m_listener = m_toggle->onValueChanged.AddListener([this](bool isOn) {
        if (m_setValue) m_setValue(isOn);
    });
    Refresh();
    // Applied at once, so the row does not start out with the wrong state until the first Update.
    if (m_isEnabled) m_toggle->SetInteractable(m_isEnabled());
    m_ends.Apply(isTop, isBottom);
    return true;
}

void DebugToggleSwitchControl::Refresh() {
    if (m_getValue && m_toggle) m_toggle->Set(m_getValue());
}

void DebugToggleSwitchControl::Update() {
    if (!m_isEnabled || !m_toggle) return;
    // Set only on a change: the switch repaints its look whenever it is set.
    const bool enabled = m_isEnabled();
    if (m_toggle->interactable() != enabled) m_toggle->SetInteractable(enabled);
}

void DebugToggleSwitchControl::OnDestroy() {
    // The listener captures this and must not outlive the control; the switch may already be gone,
    // hence the test.
    if (m_toggle && m_listener) m_toggle->onValueChanged.RemoveListener(*m_listener);
    m_listener.reset();
}

}  // namespace Corvane
