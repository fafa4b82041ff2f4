#pragma once
// A decaying random shake of its object's position: from `magnitude` down to nothing over `duration`,
// weighted per axis, around the rest position it had when the shake began. A shake started during a shake
// takes the displaced position as its rest position. It always ends back at the rest position.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Corvane {

class Shaker final : public Engine::Component {
public:
    enum class State : int { IDLE = 0, SHAKING = 1 };

    // Takes the current position as the rest position and starts shaking.
    void Shake();
    // Stops and puts the object back at the rest position.
    void Reset();
    void SetState(State state);

    State state() const { return m_state; }
    float timer() const { return m_timer; }
    const Engine::Vector3& origin() const { return m_origin; }

    Engine::Vector3 axis() const { return m_axis; }
    void SetAxis(const Engine::Vector3& axis) { m_axis = axis; }
    float magnitude() const { return m_magnitude; }
    void SetMagnitude(float magnitude) { m_magnitude = magnitude; }
    float duration() const { return m_duration; }
    void SetDuration(float duration) { m_duration = duration; }
    bool ignoreTimescale() const { return m_ignoreTimescale; }
    void SetIgnoreTimescale(bool value) { m_ignoreTimescale = value; }
    bool local() const { return m_local; }
    void SetLocal(bool value) { m_local = value; }

    // Fields: "axis" ([x, y, z]), "magnitude", "duration", "ignoreTimescale", "local".
    void LoadFields(const Engine::Fields& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Vector3 Position() const;
    void SetPosition(const Engine::Vector3& position);

    Engine::Vector3 m_axis{1, 1, 0};
    float m_magnitude = 100.0f;
    float m_duration = 0.25f;
    bool m_ignoreTimescale = false;
    bool m_local = true;
    State m_state = State::IDLE;
    float m_timer = 0.0f;
    Engine::Vector3 m_origin{0, 0, 0};
};

}  // namespace Corvane
