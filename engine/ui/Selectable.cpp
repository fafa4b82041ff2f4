/*
 * Keeps a widget's pointer, selection and interactable flags and turns them into one visible
 * state. The event handlers record what happened in a flag and then call UpdateTransition, which
 * works out the state afresh and passes it to DoStateTransition only when it differs from
 * m_shownState, the last state shown. Setting m_shownState to -1 forces the look to be applied
 * again. The selection itself belongs to the event system; m_hasSelection follows it through
 * OnSelect and OnDeselect.
 */
#include "engine/ui/Selectable.h"

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiReference.h"

namespace Engine {
namespace {

// The names stand in the order of the enumerators of Transition, and the ones below in the order
// of Navigation::Mode; keep both in step.
const char* const TRANSITIONS[] = {"None", "ColorTint", "SpriteSwap", "Animation"};
const char* const NAVIGATION_MODES[] = {"None", "Horizontal", "Vertical", "Automatic", "Explicit"};

}  // namespace

void Selectable::SetInteractable(bool value) {
    if (m_interactable == value) return;
    m_interactable = value;
    // A widget that can no longer be used gives up the selection, but only while the event system
    // still names this node, so that another widget's selection is not cleared.
    if (!value && m_hasSelection)
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedNode() == &node())
            es->SetSelectedNode(nullptr);
    UpdateTransition();
}

bool Selectable::IsInteractable() const {
    return m_interactable && CanvasGroup::InteractableAt(node());
}

void Selectable::SetTransition(Transition transition) {
    m_transition = transition;
    m_shownState = -1;
    UpdateTransition();
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_colors = colors;
    // The state is the same as before, so without this reset UpdateTransition would return early
    // and the new colours would not reach the graphic.
    m_shownState = -1;
    UpdateTransition();
}

// Looks the graphic up on first use and keeps the result. A path from the fields comes first, then
// a graphic set in code, then the one on the own node.
Graphic* Selectable::targetGraphic() const {
    if (!m_targetResolved) {
        // Set before the lookup, so that one that finds nothing is not repeated on the next call.
        m_targetResolved = true;
        if (!m_targetGraphicPath.empty())
            m_targetGraphic = UiReference::ResolveComponent<Graphic>(node(), m_targetGraphicPath);
        else if (!m_targetGraphic.wasSet())
            m_targetGraphic = node().GetComponent<Graphic>();
    }
    return m_targetGraphic.get();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Marks the lookup as done, so that a path read earlier from the fields does not replace the
    // graphic given here.
    m_targetResolved = true;
    m_targetGraphic = graphic;
    m_shownState = -1;
    UpdateTransition();
}

Image* Selectable::image() const {
    return dynamic_cast<Image*>(targetGraphic());
}

// The order of the tests is the priority: a selected widget held down under the pointer is
// PRESSED, on release it becomes SELECTED, and HIGHLIGHTED shows only without a selection.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::DISABLED;
    if (m_pointerDown) return SelectionState::PRESSED;
    if (m_hasSelection) return SelectionState::SELECTED;
    if (m_pointerInside) return SelectionState::HIGHLIGHTED;
    return SelectionState::NORMAL;
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current(); es && !es->alreadySelecting()) es->SetSelectedNode(&node());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::LEFT) return;
    if (IsInteractable() && m_navigation.mode != Navigation::Mode::NONE) Select();
    // Recorded even when the widget is not interactable; currentSelectionState tests for DISABLED
    // first, so the press does not show.
    m_pointerDown = true;
    UpdateTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::LEFT) return;
    m_pointerDown = false;
    UpdateTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_pointerInside = true;
    UpdateTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_pointerInside = false;
    UpdateTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    m_hasSelection = true;
    UpdateTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    m_hasSelection = false;
    UpdateTransition();
}

void Selectable::UpdateTransition() {
    if (!isActiveAndEnabled()) return;
    SelectionState state = currentSelectionState();
    // Makes repeated calls cheap and keeps a running fade from being started over while the state
    // stays the same.
    if (static_cast<int>(state) == m_shownState) return;
    m_shownState = static_cast<int>(state);
    DoStateTransition(state);
}

void Selectable::DoStateTransition(SelectionState state) {
    if (m_transition != Transition::COLOR_TINT) return;
    Graphic* graphic = targetGraphic();
    if (!graphic) return;
    Color tint = m_colors.normalColor;
    switch (state) {
        case SelectionState::NORMAL:
            tint = m_colors.normalColor;
            break;
        case SelectionState::HIGHLIGHTED:
            tint = m_colors.highlightedColor;
            break;
        case SelectionState::PRESSED:
            tint = m_colors.pressedColor;
            break;
        case SelectionState::SELECTED:
            tint = m_colors.selectedColor;
            break;
        case SelectionState::DISABLED:
            tint = m_colors.disabledColor;
            break;
    }
    graphic->CrossFadeColor(tint * m_colors.colorMultiplier, m_colors.fadeDuration, true, true);
}

void Selectable::OnEnable() {
    m_shownState = -1;
    UpdateTransition();
}

void Selectable::OnDisable() {
    // A hidden widget forgets its pointer; it comes back in its normal look.
    m_pointerDown = false;
    m_pointerInside = false;
    if (m_hasSelection)
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedNode() == &node())
            es->SetSelectedNode(nullptr);
    // Also covers the case where the lines above did nothing, because there is no event system or
    // it names another node.
    m_hasSelection = false;
    m_shownState = -1;
    // White with a duration of 0 takes the tint off without a fade, so the graphic does not keep a
    // pressed or disabled colour while this component is off.
    if (m_transition == Transition::COLOR_TINT)
        if (Graphic* graphic = targetGraphic()) graphic->CrossFadeColor(Color{1, 1, 1, 1}, 0, true, true);
}

void Selectable::LoadFields(const Fields& fields) {
    fields.Read("interactable", m_interactable);
    fields.ReadEnum("transition", m_transition, TRANSITIONS);
    if (fields.Has("targetGraphic")) {
        fields.Read("targetGraphic", m_targetGraphicPath);
        // The next call of targetGraphic uses the new path, which then wins over a graphic set in
        // code.
        m_targetResolved = false;
    }
    if (const auto* it = fields.Find("colors"); it && it->is_object()) {
        fields.Nested(*it).Read("normalColor", m_colors.normalColor);
        fields.Nested(*it).Read("highlightedColor", m_colors.highlightedColor);
        fields.Nested(*it).Read("pressedColor", m_colors.pressedColor);
        fields.Nested(*it).Read("selectedColor", m_colors.selectedColor);
        fields.Nested(*it).Read("disabledColor", m_colors.disabledColor);
        fields.Nested(*it).Read("colorMultiplier", m_colors.colorMultiplier);
        fields.Nested(*it).Read("fadeDuration", m_colors.fadeDuration);
    }
    fields.ReadEnum("navigation", m_navigation.mode, NAVIGATION_MODES);
}

}  // namespace Engine
