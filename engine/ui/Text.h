#pragma once
// A label: plain or rich text (see RichText.h for the tags) in a font at a size, aligned in its
// rectangle, wrapped at its width or overflowing it. Sizes come from the font's metrics model: the
// preferred width is the widest line of the visible characters (tags take no room), the preferred
// height that of the lines as wrapped at the current width. Link hit tests map a screen point to the
// link under it.
//
// A change of the text (or of what it looks like) is rebuilt at the next canvas pass, which raises the
// global OnTextChanged notice for that label; ForceMeshUpdate rebuilds (and notifies) at once.
//
// File fields ("Text"): the graphic's, plus "text", "richText" (default true), "font" (resource path; the
// built-in default font otherwise), "fontSize", "fontStyle" ("Normal", "Bold", "Italic", "BoldAndItalic"),
// "alignment" ("UpperLeft" ... "LowerRight"), "lineSpacing", "horizontalOverflow" ("Wrap", "Overflow"),
// "verticalOverflow" ("Truncate", "Overflow").
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class Text : public Graphic, public ILayoutElement {
public:
    enum class FontStyle { NORMAL, BOLD, ITALIC, BOLD_AND_ITALIC };
    enum class HorizontalWrapMode { WRAP, OVERFLOW };
    enum class VerticalWrapMode { TRUNCATE, OVERFLOW };

    // One laid-out visible character, in the label's local space.
    struct CharacterBox {
        char32_t code = 0;
        Rect rect;
        int line = 0;
        int link = -1;
    };

    // Raised when a label's text was rebuilt after a change (every label; listeners pick theirs).
    static inline Event<Text&> OnTextChanged;

    const std::string& text() const { return m_text; }
    void SetText(std::string value);
    bool supportRichText() const { return m_richText; }
    void SetSupportRichText(bool value);
    const std::shared_ptr<const Font>& font() const;
    void SetFont(std::shared_ptr<const Font> font);
    void SetFont(std::string_view path);
    float fontSize() const { return m_fontSize; }
    void SetFontSize(float size);
    FontStyle fontStyle() const { return m_fontStyle; }
    void SetFontStyle(FontStyle style);
    TextAnchor alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment);
    float lineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing);
    HorizontalWrapMode horizontalOverflow() const { return m_horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return m_verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { m_verticalOverflow = mode; }

    // ---- what shows
    const RichText& parsed() const { return m_parsed; }
    // The visible characters (tags removed), UTF-8.
    const std::string& plainText() const { return m_parsed.plainText; }
    int linkCount() const { return static_cast<int>(m_parsed.links.size()); }
    // Every visible character placed in the rectangle.
    std::vector<CharacterBox> GetCharacterBoxes() const;

    // ---- measuring
    float preferredWidth() const override;
    float preferredHeight() const override;
    // Width and height of other markup under this label's settings, unwrapped.
    Vector2 GetPreferredValues(std::string_view markup) const;
    float GetPreferredWidth(std::string_view markup) const { return GetPreferredValues(markup).x; }

    // ---- hit tests (screen points of an overlay canvas)
    // The index of the link under the point, or -1.
    int FindIntersectingLink(Vector2 screenPoint) const;
    // The index of the visible character under the point, or -1.
    int FindIntersectingCharacter(Vector2 screenPoint) const;
    // The screen point at the middle of the first character of a link; false when there is no such link.
    bool GetLinkScreenPoint(int linkIndex, Vector2& screenPoint) const;

    // True when the font (or one of its fallbacks) has every character of `text`.
    bool HasCharacters(std::string_view text, std::u32string* missing = nullptr) const;

    // ---- rebuilding
    bool isDirty() const { return m_dirty; }
    void ForceMeshUpdate();
    // Called by the canvas pass.
    void RebuildIfDirty();

    void LoadFields(const Fields& fields) override;

protected:
    void OnEnable() override;

private:
    struct Laid;
    Laid Layout(const RichText& rich, float wrapWidth) const;
    float WrapWidth() const;
    void Changed();

    std::string m_text;
    RichText m_parsed;
    bool m_richText = true;
    std::shared_ptr<const Font> m_font;
    float m_fontSize = 14.0f;
    FontStyle m_fontStyle = FontStyle::NORMAL;
    TextAnchor m_alignment = TextAnchor::UPPER_LEFT;
    float m_lineSpacing = 1.0f;
    HorizontalWrapMode m_horizontalOverflow = HorizontalWrapMode::WRAP;
    VerticalWrapMode m_verticalOverflow = VerticalWrapMode::TRUNCATE;
    bool m_dirty = false;
    bool m_queued = false;
};

}  // namespace Engine
