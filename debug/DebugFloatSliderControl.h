#pragma once
// A decimal editor: a continuous slider and a number field. The field shows no decimals for a range of
// 1000 or more, one for 100 or more, else two; numbers are read and written with "." whatever the
// device's language, and a typed "NaN" or "Infinity" is ignored like any other text that is no number.
#include <functional>
#include <optional>
#include <string>

#include "debug/DebugControl.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace Corvane {

class DebugFloatSliderControl final : public DebugControl {
public:
    static constexpr const char* PREFAB_PATH = "Prefabs/UI/Debug/Controls/DebugSliderControl";
    using GetValue = std::function<float()>;
    using SetValue = std::function<void(float)>;

    static DebugFloatSliderControl* Create(Engine::Transform* parent, const std::string& title, GetValue getValue,
                                           SetValue setValue, float minValue, float maxValue, bool isTop,
                                           bool isBottom);

    // "F0", "F1" or "F2" for a range.
    static std::string FormatFor(float minValue, float maxValue);
    // The value in a format of FormatFor, with "." as separator.
    static std::string Format(float value, const std::string& format);
    // A finite number in the invariant form, or none.
    static std::optional<float> Parse(const std::string& text);

    bool Init(const std::string& title, GetValue getValue, SetValue setValue, float minValue, float maxValue,
              bool isTop, bool isBottom);
    void Refresh() override;

    void OnSliderMoved(float value);
    void OnEndEdit(const std::string& text);

    float minValue() const { return m_minValue; }
    float maxValue() const { return m_maxValue; }
    const std::string& format() const { return m_format; }
    Engine::Slider* slider() const { return m_slider.get(); }
    Engine::InputField* inputField() const { return m_inputField.get(); }

protected:
    void OnDestroy() override;

private:
    float Clamp(float value) const;
    void Show(float value);

    GetValue m_getValue;
    SetValue m_setValue;
    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    std::string m_format = "F2";
    Engine::Ref<Engine::Text> m_title;
    Engine::Ref<Engine::Slider> m_slider;
    Engine::Ref<Engine::InputField> m_inputField;
    std::optional<Engine::UiEvent<float>::ListenerId> m_sliderListener;
    std::optional<Engine::UiEvent<const std::string&>::ListenerId> m_editListener;
    Ends m_ends;
};

}  // namespace Corvane
