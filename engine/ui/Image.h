#pragma once
// An image: a sprite drawn over the rectangle, stretched (simple), nine-sliced (sliced: the sprite's
// border keeps its size), tiled, filled (only a fraction shows, cut along a fill method from an origin),
// or sliced-and-filled (a nine-sliced sprite cut off at the fill fraction, for bars that keep their
// rounded ends). Its preferred size is the sprite's pixel size.
//
// File fields ("Image"): the graphic's, plus "sprite" (resource path), "imageType" ("Simple", "Sliced",
// "Tiled", "Filled", "SlicedFilled"), "fillMethod" ("Horizontal", "Vertical", "Radial90", "Radial180",
// "Radial360"), "fillOrigin" (0 = left / bottom, 1 = right / top; radial fills count corners from the
// bottom-left), "fillAmount", "fillClockwise", "fillCenter", "preserveAspect".
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { SIMPLE, SLICED, TILED, FILLED, SLICED_FILLED };
    enum class FillMethod { HORIZONTAL, VERTICAL, RADIAL_90, RADIAL_180, RADIAL_360 };

    const std::shared_ptr<const Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    // Loads the sprite at a resource path; a missing one leaves the image without a sprite.
    void SetSprite(std::string_view path);

    Type type() const { return m_type; }
    void SetType(Type type);
    // True for the kinds that show a fraction (filled and sliced-and-filled).
    bool isFilled() const { return m_type == Type::FILLED || m_type == Type::SLICED_FILLED; }
    FillMethod fillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method);
    int fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin);
    float fillAmount() const { return m_fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool fillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool value);
    bool fillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool value) { m_fillCenter = value; }
    bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool value);

    // The part of the rectangle (local space) the image covers: cut by a horizontal or vertical fill,
    // fitted to the sprite's aspect when that is preserved; the whole rectangle otherwise (radial fills
    // cut a sector, whose bounds stay the rectangle).
    Rect drawnRect() const;

    float preferredWidth() const override;
    float preferredHeight() const override;

    void LoadFields(const Fields& fields) override;

private:
    std::shared_ptr<const Sprite> m_sprite;
    Type m_type = Type::SIMPLE;
    FillMethod m_fillMethod = FillMethod::RADIAL_360;
    int m_fillOrigin = 0;
    float m_fillAmount = 1.0f;
    bool m_fillClockwise = true;
    bool m_fillCenter = true;
    bool m_preserveAspect = false;
};

}  // namespace Engine
