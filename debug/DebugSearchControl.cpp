#include "debug/DebugSearchControl.h"

#include "foundation/NumberText.h"

namespace Corvane {

DebugSearchControl* DebugSearchControl::Create(Engine::Transform* parent, OnChanged onChanged,
                                               OnSubmitted onSubmitted) {
    return Build<DebugSearchControl>(PREFAB_PATH, parent, std::string(), [&](DebugSearchControl& c) {
        return c.Init(std::move(onChanged), std::move(onSubmitted));
    });
}

bool DebugSearchControl::Init(OnChanged onChanged, OnSubmitted onSubmitted) {
    m_onChanged = std::move(onChanged);
    m_onSubmitted = std::move(onSubmitted);
    m_inputField = RequireComponent<Engine::InputField>(node(), "SearchInputField");
    m_resetButton = RequireComponent<Engine::Button>(node(), "SearchResetButton");
    if (!m_inputField || !m_resetButton) return false;

    // Change and reset listeners added earlier go; those two answer only to this row.
    m_inputField->onValueChanged.RemoveAllListeners();
    m_resetButton->onClick.RemoveAllListeners();
    m_inputField->onValueChanged.AddListener([this](const std::string& text) { OnTextChanged(text); });
    m_inputField->onSubmit.AddListener([this](const std::string& text) { OnSubmit(text); });
    m_resetButton->onClick.AddListener([this] { OnReset(); });
    m_resetButton->node().SetActive(false);
    return true;
}

void DebugSearchControl::OnTextChanged(const std::string& text) {
    if (m_onChanged) m_onChanged(std::string(NumberText::Trim(text)));
    if (m_resetButton) m_resetButton->node().SetActive(!text.empty());
}

void DebugSearchControl::OnSubmit(const std::string& text) {
    if (m_onSubmitted) m_onSubmitted(std::string(NumberText::Trim(text)));
}

void DebugSearchControl::OnReset() {
    if (m_inputField) m_inputField->SetText("");
}

}  // namespace Corvane
