/*
 * Rewrites the label on its own node whenever a text change is announced, for as long as the
 * component is enabled. The change event belongs to the Text class, not to one label, so the
 * handler first picks out its own label, then drops its subscription, rewrites the text and
 * subscribes again.
 */
#include "ui/widgets/TextHighlight.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "foundation/TextFormat.h"

namespace Corvane {

// With the colour 255, 235, 4, "a[b]" becomes "a<color=#ffeb04>b</color>".
std::string TextHighlight::GetString(std::string_view str, const Engine::Color32& color) {
    const std::string open =
        TextFormat::Format("<color=#{0:x2}{1:x2}{2:x2}>",
                           {static_cast<int>(color.r), static_cast<int>(color.g), static_cast<int>(color.b)});
    std::string out;
    out.reserve(str.size());
    for (char c : str) {
        if (c == '[')
            out += open;
        else if (c == ']')
            out += "</color>";
        else
            out += c;
    }
    return out;
}

void TextHighlight::Start() {
    m_text = GetComponent<Engine::Text>();
    if (m_text) m_text->SetSupportRichText(true);
}

void TextHighlight::OnEnable() {
    Attach();
}

void TextHighlight::OnDisable() {
    m_textChanged.Reset();
}

void TextHighlight::Attach() {
    m_textChanged = Engine::Text::OnTextChanged.Subscribe(this, [this](Engine::Text& text) { OnTextChanged(text); });
}

// Detached around its own change, so the rebuild it forces does not call it back.
void TextHighlight::OnTextChanged(Engine::Text& text) {
    // Changes of other labels arrive here too. Until Start or Apply has found the label, every
    // change is ignored.
    if (!m_text || &text != m_text.get()) return;
    m_textChanged.Reset();
    Apply();
    if (m_text) m_text->ForceMeshUpdate();
    Attach();
}

void TextHighlight::Apply() {
    if (!m_text) m_text = GetComponent<Engine::Text>();
    if (m_text) m_text->SetText(GetString(m_text->text(), m_highlightColor));
}

void TextHighlight::LoadFields(const Engine::Fields& fields) {
    fields.Read("highlightColor", m_highlightColor);
}

}  // namespace Corvane
