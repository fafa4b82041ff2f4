#pragma once
// Stretches its UI rectangle between two locator objects every frame: the size is the distance between
// their world positions on each axis and the centre lies between them. World distances serve as sizes,
// which holds on an unscaled overlay canvas.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Corvane {

class ResizeToLocators final : public Engine::Component {
public:
    Engine::RectTransform* topLeft() const { return m_topLeft.get(); }
    void SetTopLeft(Engine::RectTransform* locator) { m_topLeft = locator; }
    Engine::RectTransform* bottomRight() const { return m_bottomRight.get(); }
    void SetBottomRight(Engine::RectTransform* locator) { m_bottomRight = locator; }

    // Fields: "topLeft", "bottomRight" (node paths).
    void LoadFields(const Engine::Fields& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Resize();

    Engine::Ref<Engine::RectTransform> m_topLeft;
    Engine::Ref<Engine::RectTransform> m_bottomRight;
    Engine::Ref<Engine::RectTransform> m_rectTransform;
    std::string m_topLeftPath, m_bottomRightPath;
};

}  // namespace Corvane
