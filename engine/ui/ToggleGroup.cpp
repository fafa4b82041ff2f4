#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/ui/Toggle.h"

namespace Engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (auto& t : m_toggles)
        if (t.get() == &toggle) return;
    m_toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    m_toggles.erase(std::remove_if(m_toggles.begin(), m_toggles.end(),
                                   [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; }),
                    m_toggles.end());
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : m_toggles)
        if (Toggle* toggle = t.get()) out.push_back(toggle);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    for (Toggle* t : toggles()) {
        if (t == &toggle || !t->isOn()) continue;
        // Turning off another while one is on always succeeds.
        t->m_isOn = false;
        t->ShowCheck();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = m_allowSwitchOff;
    m_allowSwitchOff = true;
    for (Toggle* t : toggles()) t->Set(false, notify);
    m_allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> all = toggles();
    if (!m_allowSwitchOff && !AnyTogglesOn() && !all.empty()) all.front()->SetIsOn(true);
    // More than one on (set up that way in a file): the first keeps it.
    std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) NotifyToggleOn(*on.front());
}

void ToggleGroup::Start() {
    EnsureValidState();
}

void ToggleGroup::LoadFields(const Fields& fields) {
    fields.Read("allowSwitchOff", m_allowSwitchOff);
}

}  // namespace Engine
