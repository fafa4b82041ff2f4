/*
 * Declares the button row of the debug pages, a control that owns its two callbacks and refers to
 * the button and text inside its template. Rows are made through Create; the shorter form fills in
 * the style and an empty enabled callback and forwards to the full one.
 */
#pragma once
// A tappable row with a title. CRITICAL buttons (destructive actions) are tinted red. With an enabled
// callback the button follows it every frame.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "debug/DebugControl.h"
#include "engine/math/Color32.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace Corvane {

class DebugButtonControl final : public DebugControl {
public:
    static constexpr const char* PREFAB_PATH = "Prefabs/UI/Debug/Controls/DebugButtonControl";
    // Init picks the tint by comparing with CRITICAL, so the values 0 and 1 match the positions in
    // TEXT_COLOR. A third style would get the NORMAL tint until Init is changed too.
    enum class Style : int { NORMAL = 0, CRITICAL = 1 };
    using OnClick = std::function<void()>;
    using IsEnabled = std::function<bool()>;

    static constexpr std::array<Engine::Color32, 2> TEXT_COLOR = {Engine::Color32{8, 132, 252, 255},
                                                                  Engine::Color32{255, 55, 95, 255}};

    static DebugButtonControl* Create(Engine::Transform* parent, const std::string& title, OnClick onClick,
                                      IsEnabled isEnabled, Style style, bool isTop, bool isBottom);
    // NORMAL, always enabled.
    static DebugButtonControl* Create(Engine::Transform* parent, const std::string& title, OnClick onClick, bool isTop,
                                      bool isBottom);

    // Returns false when the text, the button or the row ends are missing from the template. It is
    // meant to run once per control: a second run would attach another listener and lose the id of
    // the first.
    bool Init(const std::string& title, OnClick onClick, IsEnabled isEnabled, Style style, bool isTop, bool isBottom);

    // Null until Init has found the part.
    Engine::Button* button() const { return m_button.get(); }
    Engine::Text* text() const { return m_text.get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // May be empty; a click then does nothing.
    OnClick m_onClick;
    IsEnabled m_isEnabled;
    Engine::Ref<Engine::Button> m_button;
    Engine::Ref<Engine::Text> m_text;
    // Set only while the click listener is attached, so OnDestroy knows whether there is one to
    // remove.
    std::optional<Engine::UiEvent<>::ListenerId> m_clickListener;
    Ends m_ends;
};

}  // namespace Corvane
