/*
 * Answers which characters a font covers, which font in a chain of fallbacks covers one, and how
 * far each character advances. Load builds a font from its JSON descriptor and keeps the result by
 * path in one shared map, a failure included, until the callback registered with RuntimeScope
 * clears it. Coverage is a plain list of inclusive ranges, and both the fallback search and the
 * coverage checks end in a scan of that list. Widths come from a fixed table scaled per font, not
 * from the face file.
 */
#include "engine/ui/Font.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/ResourceFiles.h"
#include "engine/platform/RuntimeScope.h"
#include "engine/platform/Utf8.h"

namespace Engine {
namespace {

// The starting font counts as depth 0, so a chain is followed through eight levels of fallbacks
// below it.
constexpr int MAX_FALLBACK_DEPTH = 8;  // also stops fonts that name each other

// The transparent std::less<> lets Load look a path up by string_view without building a string
// first.
struct Cache {
    std::map<std::string, std::shared_ptr<const Font>, std::less<>> loaded;
    Cache() {
        RuntimeScope::Register("Font cache", [this] { loaded.clear(); });
    }
};

// Allocated once and not deleted, because the callback registered in the constructor keeps a
// pointer to this object.
Cache& cache() {
    static Cache* c = new Cache();
    return *c;
}

// Characters that take no width and need no glyph: the control codes, the zero-width space and the
// byte order mark. The no-break space 0xA0 lies just outside the range and counts as visible.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x200B || c == 0xFEFF;
}

// Width in ems by character class: narrow strokes, wide letters, capitals, digits, ideographs.
float EmWidth(char32_t c) {
    if (c == ' ' || c == 0xA0) return 0.25f;
    if (IsControl(c)) return 0.0f;
    switch (c) {
        case 'i':
        case 'l':
        case 'j':
        case '!':
        case '|':
        case '.':
        case ',':
        case ':':
        case ';':
        case '\'':
        case '`':
            return 0.28f;
        case 'f':
        case 't':
        case 'r':
        case 'I':
        case '(':
        case ')':
        case '[':
        case ']':
        case '{':
        case '}':
        case '"':
            return 0.36f;
        case 'm':
        case 'w':
        case 'M':
        case 'W':
            return 0.86f;
        case 0x2026:  // ellipsis
            return 0.84f;
        default:
            break;
    }
    if (c >= 'A' && c <= 'Z') return 0.66f;
    if (c >= 'a' && c <= 'z') return 0.52f;
    if (c >= '0' && c <= '9') return 0.56f;
    // Only ASCII punctuation, symbols and digits' neighbours not listed above get this far.
    if (c < 0x80) return 0.5f;
    // Ideographs, Hangul syllables, full-width forms and emoji blocks take a whole em; what is
    // left, such as accented Latin, gets 0.6.
    if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
        (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x1F000 && c <= 0x1FAFF))
        return 1.0f;
    return 0.6f;
}

}  // namespace

Font::Font(std::string name) : m_name(std::move(name)) {}

// Built on the first call and held by the static, outside the cache, so clearing the cache does
// not touch it.
std::shared_ptr<const Font> Font::Default() {
    static std::shared_ptr<const Font> font = [] {
        auto f = std::make_shared<Font>("Default");
        f->AddRange(0x20, 0x7E);
        f->AddRange(0xA0, 0x17F);
        f->AddRange(0x2010, 0x2027);
        f->AddRange(0x2030, 0x205E);
        f->AddRange(0x20A0, 0x20BF);
        f->AddRange(0x2122, 0x2122);
        return std::shared_ptr<const Font>(f);
    }();
    return font;
}

// A path that failed stays in the map as null, so asking again returns null without another read
// or warning.
std::shared_ptr<const Font> Font::Load(std::string_view path) {
    auto& loaded = cache().loaded;
    if (auto it = loaded.find(path); it != loaded.end()) return it->second;
    // Put a placeholder first, so fonts that name each other as fallbacks end instead of looping.
    loaded.emplace(std::string(path), nullptr);
    std::shared_ptr<Font> font;
    if (auto text = ResourceFiles::LoadText(path)) {
        // With exceptions turned off, malformed text gives a discarded value, which is not an
        // object and so ends in the warning below.
        auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
        if (json.is_object()) {
            font = std::make_shared<Font>(json.value("name", std::string(path)));
            if (auto r = json.find("ranges"); r != json.end() && r->is_array()) {
                for (const auto& range : *r) {
                    // A malformed pair, such as one with a negative or fractional number, is
                    // skipped and the other ranges still count.
                    if (range.is_array() && range.size() == 2 && range[0].is_number_unsigned() &&
                        range[1].is_number_unsigned())
                        font->AddRange(range[0].get<char32_t>(), range[1].get<char32_t>());
                }
            }
            if (auto c = json.find("characters"); c != json.end() && c->is_string())
                font->AddCharacters(c->get<std::string>());
            // Zero or a negative number leaves the default scale in place; the line height below
            // follows the same rule.
            if (auto w = json.find("widthScale"); w != json.end() && w->is_number() && w->get<float>() > 0)
                font->SetWidthScale(w->get<float>());
            if (auto h = json.find("lineHeight"); h != json.end() && h->is_number() && h->get<float>() > 0)
                font->SetLineHeight(h->get<float>());
            if (auto face = json.find("face"); face != json.end() && face->is_string())
                font->SetFace(face->get<std::string>());
            if (auto fb = json.find("fallbacks"); fb != json.end() && fb->is_array()) {
                for (const auto& name : *fb) {
                    if (!name.is_string()) continue;
                    // Loads recursively. If A names B and B names A, loading A first gives A the
                    // fallback B, while B meets A's null placeholder and is kept without it.
                    if (auto fallback = Load(name.get<std::string>())) font->AddFallback(fallback);
                }
            }
        }
    }
    if (!font) Log::Warning("font '" + std::string(path) + "' is missing or unreadable");
    loaded[std::string(path)] = font;
    return font;
}

// Both ends are included, and a reversed pair is put in order. Overlapping ranges do no harm,
// since a lookup only asks whether some range matches.
void Font::AddRange(char32_t first, char32_t last) {
    if (last < first) std::swap(first, last);
    m_ranges.emplace_back(first, last);
}

void Font::AddCharacters(std::string_view utf8) {
    for (char32_t c : Utf8::ToCodePoints(utf8)) m_ranges.emplace_back(c, c);
}

// Drops null, which is what Load returns for a missing font, and the font itself. Longer loops are
// cut by the depth limit in Find.
void Font::AddFallback(std::shared_ptr<const Font> font) {
    if (font && font.get() != this) m_fallbacks.push_back(std::move(font));
}

bool Font::OwnHas(char32_t c) const {
    for (const auto& [first, last] : m_ranges)
        if (c >= first && c <= last) return true;
    return false;
}

// Asks this font only, without its fallbacks.
bool Font::HasCharacter(char32_t c) const {
    return IsControl(c) || OwnHas(c);
}

// Depth first in the order added: the first fallback and its own fallbacks are all tried before
// the second one. Control characters get no special treatment here, so callers must check for
// them.
const Font* Font::Find(char32_t c, int depth) const {
    if (OwnHas(c)) return this;
    if (depth >= MAX_FALLBACK_DEPTH) return nullptr;
    for (const auto& f : m_fallbacks)
        if (const Font* found = f->Find(c, depth + 1)) return found;
    return nullptr;
}

const Font* Font::FontFor(char32_t c) const {
    return Find(c, 0);
}

bool Font::HasCharacters(std::string_view utf8, bool searchFallbacks, std::u32string* missing) const {
    bool all = true;
    for (char32_t c : Utf8::ToCodePoints(utf8)) {
        if (IsControl(c)) continue;
        bool found = searchFallbacks ? FontFor(c) != nullptr : OwnHas(c);
        if (found) continue;
        all = false;
        // Without a list to fill, the first gap settles the answer; with one, the scan goes on to
        // collect the rest.
        if (!missing) return false;
        if (missing->find(c) == std::u32string::npos) missing->push_back(c);
    }
    return all;
}

float Font::Advance(char32_t c, float size, bool bold) const {
    const Font* font = FontFor(c);
    float em = font ? EmWidth(c) * font->m_widthScale : (IsControl(c) ? 0.0f : 0.6f);
    return em * size * (bold ? 1.06f : 1.0f);
}

}  // namespace Engine
