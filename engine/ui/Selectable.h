#pragma once
// The base of the interactive widgets (buttons, toggles, sliders, input fields): the interactable flag,
// the look of its states (normal, highlighted while a pointer is over it, pressed, selected, disabled)
// as a tint of its target graphic, and the selection it takes when pressed. A widget is interactable
// only when its own flag and every fade group above it allow it.
//
// File fields (of every selectable): "interactable", "transition" ("None", "ColorTint", "SpriteSwap",
// "Animation"), "targetGraphic" (a node path, see UiReference; the graphic on the own node by default),
// "colors" {"normalColor", "highlightedColor", "pressedColor", "selectedColor", "disabledColor",
// "colorMultiplier", "fadeDuration"}, "navigation" ("None", "Horizontal", "Vertical", "Automatic",
// "Explicit").
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

class Graphic;
class Image;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { NONE, COLOR_TINT, SPRITE_SWAP, ANIMATION };
    enum class SelectionState { NORMAL, HIGHLIGHTED, PRESSED, SELECTED, DISABLED };

    struct ColorBlock {
        Color normalColor{1, 1, 1, 1};
        Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
        Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
        Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
        Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5f};
        float colorMultiplier = 1.0f;
        float fadeDuration = 0.1f;
        static ColorBlock defaultColorBlock() { return {}; }
    };

    struct Navigation {
        enum class Mode { NONE, HORIZONTAL, VERTICAL, AUTOMATIC, EXPLICIT };
        Mode mode = Mode::AUTOMATIC;
        static Navigation defaultNavigation() { return {}; }
    };

    bool interactable() const { return m_interactable; }
    void SetInteractable(bool value);
    // The own flag and every fade group above.
    bool IsInteractable() const;

    Transition transition() const { return m_transition; }
    void SetTransition(Transition transition);
    const ColorBlock& colors() const { return m_colors; }
    void SetColors(const ColorBlock& colors);
    Navigation navigation() const { return m_navigation; }
    void SetNavigation(Navigation navigation) { m_navigation = navigation; }
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    // The target graphic when it is an image.
    Image* image() const;

    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return m_pointerInside; }
    bool isPointerDown() const { return m_pointerDown; }
    bool hasSelection() const { return m_hasSelection; }
    // Makes this the event system's selected node.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    // Applies the look of the current state (the UI system calls it every frame, so changes of fade
    // groups above show too).
    void UpdateTransition();

    void LoadFields(const Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // A widget that takes its look from elsewhere (a toggle switch) keeps the tint off its graphic.
    virtual void DoStateTransition(SelectionState state);

private:
    bool m_interactable = true;
    Transition m_transition = Transition::COLOR_TINT;
    ColorBlock m_colors;
    Navigation m_navigation;
    mutable Ref<Graphic> m_targetGraphic;
    std::string m_targetGraphicPath;
    mutable bool m_targetResolved = false;
    bool m_pointerInside = false;
    bool m_pointerDown = false;
    bool m_hasSelection = false;
    int m_shownState = -1;
};

}  // namespace Engine
