/*
 * Breaks a label's parsed markup into lines and answers questions about the result: the preferred
 * size, the box of each character and what lies under a screen point. The setters go through
 * Changed, which marks the label dirty and queues it with the UI system; RebuildIfDirty later
 * raises OnTextChanged. Layout works on m_parsed, which has to be parsed again whenever the text
 * or the rich text flag changes. No layout is stored, so size queries and hit tests compute it
 * anew from the present rectangle and font.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

const char* const FONT_STYLES[] = {"Normal", "Bold", "Italic", "BoldAndItalic"};
const char* const HORIZONTAL_MODES[] = {"Wrap", "Overflow"};
const char* const VERTICAL_MODES[] = {"Truncate", "Overflow"};

}  // namespace

// The lines of some markup: each character's advance and line, each line's width and height.
struct Text::Laid {
    std::vector<std::vector<int>> lines;  // character indices, line breaks left out
    std::vector<float> advances;          // per character
    std::vector<float> lineWidths;
    std::vector<float> lineHeights;
    float width = 0.0f;
    float height = 0.0f;
};

// ---- properties ----------------------------------------------------------------------------------------

void Text::SetText(std::string value) {
    if (value == m_text) return;
    m_text = std::move(value);
    m_parsed = RichText::Parse(m_text, m_richText);
    Changed();
}

void Text::SetSupportRichText(bool value) {
    if (value == m_richText) return;
    m_richText = value;
    m_parsed = RichText::Parse(m_text, m_richText);
    Changed();
}

const std::shared_ptr<const Font>& Text::font() const {
    static const std::shared_ptr<const Font> fallback = Font::Default();
    // A label without a font of its own uses the default one, fetched once on first use.
    return m_font ? m_font : fallback;
}

void Text::SetFont(std::shared_ptr<const Font> font) {
    if (font == m_font) return;
    m_font = std::move(font);
    Changed();
}

void Text::SetFont(std::string_view path) {
    SetFont(path.empty() ? nullptr : Font::Load(path));
}

void Text::SetFontSize(float size) {
    if (size < 0) size = 0;
    if (size == m_fontSize) return;
    m_fontSize = size;
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    if (style == m_fontStyle) return;
    m_fontStyle = style;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    if (alignment == m_alignment) return;
    m_alignment = alignment;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == m_lineSpacing) return;
    m_lineSpacing = spacing;
    Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (mode == m_horizontalOverflow) return;
    m_horizontalOverflow = mode;
    Changed();
}

void Text::Changed() {
    // Stays set while the label is inactive or there is no UI system, so that OnEnable can still
    // queue the rebuild.
    m_dirty = true;
    SetVerticesDirty();
    SetLayoutDirty();
    // Several changes before a rebuild make one queue entry; RebuildIfDirty clears m_queued again.
    if (!m_queued && isActiveAndEnabled()) {
        if (UiSystem* ui = UiSystem::Current()) {
            ui->QueueTextRebuild(*this);
            m_queued = true;
        }
    }
}

// ---- layout --------------------------------------------------------------------------------------------

Text::Laid Text::Layout(const RichText& rich, float wrapWidth) const {
    // Fills each line until the next character would pass wrapWidth, then breaks it, if possible
    // after its last breakable space. With a wrapWidth of 0 only line breaks end a line.
    Laid laid;
    const Font& f = *font();
    bool labelBold = m_fontStyle == FontStyle::BOLD || m_fontStyle == FontStyle::BOLD_AND_ITALIC;
    const std::size_t n = rich.characters.size();
    laid.advances.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const RichText::Style& s = rich.styles[i];
        char32_t c = rich.characters[i];
        // A line break keeps an entry of zero width, so that advances has the same indices as
        // rich.characters.
        laid.advances[i] = c == '\n' ? 0.0f : f.Advance(c, s.SizeFor(m_fontSize), labelBold || s.bold);
    }
    auto isBreakableSpace = [&](int i) { return rich.characters[i] == ' ' && !rich.styles[i].noBreak; };
    auto widthOf = [&](const std::vector<int>& line) {
        // Spaces at the end of a line take no room.
        std::size_t end = line.size();
        while (end > 0 && rich.characters[line[end - 1]] == ' ') --end;
        float w = 0;
        for (std::size_t k = 0; k < end; ++k) w += laid.advances[line[k]];
        return w;
    };

    std::vector<int> line;
    float width = 0;
    int lastBreak = -1;  // position in `line` after the last breakable space
    auto endLine = [&]() {
        laid.lines.push_back(line);
        line.clear();
        width = 0;
        lastBreak = -1;
    };
    for (std::size_t idx = 0; idx < n; ++idx) {
        int i = static_cast<int>(idx);
        char32_t c = rich.characters[i];
        if (c == '\n') {
            endLine();
            continue;
        }
        float advance = laid.advances[i];
        // The tolerance keeps rounding errors from wrapping text in a rectangle exactly as wide as
        // the text. An empty line takes any character, so one wider than the rectangle is still
        // placed.
        if (wrapWidth > 0 && !line.empty() && width + advance > wrapWidth + 1e-3f) {
            if (isBreakableSpace(i)) {
                line.push_back(i);  // the space ends the line, taking no room
                endLine();
                continue;
            }
            if (lastBreak > 0) {
                // The unfinished word moves to the next line. With advances of 10 and a wrapWidth
                // of 55, "ab cdef" reaches 50 after the d; the e would make 60, so the line is cut
                // at lastBreak 3, "cd" is carried over, and the lines end up 20 and 40 wide.
                std::vector<int> carried(line.begin() + lastBreak, line.end());
                line.resize(lastBreak);
                endLine();
                line = carried;
                // endLine has set the width to 0, so the carried characters are added up again.
                for (int k : line) width += laid.advances[k];
            } else if (!(rich.styles[i].noBreak && rich.styles[line.back()].noBreak)) {
                // Two neighbouring no-break characters are not parted; such a run goes on past the
                // width instead.
                endLine();  // one word wider than the line breaks between characters
            }
        }
        line.push_back(i);
        width += advance;
        if (isBreakableSpace(i)) lastBreak = static_cast<int>(line.size());
    }
    // No line break follows the last line, so it is added here. Empty text therefore has one empty
    // line, and so does the end of a text that closes with a line break.
    laid.lines.push_back(line);

    for (const auto& l : laid.lines) {
        float h = 0;
        // The largest size used in a line sets the height of the whole line.
        for (int k : l) h = std::max(h, f.LineHeight(rich.styles[k].SizeFor(m_fontSize)));
        // A line without characters has nothing to measure, so it takes the label's own font size.
        if (l.empty()) h = f.LineHeight(m_fontSize);
        h *= m_lineSpacing;
        float w = widthOf(l);
        laid.lineWidths.push_back(w);
        laid.lineHeights.push_back(h);
        laid.width = std::max(laid.width, w);
        laid.height += h;
    }
    if (n == 0) {
        // Empty text takes up no height, although its one line stays in the list.
        laid.height = 0;
        laid.lineHeights.assign(laid.lineHeights.size(), 0.0f);
    }
    return laid;
}

float Text::WrapWidth() const {
    if (m_horizontalOverflow != HorizontalWrapMode::WRAP) return 0.0f;
    float w = rectTransform()->rect().width;
    // Layout reads 0 as no wrapping, so a rectangle that has no width gives unwrapped text.
    return w > 0 ? w : 0.0f;
}

std::vector<Text::CharacterBox> Text::GetCharacterBoxes() const {
    std::vector<CharacterBox> boxes;
    Laid laid = Layout(m_parsed, WrapWidth());
    Rect r = rectTransform()->rect();
    // y grows upwards and the lines are placed from the top down. At a fraction of 0.5 in a
    // rectangle 100 high, text 40 high starts 30 below the upper edge, and text 140 high starts 20
    // above it.
    float top = r.yMax() - (r.height - laid.height) * VerticalFraction(m_alignment);
    for (std::size_t li = 0; li < laid.lines.size(); ++li) {
        float h = laid.lineHeights[li];
        // The line width leaves out spaces at the end, so they do not shift the alignment, yet
        // they still get boxes below.
        float x = r.xMin() + (r.width - laid.lineWidths[li]) * HorizontalFraction(m_alignment);
        for (int k : laid.lines[li]) {
            CharacterBox box;
            box.code = m_parsed.characters[k];
            box.rect = Rect(x, top - h, laid.advances[k], h);
            box.line = static_cast<int>(li);
            box.link = m_parsed.styles[k].link;
            boxes.push_back(box);
            x += laid.advances[k];
        }
        top -= h;
    }
    return boxes;
}

float Text::preferredWidth() const {
    return Layout(m_parsed, 0).width;
}

float Text::preferredHeight() const {
    // When wrapping, this depends on the rectangle's present width, so the width has to be set
    // before the height is asked for.
    return Layout(m_parsed, WrapWidth()).height;
}

Vector2 Text::GetPreferredValues(std::string_view markup) const {
    Laid laid = Layout(RichText::Parse(markup, m_richText), 0);
    return {laid.width, laid.height};
}

// ---- hit tests -----------------------------------------------------------------------------------------

int Text::FindIntersectingCharacter(Vector2 screenPoint) const {
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rectTransform(), screenPoint, local)) return -1;
    std::vector<CharacterBox> boxes = GetCharacterBoxes();
    // Boxes are listed in text order, which skips the line breaks; map back to character indices.
    int index = 0;
    for (std::size_t i = 0, b = 0; i < m_parsed.characters.size(); ++i) {
        if (m_parsed.characters[i] == '\n') continue;
        // Counting b this way relies on Layout placing every character except the line breaks
        // exactly once and in text order.
        const Rect& r = boxes[b++].rect;
        // The left and lower edges belong to a box, the right and upper ones do not, so a point on
        // the border of two neighbours hits one of them.
        if (local.x >= r.xMin() && local.x < r.xMax() && local.y >= r.yMin() && local.y < r.yMax()) {
            index = static_cast<int>(i);
            return index;
        }
    }
    return -1;
}

int Text::FindIntersectingLink(Vector2 screenPoint) const {
    // Saves the whole layout when there is no link to find.
    if (m_parsed.links.empty()) return -1;
    int character = FindIntersectingCharacter(screenPoint);
    return character < 0 ? -1 : m_parsed.styles[character].link;
}

bool Text::GetLinkScreenPoint(int linkIndex, Vector2& screenPoint) const {
    if (linkIndex < 0 || linkIndex >= linkCount()) return false;
    for (const CharacterBox& box : GetCharacterBoxes()) {
        // The first character with a width stands for the link; the middle of a link wrapped over
        // two lines could lie outside its text.
        if (box.link != linkIndex || box.rect.width <= 0) continue;
        Vector3 world =
            transform().TransformPoint({box.rect.x + box.rect.width * 0.5f, box.rect.y + box.rect.height * 0.5f, 0});
        screenPoint = RectTransformUtility::WorldToScreenPoint(world);
        return true;
    }
    return false;
}

bool Text::HasCharacters(std::string_view text, std::u32string* missing) const {
    return font()->HasCharacters(text, true, missing);
}

// ---- rebuilding ----------------------------------------------------------------------------------------

void Text::ForceMeshUpdate() {
    // A rebuild that is still queued then finds nothing to do, so the listeners are not told
    // twice.
    m_dirty = false;
    SetVerticesDirty();
    OnTextChanged.Raise(*this);
}

void Text::RebuildIfDirty() {
    m_queued = false;
    // An inactive label leaves the queue but stays dirty, and OnEnable queues it again.
    if (!m_dirty || !isActiveAndEnabled()) return;
    m_dirty = false;
    OnTextChanged.Raise(*this);
}

void Text::OnEnable() {
    Graphic::OnEnable();
    if (m_dirty) {
        m_dirty = false;
        Changed();
    }
}

void Text::LoadFields(const Fields& fields) {
    Graphic::LoadFields(fields);
    fields.Read("richText", m_richText);
    fields.Read("text", m_text);
    if (fields.Has("font")) {
        std::string path;
        fields.Read("font", path);
        m_font = path.empty() ? nullptr : Font::Load(path);
    }
    fields.Read("fontSize", m_fontSize);
    fields.ReadEnum("fontStyle", m_fontStyle, FONT_STYLES);
    fields.ReadEnum("alignment", m_alignment, TEXT_ANCHOR_NAMES);
    fields.Read("lineSpacing", m_lineSpacing);
    fields.ReadEnum("horizontalOverflow", m_horizontalOverflow, HORIZONTAL_MODES);
    fields.ReadEnum("verticalOverflow", m_verticalOverflow, VERTICAL_MODES);
    // Parsed once both the text and the rich text flag have been read, as the result depends on
    // both.
    m_parsed = RichText::Parse(m_text, m_richText);
}

}  // namespace Engine
