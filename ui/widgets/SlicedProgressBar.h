#pragma once
// A bar made by stretching a nine-sliced image along one axis: the fill sets its length from its full size
// (the size it had when first used), never below `minimumSize`, and the edge it fills from stays where it
// is (left, right, top or bottom).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Corvane {

class SlicedProgressBar final : public Engine::Component {
public:
    enum class FillDirection : int { LEFT_TO_RIGHT = 0, RIGHT_TO_LEFT = 1, TOP_TO_BOTTOM = 2, BOTTOM_TO_TOP = 3 };

    float fillAmount() const { return m_fill; }
    // Clamped to 0..1; the first set (or the start) takes the bar's full size.
    void SetFillAmount(float value);
    // The image's alpha, clamped, keeping its colour.
    void SetAlpha(float alpha);
    Engine::Color color();
    void SetColor(const Engine::Color& color);

    FillDirection fillDirection() const { return m_fillDirection; }
    void SetFillDirection(FillDirection direction) { m_fillDirection = direction; }
    float initialFill() const { return m_initialFill; }
    void SetInitialFill(float fill) { m_initialFill = fill; }
    float minimumSize() const { return m_minimumSize; }
    void SetMinimumSize(float size) { m_minimumSize = size; }
    Engine::Vector2 originalSize() const { return m_originalSize; }

    // Fields: "fillDirection" ("LeftToRight", "RightToLeft", "TopToBottom", "BottomToTop" or 0..3),
    // "initialFill", "minimumSize".
    void LoadFields(const Engine::Fields& fields) override;

protected:
    void Start() override;

private:
    void Initialize();
    void TakeImage();
    // Moves the pivot while the rectangle stays where it is.
    void SetPivotInPlace(Engine::Vector2 pivot);

    FillDirection m_fillDirection = FillDirection::LEFT_TO_RIGHT;
    float m_initialFill = 0.0f;
    float m_minimumSize = 0.0f;
    Engine::Ref<Engine::Image> m_image;
    Engine::Ref<Engine::RectTransform> m_rectTransform;
    Engine::Vector2 m_originalSize{0, 0};
    float m_fill = 0.0f;
    bool m_initialized = false;
};

}  // namespace Corvane
