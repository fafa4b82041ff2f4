#pragma once
// A horizontal slider with two handles that select a range between two limits. Dragging near or left of
// the min handle moves it, near or right of the max handle moves that one, in between moves both; each
// handle stops at the other and at the track's ends. A drag that starts more vertical than horizontal is
// handed on to the nearest enclosing control that takes drags (a scrolling list), so the list still
// scrolls over the slider. With `wholeNumbers` values and limits are rounded (halves to even) and the
// handles snap to whole values while dragging.
//
// Pointer positions are compared with the track's world corners directly, which holds on a screen-space
// overlay canvas.
//
// Equal limits leave no range to map: the handles then sit at the track's start and a drag leaves the
// values as they are (a division by the empty range would put NaN into both).
//
// Sections: values · geometry · dragging · handing drags on
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace Corvane {

class MinMaxSlider final : public Engine::Component,
                           public Engine::IBeginDragHandler,
                           public Engine::IDragHandler,
                           public Engine::IEndDragHandler {
public:
    enum class DragState : int { BOTH = 0, MIN = 1, MAX = 2 };

    struct MinMaxValues {
        float minValue = 25.0f;
        float maxValue = 75.0f;
        float minLimit = 0.0f;
        float maxLimit = 100.0f;
        static const MinMaxValues DEFUALT;
        // "Values(min:25, max:75) | Limits(min:0, max:100)"
        std::string ToString() const;
    };

    using SliderEvent = Engine::UiEvent<float, float>;  // minValue, maxValue

    // Parts: the track (the own rectangle unless set), the two handles, the band between them and the two
    // value labels (both optional).
    Engine::Ref<Engine::RectTransform> sliderBounds;
    Engine::Ref<Engine::RectTransform> minHandle;
    Engine::Ref<Engine::RectTransform> maxHandle;
    Engine::Ref<Engine::RectTransform> middleGraphic;
    Engine::Ref<Engine::Text> minText;
    Engine::Ref<Engine::Text> maxText;

    float minLimit = 0.0f;
    float maxLimit = 100.0f;
    bool wholeNumbers = false;
    float minValue = 25.0f;
    float maxValue = 75.0f;
    SliderEvent onValueChanged;

    // The state of the current drag.
    Engine::Vector3 dragStartPosition{0, 0, 0};
    float dragStartMinValue01 = 0.0f;
    float dragStartMaxValue01 = 0.0f;
    DragState dragState = DragState::BOTH;
    std::array<Engine::Vector3, 4> worldCorners{};
    bool passDragEvents = false;

    // ---- values
    MinMaxValues Values() const { return {minValue, maxValue, minLimit, maxLimit}; }
    // Stores the limits (rounded with whole numbers); the values and the handles stay as they are.
    void SetLimits(float minLimit, float maxLimit);
    // These notify onValueChanged; the two-value forms keep the current limits.
    void SetValues(const MinMaxValues& values);
    void SetValues(float minValue, float maxValue);
    void SetValuesWithoutNotify(float minValue, float maxValue);
    // Stores values and limits, places the handles (clamped to the track), the labels and the band.
    void SetValues(float minValue, float maxValue, float minLimit, float maxLimit, bool notify);

    // ---- dragging
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    // Fields: "sliderBounds", "minHandle", "maxHandle", "middleGraphic", "minText", "maxText" (node paths),
    // "minLimit", "maxLimit", "wholeNumbers", "minValue", "maxValue".
    void LoadFields(const Engine::Fields& fields) override;

protected:
    void Start() override;

private:
    void Resolve();
    // ---- geometry
    bool ReadCorners();
    Engine::Vector3 PositionOf(float value01) const;
    float Value01Of(float worldX) const;
    float Value01Of(const Engine::RectTransform& handle) const;
    void Place(Engine::RectTransform& handle, float value01) const;
    void AnchorHandles() const;
    static bool Within(const Engine::RectTransform& handle, float worldX);
    static void BringToFront(Engine::RectTransform& handle);
    // ---- handing drags on
    template <class Handler, class F>
    void HandOn(F&& call);

    bool m_resolved = false;
    std::string m_boundsPath, m_minHandlePath, m_maxHandlePath, m_middlePath, m_minTextPath, m_maxTextPath;
};

}  // namespace Corvane
