/*
 * Resolves a screen touch to at most one item by physics casts through the main camera. Update and
 * GetItemUnderCursor both go through GetItemAt, which first refreshes the set of kinds held in the
 * collector, then casts at the point itself and, if that gives no held kind, around it.
 * CompareItems ranks the hits of that ring. The collector and bonus pointers are borrowed and may
 * be null; without a collector the set stays empty and the direct hit, or null, is the answer.
 */
#include "match/Selection.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/Config.h"
#include "match/BonusItems.h"
#include "match/Collector.h"
#include "match/Item.h"

namespace Corvane {

Selection::Selection(const BonusItems* bonus, const Collector* collector)
    : m_bonus(bonus), m_collector(collector), m_itemLayerMask(Engine::LayerMask::GetMask({"Item", "Flying"})) {}

float Selection::sphereCastRadius() {
    return Config::instance().GetValue<float>("game.selectionAssist.sphereCastRadius", 0.0f);
}

void Selection::Update() {
    if (!active || Engine::Input::touchCount() == 0) return;
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    if (touch.phase != Engine::TouchPhase::BEGAN) return;
    if (Item* item = GetItemAt(touch.position)) item->Select();
    // Raised even when the tap met no item, so listeners cannot take it as proof of a pick.
    OnEnded.Raise(*this);
}

Item* Selection::GetItemUnderCursor() {
    if (Engine::Input::touchCount() == 0) return nullptr;
    return GetItemAt(Engine::Input::GetTouch(0).position);
}

void Selection::RebuildCollectorItems() {
    // Built anew for each pick, so the set never lags behind the slots. Slots still animating
    // count here, unlike in CompareItems.
    m_collectorItems.clear();
    if (!m_collector) return;
    for (const auto& slot : m_collector->slots()) {
        if (slot && !slot->empty() && slot->item()) m_collectorItems.insert(slot->item()->id());
    }
}

Item* Selection::Cast(const Engine::Vector2& point) const {
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return nullptr;
    // The layers are named by the scene, so the mask is taken again once they exist.
    std::uint32_t mask = m_itemLayerMask ? m_itemLayerMask : Engine::LayerMask::GetMask({"Item", "Flying"});
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Vector3(point.x, point.y, 0.0f));
    Engine::RaycastHit hit;
    // If either factor is 0 the product is 0, and a thin ray is cast instead of a sphere.
    const float castRadius = sphereCastRadius() * radius;
    const bool found =
        castRadius > 0.0f
            ? Engine::Physics::SphereCast(ray.origin, castRadius, ray.direction, hit, camera->farClipPlane(), mask)
            : Engine::Physics::Raycast(ray.origin, ray.direction, hit, camera->farClipPlane(), mask);
    if (!found || !hit.node) return nullptr;
    // The collider hit may sit on a child of the item's node, so the item is looked up through the
    // parents.
    Item* item = hit.node->GetComponentInParent<Item>();
    return item && item->interactable() ? item : nullptr;
}

Item* Selection::GetItemAt(const Engine::Vector2& point) {
    RebuildCollectorItems();
    Item* fallback = Cast(point);
    // An empty set means there is no kind to prefer, so a direct hit stands.
    if (fallback && (m_collectorItems.empty() || m_collectorItems.contains(fallback->id()))) return fallback;

    std::vector<Item*> candidates;
    Config& config = Config::instance();
    if (config.GetValue<bool>("game.selectionAssist.enabled", false)) {
        const Engine::Camera* camera = Engine::Camera::main();
        const float width = camera ? static_cast<float>(camera->pixelWidth()) : 0.0f;
        for (int i = 0; i < config.GetValue<int>("game.selectionAssist.assistCastCount", 0); ++i) {
            const int n = config.GetValue<int>("game.selectionAssist.assistCastCount", 0);
            // Spreads the casts evenly over a full circle: 4 casts go to 0, 90, 180 and 270
            // degrees. The distance is a share of the camera's pixel width, so 0.05 of 1000 pixels
            // puts each cast 50 pixels out.
            const double angle = i * 2.0 * std::numbers::pi / n;
            const float d = config.GetValue<float>("game.selectionAssist.assistCastRadius", 0.0f) * width;
            const Engine::Vector2 at(point.x + static_cast<float>(std::cos(angle)) * d,
                                     point.y + static_cast<float>(std::sin(angle)) * d);
            Item* item = Cast(at);
            if (item && m_collectorItems.contains(item->id())) candidates.push_back(item);
        }
    }
    if (candidates.empty()) return fallback;
    std::sort(candidates.begin(), candidates.end(),
              [this](const Item* a, const Item* b) { return CompareItems(a, b) < 0; });
    return candidates.front();
}

// The resting count decides first, the bonus only between equal counts: 2 resting against 1 gives
// -1 even if b is the bonus kind. A full tie returns 0, and std::sort then promises no particular
// order between the two.
int Selection::CompareItems(const Item* a, const Item* b) const {
    if (!a && !b) return 0;
    if (!a) return 1;
    if (!b) return -1;
    auto resting = [this](const std::string& id) {
        int count = 0;
        if (!m_collector) return count;
        for (const auto& slot : m_collector->slots()) {
            if (slot && slot->item() && !slot->animating() && slot->item()->id() == id) ++count;
        }
        return count;
    };
    const int countA = resting(a->id());
    const int countB = resting(b->id());
    if (countA != countB) return countA > countB ? -1 : 1;
    const bool bonusA = m_bonus && m_bonus->Contains(a->id(), false);
    const bool bonusB = m_bonus && m_bonus->Contains(b->id(), false);
    if (bonusA != bonusB) return bonusA ? -1 : 1;
    return 0;
}

}  // namespace Corvane
