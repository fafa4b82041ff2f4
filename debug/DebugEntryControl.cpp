/*
 * Builds a tappable row from its prefab, fills in its title, glyph and colours, and passes taps on
 * to the callback given at creation. Create hands the new control to Init, which binds the parts
 * and reports by its result whether the row is usable. The top and bottom flags are kept so that
 * either can change later.
 */
#include "debug/DebugEntryControl.h"

namespace Corvane {

DebugEntryControl* DebugEntryControl::Create(Engine::Transform* parent, const std::string& text,
                                             const std::string& icon, Color color, OnClick onClick, bool isTop,
                                             bool isBottom) {
    return Build<DebugEntryControl>(PREFAB_PATH, parent, text, [&](DebugEntryControl& c) {
        return c.Init(text, icon, color, std::move(onClick), isTop, isBottom);
    });
}

bool DebugEntryControl::Init(const std::string& text, const std::string& icon, Color color, OnClick onClick, bool isTop,
                             bool isBottom) {
    // The callback is moved from, so Init is meant to run once for each control.
    m_onClick = std::move(onClick);
    m_text = RequireComponent<Engine::Text>(node(), "Text");
    m_icon = RequireComponent<Engine::Text>(node(), "Icon");
    m_iconBackground = RequireComponent<Engine::Image>(node(), "IconBackground");
    m_button = GetComponent<Engine::Button>();
    if (!m_button) ReportMissing(node(), node().name(), "the button on");
    // Tested after all four lookups, so one missing part does not stop the search for the others.
    if (!m_text || !m_icon || !m_iconBackground || !m_button || !m_ends.Bind(node())) return false;

    const auto index = static_cast<std::size_t>(color);
    // A colour outside the enum, negative ones included since the cast makes them huge, gets a
    // white glyph on grey instead of reading past the tables.
    const bool known = index < ICON_BACKGROUND_COLORS.size();
    m_text->SetText(text);
    m_icon->SetText(icon);
    m_icon->SetColor((known ? ICON_FOREGROUND_COLORS[index] : Engine::Color32{255, 255, 255, 255}).ToColor());
    m_iconBackground->SetColor((known ? ICON_BACKGROUND_COLORS[index] : Engine::Color32{152, 152, 157, 255}).ToColor());
    m_clickListener = m_button->onClick.AddListener([this] {
        if (m_onClick) m_onClick();
    });
    m_isTop = isTop;
    m_isBottom = isBottom;
    m_ends.Apply(m_isTop, m_isBottom);
    return true;
}

// Apply takes both flags, so the unchanged one is passed again from its field.
void DebugEntryControl::SetIsTop(bool value) {
    m_isTop = value;
    m_ends.Apply(m_isTop, m_isBottom);
}

void DebugEntryControl::SetIsBottom(bool value) {
    m_isBottom = value;
    m_ends.Apply(m_isTop, m_isBottom);
}

void DebugEntryControl::OnDestroy() {
    // The listener captures `this` and must go before the control does. After a failed Init there
    // is no id and nothing to remove.
    if (m_button && m_clickListener) m_button->onClick.RemoveListener(*m_clickListener);
    m_clickListener.reset();
}

}  // namespace Corvane
