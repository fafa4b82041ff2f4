#pragma once
// An image's fill driven by one animated number: `progress` (0..1, normally animated by the content) sets the
// fill between `minFill` and `maxFill`, clamped to 0..1. It recomputes at the start and every frame;
// disabled, it keeps its fill. The progress bar and the sliced-and-filled bar share it.
#include <string_view>

#include "engine/animation/AnimatedPropertyReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Corvane {

class AnimatedImageFill : public Engine::Component, public Engine::AnimatedPropertyReceiver {
public:
    float progress = 0.0f;
    float minFill = 0.0f;
    float maxFill = 1.0f;

    // The fill that `progress` stands for now.
    float CurrentFill() const;

    // Clips animate "progress".
    void SetAnimatedFloat(std::string_view property, float value) override;

    // Fields: "progress", "minFill", "maxFill".
    void LoadFields(const Engine::Fields& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Show();

    Engine::Ref<Engine::Image> m_image;
};

}  // namespace Corvane
