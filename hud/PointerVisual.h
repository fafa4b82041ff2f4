#pragma once
// The simulated finger of the opponent: with "game.ai.showPointer" a short tap animation over every item
// the watched seat picks and over its booster button when it uses its booster; the button's press is
// played whenever that seat uses its booster, pointer or not. Four pointers are pooled; when all are busy
// a tap shows none.
#include <array>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/ButtonPressAnimation.h"

namespace Corvane {

class Booster;
class Item;
class Level;

class PointerVisual final : public Engine::Component {
public:
    static constexpr const char* PREFAB_PATH = "Prefabs/UI/Elements/Match/PointerVisual";
    static constexpr int MAX_ELEMENTS = 4;
    static constexpr float ITEM_RADIUS = 15.0f;
    static constexpr float BOOSTER_RADIUS = 7.0f;

    struct Element {
        Engine::Ref<Engine::Node> instance;
        Engine::Ref<Engine::Animator> animator;
    };

    void Init(Level& level, int index, Engine::Button* booster);
    void OnItemSelected(Item& item);
    // The watched seat used its booster.
    void OnBoosterUsed();
    void ShowPointer(Engine::Vector2 position);

    const std::array<Element, MAX_ELEMENTS>& elements() const { return m_elements; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Ref<Level> m_level;
    int m_index = 1;
    Engine::Ref<Engine::Button> m_booster;
    Engine::Ref<ButtonPressAnimation> m_boosterButtonAnimation;
    Engine::Ref<Engine::Camera> m_camera;
    Engine::Ref<Engine::RectTransform> m_rectTransform;
    std::array<Element, MAX_ELEMENTS> m_elements;
    Engine::SubscriptionSet m_subscriptions;
};

}  // namespace Corvane
