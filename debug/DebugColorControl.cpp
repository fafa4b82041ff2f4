/*
 * Edits a colour through one slider and one number field per channel, with an image as preview.
 * The sliders hold the working value: a typed number is passed to its slider, whose handler
 * composes the colour, writes it and repaints the preview. Refresh runs the other way, from the
 * getter into the controls, and does so silently.
 */
#include "debug/DebugColorControl.h"

#include <algorithm>
#include <cmath>

#include "foundation/NumberText.h"

namespace Corvane {

namespace {
constexpr const char* CHANNELS[3] = {"Red", "Green", "Blue"};

// Halves to even, as the sliders' whole values are rounded everywhere else.
int Rounded(float value) {
    return static_cast<int>(std::nearbyint(value));
}
}  // namespace

DebugColorControl* DebugColorControl::Create(Engine::Transform* parent, const std::string& title, GetValue getValue,
                                             SetValue setValue, bool isTop, bool isBottom) {
    return Build<DebugColorControl>(PREFAB_PATH, parent, title, [&](DebugColorControl& c) {
        return c.Init(title, std::move(getValue), std::move(setValue), isTop, isBottom);
    });
}

bool DebugColorControl::Init(const std::string& title, GetValue getValue, SetValue setValue, bool isTop,
                             bool isBottom) {
    m_getValue = std::move(getValue);
    m_setValue = std::move(setValue);
    m_title = RequireComponent<Engine::Text>(node(), "TitleText");
    m_colorImage = RequireComponent<Engine::Image>(node(), "ColorImage");
    bool complete = m_title && m_colorImage;
    // The template names its parts after the channel, such as "RedSlider" and "RedInputField". The
    // loop goes on after a miss, so the sliders and fields of all three channels are looked up
    // before Init gives up.
    for (int i = 0; i < 3; ++i) {
        const std::string channel = CHANNELS[i];
        m_sliders[i] = RequireComponent<Engine::Slider>(node(), channel + "Slider");
        m_fields[i] = RequireComponent<Engine::InputField>(node(), channel + "InputField");
        complete = complete && m_sliders[i] && m_fields[i];
    }
    if (!complete || !m_ends.Bind(node())) return false;

    m_title->SetText(title);
    for (int i = 0; i < 3; ++i) {
        // The channel is captured by value and cast back to the index in the handlers, so its
        // values must match the order of CHANNELS.
        const Channel channel = static_cast<Channel>(i);
        m_sliderListeners[i] =
            m_sliders[i]->onValueChanged.AddListener([this, channel](float p) { OnSliderMoved(channel, p); });
        m_fieldListeners[i] =
            m_fields[i]->onEndEdit.AddListener([this, channel](const std::string& text) { OnEndEdit(channel, text); });
    }
    m_ends.Apply(isTop, isBottom);
    // Safe after the listeners are attached, because Refresh sets the controls without
    // notification and so never calls the setter.
    Refresh();
    return true;
}

void DebugColorControl::Refresh() {
    if (!m_getValue) return;
    const Engine::Color32 c = m_getValue();
    // Alpha has no slider; it only reaches the preview.
    const int channels[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) {
        if (m_sliders[i]) m_sliders[i]->SetValueWithoutNotify(static_cast<float>(channels[i]));
        if (m_fields[i]) m_fields[i]->SetTextWithoutNotify(std::to_string(channels[i]));
    }
    if (m_colorImage) m_colorImage->SetColor(c.ToColor());
}

// Composes the colour from all three sliders, not just the moved one. With the sliders at 8, 132
// and 252, moving green to 200 writes 8, 200, 252. Alpha is always written as 255, so a colour
// that had another alpha loses it on the first move.
void DebugColorControl::OnSliderMoved(Channel channel, float position) {
    const int i = static_cast<int>(channel);
    if (m_fields[i]) m_fields[i]->SetTextWithoutNotify(std::to_string(Rounded(position)));
    std::uint8_t parts[3] = {0, 0, 0};
    // The mask keeps the low byte only, so a slider position of 256 would wrap to 0; the
    // template's sliders have to stay within 0 to 255.
    for (int k = 0; k < 3; ++k)
        if (m_sliders[k]) parts[k] = static_cast<std::uint8_t>(Rounded(m_sliders[k]->value()) & 0xFF);
    const Engine::Color32 color{parts[0], parts[1], parts[2], 255};
    if (m_setValue) m_setValue(color);
    if (m_colorImage) m_colorImage->SetColor(color.ToColor());
}

void DebugColorControl::OnEndEdit(Channel channel, const std::string& text) {
    const std::optional<std::int32_t> typed = NumberText::ParseInt32(text);
    // Empty or unreadable text changes neither the slider nor the colour.
    if (text.empty() || !typed) return;
    const int i = static_cast<int>(channel);
    // With notification: the slider's own handler composes and writes the colour.
    if (m_sliders[i]) m_sliders[i]->SetValue(static_cast<float>(std::clamp(*typed, 0, 255)));
}

void DebugColorControl::OnDestroy() {
    for (int i = 0; i < 3; ++i) {
        // Each pair is checked by itself, because after a failed Init some parts may exist without
        // a listener. The listeners capture `this` and have to be gone before the control is.
        if (m_sliders[i] && m_sliderListeners[i]) m_sliders[i]->onValueChanged.RemoveListener(*m_sliderListeners[i]);
        if (m_fields[i] && m_fieldListeners[i]) m_fields[i]->onEndEdit.RemoveListener(*m_fieldListeners[i]);
    }
}

}  // namespace Corvane
