#pragma once
// Fits the pile to the screen: places the four invisible walls holding the pile, and the collector bar in
// front of them, so that the play area fills a rectangle of the screen seen through the main camera, and
// keeps the inner box between the walls' inner faces (8 units high). The pile derives its generation box
// and item scale from that box; boosters read it through the pile.
//
// The ground is the horizontal plane through the origin; screen points are pixels from the bottom left.
//
// Scene fields: "left", "right", "top", "bottom" (names or paths of the wall objects below the walls'
// node; default "Left", "Right", "Top", "Bottom") and "collector" (name or path of the bar's collider
// object in the scene; default "Collector"). Each object carries a BoxCollider. Left and right bound x,
// bottom (near the bar) and top (far) bound z.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

namespace Corvane {

class Walls final : public Engine::Component {
public:
    static constexpr float PADDING_LEFT = 0.1f;
    static constexpr float PADDING_RIGHT = 0.1f;
    static constexpr float PADDING_TOP = 0.1f;
    static constexpr float PADDING_BOTTOM = 0.1f;
    static constexpr float BOUNDS_HEIGHT = 8.0f;

    // Takes the main camera and binds the walls and the bar. Called by the pile's Init.
    void Init();
    // PositionCollector, then PositionWalls of the adjusted rectangle, then RecalculateBounds.
    void MatchScreenSpaceArea(const Engine::Rect& screenRect);
    // The bar's near edge goes onto the ground at the bottom of the rectangle.
    void PositionCollector(const Engine::Rect& screenRect);
    // The rectangle from the bar's screen height up to the rectangle's top, same x and width.
    Engine::Rect GetAdjustedScreenRect(const Engine::Rect& screenRect) const;
    // The walls' inner faces go 0.1 inside the ground footprint of the largest square that sits centred on
    // the rectangle's bottom edge.
    void PositionWalls(const Engine::Rect& adjustedRect);
    void RecalculateBounds();

    const Engine::Bounds& bounds() const { return m_bounds; }
    void SetBounds(const Engine::Bounds& bounds) { m_bounds = bounds; }
    // Inner width times inner depth.
    float area() const { return m_bounds.size().x * m_bounds.size().z; }

    Engine::BoxCollider* left() const { return m_left.get(); }
    Engine::BoxCollider* right() const { return m_right.get(); }
    Engine::BoxCollider* top() const { return m_top.get(); }
    Engine::BoxCollider* bottom() const { return m_bottom.get(); }
    Engine::BoxCollider* collector() const { return m_collector.get(); }

    void LoadFields(const Engine::Fields& fields) override;

private:
    // Where the camera's ray through a screen point meets the ground; false when it does not.
    bool GroundPoint(float x, float y, Engine::Vector3& point) const;

    Engine::Ref<Engine::BoxCollider> m_left;
    Engine::Ref<Engine::BoxCollider> m_right;
    Engine::Ref<Engine::BoxCollider> m_top;
    Engine::Ref<Engine::BoxCollider> m_bottom;
    Engine::Ref<Engine::BoxCollider> m_collector;
    Engine::Ref<Engine::Camera> m_camera;
    Engine::Bounds m_bounds;
    std::string m_leftPath = "Left";
    std::string m_rightPath = "Right";
    std::string m_topPath = "Top";
    std::string m_bottomPath = "Bottom";
    std::string m_collectorPath = "Collector";
};

}  // namespace Corvane
