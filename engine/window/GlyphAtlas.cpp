/*
 * Renders glyphs with FreeType on first request and packs them into one 8-bit image that is drawn
 * from as a texture. FaceFor turns a font file into an index, which Get and Metrics take along
 * with a style and size. Get caches each result and copies new bitmaps into the image in memory;
 * Bind later uploads that image if it changed. Bind therefore has to come after the Get calls
 * whose glyphs are about to be drawn.
 */
#include "engine/window/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/ResourceFiles.h"

namespace Engine {

namespace {

// An empty pixel between neighbours keeps linear filtering from mixing one glyph's edge into the
// next.
constexpr int PADDING = 1;
constexpr int LARGEST_ATLAS = 4096;
// Sizes beyond this are drawn from this size, scaled: a giant title does not fill the atlas alone.
constexpr int LARGEST_PIXEL_SIZE = 160;

// The faces are loaded in this order and looked up by Style, so the order must match the
// enumeration's values.
const char* const FACE_FILES[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                   "DejaVuSans-BoldOblique.ttf"};

}  // namespace

GlyphAtlas::GlyphAtlas() {
    m_pixels.assign(static_cast<std::size_t>(m_width) * m_height, 0);
    // The white block for flat quads at (0,0)..(3,3).
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) m_pixels[static_cast<std::size_t>(y) * m_width + x] = 255;
    if (FT_Init_FreeType(&m_library) != 0) {
        Log::Warning("text: FreeType did not start; labels draw no text");
        m_library = nullptr;
        return;
    }
    for (int style = 0; style < 4; ++style) {
        std::string path = std::string(TESSAVALE_FONT_DIR) + "/" + FACE_FILES[style];
        if (FT_New_Face(m_library, path.c_str(), 0, &m_faces[style]) != 0) {
            m_faces[style] = nullptr;
            Log::Warning("text: cannot open the face " + path);
        }
    }
}

GlyphAtlas::~GlyphAtlas() {
    // Faces go before the library, because FT_Done_FreeType destroys the faces it still owns.
    for (FT_Face face : m_faces)
        if (face) FT_Done_Face(face);
    for (FT_Face face : m_fileFaces)
        if (face) FT_Done_Face(face);
    if (m_library) FT_Done_FreeType(m_library);
    if (m_texture) glDeleteTextures(1, &m_texture);
}

// Index 0 means the bundled faces; files count from 1, so the first one opened is index 1 and sits
// at m_fileFaces[0].
int GlyphAtlas::FaceFor(const std::string& resourcePath) {
    if (resourcePath.empty() || !m_library) return 0;
    if (auto it = m_faceIndex.find(resourcePath); it != m_faceIndex.end()) return it->second;
    int index = 0;
    // At most 255 files: the index shares the glyph key with the style, the size and the code point.
    const std::optional<std::string> file = m_fileFaces.size() < 255 ? ResourceFiles::Find(resourcePath) : std::nullopt;
    FT_Face face = nullptr;
    if (file && FT_New_Face(m_library, file->c_str(), 0, &face) == 0) {
        m_fileFaces.push_back(face);
        index = static_cast<int>(m_fileFaces.size());
    } else {
        Log::Warning("text: cannot open the font file " + resourcePath + "; its text draws with the bundled face");
    }
    // A failure is remembered as 0 too, so a bad path is searched for and warned about only once.
    m_faceIndex.emplace(resourcePath, index);
    return index;
}

FT_Face GlyphAtlas::Face(Style style, int face) const {
    // A face from a file ignores the style; only the bundled faces have styled variants.
    if (face > 0 && face <= static_cast<int>(m_fileFaces.size()))
        return m_fileFaces[static_cast<std::size_t>(face - 1)];
    if (m_faces[style]) return m_faces[style];
    // A missing styled face falls back to the upright ones.
    if ((style == BOLD_ITALIC) && m_faces[BOLD]) return m_faces[BOLD];
    return m_faces[REGULAR];
}

bool GlyphAtlas::SetSize(FT_Face face, int pixelSize) {
    // A width of 0 means the same as the height.
    return FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0;
}

GlyphAtlas::LineMetrics GlyphAtlas::Metrics(Style style, int pixelSize, int faceIndex) {
    FT_Face face = Face(style, faceIndex);
    LineMetrics metrics;
    if (!face) return metrics;
    // Design units scale exactly with the size; no rendering needed.
    const float scale = static_cast<float>(pixelSize) / static_cast<float>(face->units_per_EM);
    metrics.ascender = static_cast<float>(face->ascender) * scale;
    // FreeType's descender is normally negative, below the baseline; it is returned as a positive
    // distance. With 2000 units per em, a descender of -500 at 20 pixels gives 5.
    metrics.descender = static_cast<float>(-face->descender) * scale;
    return metrics;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(Style style, int pixelSize, char32_t code, int faceIndex) {
    // Clamped before the key is made, so sizes 200 and 300 share the glyph rendered at 160. Its
    // measures are for 160 as well, and the caller has to scale them.
    pixelSize = std::clamp(pixelSize, 1, LARGEST_PIXEL_SIZE);
    const std::uint64_t key = Key(style, pixelSize, code, faceIndex);
    if (auto it = m_glyphs.find(key); it != m_glyphs.end()) return it->second;
    // Stored before rendering, so a glyph that fails stays in the cache as an empty one and isn't
    // tried again.
    Glyph& glyph = m_glyphs[key];
    FT_Face face = Face(style, faceIndex);
    if (!face || !SetSize(face, pixelSize)) return glyph;
    // A character the face lacks gives index 0, the font's own missing-glyph shape.
    FT_UInt index = FT_Get_Char_Index(face, code);
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return glyph;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // FreeType's advance is in 64ths of a pixel: 640 is 10 pixels.
    glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
    glyph.left = static_cast<float>(slot->bitmap_left);
    glyph.top = static_cast<float>(slot->bitmap_top);
    glyph.width = static_cast<float>(bitmap.width);
    glyph.height = static_cast<float>(bitmap.rows);
    // A space has no pixels, but its advance is already set.
    if (bitmap.width == 0 || bitmap.rows == 0) return glyph;
    int x = 0, y = 0;
    if (!Reserve(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), x, y)) {
        glyph.width = glyph.height = 0;  // the atlas is full: this glyph draws as a space
        return glyph;
    }
    // Copied row by row, since the bitmap's pitch may be wider than its visible pixels.
    for (unsigned row = 0; row < bitmap.rows; ++row)
        std::memcpy(&m_pixels[static_cast<std::size_t>(y + row) * m_width + x],
                    bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch, bitmap.width);
    glyph.x0 = static_cast<float>(x);
    glyph.y0 = static_cast<float>(y);
    glyph.x1 = static_cast<float>(x + static_cast<int>(bitmap.width));
    glyph.y1 = static_cast<float>(y + static_cast<int>(bitmap.rows));
    m_dirty = true;
    return glyph;
}

// Packs glyphs left to right on shelves, each as tall as its tallest glyph. In an atlas 100 wide
// with the shelf filled to 90, a glyph 12 wide needs 90 + 12 + 1 = 103 and opens a new shelf.
bool GlyphAtlas::Reserve(int w, int h, int& x, int& y) {
    // Growing adds only height, so a glyph too wide for the atlas can never fit.
    if (w + PADDING > m_width) return false;
    if (m_shelfX + w + PADDING > m_width) {
        m_shelfY += m_shelfHeight + PADDING;
        m_shelfX = 0;
        m_shelfHeight = 0;
    }
    while (m_shelfY + h + PADDING > m_height) {
        if (m_height >= LARGEST_ATLAS) return false;
        Grow();
    }
    x = m_shelfX;
    y = m_shelfY;
    m_shelfX += w + PADDING;
    m_shelfHeight = std::max(m_shelfHeight, h);
    return true;
}

void GlyphAtlas::Grow() {
    // Rows stay where they are: growing downwards keeps every glyph's pixel coordinates.
    m_height *= 2;
    // With the width unchanged, the resize keeps the old rows in place and adds empty ones below.
    m_pixels.resize(static_cast<std::size_t>(m_width) * m_height, 0);
    m_dirty = true;
}

// Needs a current GL context. The texture is made on the first call.
void GlyphAtlas::Bind() {
    if (!m_texture) {
        glGenTextures(1, &m_texture);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        // The default minifying filter expects mipmaps, which this texture doesn't have.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glBindTexture(GL_TEXTURE_2D, m_texture);
    }
    if (!m_dirty) return;
    // Rows are m_width single bytes with no padding, while GL assumes 4-byte alignment by default;
    // the default is put back after the upload.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The first upload or a grown atlas needs new texture storage; otherwise the pixels are
    // replaced in the existing one.
    if (m_textureWidth != m_width || m_textureHeight != m_height) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, m_width, m_height, 0, GL_RED, GL_UNSIGNED_BYTE, m_pixels.data());
        m_textureWidth = m_width;
        m_textureHeight = m_height;
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_width, m_height, GL_RED, GL_UNSIGNED_BYTE, m_pixels.data());
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    m_dirty = false;
}

}  // namespace Engine
