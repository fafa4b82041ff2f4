/*
 * Holds a texture and the UV rectangle to show of it, and derives the preferred size from both,
 * which is why changing either marks the layout dirty as well as the vertices.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/core/Fields.h"

namespace Engine {

void RawImage::SetTexture(std::shared_ptr<const Texture> texture) {
    if (m_texture == texture) return;
    m_texture = std::move(texture);
    SetVerticesDirty();
    SetLayoutDirty();
}

void RawImage::SetTexture(std::string_view path) {
    SetTexture(path.empty() ? nullptr : Texture::Load(path));
}

void RawImage::SetUvRect(const Rect& rect) {
    m_uvRect = rect;
    SetVerticesDirty();
    SetLayoutDirty();
}

// The absolute value keeps the size positive for a negative UV width: 200 pixels times -0.5 gives
// 100.
float RawImage::preferredWidth() const {
    return m_texture ? std::fabs(m_texture->width() * m_uvRect.width) : 0.0f;
}

float RawImage::preferredHeight() const {
    return m_texture ? std::fabs(m_texture->height() * m_uvRect.height) : 0.0f;
}

void RawImage::LoadFields(const Fields& fields) {
    Graphic::LoadFields(fields);
    if (fields.Has("texture")) {
        std::string path;
        fields.Read("texture", path);
        SetTexture(path);
    }
    fields.Read("uvRect", m_uvRect);
}

}  // namespace Engine
