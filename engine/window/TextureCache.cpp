/*
 * Turns a resource path into an OpenGL texture by loading, decoding and uploading its PNG once,
 * then answering later requests from a map that owns the texture names until destruction.
 */
#include "engine/window/TextureCache.h"

#include "engine/platform/ResourceFiles.h"
#include "engine/ui/Texture.h"
#include "engine/window/PngFile.h"

namespace Engine {

// The OpenGL context that made the textures must still be current here.
TextureCache::~TextureCache() {
    for (auto& [path, id] : m_textures)
        if (id) glDeleteTextures(1, &id);
}

GLuint TextureCache::Find(const Texture* texture) {
    return texture ? Find(texture->path()) : 0;
}

GLuint TextureCache::Find(std::string_view path) {
    if (path.empty()) return 0;
    if (auto it = m_textures.find(path); it != m_textures.end()) return it->second;
    GLuint id = 0;
    RgbaImage image;
    if (ResourceFiles::IsSafe(path)) {
        if (auto bytes = ResourceFiles::LoadText(std::string(path) + ".png");
            bytes && PngFile::Decode(*bytes, image, path)) {
            glGenTextures(1, &id);
            glBindTexture(GL_TEXTURE_2D, id);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         image.pixels.data());
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            glGenerateMipmap(GL_TEXTURE_2D);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            // Repeat wrapping lets a quad with coordinates beyond 1 tile the picture, as
            // UiDrawer::Tiled does for large counts.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        }
    }
    // Failures are stored as 0 too, so a missing or undecodable picture is not loaded again on
    // each draw.
    m_textures.emplace(std::string(path), id);
    return id;
}

}  // namespace Engine
