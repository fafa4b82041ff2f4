#include "engine/ui/Toggle.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiReference.h"

namespace Engine {

void Toggle::Resolve() const {
    if (m_resolved) return;
    m_resolved = true;
    if (!m_groupPath.empty()) m_group = UiReference::ResolveComponent<ToggleGroup>(node(), m_groupPath);
    if (!m_graphicPath.empty()) m_graphic = UiReference::ResolveComponent<Graphic>(node(), m_graphicPath);
}

ToggleGroup* Toggle::group() const {
    Resolve();
    return m_group.get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    Resolve();
    if (ToggleGroup* old = m_group.get()) old->UnregisterToggle(*this);
    m_group = group;
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (m_isOn) group->NotifyToggleOn(*this);
    }
}

Graphic* Toggle::graphic() const {
    Resolve();
    return m_graphic.get();
}

void Toggle::SetGraphic(Graphic* graphic) {
    Resolve();
    m_graphic = graphic;
    ShowCheck();
}

void Toggle::Set(bool value, bool notify) {
    if (m_isOn == value) return;
    ToggleGroup* g = group();
    if (!value && g && g->isActiveAndEnabled() && isActiveAndEnabled() && !g->allowSwitchOff()) {
        // The one toggle on in a group that must keep one stays on.
        bool anotherOn = false;
        for (Toggle* t : g->ActiveToggles())
            if (t != this) anotherOn = true;
        if (!anotherOn) return;
    }
    m_isOn = value;
    if (m_isOn && g && g->isActiveAndEnabled() && isActiveAndEnabled()) g->NotifyToggleOn(*this, notify);
    ShowCheck();
    if (notify) onValueChanged.Invoke(m_isOn);
}

void Toggle::ShowCheck() {
    if (Graphic* g = graphic()) g->CrossFadeAlpha(m_isOn ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::LEFT) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!m_isOn);
}

void Toggle::Awake() {
    ShowCheck();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group()) {
        g->RegisterToggle(*this);
        if (m_isOn && g->isActiveAndEnabled()) g->NotifyToggleOn(*this, false);
    }
    ShowCheck();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = m_group.get()) g->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = m_group.get()) g->UnregisterToggle(*this);
}

void Toggle::LoadFields(const Fields& fields) {
    Selectable::LoadFields(fields);
    fields.Read("isOn", m_isOn);
    fields.Read("graphic", m_graphicPath);
    fields.Read("group", m_groupPath);
    m_resolved = false;
}

}  // namespace Engine
