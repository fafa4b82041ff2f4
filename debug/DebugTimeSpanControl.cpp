/*
 * Shows a duration as day, hour and minute fields and changes it by steps. Init binds the prefab's
 * parts and routes button clicks to OnReset and OnStep. Both write through the callbacks and then
 * call Refresh, which reads the getter again, so the fields show what was really stored and not
 * what was asked for.
 */
#include "debug/DebugTimeSpanControl.h"

#include <array>

namespace Corvane {

namespace {
// Index 0, 1 and 2 mean day, hour and minute here, in SUFFIXES, in Refresh's parts and in the Unit
// enum. Reordering one without the others would make a button change a different field.
constexpr std::array<const char*, 3> UNITS = {"Day", "Hour", "Minute"};
constexpr const char* SUFFIXES[3] = {" d", " h", " m"};
}  // namespace

DebugTimeSpanControl* DebugTimeSpanControl::Create(Engine::Transform* parent, const std::string& title,
                                                   GetValue getValue, SetValue setValue, ResetValue resetValue,
                                                   const Engine::TimeSpan& minValue, const Engine::TimeSpan& maxValue,
                                                   bool isTop, bool isBottom) {
    return Build<DebugTimeSpanControl>(PREFAB_PATH, parent, title, [&](DebugTimeSpanControl& c) {
        return c.Init(title, std::move(getValue), std::move(setValue), std::move(resetValue), minValue, maxValue, isTop,
                      isBottom);
    });
}

DebugTimeSpanControl* DebugTimeSpanControl::Create(Engine::Transform* parent, const std::string& title,
                                                   GetValue getValue, SetValue setValue, ResetValue resetValue,
                                                   bool isTop, bool isBottom) {
    return Create(parent, title, std::move(getValue), std::move(setValue), std::move(resetValue),
                  Engine::TimeSpan::FromDays(-DEFAULT_LIMIT_DAYS), Engine::TimeSpan::FromDays(DEFAULT_LIMIT_DAYS),
                  isTop, isBottom);
}

Engine::TimeSpan DebugTimeSpanControl::Clamp(const Engine::TimeSpan& value) const {
    // With limits of -365 and 365 days, 364 d 23 h plus one day comes back as exactly 365 days.
    if (value < m_minValue) return m_minValue;
    if (value > m_maxValue) return m_maxValue;
    return value;
}

bool DebugTimeSpanControl::Init(const std::string& title, GetValue getValue, SetValue setValue, ResetValue resetValue,
                                const Engine::TimeSpan& minValue, const Engine::TimeSpan& maxValue, bool isTop,
                                bool isBottom) {
    m_getValue = std::move(getValue);
    m_setValue = std::move(setValue);
    m_resetValue = std::move(resetValue);
    m_minValue = minValue;
    // Reversed limits collapse to the lower one: a minimum of 5 days with a maximum of 2 gives 5
    // for both, so Clamp has a single answer.
    m_maxValue = maxValue < minValue ? minValue : maxValue;
    m_title = RequireComponent<Engine::Text>(node(), "Title");
    m_resetButton = RequireComponent<Engine::Button>(node(), "ResetButton");
    bool complete = m_title && m_resetButton;
    // Bound before the check below, so the steppers are looked up even when the title or reset
    // button is missing.
    const bool stepped = m_steppers.Bind(node(), UNITS);
    if (!complete || !stepped || !m_ends.Bind(node())) return false;

    m_title->SetText(title);
    m_resetListener = m_resetButton->onClick.AddListener([this] { OnReset(); });
    m_steppers.Listen([this](int unit, int amount) { OnStep(static_cast<Unit>(unit), amount); });
    m_ends.Apply(isTop, isBottom);
    Refresh();
    return true;
}

void DebugTimeSpanControl::Refresh() {
    if (!m_getValue) return;
    const Engine::TimeSpan value = m_getValue();
    const int parts[3] = {value.Days(), value.Hours(), value.Minutes()};
    // A value of -90 minutes shows as "0 d", "-1 h" and "-30 m".
    for (std::size_t i = 0; i < 3; ++i) m_steppers.Show(i, std::to_string(parts[i]) + SUFFIXES[i]);
}

void DebugTimeSpanControl::OnReset() {
    // A reset callback of the caller's own comes first; without one, zero goes to the setter, and
    // with neither the value stays as it is.
    if (m_resetValue)
        m_resetValue();
    else if (m_setValue)
        m_setValue(Engine::TimeSpan::Zero);
    Refresh();
}

void DebugTimeSpanControl::OnStep(Unit unit, int amount) {
    if (!m_getValue) return;
    Engine::TimeSpan change;
    switch (unit) {
        case Unit::DAY:
            change = Engine::TimeSpan::FromDays(amount);
            break;
        case Unit::HOUR:
            change = Engine::TimeSpan::FromHours(amount);
            break;
        case Unit::MINUTE:
            change = Engine::TimeSpan::FromMinutes(amount);
            break;
    }
    // The step is added to the whole current value, not to the shown field, so it carries between
    // units: 23 h 30 m plus one hour becomes 1 d 0 h 30 m. Seconds the fields do not show are kept
    // too.
    if (m_setValue) m_setValue(Clamp(m_getValue() + change));
    Refresh();
}

void DebugTimeSpanControl::OnDestroy() {
    if (m_resetButton && m_resetListener) m_resetButton->onClick.RemoveListener(*m_resetListener);
    m_steppers.Unlisten();
}

}  // namespace Corvane
