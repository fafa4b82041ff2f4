#pragma once
// Rich-text markup as a label shows it: the visible characters, each with its style, and the links.
//
// Tags (names in any case): <b>, <i>, <u> (also <u color=#hex>), <s>, <color=#hex> (also a quoted value
// or a colour name), <size=N> (N units, or N% of the label's size), <link>, <link=id> / <link="id">,
// <nobr> (no line break inside), <noparse>...</noparse> (shown as written). Each opening tag has its
// closing tag (</b>, </color>...). Anything else that looks like a tag - an unknown name, a bad value,
// a closing tag with nothing open, a "<" without ">" - is shown as the text it is, never dropped; a tag
// left open runs to the end. Links are numbered from 0 in the order they open and cover the visible
// characters between their tags.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

class RichText {
public:
    struct Style {
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strikethrough = false;
        bool noBreak = false;
        std::optional<Color> color;
        std::optional<Color> underlineColor;
        float size = -1.0f;       // absolute size; < 0: the label's
        float sizeFactor = 1.0f;  // relative size, when `size` is unset
        int link = -1;            // index into links
        float SizeFor(float labelSize) const { return size >= 0 ? size : labelSize * sizeFactor; }
    };

    struct Link {
        std::string id;
        std::string text;        // its visible characters
        int firstCharacter = 0;  // index into characters
        int characterCount = 0;
    };

    // With `richText` false the markup is the text itself.
    static RichText Parse(std::string_view markup, bool richText = true);
    // The visible text of some markup.
    static std::string StripTags(std::string_view markup) { return Parse(markup).plainText; }
    // Markup that shows `text` exactly as it is (for names players typed): every "<" is kept out of
    // the tag parser.
    static std::string Escape(std::string_view text);

    std::string plainText;      // UTF-8
    std::u32string characters;  // the same, as code points
    std::vector<Style> styles;  // one per character
    std::vector<Link> links;
};

}  // namespace Engine
