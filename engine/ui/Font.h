#pragma once
// A font as the text model sees it: which characters it has glyphs for, how wide each one is, how tall a
// line is, and the fonts searched when a character is missing. The widths are a fixed model (fractions
// of the font size by character class), so measured sizes are the same on every machine and a test can
// state them. Fonts load from JSON descriptors:
//   {"name": "Title", "ranges": [[32, 126], [160, 255]], "characters": "…€", "fallbacks": ["Fonts/Cjk"],
//    "widthScale": 1.0, "lineHeight": 1.2, "face": "Fonts/Title.ttf"}
// "face" names the font file (a resource path) that a drawing host renders the glyphs with; without one
// the host draws with its own bundled face.
// The built-in default font covers Latin (Basic, Latin-1, Extended-A), general punctuation and currency
// signs; it has no fallbacks.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Font {
public:
    explicit Font(std::string name);

    static std::shared_ptr<const Font> Default();
    // The font at a resource path, or null (with a warning) when there is none.
    static std::shared_ptr<const Font> Load(std::string_view path);

    const std::string& name() const { return m_name; }

    // ---- building (fonts made in code)
    void AddRange(char32_t first, char32_t last);
    void AddCharacters(std::string_view utf8);
    void AddFallback(std::shared_ptr<const Font> font);
    void SetWidthScale(float scale) { m_widthScale = scale; }
    void SetLineHeight(float factor) { m_lineHeight = factor; }
    void SetFace(std::string resourcePath) { m_face = std::move(resourcePath); }
    // The font file to draw with, or "" for the host's own face.
    const std::string& face() const { return m_face; }

    // ---- glyphs
    bool HasCharacter(char32_t c) const;
    // True when every character of the text has a glyph here, or with `searchFallbacks` in a fallback
    // font; the missing ones (each once, in order) go to `missing` when given. Line breaks and other
    // control characters need no glyph.
    bool HasCharacters(std::string_view utf8, bool searchFallbacks = true, std::u32string* missing = nullptr) const;
    // The font that draws `c`: this one, a fallback, or null.
    const Font* FontFor(char32_t c) const;
    const std::vector<std::shared_ptr<const Font>>& fallbacks() const { return m_fallbacks; }

    // ---- metrics
    // The advance of `c` at a size; a character no font has draws as a missing-glyph box.
    float Advance(char32_t c, float size, bool bold) const;
    float LineHeight(float size) const { return size * m_lineHeight; }

private:
    bool OwnHas(char32_t c) const;
    const Font* Find(char32_t c, int depth) const;

    std::string m_name;
    std::vector<std::pair<char32_t, char32_t>> m_ranges;
    std::vector<std::shared_ptr<const Font>> m_fallbacks;
    float m_widthScale = 1.0f;
    float m_lineHeight = 1.2f;
    std::string m_face;
};

}  // namespace Engine
