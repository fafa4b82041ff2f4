#pragma once
// A counter text driven by one animated number: `progress` (0..1, normally animated by the content) picks
// a whole number between `minValue` and `maxValue` (halves to even), written with thousands separators or
// as plain digits, alone or through a composite `format` ("{0}/1,000"). It recomputes at the start and
// every frame; disabled, it keeps what it showed.
#include <string>
#include <string_view>

#include "engine/animation/AnimatedPropertyReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Corvane {

class AnimatedCounter final : public Engine::Component, public Engine::AnimatedPropertyReceiver {
public:
    float progress = 0.0f;
    int minValue = 0;
    int maxValue = 100;
    bool thousandsSeparator = true;
    std::string format;

    // The number that `progress` stands for now.
    long long CurrentValue() const;
    // The text it shows now.
    std::string CurrentText() const;

    // Clips animate "progress".
    void SetAnimatedFloat(std::string_view property, float value) override;

    // Fields: "progress", "minValue", "maxValue", "thousandsSeparator", "format".
    void LoadFields(const Engine::Fields& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Show();

    Engine::Ref<Engine::Text> m_text;
};

}  // namespace Corvane
