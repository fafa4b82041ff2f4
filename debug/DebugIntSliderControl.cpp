/*
 * Keeps a slider, a number field and an outside integer in step, with the slider counting in steps
 * rather than units. Slider moves are multiplied back into a value, typed numbers are rounded to a
 * multiple of the step by Commit, and both are sent to the setter before being shown. Refresh
 * pulls the value from the getter and updates both widgets without notification, so nothing is
 * written back.
 */
#include "debug/DebugIntSliderControl.h"

#include <algorithm>
#include <cmath>

#include "foundation/NumberText.h"
#include "foundation/Utils.h"

namespace Corvane {

DebugIntSliderControl* DebugIntSliderControl::Create(Engine::Transform* parent, const std::string& title,
                                                     GetValue getValue, SetValue setValue, int minValue, int maxValue,
                                                     int step, bool isTop, bool isBottom) {
    return Build<DebugIntSliderControl>(PREFAB_PATH, parent, title, [&](DebugIntSliderControl& c) {
        return c.Init(title, std::move(getValue), std::move(setValue), minValue, maxValue, step, isTop, isBottom);
    });
}

// With limits 0 to 97 and step 10, a typed 97 rounds to 100, is over the limit and becomes 90.
// With a minimum of 3, a typed 3 rounds to 0 and becomes 10.
int DebugIntSliderControl::Commit(int typed, int minValue, int maxValue, int step) {
    step = step < 2 ? 1 : step;
    const int clamped = std::clamp(typed, minValue, std::max(minValue, maxValue));
    int rounded = Utils::RoundToNearest(clamped, step);
    // Rounding may step past a limit that is not a multiple of the step; the multiple next to the limit
    // on its inner side is what the slider itself can reach.
    const auto floorMultiple = [step](int v) {
        // Computed in double because integer division rounds towards zero, which for negative
        // numbers is not the floor: -7 with step 5 must give -10, not -5.
        return static_cast<int>(std::floor(static_cast<double>(v) / step) * step);
    };
    const auto ceilMultiple = [step](int v) {
        return static_cast<int>(std::ceil(static_cast<double>(v) / step) * step);
    };
    if (rounded > maxValue) rounded = floorMultiple(maxValue);
    if (rounded < minValue) rounded = ceilMultiple(minValue);
    // Limits closer together than one step hold no multiple: the clamped number stands.
    if (rounded < minValue || rounded > maxValue) rounded = clamped;
    return rounded;
}

bool DebugIntSliderControl::Init(const std::string& title, GetValue getValue, SetValue setValue, int minValue,
                                 int maxValue, int step, bool isTop, bool isBottom) {
    m_getValue = std::move(getValue);
    m_setValue = std::move(setValue);
    m_minValue = minValue;
    m_maxValue = maxValue;
    // At least 1, as the slider positions are found by dividing by it.
    m_step = step < 2 ? 1 : step;
    m_title = RequireComponent<Engine::Text>(node(), "Title");
    m_slider = RequireComponent<Engine::Slider>(node(), "Slider");
    m_inputField = RequireComponent<Engine::InputField>(node(), "InputField");
    if (!m_title || !m_slider || !m_inputField || !m_ends.Bind(node())) return false;

    m_title->SetText(title);
    m_slider->SetWholeNumbers(true);
    // Positions count steps: limits 0 to 100 with step 5 give a slider from 0 to 20.
    m_slider->SetMinValue(static_cast<float>(m_minValue / m_step));
    m_slider->SetMaxValue(static_cast<float>(m_maxValue / m_step));
    const int value = m_getValue ? m_getValue() : 0;
    m_slider->SetValueWithoutNotify(static_cast<float>(value / m_step));
    // The field shows the exact value even between steps: 17 with step 5 reads "17" while the
    // slider stands at 3.
    m_inputField->SetTextWithoutNotify(std::to_string(Clamp(value)));
    m_sliderListener = m_slider->onValueChanged.AddListener([this](float p) { OnSliderMoved(p); });
    m_editListener = m_inputField->onEndEdit.AddListener([this](const std::string& text) { OnEndEdit(text); });
    m_ends.Apply(isTop, isBottom);
    return true;
}

int DebugIntSliderControl::Clamp(int value) const {
    // The upper bound is raised to the minimum if the limits are reversed, as std::clamp requires
    // ordered bounds.
    return std::clamp(value, m_minValue, std::max(m_minValue, m_maxValue));
}

void DebugIntSliderControl::Show(int value) {
    if (m_inputField) m_inputField->SetTextWithoutNotify(std::to_string(value));
}

void DebugIntSliderControl::OnSliderMoved(float position) {
    // Multiplied in double and limited to the int range before the cast, since converting a larger
    // number to int is undefined. Position 3 with step 5 gives 15.
    const double product = static_cast<double>(m_step) * std::round(position);
    const int value = Clamp(static_cast<int>(std::clamp(product, -2147483648.0, 2147483647.0)));
    if (m_setValue) m_setValue(value);
    Show(value);
}

void DebugIntSliderControl::OnEndEdit(const std::string& text) {
    const std::optional<std::int32_t> typed = NumberText::ParseInt32(text);
    // Text that is no 32-bit integer changes nothing.
    if (!typed) return;
    const int value = Commit(*typed, m_minValue, m_maxValue, m_step);
    if (m_setValue) m_setValue(value);
    Show(value);
    if (m_slider) m_slider->SetValueWithoutNotify(static_cast<float>(value / m_step));
}

void DebugIntSliderControl::Refresh() {
    // Skipped during editing, so typed text is not replaced.
    if (!m_inputField || m_inputField->isFocused() || !m_getValue) return;
    const int value = Clamp(m_getValue());
    Show(value);
    if (m_slider) m_slider->SetValueWithoutNotify(static_cast<float>(value / m_step));
}

void DebugIntSliderControl::OnDestroy() {
    // The listeners capture `this` and so must not outlive the control.
    if (m_slider && m_sliderListener) m_slider->onValueChanged.RemoveListener(*m_sliderListener);
    if (m_inputField && m_editListener) m_inputField->onEndEdit.RemoveListener(*m_editListener);
    m_sliderListener.reset();
    m_editListener.reset();
}

}  // namespace Corvane
