#pragma once
// The GPU copies of picture resources: a texture's PNG file ("<path>.png" under the resources) decoded
// and uploaded on first use, then kept. A texture with no picture file (a size descriptor only) has no
// GPU copy: what shows it draws as a flat tinted rectangle.
#include <epoxy/gl.h>

#include <map>
#include <string>
#include <string_view>

namespace Engine {

class Texture;

class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The GPU texture for a picture resource, or 0 when it has no picture file.
    GLuint Find(const Texture* texture);
    GLuint Find(std::string_view path);
    std::size_t size() const { return m_textures.size(); }

private:
    std::map<std::string, GLuint, std::less<>> m_textures;  // 0 remembered for pictures without a file
};

}  // namespace Engine
