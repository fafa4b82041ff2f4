/*
 * Turns markup into visible characters with one resolved style each, plus a table of links. Run
 * walks the bytes and hands each complete tag to Apply, which pushes or pops a stack per kind of
 * tag; other text goes through Emit, which flattens the stacks into a style at that moment. A tag
 * therefore affects only the characters emitted while it is open. When Apply refuses a tag it has
 * changed no stack, and Run shows the text instead. Escape produces markup that this same parser
 * turns back into the given text.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <cstdlib>

#include "engine/platform/Utf8.h"

namespace Engine {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    // Strips only a matching pair. The length check keeps a lone quote character from counting as
    // both its own start and end. Spaces inside the quotes stay.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return s;
}

bool ParseColor(std::string_view value, Color& out) {
    std::string v(Unquote(value));
    if (v.empty()) return false;
    return Color::TryParseHtmlString(v, out);
}

// "40", "40px", "150%", "1.5em".
bool ParseSize(std::string_view value, float& size, float& factor) {
    // strtof needs a terminated string, which a string_view does not promise, hence the copy.
    // `end` points into this copy, so the copy must outlive the reading of the unit.
    std::string v(Unquote(value));
    if (v.empty()) return false;
    char* end = nullptr;
    float number = std::strtof(v.c_str(), &end);
    std::string unit = Lower(Trim(std::string_view(end)));
    // The form !(number >= 0) turns away NaN as well as negative numbers. An `end` that has not
    // moved means there was no number at all.
    if (end == v.c_str() || !(number >= 0) || number > 10000) return false;
    if (unit.empty() || unit == "px") {
        size = number;
        factor = 1.0f;
    } else if (unit == "%") {
        // A negative size marks the entry as relative, leaving the factor to count. Both "150%"
        // and "1.5em" give size -1 and factor 1.5.
        size = -1.0f;
        factor = number / 100.0f;
    } else if (unit == "em") {
        size = -1.0f;
        factor = number;
    } else {
        return false;
    }
    return true;
}

struct Parser {
    RichText out;
    // For these four only emptiness matters, but a stack lets the same tag nest: after <b><b></b>
    // the text is still bold.
    std::vector<int> bold, italic, strike, nobr;  // counts as stacks
    struct UnderlineEntry {
        std::optional<Color> color;
    };
    std::vector<UnderlineEntry> underline;
    std::vector<Color> colors;
    struct SizeEntry {
        float size, factor;
    };
    std::vector<SizeEntry> sizes;
    std::vector<int> linkStack;

    RichText::Style Current() const {
        RichText::Style s;
        s.bold = !bold.empty();
        s.italic = !italic.empty();
        s.strikethrough = !strike.empty();
        s.noBreak = !nobr.empty();
        s.underline = !underline.empty();
        // The innermost entry decides alone. A plain <u> inside a coloured one has no colour of
        // its own and does not inherit the outer one.
        if (!underline.empty()) s.underlineColor = underline.back().color;
        if (!colors.empty()) s.color = colors.back();
        if (!sizes.empty()) {
            s.size = sizes.back().size;
            s.sizeFactor = sizes.back().factor;
        }
        if (!linkStack.empty()) s.link = linkStack.back();
        return s;
    }

    void Emit(char32_t c) {
        RichText::Style s = Current();
        out.characters.push_back(c);
        out.styles.push_back(s);
        Utf8::Append(out.plainText, c);
        // A character belongs to the innermost open link only, whose index Current took from the
        // top of the stack. `characters` has already grown here, so the new character's index is
        // its size minus one.
        if (s.link >= 0) {
            auto& link = out.links[s.link];
            if (link.characterCount == 0) link.firstCharacter = static_cast<int>(out.characters.size()) - 1;
            ++link.characterCount;
            Utf8::Append(link.text, c);
        }
    }

    void EmitText(std::string_view text) {
        for (char32_t c : Utf8::ToCodePoints(text)) Emit(c);
    }

    // One tag's inside (between "<" and ">"); false when it is not a tag we know, to show it as text.
    bool Apply(std::string_view inside) {
        inside = Trim(inside);
        if (inside.empty()) return false;
        bool closing = inside.front() == '/';
        if (closing) inside.remove_prefix(1);
        std::size_t nameEnd = 0;
        while (nameEnd < inside.size() && std::isalpha(static_cast<unsigned char>(inside[nameEnd]))) ++nameEnd;
        std::string name = Lower(inside.substr(0, nameEnd));
        std::string_view rest = inside.substr(nameEnd);

        if (closing) {
            if (!Trim(rest).empty()) return false;
            // Each kind of tag has its own stack, so tags may overlap: in <b><i></b> the bold ends
            // and the italic runs on. An empty stack returns false, which makes a stray closing
            // tag visible text.
            auto pop = [](auto& stack) {
                if (stack.empty()) return false;
                stack.pop_back();
                return true;
            };
            if (name == "b") return pop(bold);
            if (name == "i") return pop(italic);
            if (name == "s") return pop(strike);
            if (name == "u") return pop(underline);
            if (name == "nobr") return pop(nobr);
            if (name == "color") return pop(colors);
            if (name == "size") return pop(sizes);
            if (name == "link") return pop(linkStack);
            return false;
        }

        std::string_view value;
        bool hasValue = false;
        std::string_view trimmedRest = Trim(rest);
        if (!trimmedRest.empty() && trimmedRest.front() == '=') {
            hasValue = true;
            value = trimmedRest.substr(1);
        }

        if (name == "b" || name == "i" || name == "s" || name == "nobr") {
            if (!trimmedRest.empty()) return false;
            (name == "b" ? bold : name == "i" ? italic : name == "s" ? strike : nobr).push_back(1);
            return true;
        }
        if (name == "u") {
            UnderlineEntry entry;
            if (!trimmedRest.empty()) {
                // <u color=#hex>
                std::string attr = Lower(trimmedRest.substr(0, 5));
                if (attr != "color") return false;
                std::string_view after = Trim(trimmedRest.substr(5));
                if (after.empty() || after.front() != '=') return false;
                Color c;
                if (!ParseColor(after.substr(1), c)) return false;
                entry.color = c;
            }
            underline.push_back(entry);
            return true;
        }
        if (name == "color") {
            Color c;
            if (!hasValue || !ParseColor(value, c)) return false;
            colors.push_back(c);
            return true;
        }
        if (name == "size") {
            float size = -1, factor = 1;
            if (!hasValue || !ParseSize(value, size, factor)) return false;
            // Relative sizes compound on an outer relative size.
            if (size < 0 && !sizes.empty()) {
                // Compounding happens when the tag opens, so Current needs only the top entry.
                // Inside <size=40>, <size=50%> becomes the absolute size 20; inside <size=50%>, it
                // stays relative with factor 0.25.
                if (sizes.back().size >= 0)
                    size = sizes.back().size * factor, factor = 1;
                else
                    factor *= sizes.back().factor;
            }
            sizes.push_back({size, factor});
            return true;
        }
        if (name == "link") {
            // A bare <link> is accepted and gets an empty id, but anything after the name that
            // does not start with "=" makes it plain text.
            if (!trimmedRest.empty() && !hasValue) return false;
            RichText::Link link;
            link.id = std::string(Unquote(value));
            // A starting value that Emit sets again at the first visible character. A link that
            // never gets one keeps this position with a count of 0.
            link.firstCharacter = static_cast<int>(out.characters.size());
            out.links.push_back(link);
            linkStack.push_back(static_cast<int>(out.links.size()) - 1);
            return true;
        }
        return false;
    }

    void Run(std::string_view markup) {
        std::size_t pos = 0;
        while (pos < markup.size()) {
            if (markup[pos] == '<') {
                std::size_t close = markup.find('>', pos + 1);
                std::size_t nextOpen = markup.find('<', pos + 1);
                // A second "<" before the next ">" means that this one opens no tag. In "1 < 2
                // <b>x</b>" the first "<" is shown and the <b> still works.
                if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
                    std::string_view inside = markup.substr(pos + 1, close - pos - 1);
                    if (Lower(Trim(inside)) == "noparse") {
                        // Lowering works byte by byte and keeps the length, so a position found in
                        // the lowered copy is also valid in `markup`.
                        std::string lowerRest = Lower(markup.substr(close + 1));
                        std::size_t end = lowerRest.find("</noparse>");
                        std::string_view literal =
                            markup.substr(close + 1, end == std::string::npos ? std::string_view::npos : end);
                        EmitText(literal);
                        // The 10 is the length of "</noparse>". Without a closing tag the literal
                        // has taken the rest of the markup, so parsing ends.
                        pos = end == std::string::npos ? markup.size() : close + 1 + end + 10;
                        continue;
                    }
                    if (Apply(inside)) {
                        pos = close + 1;
                        continue;
                    }
                }
                // Only the "<" itself is shown here. The loop then reads what follows as ordinary
                // markup, so a refused tag appears whole, character by character.
                Emit('<');
                ++pos;
                continue;
            }
            std::size_t start = pos;
            char32_t c = Utf8::REPLACEMENT;
            Utf8::Next(markup, pos, c);
            if (pos == start) ++pos;  // never stall on a bad byte
            Emit(c);
        }
    }
};

}  // namespace

RichText RichText::Parse(std::string_view markup, bool richText) {
    Parser parser;
    if (richText) {
        parser.Run(markup);
    } else {
        // No tag is ever opened on this path, so each character gets the default style and `links`
        // stays empty.
        for (char32_t c : Utf8::ToCodePoints(markup)) parser.Emit(c);
    }
    // A member of a local object is not moved implicitly on return, so without std::move the whole
    // result would be copied.
    return std::move(parser.out);
}

std::string RichText::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Replacing "<" alone is enough, as no tag can start without it: "a<b" becomes
    // "a<noparse><</noparse>b", which parses back to "a<b". Working on bytes is fine, since no
    // part of a multi-byte UTF-8 character equals "<".
    for (char c : text) {
        if (c == '<')
            out += "<noparse><</noparse>";
        else
            out += c;
    }
    return out;
}

}  // namespace Engine
