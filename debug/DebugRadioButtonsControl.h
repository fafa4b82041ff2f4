#pragma once
// A title over a row of exclusive buttons: the chosen one (the getter's value) shows as not tappable, a
// tap on another chooses it and reports its data.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "debug/DebugControl.h"
#include "debug/DebugData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace Corvane {

class DebugRadioButtonsControl final : public DebugControl {
public:
    static constexpr const char* PREFAB_PATH = "Prefabs/UI/Debug/Controls/DebugRadioButtonsControl";
    using GetValue = std::function<DebugData()>;
    using SetValue = std::function<void(const DebugData&)>;

    static DebugRadioButtonsControl* Create(Engine::Transform* parent, const std::string& title,
                                            const std::vector<std::string>& texts, const std::vector<DebugData>& data,
                                            GetValue getValue, SetValue setValue, bool isTop, bool isBottom);

    bool Init(const std::string& title, const std::vector<std::string>& texts, const std::vector<DebugData>& data,
              GetValue getValue, SetValue setValue, bool isTop, bool isBottom);
    // Every button tappable but those whose data equals `value`.
    void SetSelected(const DebugData& value);
    void Refresh() override;
    // What a tap on button `index` does.
    void OnButton(std::size_t index);

    struct Choice {
        Engine::Ref<Engine::Button> button;
        Engine::UiEvent<>::ListenerId listener = 0;
        DebugData data;
    };
    const std::vector<Choice>& buttons() const { return m_buttons; }

protected:
    void OnDestroy() override;

private:
    GetValue m_getValue;
    SetValue m_setValue;
    Engine::Ref<Engine::Text> m_title;
    std::vector<Choice> m_buttons;
    Ends m_ends;
};

}  // namespace Corvane
