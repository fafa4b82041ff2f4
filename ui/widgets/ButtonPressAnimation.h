#pragma once
// Shrinks a button while it is held and springs it back when it is let go. Each phase lasts `duration` on
// unscaled time and ends exactly on its target scale; in between the scale is smoothed (critically damped)
// on scaled time, so during a pause the press shows no smoothing but still snaps in and back.
// Only the pointer that started a press can release it. Simulate replays a press and release without a
// pointer (the booster button does so when the opponent uses its booster).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"

namespace Corvane {

class ButtonPressAnimation final : public Engine::Component,
                                   public Engine::IPointerDownHandler,
                                   public Engine::IPointerUpHandler,
                                   public Engine::IPointerExitHandler {
public:
    enum class State : int { IDLE = 0, PRESSING = 1, PRESSED = 2, RELEASING = 3 };

    bool animating() const { return m_state != State::IDLE; }
    // Replays a press and release, whatever the state and the button's interactable flag.
    void Simulate();

    State state() const { return m_state; }
    float timer() const { return m_timer; }
    int pointerID() const { return m_pointerID; }
    bool simulating() const { return m_simulating; }
    const Engine::Vector3& originalScale() const { return m_originalScale; }
    // What is scaled: the own node unless set.
    Engine::Node* target() const { return m_target.get(); }
    void SetTarget(Engine::Node* target) { m_target = target; }
    float scale() const { return m_scale; }
    void SetScale(float scale) { m_scale = scale; }
    float duration() const { return m_duration; }
    void SetDuration(float duration) { m_duration = duration; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

    // Fields: "target" (a node path, the own node by default), "scale", "duration".
    void LoadFields(const Engine::Fields& fields) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EnterState(State state);
    void Release(int pointerId);
    // Smooths towards `goal` and, once the phase is over, lands on it and moves to `next`.
    void Phase(const Engine::Vector3& goal, State next);

    Engine::Ref<Engine::Node> m_target;
    std::string m_targetPath;
    float m_scale = 0.95f;
    float m_duration = 0.035f;
    State m_state = State::IDLE;
    float m_timer = 0.0f;
    Engine::Vector3 m_originalScale{1, 1, 1};
    Engine::Vector3 m_velocity{0, 0, 0};
    Engine::Ref<Engine::Button> m_button;
    int m_pointerID = -1;
    bool m_simulating = false;
};

}  // namespace Corvane
