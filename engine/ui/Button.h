#pragma once
// A button: a click (press and release on it) of an interactable button invokes onClick.
//
// File fields ("Button"): those of every selectable (see Selectable.h).
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Invokes onClick as a click would: only while active, enabled and interactable.
    void Press();
};

}  // namespace Engine
