#pragma once
// Text pictures: the bundled DejaVu Sans faces, and the font files that fonts of the resources name, rendered
// by FreeType into one single-channel atlas texture, each glyph rendered once per face and pixel size and
// kept. The atlas also holds a small white block that
// flat quads sample, so rectangles and text draw in one batch. Coordinates into the atlas are pixels; the
// UI shader divides by the texture's size, so the atlas can grow without touching quads already batched.
#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector2.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace Engine {

class GlyphAtlas {
public:
    enum Style { REGULAR = 0, BOLD = 1, ITALIC = 2, BOLD_ITALIC = 3 };

    struct Glyph {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // atlas pixels
        float left = 0, top = 0;               // bearing from the pen at the baseline (y up)
        float width = 0, height = 0;           // pixels
        float advance = 0;
    };
    struct LineMetrics {
        float ascender = 0;   // above the baseline, pixels
        float descender = 0;  // below it (positive), pixels
    };

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // False when no face could be opened (text then draws nothing, with one warning at start).
    bool ready() const { return m_faces[REGULAR] != nullptr; }

    // The face of a font file in the resources, opened on first use: 1 and up, or 0 (the bundled faces) when
    // the file is missing or unreadable (with one warning). An empty path is the bundled faces.
    int FaceFor(const std::string& resourcePath);

    // The glyph of `code` at a pixel size, from the bundled face of `style` or from face `face` of FaceFor
    // (drawn upright whatever the style); a character the face lacks gives its missing-glyph box.
    const Glyph& Get(Style style, int pixelSize, char32_t code, int face = 0);
    LineMetrics Metrics(Style style, int pixelSize, int face = 0);
    // The atlas pixel at the centre of the white block.
    Vector2 whitePixel() const { return {1.0f, 1.0f}; }

    // Sends new glyphs to the GPU and binds the atlas to the active texture unit.
    void Bind();
    int width() const { return m_width; }
    int height() const { return m_height; }
    std::size_t glyphCount() const { return m_glyphs.size(); }

private:
    static std::uint64_t Key(Style style, int pixelSize, char32_t code, int face) {
        return (static_cast<std::uint64_t>(style) << 56) | (static_cast<std::uint64_t>(face & 0xFF) << 48) |
               (static_cast<std::uint64_t>(pixelSize) << 32) | code;
    }
    FT_Face Face(Style style, int face = 0) const;
    bool SetSize(FT_Face face, int pixelSize);
    // A free place of w x h pixels (growing the atlas when full); false only past the largest size.
    bool Reserve(int w, int h, int& x, int& y);
    void Grow();

    FT_Library m_library = nullptr;
    FT_Face m_faces[4] = {nullptr, nullptr, nullptr, nullptr};
    // Faces of resource font files; index i + 1 in FaceFor's numbering. A path that failed maps to 0.
    std::vector<FT_Face> m_fileFaces;
    std::unordered_map<std::string, int> m_faceIndex;
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
    std::vector<std::uint8_t> m_pixels;
    int m_width = 1024;
    int m_height = 512;
    int m_shelfX = 4, m_shelfY = 0, m_shelfHeight = 4;
    GLuint m_texture = 0;
    int m_textureWidth = 0, m_textureHeight = 0;
    bool m_dirty = true;
};

}  // namespace Engine
