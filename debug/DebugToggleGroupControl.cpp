/*
 * Builds one toggle row per text and keeps the rows, their data and their listeners together in
 * m_choices. Init finds the group and the model row, then SetContent makes the choices and can be
 * called again later to replace them. A tap runs through the toggle's listener to OnChoiceChanged,
 * which asks GetSelectedData what is chosen and passes that to the setter. Selection coming from
 * the getter is applied silently, so it does not loop back into the setter.
 */
#include "debug/DebugToggleGroupControl.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace Corvane {

DebugToggleGroupControl* DebugToggleGroupControl::Create(Engine::Transform* parent,
                                                         const std::vector<std::string>& texts,
                                                         const std::vector<DebugData>& data, GetValue getValue,
                                                         SetValue setValue, bool isTop, bool isBottom) {
    return Build<DebugToggleGroupControl>(PREFAB_PATH, parent, std::string(), [&](DebugToggleGroupControl& c) {
        return c.Init(texts, data, std::move(getValue), std::move(setValue), isTop, isBottom);
    });
}

bool DebugToggleGroupControl::Init(const std::vector<std::string>& texts, const std::vector<DebugData>& data,
                                   GetValue getValue, SetValue setValue, bool isTop, bool isBottom) {
    m_getValue = std::move(getValue);
    m_setValue = std::move(setValue);
    // Kept because each SetContent rebuilds the rows and has to shape the ends of the list again.
    m_isTop = isTop;
    m_isBottom = isBottom;
    m_group = GetComponent<Engine::ToggleGroup>();
    if (!m_group) ReportMissing(node(), node().name(), "the toggle group on");
    if (node().childCount() == 0) ReportMissing(node(), "first child", "the choice template as");
    if (!m_group || node().childCount() == 0) return false;
    // Lets a tap on the chosen row reach the listener as a change to off, which a group that
    // insists on one choice would hold back.
    m_group->SetAllowSwitchOff(true);
    m_template = node().GetChild(0);
    // Measured from the model once; SetContent multiplies it by the number of rows.
    if (Engine::RectTransform* rect = Engine::RectTransform::Of(*m_template)) m_templateHeight = rect->rect().height;
    if (!m_template->GetComponent<Engine::Toggle>()) {
        ReportMissing(node(), m_template->name(), "the toggle on");
        return false;
    }
    SetContent(texts, data);
    return true;
}

void DebugToggleGroupControl::ClearChoices() {
    for (Choice& choice : m_choices) {
        if (Engine::Toggle* toggle = choice.toggle.get()) {
            // The listener goes first, so neither leaving the group nor being destroyed can report
            // a choice. Toggles and rows that are already gone are skipped.
            toggle->onValueChanged.RemoveListener(choice.listener);
            toggle->SetGroup(nullptr);
        }
        if (Engine::Node* made = choice.node.get()) {
            made->SetActive(false);
            Engine::Destroy(made);
        }
    }
    m_choices.clear();
}

void DebugToggleGroupControl::SetContent(const std::vector<std::string>& texts, const std::vector<DebugData>& data) {
    // Runs before the early return and the size check, so old rows disappear even when no new ones
    // can be made.
    ClearChoices();
    Engine::Node* model = m_template.get();
    if (!model) return;
    if (texts.size() == data.size()) {
        model->SetActive(true);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            Engine::Node* made = InstantiateTemplateChild(PREFAB_PATH, model->name(), &transform());
            if (!made) break;
            Choice choice;
            choice.node = made;
            choice.toggle = made->GetComponent<Engine::Toggle>();
            choice.text = RequireComponent<Engine::Text>(*made, "Text");
            // An incomplete row is discarded and ends the loop; the rows made before it stay
            // usable.
            if (!choice.toggle || !choice.text || !choice.ends.Bind(*made)) {
                Discard(*made);
                break;
            }
            choice.text->SetText(texts[i]);
            made->SetName(texts[i]);  // each choice is found by its text, as rows are by their titles
            choice.ends.Apply(i == 0 && m_isTop, i + 1 == texts.size() && m_isBottom);
            // Cleared before joining the group and before the listener exists, so a check left on
            // in the prefab neither disturbs the group nor reaches the setter.
            choice.toggle->SetIsOnWithoutNotify(false);
            choice.toggle->SetGroup(m_group.get());
            // One report per change: a choice that goes off because another came on stays quiet.
            choice.listener = choice.toggle->onValueChanged.AddListener([this](bool isOn) {
                if (isOn || !AnyOn()) OnChoiceChanged();
            });
            choice.data = data[i];
            m_choices.push_back(std::move(choice));
        }
    }
    // The model row is never shown itself (also not when the choices could not be made).
    model->SetActive(false);
    // Sized by the rows really made: three rows of height 80 give 240, none gives 0.
    if (Engine::RectTransform* rect = Engine::RectTransform::Of(node()))
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::VERTICAL,
                                        m_templateHeight * static_cast<float>(m_choices.size()));
    Refresh();
}

void DebugToggleGroupControl::SetSelected(const DebugData& value) {
    // A value that matches no choice turns them all off.
    for (Choice& choice : m_choices)
        if (Engine::Toggle* toggle = choice.toggle.get()) toggle->SetIsOnWithoutNotify(choice.data == value);
}

DebugData DebugToggleGroupControl::GetSelectedData() {
    for (const Choice& choice : m_choices)
        if (choice.toggle && choice.toggle->isOn()) return choice.data;
    if (!m_getValue) return {};
    // Reached when the chosen row was tapped off. With data 1, 2, 3 and a getter that returns 2,
    // tapping row 2 leaves none on, row 2 is put back silently, and OnChoiceChanged reports 2
    // again.
    SetSelected(m_getValue());
    return m_getValue();
}

bool DebugToggleGroupControl::AnyOn() const {
    for (const Choice& choice : m_choices)
        if (choice.toggle && choice.toggle->isOn()) return true;
    return false;
}

void DebugToggleGroupControl::Refresh() {
    if (m_getValue) SetSelected(m_getValue());
}

void DebugToggleGroupControl::OnChoiceChanged() {
    if (m_setValue) m_setValue(GetSelectedData());
}

void DebugToggleGroupControl::OnDestroy() {
    // Only the listeners, which capture this, are undone here; unlike ClearChoices, this does not
    // destroy the rows.
    for (Choice& choice : m_choices)
        if (Engine::Toggle* toggle = choice.toggle.get()) toggle->onValueChanged.RemoveListener(choice.listener);
    m_choices.clear();
}

}  // namespace Corvane
