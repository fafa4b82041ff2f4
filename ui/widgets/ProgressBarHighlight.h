#pragma once
// A glow that rides the edge of a horizontally filled bar: after each frame's updates it moves to the fill
// edge (for a glow anchored at the bar's centre) and takes its height and opacity from two curves over the
// fill amount.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Corvane {

class ProgressBarHighlight final : public Engine::Component {
public:
    Engine::Graphic* highlight() const { return m_highlight.get(); }
    void SetHighlight(Engine::Graphic* graphic) { m_highlight = graphic; }
    Engine::AnimationCurve& scaleOverProgress() { return m_scaleOverProgress; }
    Engine::AnimationCurve& alphaOverProgress() { return m_alphaOverProgress; }
    float progressBarWidth() const { return m_progressBarWidth; }

    // Fields: "highlight" (a node path), "scaleOverProgress", "alphaOverProgress" (curves: [[time, value], ...]
    // or a number).
    void LoadFields(const Engine::Fields& fields) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Graphic> m_highlight;
    std::string m_highlightPath;
    Engine::AnimationCurve m_scaleOverProgress = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve m_alphaOverProgress = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    Engine::Ref<Engine::Image> m_progressBar;
    Engine::Ref<Engine::RectTransform> m_progressRectTransform;
    float m_progressBarWidth = 0.0f;
};

}  // namespace Corvane
