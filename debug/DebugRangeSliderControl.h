#pragma once
// A range of whole numbers: a slider with two handles and a field for each end. A typed lower end stays
// between the lower limit and the upper end, a typed upper end between the lower end and the upper limit.
#include <functional>
#include <optional>
#include <string>

#include "debug/DebugControl.h"
#include "engine/math/Vector2Int.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "ui/widgets/MinMaxSlider.h"

namespace Corvane {

class DebugRangeSliderControl final : public DebugControl {
public:
    static constexpr const char* PREFAB_PATH = "Prefabs/UI/Debug/Controls/DebugRangeSliderControl";
    // x: the lower value, y: the upper one.
    using GetValue = std::function<Engine::Vector2Int()>;
    using SetValue = std::function<void(Engine::Vector2Int)>;

    static DebugRangeSliderControl* Create(Engine::Transform* parent, const std::string& title, GetValue getValue,
                                           SetValue setValue, int minLimit, int maxLimit, bool isTop, bool isBottom);

    bool Init(const std::string& title, GetValue getValue, SetValue setValue, int minLimit, int maxLimit, bool isTop,
              bool isBottom);
    void Refresh() override;

    void OnSliderMoved(float lower, float upper);
    void OnEndEditMin(const std::string& text);
    void OnEndEditMax(const std::string& text);

    MinMaxSlider* slider() const { return m_slider.get(); }
    Engine::InputField* inputFieldMin() const { return m_inputFieldMin.get(); }
    Engine::InputField* inputFieldMax() const { return m_inputFieldMax.get(); }

protected:
    void OnDestroy() override;

private:
    int ClampToLimits(int value) const;
    void ShowFields(int lower, int upper);

    GetValue m_getValue;
    SetValue m_setValue;
    int m_minLimit = 0;
    int m_maxLimit = 0;
    Engine::Ref<Engine::Text> m_title;
    Engine::Ref<MinMaxSlider> m_slider;
    Engine::Ref<Engine::InputField> m_inputFieldMin;
    Engine::Ref<Engine::InputField> m_inputFieldMax;
    std::optional<MinMaxSlider::SliderEvent::ListenerId> m_sliderListener;
    std::optional<Engine::UiEvent<const std::string&>::ListenerId> m_minListener;
    std::optional<Engine::UiEvent<const std::string&>::ListenerId> m_maxListener;
    Ends m_ends;
};

}  // namespace Corvane
