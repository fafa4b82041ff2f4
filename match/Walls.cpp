/*
 * Projects corners of a screen rectangle onto the ground plane and moves the bar and the walls to
 * match the points found. MatchScreenSpaceArea depends on its order: the bar goes first because
 * its projected height becomes the lower edge for the walls, and the bounds come last because they
 * are measured from where the walls ended up. Init must have bound the references before that. A
 * step that lacks an object or a ground point leaves things in place, and the bounds keep their
 * last value while a wall is missing.
 */
#include "match/Walls.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Plane.h"
#include "foundation/Utils.h"

namespace Corvane {
void Walls::LoadFields(const Engine::Fields& fields) {
    fields.Read("left", m_leftPath);
    fields.Read("right", m_rightPath);
    fields.Read("top", m_topPath);
    fields.Read("bottom", m_bottomPath);
    fields.Read("collector", m_collectorPath);
}

// The paths are resolved here, so names read by LoadFields count only if it ran earlier.
void Walls::Init() {
    m_camera = Engine::Camera::main();
    Utils::BindComponent(m_left, m_leftPath, &node());
    Utils::BindComponent(m_right, m_rightPath, &node());
    Utils::BindComponent(m_top, m_topPath, &node());
    Utils::BindComponent(m_bottom, m_bottomPath, &node());
    // The bar is the collector's, elsewhere in the scene.
    Utils::BindComponent(m_collector, m_collectorPath);
    if (!m_camera) Engine::Log::Warning("Walls found no main camera; the walls stay where they are");
    if (!m_left || !m_right || !m_top || !m_bottom) Engine::Log::Warning("Walls is missing a wall collider");
}

void Walls::MatchScreenSpaceArea(const Engine::Rect& screenRect) {
    PositionCollector(screenRect);
    PositionWalls(GetAdjustedScreenRect(screenRect));
    RecalculateBounds();
}

bool Walls::GroundPoint(float x, float y, Engine::Vector3& point) const {
    const Engine::Camera* camera = m_camera.get();
    if (!camera) return false;
    const Engine::Ray ray = camera->ScreenPointToRay({x, y, 0.0f});
    const Engine::Plane ground(Engine::Vector3::up, Engine::Vector3::zero);
    float enter = 0.0f;
    // On failure point keeps its old value, so callers must test the result before using it.
    if (!ground.Raycast(ray, enter)) return false;
    point = ray.GetPoint(enter);
    return true;
}

void Walls::PositionCollector(const Engine::Rect& screenRect) {
    Engine::BoxCollider* bar = m_collector.get();
    Engine::BoxCollider* bottomWall = m_bottom.get();
    if (!bar || !bottomWall) return;
    Engine::Vector3 a;
    Engine::Vector3 b;
    if (!GroundPoint(screenRect.xMin(), screenRect.yMin(), a) ||
        !GroundPoint(screenRect.xMax(), screenRect.yMax(), b)) {
        Engine::Log::Warning("Walls: the game area does not meet the ground; the bar stays where it is");
        return;
    }
    // The smaller z is the near side, whichever corner it came from. The bar is placed by its
    // centre, hence the added half depth: z0 = -5 with a depth of 2 gives -4, and the near edge
    // lies at -5.
    const float z0 = std::min(a.z, b.z);
    const Engine::Vector3 wall = bottomWall->transform().position();
    bar->transform().SetPosition({wall.x, wall.y, z0 + bar->size().z / 2.0f});
}

Engine::Rect Walls::GetAdjustedScreenRect(const Engine::Rect& screenRect) const {
    const Engine::BoxCollider* bar = m_collector.get();
    const Engine::Camera* camera = m_camera.get();
    if (!bar || !camera) return screenRect;
    const float barY = camera->WorldToScreenPoint(bar->transform().position()).y;
    // Raises the lower edge and keeps the top: y 100 and height 1000 with the bar at 250 become y
    // 250 and height 850.
    return {screenRect.x, barY, screenRect.width, screenRect.yMax() - barY};
}

void Walls::PositionWalls(const Engine::Rect& adjustedRect) {
    Engine::BoxCollider* left = m_left.get();
    Engine::BoxCollider* right = m_right.get();
    Engine::BoxCollider* top = m_top.get();
    Engine::BoxCollider* bottom = m_bottom.get();
    if (!left || !right || !top || !bottom) return;
    // The shorter side sets the square, and spare width is split evenly: 1600 by 1000 gives a side
    // of 1000 starting 300 pixels in. Spare height stays above the square.
    const float side = std::min(adjustedRect.width, adjustedRect.height);
    const float x = adjustedRect.x + (adjustedRect.width - side) / 2.0f;
    const float y = adjustedRect.y;
    Engine::Vector3 p1;
    Engine::Vector3 p2;
    if (!GroundPoint(x, y, p1) || !GroundPoint(x + side, y + side, p2)) {
        Engine::Log::Warning("Walls: the game area does not meet the ground; the walls stay where they are");
        return;
    }
    // A null pointer leaves that axis alone, so side walls move only in x, the near and far walls
    // only in z.
    auto place = [](Engine::BoxCollider* wall, float* px, float* pz) {
        Engine::Vector3 position = wall->transform().position();
        if (px) position.x = *px;
        if (pz) position.z = *pz;
        wall->transform().SetPosition(position);
    };
    // Half the thickness moves the centre outwards and the padding brings it back in: a footprint
    // edge at -3 and a wall 1 thick give -3.4, so the inner face is at -2.9.
    float leftX = std::min(p1.x, p2.x) - left->size().x / 2.0f + PADDING_LEFT;
    float rightX = std::max(p1.x, p2.x) + right->size().x / 2.0f - PADDING_RIGHT;
    float bottomZ = std::min(p1.z, p2.z) - bottom->size().z / 2.0f + PADDING_BOTTOM;
    float topZ = std::max(p1.z, p2.z) + top->size().z / 2.0f - PADDING_TOP;
    place(left, &leftX, nullptr);
    place(right, &rightX, nullptr);
    place(bottom, nullptr, &bottomZ);
    place(top, nullptr, &topZ);
}

void Walls::RecalculateBounds() {
    const Engine::BoxCollider* left = m_left.get();
    const Engine::BoxCollider* right = m_right.get();
    const Engine::BoxCollider* top = m_top.get();
    const Engine::BoxCollider* bottom = m_bottom.get();
    if (!left || !right || !top || !bottom) return;
    const float xL = left->transform().position().x + left->size().x / 2.0f;
    const float xR = right->transform().position().x - right->size().x / 2.0f;
    const float zB = bottom->transform().position().z + bottom->size().z / 2.0f;
    const float zT = top->transform().position().z - top->size().z / 2.0f;
    // Centring at half the height makes the box reach from y 0 to 8. Inner faces at -2.9 and 2.9
    // give a width of 5.8 around x 0.
    m_bounds =
        Engine::Bounds({(xL + xR) / 2.0f, BOUNDS_HEIGHT / 2.0f, (zB + zT) / 2.0f}, {xR - xL, BOUNDS_HEIGHT, zT - zB});
}

}  // namespace Corvane
