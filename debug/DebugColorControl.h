/*
 * Declares a debug row that edits a colour through three parallel channels. The arrays of sliders,
 * fields and listener ids have three places each, and the accessors use a channel's number as the
 * index. The colour itself has no member here: the row is given a getter and a setter for it.
 */
#pragma once
// A colour from red, green and blue sliders (0..255) with a number field each and a swatch. What the
// player sets is opaque; the swatch shows the getter's colour with its alpha.
#include <functional>
#include <optional>
#include <string>

#include "debug/DebugControl.h"
#include "engine/math/Color32.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace Corvane {

class DebugColorControl final : public DebugControl {
public:
    static constexpr const char* PREFAB_PATH = "Prefabs/UI/Debug/Controls/DebugColorControl";
    // The numbers are array indexes, so they must stay 0 to 2 without gaps; a fourth channel would
    // also need longer arrays.
    enum class Channel : int { RED = 0, GREEN = 1, BLUE = 2 };
    using GetValue = std::function<Engine::Color32()>;
    using SetValue = std::function<void(const Engine::Color32&)>;

    static DebugColorControl* Create(Engine::Transform* parent, const std::string& title, GetValue getValue,
                                     SetValue setValue, bool isTop, bool isBottom);

    bool Init(const std::string& title, GetValue getValue, SetValue setValue, bool isTop, bool isBottom);
    void Refresh() override;

    void OnSliderMoved(Channel channel, float position);
    void OnEndEdit(Channel channel, const std::string& text);

    // The index is not range-checked, so a Channel cast from an int must be 0, 1 or 2.
    Engine::Slider* slider(Channel channel) const { return m_sliders[static_cast<int>(channel)].get(); }
    Engine::InputField* inputField(Channel channel) const { return m_fields[static_cast<int>(channel)].get(); }
    Engine::Image* colorImage() const { return m_colorImage.get(); }

protected:
    void OnDestroy() override;

private:
    GetValue m_getValue;
    SetValue m_setValue;
    Engine::Ref<Engine::Text> m_title;
    Engine::Ref<Engine::Slider> m_sliders[3];
    Engine::Ref<Engine::InputField> m_fields[3];
    Engine::Ref<Engine::Image> m_colorImage;
    // Optional, so a listener that was never added can be told from one whose id is held.
    std::optional<Engine::UiEvent<float>::ListenerId> m_sliderListeners[3];
    std::optional<Engine::UiEvent<const std::string&>::ListenerId> m_fieldListeners[3];
    Ends m_ends;
};

}  // namespace Corvane
