/*
 * Ties a prefab row to an integer held elsewhere, reached through the get and set callbacks.
 * Parsed edits, steps and resets go out through a callback and are then read back with ShowValue,
 * so the field shows what the data took and not what was asked for. Init finds all the parts
 * before it adds a listener, and OnDestroy removes the listeners it added.
 */
#include "debug/DebugValueControl.h"

#include <algorithm>

#include "foundation/NumberText.h"

namespace Corvane {

namespace {
// The step buttons and what one step of each adds.
constexpr const char* STEP_BUTTONS[4] = {"MinusTenButton", "MinusOneButton", "PlusOneButton", "PlusTenButton"};
// Same order as STEP_BUTTONS: Init uses one index for both, so reordering one array alone would
// give a button another button's size.
constexpr int STEP_SIZES[4] = {-10, -1, 1, 10};
}  // namespace

DebugValueControl* DebugValueControl::Create(Engine::Transform* parent, const std::string& title, GetValue getValue,
                                             SetValue setValue, ResetValue resetValue, int minValue, int maxValue,
                                             bool isTop, bool isBottom) {
    return Build<DebugValueControl>(PREFAB_PATH, parent, title, [&](DebugValueControl& c) {
        return c.Init(title, std::move(getValue), std::move(setValue), std::move(resetValue), minValue, maxValue, isTop,
                      isBottom);
    });
}

DebugValueControl* DebugValueControl::Create(Engine::Transform* parent, const std::string& title, GetValue getValue,
                                             SetValue setValue, bool isTop, bool isBottom) {
    return Create(parent, title, std::move(getValue), std::move(setValue), ResetValue(), 0, DEFAULT_MAX_VALUE, isTop,
                  isBottom);
}

bool DebugValueControl::Init(const std::string& title, GetValue getValue, SetValue setValue, ResetValue resetValue,
                             int minValue, int maxValue, bool isTop, bool isBottom) {
    m_getValue = std::move(getValue);
    m_setValue = std::move(setValue);
    m_resetValue = std::move(resetValue);
    m_minValue = minValue;
    // Reversed limits would make std::clamp undefined, so the maximum is raised to the minimum:
    // limits 5 and 3 leave 5 as the only value.
    m_maxValue = std::max(minValue, maxValue);
    m_title = RequireComponent<Engine::Text>(node(), "Title");
    m_inputField = RequireComponent<Engine::InputField>(node(), "InputField");
    m_resetButton = RequireComponent<Engine::Button>(node(), "ResetButton");
    bool complete = m_title && m_inputField && m_resetButton;
    for (int i = 0; i < 4; ++i) {
        m_steps[i] = RequireComponent<RepeatingButton>(node(), STEP_BUTTONS[i]);
        complete = complete && m_steps[i];
    }
    // Leaving here means no listener has been added yet, so a row with a part missing stays inert.
    if (!complete || !m_ends.Bind(node())) return false;

    m_title->SetText(title);
    m_inputField->SetContentType(Engine::InputField::ContentType::INTEGER_NUMBER);
    ShowValue();  // as the data holds it, not clamped
    m_editListener = m_inputField->onEndEdit.AddListener([this](const std::string& text) { OnEndEdit(text); });
    m_resetListener = m_resetButton->onClick.AddListener([this] { OnReset(); });
    for (int i = 0; i < 4; ++i) {
        // Copied into the listener, as the loop variable is gone when it runs. Three repeats of
        // MinusTenButton reported at once give -10 * 3 = -30.
        const int size = STEP_SIZES[i];
        m_stepListeners[i] = m_steps[i]->onRepeated.AddListener(
            [this, size](int steps) { OnStep(static_cast<long long>(size) * steps); });
    }
    m_ends.Apply(isTop, isBottom);
    return true;
}

int DebugValueControl::Clamp(long long value) const {
    return static_cast<int>(std::clamp<long long>(value, m_minValue, m_maxValue));
}

void DebugValueControl::ShowValue() {
    if (m_inputField && m_getValue) m_inputField->SetTextWithoutNotify(std::to_string(m_getValue()));
}

void DebugValueControl::OnEndEdit(const std::string& text) {
    const std::optional<std::int32_t> typed = NumberText::ParseInt32(text);
    // Text that does not parse writes nothing to the data.
    if (!typed) return;
    if (m_setValue) m_setValue(Clamp(*typed));
    ShowValue();
}

void DebugValueControl::OnStep(long long change) {
    // Added in 64 bits: ten steps at a time near the integer limits must not wrap around.
    const long long current = m_getValue ? m_getValue() : 0;
    // With limits 0 and 999999, a step of 10 from 999995 gives 1000005 and is written as 999999.
    if (m_setValue) m_setValue(Clamp(current + change));
    ShowValue();
}

void DebugValueControl::OnReset() {
    // A reset callback does its own writing and is not clamped here. Without one, limits 5 and 10
    // turn the 0 into 5.
    if (m_resetValue)
        m_resetValue();
    else if (m_setValue)
        m_setValue(Clamp(0));  // within the limits like every other value the row writes
    ShowValue();
}

void DebugValueControl::Refresh() {
    // Skipped while the field has focus, or a refresh would overwrite half-typed text.
    if (m_inputField && !m_inputField->isFocused()) ShowValue();
}

void DebugValueControl::OnDestroy() {
    if (m_inputField && m_editListener) m_inputField->onEndEdit.RemoveListener(*m_editListener);
    if (m_resetButton && m_resetListener) m_resetButton->onClick.RemoveListener(*m_resetListener);
    for (int i = 0; i < 4; ++i)
        if (m_steps[i] && m_stepListeners[i]) m_steps[i]->onRepeated.RemoveListener(*m_stepListeners[i]);
}

}  // namespace Corvane
