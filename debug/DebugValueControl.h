#pragma once
// A whole-number field with steps of one and ten on repeating buttons (held, they step faster and faster)
// and a reset button. Typed and stepped values are clamped to the limits; a reset without a reset
// callback writes 0, clamped too.
#include <functional>
#include <optional>
#include <string>

#include "debug/DebugControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "ui/widgets/RepeatingButton.h"

namespace Corvane {

class DebugValueControl final : public DebugControl {
public:
    static constexpr const char* PREFAB_PATH = "Prefabs/UI/Debug/Controls/DebugValueControl";
    static constexpr int DEFAULT_MAX_VALUE = 999999;
    using GetValue = std::function<int()>;
    using SetValue = std::function<void(int)>;
    using ResetValue = std::function<void()>;

    static DebugValueControl* Create(Engine::Transform* parent, const std::string& title, GetValue getValue,
                                     SetValue setValue, ResetValue resetValue, int minValue, int maxValue, bool isTop,
                                     bool isBottom);
    // No reset callback, limits 0 and 999999.
    static DebugValueControl* Create(Engine::Transform* parent, const std::string& title, GetValue getValue,
                                     SetValue setValue, bool isTop, bool isBottom);

    bool Init(const std::string& title, GetValue getValue, SetValue setValue, ResetValue resetValue, int minValue,
              int maxValue, bool isTop, bool isBottom);
    void Refresh() override;

    // The player's input.
    void OnEndEdit(const std::string& text);
    void OnStep(long long change);
    void OnReset();

    Engine::InputField* inputField() const { return m_inputField.get(); }

protected:
    void OnDestroy() override;

private:
    int Clamp(long long value) const;
    void ShowValue();

    GetValue m_getValue;
    SetValue m_setValue;
    ResetValue m_resetValue;
    int m_minValue = 0;
    int m_maxValue = DEFAULT_MAX_VALUE;
    Engine::Ref<Engine::Text> m_title;
    Engine::Ref<Engine::InputField> m_inputField;
    Engine::Ref<Engine::Button> m_resetButton;
    Engine::Ref<RepeatingButton> m_steps[4];
    std::optional<Engine::UiEvent<const std::string&>::ListenerId> m_editListener;
    std::optional<Engine::UiEvent<>::ListenerId> m_resetListener;
    std::optional<ButtonRepeatEvent::ListenerId> m_stepListeners[4];
    Ends m_ends;
};

}  // namespace Corvane
