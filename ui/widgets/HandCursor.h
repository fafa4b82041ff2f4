#pragma once
// An on-screen hand that follows the mouse, for screen recordings: the "Up" hand while the button is up,
// the "Down" hand while it is held, each in one of three styles (one child per style). While it shows, the
// system cursor is hidden and its canvas draws above the others. The "Container" child holds both hands;
// its scale is the cursor's size.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Corvane {

class HandCursor final : public Engine::Component {
public:
    static constexpr int STYLE_COUNT = 3;

    bool visible() const;
    void SetVisible(bool value);
    int style() const { return m_style; }
    // The remainder by 3 keeps the sign, so a negative value shows no style.
    void SetStyle(int value);
    float scale() const;
    // Clamped to 0.05..1.
    void SetScale(float value);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    int m_style = 0;
    Engine::Ref<Engine::Node> m_handUp;
    Engine::Ref<Engine::Node> m_handDown;
    Engine::Ref<Engine::Node> m_container;
    Engine::Ref<Engine::RectTransform> m_rectTransform;
    Engine::Ref<Engine::Canvas> m_canvas;
};

}  // namespace Corvane
