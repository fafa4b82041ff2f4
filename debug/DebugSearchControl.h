#pragma once
// The search row of the main debug page: a text field that reports its trimmed text on every change and
// on submit, and a reset button, shown while the field holds anything (blanks too), that empties it.
#include <functional>
#include <string>

#include "debug/DebugControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Corvane {

class DebugSearchControl final : public DebugControl {
public:
    static constexpr const char* PREFAB_PATH = "Prefabs/UI/Debug/Controls/DebugSearchControl";
    using OnChanged = std::function<void(const std::string&)>;
    using OnSubmitted = std::function<void(const std::string&)>;

    static DebugSearchControl* Create(Engine::Transform* parent, OnChanged onChanged, OnSubmitted onSubmitted);

    bool Init(OnChanged onChanged, OnSubmitted onSubmitted);

    Engine::InputField* inputField() const { return m_inputField.get(); }
    Engine::Button* resetButton() const { return m_resetButton.get(); }

private:
    void OnTextChanged(const std::string& text);
    void OnSubmit(const std::string& text);
    void OnReset();

    OnChanged m_onChanged;
    OnSubmitted m_onSubmitted;
    Engine::Ref<Engine::InputField> m_inputField;
    Engine::Ref<Engine::Button> m_resetButton;
};

}  // namespace Corvane
