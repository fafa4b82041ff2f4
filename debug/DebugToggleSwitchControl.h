/*
 * Holds the callbacks and the references to the row's parts, with no copy of the on/off value.
 * Create leads to Init, Refresh pulls the value in, and Update keeps the enabled state current.
 */
#pragma once
// An on/off row: a title and a switch that shows the getter's value and hands the player's choice to the
// setter once the switch has finished moving.
#include <functional>
#include <optional>
#include <string>

#include "debug/DebugControl.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "ui/widgets/ToggleSwitch.h"

namespace Corvane {

class DebugToggleSwitchControl final : public DebugControl {
public:
    static constexpr const char* PREFAB_PATH = "Prefabs/UI/Debug/Controls/DebugToggleSwitchControl";
    using GetValue = std::function<bool()>;
    using SetValue = std::function<void(bool)>;
    using IsEnabled = std::function<bool()>;

    static DebugToggleSwitchControl* Create(Engine::Transform* parent, const std::string& title, GetValue getValue,
                                            SetValue setValue, IsEnabled isEnabled, bool isTop, bool isBottom);
    // For a row without an enabled test.
    static DebugToggleSwitchControl* Create(Engine::Transform* parent, const std::string& title, GetValue getValue,
                                            SetValue setValue, bool isTop, bool isBottom);

    // Returns false if the text, the switch or the row's ends cannot be bound; a missing callback
    // is accepted and its step skipped.
    bool Init(const std::string& title, GetValue getValue, SetValue setValue, IsEnabled isEnabled, bool isTop,
              bool isBottom);
    void Refresh() override;

    // Null until Init has found the switch.
    ToggleSwitch* toggle() const { return m_toggle.get(); }
    Engine::Text* text() const { return m_text.get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    GetValue m_getValue;
    SetValue m_setValue;
    IsEnabled m_isEnabled;
    Engine::Ref<Engine::Text> m_text;
    Engine::Ref<ToggleSwitch> m_toggle;
    // Has a value only while the change listener is attached.
    std::optional<Engine::UiEvent<bool>::ListenerId> m_listener;
    Ends m_ends;
};

}  // namespace Corvane
