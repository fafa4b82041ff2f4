#pragma once
// A vertical list of exclusive choices, each a row with a text and a check. The chosen one follows the
// getter; choosing reports the choice's data to the setter, and tapping the chosen one (the group lets
// it go off) puts it back on and reports the current value again. Mismatched texts and data make no
// choices and a row of no height.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "debug/DebugControl.h"
#include "debug/DebugData.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace Corvane {

class DebugToggleGroupControl final : public DebugControl {
public:
    static constexpr const char* PREFAB_PATH = "Prefabs/UI/Debug/Controls/DebugToggleGroupControl";
    using GetValue = std::function<DebugData()>;
    using SetValue = std::function<void(const DebugData&)>;

    static DebugToggleGroupControl* Create(Engine::Transform* parent, const std::vector<std::string>& texts,
                                           const std::vector<DebugData>& data, GetValue getValue, SetValue setValue,
                                           bool isTop, bool isBottom);

    bool Init(const std::vector<std::string>& texts, const std::vector<DebugData>& data, GetValue getValue,
              SetValue setValue, bool isTop, bool isBottom);
    // Replaces the choices.
    void SetContent(const std::vector<std::string>& texts, const std::vector<DebugData>& data);
    // The choice whose data equals `value` on, every other off, silently.
    void SetSelected(const DebugData& value);
    // The first chosen choice's data; with none chosen the getter's value (chosen again), or nothing.
    DebugData GetSelectedData();
    void Refresh() override;

    struct Choice {
        Engine::Ref<Engine::Node> node;
        Engine::Ref<Engine::Toggle> toggle;
        Engine::Ref<Engine::Text> text;
        Engine::UiEvent<bool>::ListenerId listener = 0;
        DebugData data;
        Ends ends;
    };
    const std::vector<Choice>& choices() const { return m_choices; }

protected:
    void OnDestroy() override;

private:
    void ClearChoices();
    bool AnyOn() const;
    void OnChoiceChanged();

    GetValue m_getValue;
    SetValue m_setValue;
    bool m_isTop = false;
    bool m_isBottom = false;
    Engine::Ref<Engine::ToggleGroup> m_group;
    Engine::Ref<Engine::Node> m_template;
    float m_templateHeight = 0.0f;
    std::vector<Choice> m_choices;
};

}  // namespace Corvane
