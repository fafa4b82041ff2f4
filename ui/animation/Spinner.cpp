/*
 * Sets the starting rotation when enabled, then turns the transform each frame by the speed times
 * the frame's time. In stepped mode the turn is added to m_rotation, and the transform receives
 * only a rounded copy of it.
 */
#include "ui/animation/Spinner.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "foundation/Utils.h"

namespace Corvane {

void Spinner::OnEnable() {
    if (globalSync) {
        // The remainder is taken in double and narrowed afterwards, so a long uptime costs little
        // precision: 100.25 s at 360 degrees per second is 36090, which leaves 90.
        const double angle = std::fmod(Engine::Time::realtimeSinceStartup() * static_cast<double>(speed.z), 360.0);
        transform().SetEulerAngles({0, 0, static_cast<float>(angle)});
    } else {
        transform().SetEulerAngles(initialRotation);
    }
    m_rotation = transform().rotation();
}

void Spinner::Update() {
    const float dt = ignoreTimescale ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    if (steps <= 0) {
        transform().Rotate(speed * dt);
        return;
    }
    // The turn must build up here, not on the rounded angles: with 8 steps the interval is 45
    // degrees, and a turn of 6 degrees a frame would round back to the same angle each time.
    m_rotation = m_rotation * Engine::Quaternion::Euler(speed * dt);
    const Engine::Vector3 euler = m_rotation.eulerAngles();
    const float interval = 360.0f / static_cast<float>(steps);
    transform().SetEulerAngles({Utils::RoundToNearest(euler.x, interval), Utils::RoundToNearest(euler.y, interval),
                                Utils::RoundToNearest(euler.z, interval)});
}

void Spinner::LoadFields(const Engine::Fields& fields) {
    fields.Read("initialRotation", initialRotation);
    fields.Read("speed", speed);
    fields.Read("ignoreTimescale", ignoreTimescale);
    fields.Read("globalSync", globalSync);
    fields.Read("steps", steps);
}

}  // namespace Corvane
