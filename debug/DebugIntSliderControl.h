#pragma once
// A whole-number editor: a slider that moves in steps and a number field. The slider works in units of
// the step; a typed number is clamped to the limits and rounded to the nearest step (halves to even),
// and a rounding that would leave the limits takes the nearest step inside them instead.
#include <functional>
#include <optional>
#include <string>

#include "debug/DebugControl.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace Corvane {

class DebugIntSliderControl final : public DebugControl {
public:
    static constexpr const char* PREFAB_PATH = "Prefabs/UI/Debug/Controls/DebugSliderControl";
    using GetValue = std::function<int()>;
    using SetValue = std::function<void(int)>;

    static DebugIntSliderControl* Create(Engine::Transform* parent, const std::string& title, GetValue getValue,
                                         SetValue setValue, int minValue, int maxValue, int step, bool isTop,
                                         bool isBottom);

    // What a typed number commits: clamped, rounded to the nearest multiple of `step` (halves to even),
    // kept to a multiple inside the limits when there is one.
    static int Commit(int typed, int minValue, int maxValue, int step);

    bool Init(const std::string& title, GetValue getValue, SetValue setValue, int minValue, int maxValue, int step,
              bool isTop, bool isBottom);
    void Refresh() override;

    // The player's input, as the slider and the field report it.
    void OnSliderMoved(float position);
    void OnEndEdit(const std::string& text);

    int minValue() const { return m_minValue; }
    int maxValue() const { return m_maxValue; }
    int step() const { return m_step; }
    Engine::Slider* slider() const { return m_slider.get(); }
    Engine::InputField* inputField() const { return m_inputField.get(); }

protected:
    void OnDestroy() override;

private:
    int Clamp(int value) const;
    void Show(int value);

    GetValue m_getValue;
    SetValue m_setValue;
    int m_minValue = 0;
    int m_maxValue = 0;
    int m_step = 1;
    Engine::Ref<Engine::Text> m_title;
    Engine::Ref<Engine::Slider> m_slider;
    Engine::Ref<Engine::InputField> m_inputField;
    std::optional<Engine::UiEvent<float>::ListenerId> m_sliderListener;
    std::optional<Engine::UiEvent<const std::string&>::ListenerId> m_editListener;
    Ends m_ends;
};

}  // namespace Corvane
