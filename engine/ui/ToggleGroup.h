#pragma once
// Keeps at most one of its toggles on. Without allowSwitchOff, one stays on: the first registered toggle
// is turned on at start when none is, and the one that is on cannot be clicked off.
//
// File fields ("ToggleGroup"): "allowSwitchOff".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

class Toggle;

class ToggleGroup final : public Component {
public:
    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { m_allowSwitchOff = value; }

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every other toggle off (telling them when `notify`).
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    std::vector<Toggle*> toggles() const;

    void LoadFields(const Fields& fields) override;

protected:
    void Start() override;

private:
    void EnsureValidState();

    bool m_allowSwitchOff = false;
    std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace Engine
