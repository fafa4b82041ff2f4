#pragma once
// Sizes its own rectangle to its content along each axis: unconstrained (left alone), the minimum or the
// preferred size the node reports (a text's, an image's or a layout group's).
//
// File fields ("ContentSizeFitter"): "horizontalFit", "verticalFit" ("Unconstrained", "MinSize",
// "PreferredSize").
#include "engine/core/Component.h"

namespace Engine {

class ContentSizeFitter final : public Component {
public:
    enum class FitMode { UNCONSTRAINED, MIN_SIZE, PREFERRED_SIZE };

    FitMode horizontalFit() const { return m_horizontal; }
    void SetHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return m_vertical; }
    void SetVerticalFit(FitMode mode);

    // Sets the size now (the layout pass calls it).
    void Fit();

    void LoadFields(const Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    FitMode m_horizontal = FitMode::UNCONSTRAINED;
    FitMode m_vertical = FitMode::UNCONSTRAINED;
};

}  // namespace Engine
