#pragma once
// The nickname choice ("nicknameSelection"): a field with the current nickname (a generated one for a
// player without), a button that proposes a generated nickname, and "ChooseButton", which stores a valid
// new nickname. An invalid or unchanged one closes the popup without a word.
#include <string>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "ui/navigation/Popup.h"

namespace Corvane {

class NicknameSelectionPopup final : public Popup {
public:
    static constexpr int NICKNAME_LENGTH_MIN = 2;
    static constexpr int NICKNAME_LENGTH_MAX = 20;
    static constexpr const char* CLOSE_BUTTON = "CloseButton";
    static constexpr const char* CHOOSE_BUTTON = "ChooseButton";
    static constexpr const char* GENERATE_BUTTON = "GenerateButton";

    void OnInit() override;
    void OnShow(const Params& param) override;
    void OnBackKey() override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

    // 2 to 20 characters, no control characters (line breaks, tabs), every character in the field's font,
    // no emoji and no listed bad word. Expects a trimmed text.
    bool IsValidNickname(std::string_view text) const;
    // The text without the Unicode white space at either end.
    static std::string Trim(std::string_view text);

    Engine::InputField* nicknameInput() const { return m_nicknameInput.get(); }
    const std::string& lastGenerated() const { return m_lastGenerated; }

private:
    void Choose();

    Engine::Ref<Engine::Node> m_closeButton;
    Engine::Ref<Engine::InputField> m_nicknameInput;
    Engine::Ref<Engine::Node> m_generateButton;
    std::string m_lastGenerated;
};

}  // namespace Corvane
