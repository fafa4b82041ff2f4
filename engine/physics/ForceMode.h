#pragma once

namespace Engine {

// How RigidBody::AddForce and AddTorque read their argument.
enum class ForceMode {
    FORCE = 0,            // a force over the next step, scaled by the inverse mass
    IMPULSE = 1,          // an immediate change of momentum
    VELOCITY_CHANGE = 2,  // an immediate change of velocity, whatever the mass
    ACCELERATION = 5,     // an acceleration over the next step, whatever the mass
};

}  // namespace Engine
