/*
 * Holds what an image shows and works out the rectangle it covers. The setters return early when
 * nothing changes and otherwise mark the vertices dirty; a new sprite also marks the layout,
 * because the preferred size is read from the sprite alone. LoadFields writes most members
 * directly, without those marks.
 */
#include "engine/ui/Image.h"

#include "engine/core/Fields.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Both name lists follow the order of their enums in the header; a new enum value needs its name
// at the same place.
const char* const TYPES[] = {"Simple", "Sliced", "Tiled", "Filled", "SlicedFilled"};
const char* const FILL_METHODS[] = {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};

}  // namespace

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    if (m_sprite == sprite) return;
    m_sprite = std::move(sprite);
    SetVerticesDirty();
    SetLayoutDirty();
}

void Image::SetSprite(std::string_view path) {
    SetSprite(path.empty() ? nullptr : Sprite::Load(path));
}

void Image::SetType(Type type) {
    if (m_type == type) return;
    m_type = type;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (m_fillMethod == method) return;
    m_fillMethod = method;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    if (m_fillOrigin == origin) return;
    m_fillOrigin = origin;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so setting 1.5 on a full image counts as no change.
    float clamped = Mathf::Clamp01(amount);
    if (m_fillAmount == clamped) return;
    m_fillAmount = clamped;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    if (m_fillClockwise == value) return;
    m_fillClockwise = value;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (m_preserveAspect == value) return;
    m_preserveAspect = value;
    SetVerticesDirty();
}

// Fits the sprite's aspect first and cuts the fill from the fitted rectangle, so the order
// matters. A square sprite in a 200 by 100 rectangle with pivot 0.5 becomes 100 wide, moved right
// by 50; a horizontal fill of 0.5 then leaves 50 of that.
Rect Image::drawnRect() const {
    Rect r = rectTransform()->rect();
    if (m_preserveAspect && m_sprite && (m_type == Type::SIMPLE || m_type == Type::FILLED)) {
        Vector2 size = m_sprite->size();
        // Both ratios divide by a height, and the height is later divided by a ratio, so empty
        // sizes skip the fit.
        if (size.x > 0 && size.y > 0 && r.width > 0 && r.height > 0) {
            float spriteRatio = size.x / size.y;
            float rectRatio = r.width / r.height;
            Vector2 pivot = rectTransform()->pivot();
            if (spriteRatio > rectRatio) {
                float h = r.width / spriteRatio;
                r.y += (r.height - h) * pivot.y;
                r.height = h;
            } else {
                float w = r.height * spriteRatio;
                r.x += (r.width - w) * pivot.x;
                r.width = w;
            }
        }
    }
    if (!isFilled()) return r;
    if (m_fillMethod == FillMethod::HORIZONTAL) {
        float w = r.width * m_fillAmount;
        // Origin 1 keeps the far edge in place and moves the near one; other values cut from the
        // left, or from the bottom for a vertical fill.
        if (m_fillOrigin == 1) r.x += r.width - w;
        r.width = w;
    } else if (m_fillMethod == FillMethod::VERTICAL) {
        float h = r.height * m_fillAmount;
        if (m_fillOrigin == 1) r.y += r.height - h;
        r.height = h;
    } else if (m_fillAmount <= 0.0f) {
        // A radial fill of 0 covers nothing, while a larger amount leaves the bounds whole.
        r.width = 0;
        r.height = 0;
    }
    return r;
}

float Image::preferredWidth() const {
    return m_sprite ? m_sprite->size().x : 0.0f;
}

float Image::preferredHeight() const {
    return m_sprite ? m_sprite->size().y : 0.0f;
}

void Image::LoadFields(const Fields& fields) {
    Graphic::LoadFields(fields);
    // Without the field the current sprite stays; an empty path removes it, and does so without
    // the warning.
    if (fields.Has("sprite")) {
        std::string path;
        fields.Read("sprite", path);
        SetSprite(path);
        if (!path.empty() && !m_sprite) Log::Warning("image sprite '" + path + "' is missing");
    }
    fields.ReadEnum("imageType", m_type, TYPES);
    fields.ReadEnum("fillMethod", m_fillMethod, FILL_METHODS);
    fields.Read("fillOrigin", m_fillOrigin);
    // Read into a local and clamped, so that the member keeps to 0..1 whatever the file holds.
    float amount = m_fillAmount;
    fields.Read("fillAmount", amount);
    m_fillAmount = Mathf::Clamp01(amount);
    fields.Read("fillClockwise", m_fillClockwise);
    fields.Read("fillCenter", m_fillCenter);
    fields.Read("preserveAspect", m_preserveAspect);
}

}  // namespace Engine
