/*
 * Compares the label's text with a remembered copy in LateUpdate and measures again only when the
 * two differ. Start must have found the label and measured the ellipsis before any cut can happen.
 */
#include "ui/widgets/TextWidthLimit.h"

#include <cstddef>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Corvane {

void TextWidthLimit::Start() {
    m_text = GetComponent<Engine::Text>();
    m_rectTransform = GetComponent<Engine::RectTransform>();
    if (m_text) m_ellipsisWidth = m_text->GetPreferredWidth(ELLIPSIS);
}

void TextWidthLimit::LateUpdate() {
    if (!m_text) return;
    if (!m_cachedString || *m_cachedString != m_text->text()) {
        m_cachedString = m_text->text();
        Refresh();
    }
}

void TextWidthLimit::SetMaxWidth(float value) {
    m_maxWidth = value;
    if (m_text) Refresh();
}

void TextWidthLimit::Refresh() {
    if (!m_text) return;
    if (!m_cachedString) m_cachedString = m_text->text();
    if (m_text->preferredWidth() <= m_maxWidth) return;
    // Cut at whole characters, never inside one.
    const std::string full = *m_cachedString;
    // For "aé", one byte and then two, this holds 1 and 3.
    std::vector<std::size_t> ends;  // byte length of the first n characters, n = 1, 2, ...
    std::size_t pos = 0;
    char32_t code = 0;
    while (Engine::Utf8::Next(full, pos, code)) ends.push_back(pos);
    // The whole text is already known to be too wide, so the first try drops one character: three
    // characters give tries of 2, 1 and 0.
    for (std::size_t n = ends.size(); n-- > 0;) {
        const std::size_t bytes = n == 0 ? 0 : ends[n - 1];
        m_text->SetText(full.substr(0, bytes));
        const float w = m_text->preferredWidth();
        // With a limit of 100 and an ellipsis of 10, a rest of 90 is still refused and 89 is
        // taken.
        if (m_maxWidth > w + m_ellipsisWidth) {
            m_text->SetText(m_text->text() + ELLIPSIS);
            // Remembering the cut text keeps LateUpdate from taking it for a new one.
            m_cachedString = m_text->text();
            return;
        }
    }
}

void TextWidthLimit::LoadFields(const Engine::Fields& fields) {
    fields.Read("maxWidth", m_maxWidth);
}

}  // namespace Corvane
