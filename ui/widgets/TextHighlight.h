#pragma once
// Colours the parts of its styled label written between square brackets: "[" becomes an opening colour tag
// and "]" the closing one, each on its own, whether or not they pair. Every later change of the label's text
// (a language change, say) is highlighted again; the brackets are gone afterwards, so a second pass changes
// nothing.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color32.h"
#include "engine/ui/Text.h"

namespace Corvane {

class TextHighlight final : public Engine::Component {
public:
    // The text with every "[" turned into "<color=#rrggbb>" (the colour's red, green and blue, two lower-case
    // hexadecimal digits each; alpha unused) and every "]" into "</color>".
    static std::string GetString(std::string_view str, const Engine::Color32& color);

    // Highlights the label's current text.
    void Apply();

    Engine::Color32 highlightColor() const { return m_highlightColor; }
    void SetHighlightColor(const Engine::Color32& color) { m_highlightColor = color; }

    // Fields: "highlightColor" (0..255 channels or "#RRGGBB").
    void LoadFields(const Engine::Fields& fields) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Attach();
    void OnTextChanged(Engine::Text& text);

    Engine::Color32 m_highlightColor{255, 235, 4, 255};
    Engine::Ref<Engine::Text> m_text;
    Engine::Subscription m_textChanged;
};

}  // namespace Corvane
