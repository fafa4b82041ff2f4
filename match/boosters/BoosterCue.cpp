/*
 * Builds a booster's board overlay for the length of one call to learn two things from it: a wait
 * and a place on the ground. For goes from the catalogue record to a temporary node tree, reads
 * the clip length and the marker child's screen position, and passes that position to GroundPoint,
 * which casts a camera ray onto the plane y = 0. A missing piece costs only the values that depend
 * on it.
 */
#include "match/boosters/BoosterCue.h"

#include "engine/animation/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Plane.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Utils.h"
#include "match/content/BoosterManager.h"

namespace Corvane {

Engine::Vector3 BoosterCue::GroundPoint(const Engine::Vector2& screenPoint) {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return Engine::Vector3::zero;
    const Engine::Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    const Engine::Plane ground(Engine::Vector3::up, Engine::Vector3::zero);
    float enter = 0.0f;
    // A ray that runs parallel to the ground or away from it has no distance to report.
    if (!ground.Raycast(ray, enter)) return Engine::Vector3::zero;
    return ray.GetPoint(enter);
}

BoosterCue BoosterCue::For(BoosterType type) {
    BoosterCue cue;
    const BoosterManager* catalogue = BoosterManager::instance.get();
    const BoosterProperties* record = catalogue ? catalogue->GetProperties(type) : nullptr;
    if (!record || record->boardOverlay.empty()) return cue;

    // A screen-wide canvas stands in for the HUD layer the overlay would cover.
    Engine::Node* screen = Engine::Node::Create("BoosterCue");
    screen->AddComponent<Engine::Canvas>();
    // The new canvas is laid out at once because the overlay's positions are read in this same
    // call, with no frame in between.
    Engine::Canvas::ForceUpdateCanvases();
    if (Engine::Node* overlay = Engine::Resources::Instantiate(record->boardOverlay, screen)) {
        overlay->transform().SetLocalScale({1, 1, 1});
        Engine::RectTransform* rect = Engine::RectTransform::Of(*overlay);
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({0, 0});
        if (const Engine::Animator* animator = overlay->GetComponentInChildren<Engine::Animator>(true)) {
            cue.delay = Utils::GetAnimationDuration(animator, "In");
        }
        if (Engine::Transform* source = Utils::FindTransform(&overlay->transform(), "Source")) {
            const Engine::Vector3 screenPoint = source->position();
            cue.point = GroundPoint({screenPoint.x, screenPoint.y});
        }
    }
    // Only the numbers in cue are needed from here on, so the temporary tree goes before the
    // function returns.
    Engine::DestroyImmediate(screen);
    return cue;
}

}  // namespace Corvane
