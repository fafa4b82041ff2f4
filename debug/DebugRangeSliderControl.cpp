#include "debug/DebugRangeSliderControl.h"

#include <algorithm>
#include <cmath>

#include "foundation/NumberText.h"

namespace Corvane {

DebugRangeSliderControl* DebugRangeSliderControl::Create(Engine::Transform* parent, const std::string& title,
                                                         GetValue getValue, SetValue setValue, int minLimit,
                                                         int maxLimit, bool isTop, bool isBottom) {
    return Build<DebugRangeSliderControl>(PREFAB_PATH, parent, title, [&](DebugRangeSliderControl& c) {
        return c.Init(title, std::move(getValue), std::move(setValue), minLimit, maxLimit, isTop, isBottom);
    });
}

bool DebugRangeSliderControl::Init(const std::string& title, GetValue getValue, SetValue setValue, int minLimit,
                                   int maxLimit, bool isTop, bool isBottom) {
    m_getValue = std::move(getValue);
    m_setValue = std::move(setValue);
    m_minLimit = minLimit;
    m_maxLimit = std::max(minLimit, maxLimit);
    m_title = RequireComponent<Engine::Text>(node(), "Title");
    m_slider = RequireComponent<MinMaxSlider>(node(), "Slider");
    m_inputFieldMin = RequireComponent<Engine::InputField>(node(), "InputFieldMin");
    m_inputFieldMax = RequireComponent<Engine::InputField>(node(), "InputFieldMax");
    if (!m_title || !m_slider || !m_inputFieldMin || !m_inputFieldMax || !m_ends.Bind(node())) return false;

    m_title->SetText(title);
    m_slider->wholeNumbers = true;
    const Engine::Vector2Int value = m_getValue ? m_getValue() : Engine::Vector2Int{m_minLimit, m_maxLimit};
    m_slider->SetValues(static_cast<float>(value.x), static_cast<float>(value.y), static_cast<float>(m_minLimit),
                        static_cast<float>(m_maxLimit), false);
    ShowFields(value.x, value.y);
    m_sliderListener =
        m_slider->onValueChanged.AddListener([this](float lower, float upper) { OnSliderMoved(lower, upper); });
    m_minListener = m_inputFieldMin->onEndEdit.AddListener([this](const std::string& t) { OnEndEditMin(t); });
    m_maxListener = m_inputFieldMax->onEndEdit.AddListener([this](const std::string& t) { OnEndEditMax(t); });
    m_ends.Apply(isTop, isBottom);
    return true;
}

int DebugRangeSliderControl::ClampToLimits(int value) const {
    return std::clamp(value, m_minLimit, m_maxLimit);
}

void DebugRangeSliderControl::ShowFields(int lower, int upper) {
    if (m_inputFieldMin) m_inputFieldMin->SetTextWithoutNotify(std::to_string(ClampToLimits(lower)));
    if (m_inputFieldMax) m_inputFieldMax->SetTextWithoutNotify(std::to_string(ClampToLimits(upper)));
}

void DebugRangeSliderControl::OnSliderMoved(float lower, float upper) {
    const int low = static_cast<int>(std::trunc(lower));
    const int high = static_cast<int>(std::trunc(upper));
    if (m_setValue) m_setValue({low, high});
    if (m_inputFieldMin) m_inputFieldMin->SetTextWithoutNotify(std::to_string(low));
    if (m_inputFieldMax) m_inputFieldMax->SetTextWithoutNotify(std::to_string(high));
}

void DebugRangeSliderControl::OnEndEditMin(const std::string& text) {
    const std::optional<std::int32_t> typed = NumberText::ParseInt32(text);
    if (!typed || !m_slider) return;
    const int upper = static_cast<int>(std::trunc(m_slider->maxValue));
    // The lower limit wins when the limit and the upper end cross.
    const int value = std::max(m_minLimit, std::min(*typed, upper));
    if (m_setValue) m_setValue({value, upper});
    m_inputFieldMin->SetTextWithoutNotify(std::to_string(value));
    m_slider->SetValuesWithoutNotify(static_cast<float>(value), m_slider->maxValue);
}

void DebugRangeSliderControl::OnEndEditMax(const std::string& text) {
    const std::optional<std::int32_t> typed = NumberText::ParseInt32(text);
    if (!typed || !m_slider) return;
    const int lower = static_cast<int>(std::trunc(m_slider->minValue));
    const int value = std::min(m_maxLimit, std::max(*typed, lower));
    if (m_setValue) m_setValue({lower, value});
    m_inputFieldMax->SetTextWithoutNotify(std::to_string(value));
    m_slider->SetValuesWithoutNotify(m_slider->minValue, static_cast<float>(value));
}

void DebugRangeSliderControl::Refresh() {
    if (!m_getValue || !m_slider) return;
    const Engine::Vector2Int value = m_getValue();
    m_slider->SetValuesWithoutNotify(static_cast<float>(value.x), static_cast<float>(value.y));
    ShowFields(value.x, value.y);
}

void DebugRangeSliderControl::OnDestroy() {
    if (m_slider && m_sliderListener) m_slider->onValueChanged.RemoveListener(*m_sliderListener);
    if (m_inputFieldMin && m_minListener) m_inputFieldMin->onEndEdit.RemoveListener(*m_minListener);
    if (m_inputFieldMax && m_maxListener) m_inputFieldMax->onEndEdit.RemoveListener(*m_maxListener);
}

}  // namespace Corvane
