#pragma once
// A sprite: a texture to draw an image with, plus the border that a sliced image keeps unstretched.
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Texture.h"

namespace Engine {

class Sprite {
public:
    Sprite(std::shared_ptr<const Texture> texture, Vector4 border);

    // The sprite of the texture at a resource path (its descriptor's border), or null when there is none.
    static std::shared_ptr<const Sprite> Load(std::string_view path);
    // A sprite of a size, made in code (tests, generated pictures).
    static std::shared_ptr<const Sprite> Create(std::string name, int width, int height,
                                                Vector4 border = Vector4{0, 0, 0, 0});

    const std::shared_ptr<const Texture>& texture() const { return m_texture; }
    const std::string& name() const { return m_texture->name(); }
    const std::string& path() const { return m_texture->path(); }
    // In pixels.
    Vector2 size() const { return {static_cast<float>(m_texture->width()), static_cast<float>(m_texture->height())}; }
    // Left, bottom, right, top, in pixels.
    Vector4 border() const { return m_border; }
    bool hasBorder() const { return m_border.x > 0 || m_border.y > 0 || m_border.z > 0 || m_border.w > 0; }
    float pixelsPerUnit() const { return m_texture->pixelsPerUnit(); }

private:
    std::shared_ptr<const Texture> m_texture;
    Vector4 m_border;
};

}  // namespace Engine
