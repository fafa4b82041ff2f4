#pragma once
// A one-line text field under a title. The field shows the getter's value whenever the player is not
// typing in it; what the player typed is written through the setter on submit only.
#include <functional>
#include <optional>
#include <string>

#include "debug/DebugControl.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace Corvane {

class DebugTextInputControl final : public DebugControl {
public:
    static constexpr const char* PREFAB_PATH = "Prefabs/UI/Debug/Controls/DebugTextInputControl";
    enum class Style : int { NORMAL = 0, URL = 1, EMAIL = 2, NUMBERS = 3, PHONE = 4 };
    using GetValue = std::function<std::string()>;
    using SetValue = std::function<void(const std::string&)>;
    using IsEnabled = std::function<bool()>;

    static DebugTextInputControl* Create(Engine::Transform* parent, const std::string& title, const std::string& text,
                                         const std::string& placeholder, GetValue getValue, SetValue setValue,
                                         IsEnabled isEnabled, Style style, bool isTop, bool isBottom);
    // No text, always enabled.
    static DebugTextInputControl* Create(Engine::Transform* parent, const std::string& title,
                                         const std::string& placeholder, GetValue getValue, SetValue setValue,
                                         Style style, bool isTop, bool isBottom);

    // The on-screen keyboard of a style.
    static Engine::InputField::KeyboardType KeyboardFor(Style style);

    bool Init(const std::string& title, const std::string& text, const std::string& placeholder, GetValue getValue,
              SetValue setValue, IsEnabled isEnabled, Style style, bool isTop, bool isBottom);
    void Refresh() override;

    Engine::InputField* inputField() const { return m_inputField.get(); }
    Engine::Text* titleText() const { return m_title.get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    GetValue m_getValue;
    SetValue m_setValue;
    IsEnabled m_isEnabled;
    Engine::Ref<Engine::Text> m_title;
    Engine::Ref<Engine::InputField> m_inputField;
    std::optional<Engine::UiEvent<const std::string&>::ListenerId> m_submitListener;
    Ends m_ends;
};

}  // namespace Corvane
