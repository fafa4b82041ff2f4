#pragma once
// A texture drawn over the rectangle as it is, showing the part of it given by a UV rectangle. Its
// preferred size is the shown part of the texture in pixels.
//
// File fields ("RawImage"): the graphic's, plus "texture" (resource path) and "uvRect" [x, y, w, h].
#include <memory>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Texture.h"

namespace Engine {

class RawImage : public Graphic, public ILayoutElement {
public:
    const std::shared_ptr<const Texture>& texture() const { return m_texture; }
    void SetTexture(std::shared_ptr<const Texture> texture);
    // A missing texture leaves the image empty.
    void SetTexture(std::string_view path);
    Rect uvRect() const { return m_uvRect; }
    void SetUvRect(const Rect& rect);

    float preferredWidth() const override;
    float preferredHeight() const override;

    void LoadFields(const Fields& fields) override;

private:
    std::shared_ptr<const Texture> m_texture;
    Rect m_uvRect{0, 0, 1, 1};
};

}  // namespace Engine
