#pragma once
// The full-screen effect layer of one participant's booster: when the booster is used it plays the
// booster's overlays over the top bar, the board and the bar, and at the cue inside the board overlay's
// "In" it hands the booster the ground point under the overlay's "Source" (Booster::Animate). A used
// booster waits for that call, so it is part of the match: when "In" ends without a cue (or there is no
// board overlay) and the booster still waits, the overlay starts it from the origin with a warning.
#include <array>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Corvane {

class Booster;
class Level;

class BoosterOverlay final : public Engine::Component {
public:
    enum class State : int { HIDDEN = 0, APPEARING = 1, VISIBLE = 2, DISAPPEARING = 3 };

    static constexpr float DISAPPEAR_DURATION = 0.5f;
    static inline const Engine::Vector2 TOP_OVERLAY_OFFSET{0, 0};
    static inline const Engine::Vector2 BOARD_OVERLAY_OFFSET{0, 0};
    static inline const Engine::Vector2 COLLECTOR_OVERLAY_OFFSET{0, 64};
    static constexpr std::array<const char*, 4> STATE_NAMES{"Hidden", "In", "Idle", "Out"};

    void Init();
    void Load(Booster* booster);
    void Unload();
    void Reset() { SetState(State::HIDDEN); }
    void SetState(State state);

    void OnLevelCompleted(Level& level);
    void OnBoosterUsed(Booster& booster);
    void OnAnimationEvent(Engine::Animator* animator);

    State state() const { return m_state; }
    // The booster shown, while it is still its seat's booster; null otherwise.
    Booster* booster() const;
    Engine::Node* topOverlay() const { return m_topOverlay.get(); }
    Engine::Node* boardOverlay() const { return m_boardOverlay.get(); }
    Engine::Node* collectorOverlay() const { return m_collectorOverlay.get(); }
    Engine::Animator* boardAnimator() const { return m_boardAnimator.get(); }
    Engine::Transform* boosterSource() const { return m_boosterSource.get(); }
    // The ground point under the source node: the main camera's ray through its screen point meeting the
    // horizontal plane through the origin; the origin when there is no source or the ray misses.
    Engine::Vector3 SourcePoint() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void AnimateBooster(const Engine::Vector3& point);

    State m_state = State::HIDDEN;
    float m_timer = 0.0f;
    Booster* m_booster = nullptr;  // checked against its seat before every use (see booster())
    Engine::Ref<Level> m_level;
    int m_playerIndex = -1;
    Engine::Ref<Engine::Transform> m_topContainer;
    Engine::Ref<Engine::Transform> m_boardContainer;
    Engine::Ref<Engine::Transform> m_collectorContainer;
    Engine::Ref<Engine::Node> m_topOverlay;
    Engine::Ref<Engine::Node> m_boardOverlay;
    Engine::Ref<Engine::Node> m_collectorOverlay;
    Engine::Ref<Engine::Animator> m_topAnimator;
    Engine::Ref<Engine::Animator> m_boardAnimator;
    Engine::Ref<Engine::Animator> m_collectorAnimator;
    Engine::Ref<Engine::Transform> m_boosterSource;
    Engine::SubscriptionSet m_subscriptions;
};

}  // namespace Corvane
