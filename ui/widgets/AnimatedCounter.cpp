/*
 * Turns `progress` into a whole number and writes it to the Text on the same object. Clips only
 * store a new progress through SetAnimatedFloat; the text follows when Start or Update calls Show.
 */
#include "ui/widgets/AnimatedCounter.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Text.h"
#include "foundation/TextFormat.h"

namespace Corvane {

long long AnimatedCounter::CurrentValue() const {
    // Computed in double and rounded, not cut off: from 0 to 10, a progress of 0.25 gives 2.5 and
    // shows 2, while 0.75 gives 7.5 and shows 8.
    const double value = static_cast<double>(minValue) + static_cast<double>(maxValue - minValue) *
                                                             static_cast<double>(Engine::Mathf::Clamp01(progress));
    return static_cast<long long>(std::nearbyint(value));
}

std::string AnimatedCounter::CurrentText() const {
    const long long value = CurrentValue();
    const std::string number = thousandsSeparator ? TextFormat::Format("{0:N0}", {value}) : std::to_string(value);
    // The finished number goes in as text, so the separators are settled before `format` is
    // applied.
    return format.empty() ? number : TextFormat::Format(format, {number});
}

void AnimatedCounter::Start() {
    m_text = GetComponent<Engine::Text>();
    Show();
}

void AnimatedCounter::Update() {
    Show();
}

void AnimatedCounter::Show() {
    if (m_text) m_text->SetText(CurrentText());
}

void AnimatedCounter::SetAnimatedFloat(std::string_view property, float value) {
    if (property == "progress") progress = value;
}

void AnimatedCounter::LoadFields(const Engine::Fields& fields) {
    fields.Read("progress", progress);
    fields.Read("minValue", minValue);
    fields.Read("maxValue", maxValue);
    fields.Read("thousandsSeparator", thousandsSeparator);
    fields.Read("format", format);
}

}  // namespace Corvane
