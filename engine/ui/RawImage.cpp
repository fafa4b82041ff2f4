#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/ui/UiJson.h"

namespace Engine {

void RawImage::SetTexture(std::shared_ptr<const Texture> texture) {
    if (m_texture == texture) return;
    m_texture = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetTexture(std::string_view path) {
    SetTexture(path.empty() ? nullptr : Texture::Load(path));
}

void RawImage::SetUvRect(const Rect& rect) {
    m_uvRect = rect;
    SetVerticesDirty();
}

float RawImage::preferredWidth() const {
    return m_texture ? std::fabs(m_texture->width() * m_uvRect.width) : 0.0f;
}

float RawImage::preferredHeight() const {
    return m_texture ? std::fabs(m_texture->height() * m_uvRect.height) : 0.0f;
}

void RawImage::LoadFields(const nlohmann::ordered_json& fields) {
    Graphic::LoadFields(fields);
    if (fields.contains("texture")) {
        std::string path;
        UiJson::Read(fields, "texture", path);
        SetTexture(path);
    }
    UiJson::Read(fields, "uvRect", m_uvRect);
}

}  // namespace Engine
