/*
 * Turns the watched seat's item picks and booster uses into short tap animations drawn from a
 * fixed pool. Init fills the pool with inactive instances. The item and booster events work out a
 * position and hand it to ShowPointer, which activates the first idle instance; Update deactivates
 * an instance once its animation has ended, which frees it for another tap. An instance's own
 * active flag is the only record of whether it is busy.
 */
#include "hud/PointerVisual.h"

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/math/Random.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/Config.h"
#include "hud/HudUtils.h"
#include "match/Item.h"
#include "match/Level.h"
#include "match/boosters/Booster.h"

namespace Corvane {

void PointerVisual::Init(Level& level, int index, Engine::Button* booster) {
    m_level = &level;
    m_index = index;
    m_camera = Engine::Camera::main();
    m_rectTransform = node().GetComponent<Engine::RectTransform>();
    m_booster = booster;
    m_boosterButtonAnimation = booster ? booster->node().GetComponent<ButtonPressAnimation>() : nullptr;
    for (Element& element : m_elements) {
        Engine::Node* instance = Engine::Resources::Instantiate(PREFAB_PATH, &node());
        // A slot whose prefab does not load stays empty, and ShowPointer and Update skip it, so
        // the pool is just smaller.
        if (!instance) continue;
        instance->transform().SetLocalScale({1, 1, 1});
        instance->transform().SetLocalPosition({0, 0, 0});
        element.instance = instance;
        element.animator = instance->GetComponentInChildren<Engine::Animator>(true);
        instance->SetActive(false);
    }
}

void PointerVisual::OnItemSelected(Item& item) {
    Level* level = m_level.get();
    // The event carries the item but not who picked it, so the level's current turn decides
    // whether the pick belongs to the watched seat.
    if (!level || level->currentPlayerIndex != m_index) return;
    Engine::Camera* camera = m_camera ? m_camera.get() : Engine::Camera::main();
    if (!camera) return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(item.transform().position());
    // The raw screen point is the fallback for when there is no rect transform to convert it with.
    Engine::Vector3 world{screen.x, screen.y, 0};
    if (Engine::RectTransform* rect = m_rectTransform.get())
        Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, {screen.x, screen.y}, world);
    // The random point in the unit circle, scaled by the radius, scatters the taps around the
    // item's centre: r = (0.6, -0.8) moves the pointer by (9, -12).
    const Engine::Vector2 r = Engine::Random::insideUnitCircle();
    ShowPointer({world.x + ITEM_RADIUS * r.x, world.y + ITEM_RADIUS * r.y});
}

void PointerVisual::OnBoosterUsed() {
    Level* level = m_level.get();
    ButtonPressAnimation* press = m_boosterButtonAnimation.get();
    if (!level || level->currentPlayerIndex != m_index || !press) return;
    press->Simulate();
    const Engine::Vector3 position = press->transform().position();
    const Engine::Vector2 r = Engine::Random::insideUnitCircle();
    ShowPointer({position.x + BOOSTER_RADIUS * r.x, position.y + BOOSTER_RADIUS * r.y});
}

void PointerVisual::ShowPointer(Engine::Vector2 position) {
    if (!Config::instance().GetValue<bool>("game.ai.showPointer", false)) return;
    for (Element& element : m_elements) {
        Engine::Node* instance = element.instance.get();
        if (!instance || instance->activeSelf()) continue;
        instance->transform().SetPosition({position.x, position.y, 0});
        instance->SetActive(true);
        return;
    }
}

void PointerVisual::Update() {
    for (Element& element : m_elements)
        if (Engine::Node* instance = element.instance.get();
            instance && instance->activeSelf() && Hud::Ended(element.animator.get()))
            instance->SetActive(false);
}

void PointerVisual::OnEnable() {
    m_subscriptions.Add(Item::OnSelected.Subscribe(this, [this](Item& item) { OnItemSelected(item); }));
    m_subscriptions.Add(Booster::OnUsed.Subscribe(this, [this](Booster&) { OnBoosterUsed(); }));
}

void PointerVisual::OnDisable() {
    m_subscriptions.Clear();
}

}  // namespace Corvane
