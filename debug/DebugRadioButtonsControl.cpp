#include "debug/DebugRadioButtonsControl.h"

namespace Corvane {

DebugRadioButtonsControl* DebugRadioButtonsControl::Create(Engine::Transform* parent, const std::string& title,
                                                           const std::vector<std::string>& texts,
                                                           const std::vector<DebugData>& data, GetValue getValue,
                                                           SetValue setValue, bool isTop, bool isBottom) {
    return Build<DebugRadioButtonsControl>(PREFAB_PATH, parent, std::string(), [&](DebugRadioButtonsControl& c) {
        return c.Init(title, texts, data, std::move(getValue), std::move(setValue), isTop, isBottom);
    });
}

bool DebugRadioButtonsControl::Init(const std::string& title, const std::vector<std::string>& texts,
                                    const std::vector<DebugData>& data, GetValue getValue, SetValue setValue,
                                    bool isTop, bool isBottom) {
    m_getValue = std::move(getValue);
    m_setValue = std::move(setValue);
    m_title = RequireComponent<Engine::Text>(node(), "TitleText");
    Engine::Node* container = RequireChild(node(), "Container");
    if (container && container->childCount() == 0) ReportMissing(node(), "Container", "a button template in");
    if (!m_title || !container || container->childCount() == 0 || !m_ends.Bind(node())) return false;

    m_title->SetText(title);
    Engine::Node* model = container->GetChild(0);
    if (texts.size() == data.size()) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            Engine::Node* made = InstantiateTemplateChild(PREFAB_PATH, model->name(), &container->transform());
            Engine::Button* button = made ? made->GetComponent<Engine::Button>() : nullptr;
            if (!button) {
                if (made) Discard(*made);
                break;
            }
            made->SetActive(true);
            made->SetName(texts[i]);
            if (auto* caption = made->GetComponentInChildren<Engine::Text>(true)) caption->SetText(texts[i]);
            Choice choice;
            choice.button = button;
            choice.data = data[i];
            choice.listener = button->onClick.AddListener([this, i] { OnButton(i); });
            m_buttons.push_back(std::move(choice));
        }
    }
    model->SetActive(false);
    Refresh();
    m_ends.Apply(isTop, isBottom);
    return true;
}

void DebugRadioButtonsControl::SetSelected(const DebugData& value) {
    for (Choice& choice : m_buttons)
        if (Engine::Button* button = choice.button.get()) button->SetInteractable(!(choice.data == value));
}

void DebugRadioButtonsControl::Refresh() {
    if (m_getValue) SetSelected(m_getValue());
}

void DebugRadioButtonsControl::OnButton(std::size_t index) {
    if (index >= m_buttons.size()) return;
    const DebugData chosen = m_buttons[index].data;
    SetSelected(chosen);
    if (m_setValue) m_setValue(chosen);
}

void DebugRadioButtonsControl::OnDestroy() {
    for (Choice& choice : m_buttons)
        if (Engine::Button* button = choice.button.get()) button->onClick.RemoveListener(choice.listener);
    m_buttons.clear();
}

}  // namespace Corvane
