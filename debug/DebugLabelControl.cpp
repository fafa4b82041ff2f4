/*
 * Three short Create overloads fill in defaults and hand over to the full one, whose Init binds
 * the row's parts, records the creation texts, lays the row out and subscribes to the long press.
 * Update re-reads the getter through Refresh, while the widths are worked out once, from the title
 * and value the row began with. The listener id that Init keeps is what OnDestroy needs to
 * unsubscribe.
 */
#include "debug/DebugLabelControl.h"

#include <algorithm>
#include <cstdio>

#include "engine/platform/Application.h"

namespace Corvane {

DebugLabelControl* DebugLabelControl::Create(Engine::Transform* parent, const std::string& title,
                                             const std::string& text, GetValue getValue, Style style, bool isTop,
                                             bool isBottom) {
    // A row without a title hands its text to Build in the title's place, though Init still
    // receives the empty title. The lambda captures by reference and moves getValue out, so it is
    // good for one call, made before Create returns.
    return Build<DebugLabelControl>(PREFAB_PATH, parent, title.empty() ? text : title, [&](DebugLabelControl& c) {
        return c.Init(title, text, std::move(getValue), style, isTop, isBottom);
    });
}

DebugLabelControl* DebugLabelControl::Create(Engine::Transform* parent, const std::string& title,
                                             const std::string& text, bool isTop, bool isBottom) {
    // An empty GetValue tests false, and that is what makes the row static for Init, Refresh and
    // OnLongPress.
    return Create(parent, title, text, GetValue(), Style::NORMAL, isTop, isBottom);
}

DebugLabelControl* DebugLabelControl::Create(Engine::Transform* parent, const std::string& title, GetValue getValue,
                                             bool isTop, bool isBottom) {
    return Create(parent, title, std::string(), std::move(getValue), Style::NORMAL, isTop, isBottom);
}

DebugLabelControl* DebugLabelControl::Create(Engine::Transform* parent, const std::string& title, Style style,
                                             bool isTop, bool isBottom) {
    return Create(parent, title, std::string(), GetValue(), style, isTop, isBottom);
}

std::string DebugLabelControl::FormatDate(const Engine::DateTime& date) {
    if (date == Engine::DateTime::MinValue) return "-";
    // With a four-digit year the text, such as "2024-03-07, 09:05", takes 17 characters and a
    // terminator.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d, %02d:%02d", date.Year(), date.Month(), date.Day(), date.Hour(),
                  date.Minute());
    return text;
}

bool DebugLabelControl::Init(const std::string& title, const std::string& text, GetValue getValue, Style style,
                             bool isTop, bool isBottom) {
    m_getValue = std::move(getValue);
    m_title = RequireComponent<Engine::Text>(node(), "Title");
    m_value = RequireComponent<Engine::Text>(node(), "Value");
    m_valueLimit = RequireComponent<TextWidthLimit>(node(), "Value");
    m_toast = RequireComponent<Tweener>(node(), "Toast");
    m_longPress = GetComponent<LongPressDetector>();
    if (!m_longPress) ReportMissing(node(), node().name(), "the long-press detector on");
    // Stops before anything is subscribed, so a failed Init leaves no listener behind. Bind is
    // reached only when the parts before it were found.
    if (!m_title || !m_value || !m_valueLimit || !m_toast || !m_longPress || !m_ends.Bind(node())) return false;

    m_creationTitle = title;
    // A getter wins over the text, which is then ignored; the value read here also decides how
    // Layout treats the row.
    m_creationValue = m_getValue ? m_getValue() : text;
    m_title->SetText(title);
    m_title->SetColor(TITLE_COLOR[static_cast<std::size_t>(style == Style::CAPTION)].ToColor());
    m_value->SetText(m_creationValue);
    // Runs after the title is set because it measures that text, and after m_creationValue is
    // stored because it tests it.
    Layout();
    // The listener holds a bare this, so it has to be removed before the row goes.
    m_longPressListener = m_longPress->onLongPress.AddListener([this] { OnLongPress(); });
    m_ends.Apply(isTop, isBottom);
    return true;
}

void DebugLabelControl::Layout() {
    const float w = m_title->preferredWidth();
    if (w > MAX_TITLE_WIDTH) {
        // A row with a getter is never title-only, even if its first value is empty, since a later
        // one may need the room.
        const bool titleOnly = !m_getValue && m_creationValue.empty();
        TextWidthLimit* limit = m_title->node().GetComponent<TextWidthLimit>();
        if (!limit) limit = m_title->node().AddComponent<TextWidthLimit>();
        limit->SetMaxWidth(titleOnly ? CONTENT_WIDTH : MAX_TITLE_WIDTH);
    }
    // A title wider than the whole row leaves the value no room at all rather than a negative width.
    const float valueWidth = std::max(0.0f, CONTENT_WIDTH - SPACING - w);
    // w is the width measured before any cut: a title of 300 leaves the value 320, one of 560 is
    // cut to 520 and leaves 60, and one of 700 leaves 0.
    m_valueLimit->SetMaxWidth(valueWidth);
    if (Engine::RectTransform* rect = m_value->rectTransform()) rect->SetSizeDelta({valueWidth, VALUE_HEIGHT});
}

void DebugLabelControl::Refresh() {
    // m_value is tested as well because Init stores the getter first and can then fail to find the
    // text.
    if (m_getValue && m_value) m_value->SetText(m_getValue());
}

void DebugLabelControl::Update() {
    Refresh();
}

void DebugLabelControl::OnLongPress() {
    std::string copied;
    // A getter's answer is copied even when it is empty; the fallback to the title is for static
    // rows, so a title "Build" with no text copies "Build".
    if (m_getValue)
        copied = m_getValue();
    else
        copied = m_creationValue.empty() ? m_creationTitle : m_creationValue;
    Engine::Application::SetSystemCopyBuffer(copied);
    if (Tweener* toast = m_toast.get()) {
        toast->node().SetActive(true);
        toast->Animate(0.0f);
        toast->Play();
    }
}

void DebugLabelControl::OnDestroy() {
    // Either part may be absent when Init failed. Clearing the id keeps a second call from
    // removing the listener twice.
    if (m_longPress && m_longPressListener) m_longPress->onLongPress.RemoveListener(*m_longPressListener);
    m_longPressListener.reset();
}

}  // namespace Corvane
