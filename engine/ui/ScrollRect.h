#pragma once
// A scrolling view: dragging inside the viewport moves the content rectangle; the movement stops at the
// content's edges (clamped), springs back past them (elastic) or is free (unrestricted), and with
// inertia glides on after the finger lets go. Normalised positions give where the view is: 0 at the
// left / bottom end of the content, 1 at the right / top end. The mouse wheel scrolls by its delta
// times the scroll sensitivity.
//
// File fields ("ScrollRect"): "content", "viewport" (node paths; the own rectangle is the viewport when
// none is given), "horizontal", "vertical", "movementType" ("Unrestricted", "Elastic", "Clamped"),
// "elasticity", "inertia", "decelerationRate", "scrollSensitivity".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { UNRESTRICTED, ELASTIC, CLAMPED };

    UiEvent<Vector2> onValueChanged;

    RectTransform* content() const;
    void SetContent(RectTransform* content);
    // The viewport, or the own rectangle without one.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport);
    bool horizontal() const { return m_horizontal; }
    void SetHorizontal(bool value) { m_horizontal = value; }
    bool vertical() const { return m_vertical; }
    void SetVertical(bool value) { m_vertical = value; }
    MovementType movementType() const { return m_movementType; }
    void SetMovementType(MovementType type) { m_movementType = type; }
    float elasticity() const { return m_elasticity; }
    void SetElasticity(float value) { m_elasticity = value; }
    bool inertia() const { return m_inertia; }
    void SetInertia(bool value) { m_inertia = value; }
    float decelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float value) { m_decelerationRate = value; }
    float scrollSensitivity() const { return m_scrollSensitivity; }
    void SetScrollSensitivity(float value) { m_scrollSensitivity = value; }
    Vector2 velocity() const { return m_velocity; }
    void SetVelocity(Vector2 value) { m_velocity = value; }
    bool dragging() const { return m_dragging; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }
    void StopMovement() { m_velocity = {0, 0}; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void LoadFields(const Fields& fields) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Box {
        Vector2 min{0, 0}, max{0, 0};
        Vector2 size() const { return max - min; }
    };
    void Resolve() const;
    // The content's and the view's boxes in the viewport's space.
    void Bounds(Box& view, Box& content) const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPositionOnAxis(float value, int axis);
    float NormalizedOnAxis(int axis) const;

    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::ELASTIC;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    float m_scrollSensitivity = 1.0f;
    Vector2 m_velocity{0, 0};
    bool m_dragging = false;
    Vector2 m_pointerStart{0, 0};
    Vector2 m_contentStart{0, 0};
    Vector2 m_previousPosition{0, 0};
    Vector2 m_lastNormalized{-1, -1};

    mutable Ref<RectTransform> m_content;
    mutable Ref<RectTransform> m_viewport;
    std::string m_contentPath;
    std::string m_viewportPath;
    mutable bool m_resolved = false;
};

}  // namespace Engine
