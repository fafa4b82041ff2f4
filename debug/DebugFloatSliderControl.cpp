/*
 * Keeps a slider, a number field and an outside value in step through a getter and a setter. User
 * input from either widget is clamped, sent to the setter and then shown, while Refresh goes the
 * other way and pulls the value from the getter. Widgets are updated without notification, so a
 * change made here does not come back as new input.
 */
#include "debug/DebugFloatSliderControl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/NumberText.h"

namespace Corvane {

DebugFloatSliderControl* DebugFloatSliderControl::Create(Engine::Transform* parent, const std::string& title,
                                                         GetValue getValue, SetValue setValue, float minValue,
                                                         float maxValue, bool isTop, bool isBottom) {
    return Build<DebugFloatSliderControl>(PREFAB_PATH, parent, title, [&](DebugFloatSliderControl& c) {
        // The callbacks are moved out of the parameters, so this lambda can pass them on just
        // once.
        return c.Init(title, std::move(getValue), std::move(setValue), minValue, maxValue, isTop, isBottom);
    });
}

// Chosen by the width of the range, not by the size of its limits: 0 to 1 gives "F2", 0 to 250
// gives "F1", and 5000 to 5010 gives "F2" again.
std::string DebugFloatSliderControl::FormatFor(float minValue, float maxValue) {
    const float range = maxValue - minValue;
    if (range >= 1000.0f) return "F0";
    if (range >= 100.0f) return "F1";
    return "F2";
}

std::string DebugFloatSliderControl::Format(float value, const std::string& format) {
    const int decimals = format == "F0" ? 0 : format == "F1" ? 1 : 2;
    // Large enough for any float: the longest has 39 digits before the point, plus a sign, the
    // point and two decimals.
    char text[64];
    // The C locale of the process writes "." whatever the device's language.
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

std::optional<float> DebugFloatSliderControl::Parse(const std::string& text) {
    const std::optional<float> value = NumberText::ParseFloat(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

bool DebugFloatSliderControl::Init(const std::string& title, GetValue getValue, SetValue setValue, float minValue,
                                   float maxValue, bool isTop, bool isBottom) {
    m_getValue = std::move(getValue);
    m_setValue = std::move(setValue);
    m_minValue = minValue;
    m_maxValue = maxValue;
    m_format = FormatFor(minValue, maxValue);
    m_title = RequireComponent<Engine::Text>(node(), "Title");
    m_slider = RequireComponent<Engine::Slider>(node(), "Slider");
    m_inputField = RequireComponent<Engine::InputField>(node(), "InputField");
    if (!m_title || !m_slider || !m_inputField || !m_ends.Bind(node())) return false;

    m_title->SetText(title);
    m_slider->SetWholeNumbers(false);
    m_slider->SetMinValue(m_minValue);
    m_slider->SetMaxValue(m_maxValue);
    // Without a getter the control starts from 0, moved into the limits.
    const float value = Clamp(m_getValue ? m_getValue() : 0.0f);
    m_slider->SetValueWithoutNotify(value);
    Show(value);
    // Attached after the limits and the first value are in place, so the set-up cannot reach the
    // setter.
    m_sliderListener = m_slider->onValueChanged.AddListener([this](float v) { OnSliderMoved(v); });
    m_editListener = m_inputField->onEndEdit.AddListener([this](const std::string& text) { OnEndEdit(text); });
    m_ends.Apply(isTop, isBottom);
    return true;
}

float DebugFloatSliderControl::Clamp(float value) const {
    // std::clamp would let NaN through, since every comparison with it is false.
    if (std::isnan(value)) return m_minValue;
    // std::clamp needs a lower bound no greater than the upper one; with reversed limits the
    // result is the minimum.
    return std::clamp(value, m_minValue, std::max(m_minValue, m_maxValue));
}

void DebugFloatSliderControl::Show(float value) {
    if (m_inputField) m_inputField->SetTextWithoutNotify(Format(value, m_format));
}

void DebugFloatSliderControl::OnSliderMoved(float value) {
    const float clamped = Clamp(value);
    if (m_setValue) m_setValue(clamped);
    Show(clamped);
}

void DebugFloatSliderControl::OnEndEdit(const std::string& text) {
    const std::optional<float> typed = Parse(text);
    if (!typed) return;
    // With limits 0 and 1, a typed 5 is stored as 1 and the field then reads "1.00".
    const float value = Clamp(*typed);
    if (m_setValue) m_setValue(value);
    Show(value);
    if (m_slider) m_slider->SetValueWithoutNotify(value);
}

void DebugFloatSliderControl::Refresh() {
    // A field being edited is left alone, so a refresh does not overwrite half-typed text.
    if (!m_inputField || m_inputField->isFocused() || !m_getValue) return;
    const float value = Clamp(m_getValue());
    Show(value);
    if (m_slider) m_slider->SetValueWithoutNotify(value);
}

void DebugFloatSliderControl::OnDestroy() {
    // Both listeners capture `this`, so they are detached here if Init got far enough to attach
    // them.
    if (m_slider && m_sliderListener) m_slider->onValueChanged.RemoveListener(*m_sliderListener);
    if (m_inputField && m_editListener) m_inputField->onEndEdit.RemoveListener(*m_editListener);
    m_sliderListener.reset();
    m_editListener.reset();
}

}  // namespace Corvane
