#pragma once
// One instance of a short particle and animation effect: the template's object tree below this component's
// object, with the particle systems and legacy animations gathered once. The manager pools instances per
// effect id; a view may also hold one in its own tree and play it directly after Init().
//
// Play places the object (or follows a target object), waits an optional delay and plays every particle
// system and animation; once no particle is alive and no animation plays, the callback runs and the instance
// is READY again (deactivated, reusable). Delays and these checks run on scaled time, after the frame's
// updates: a paused game (time scale 0) holds a delayed effect. An effect whose target is destroyed or
// deactivated returns to READY at once, without its callback. An effect with neither particles nor
// animations never finishes by itself.
//
// A Handle names one play of the instance: once it has finished and the pool gives the instance to a later
// request, the old handle reads as empty, so clearing through it can never end somebody else's effect.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"

namespace Corvane {

class VisualEffect final : public Engine::Component {
public:
    enum class State : int { INITIAL = 0, READY = 1, DELAY = 2, PLAYING = 3 };
    using Callback = std::function<void(VisualEffect&)>;

    class Handle {
    public:
        Handle() = default;
        // The instance while it still serves the play this handle was given for; null otherwise.
        VisualEffect* get() const;
        VisualEffect* operator->() const { return get(); }
        explicit operator bool() const { return get() != nullptr; }
        void Reset() {
            m_effect = nullptr;
            m_serial = 0;
        }

    private:
        friend class VisualEffect;
        Handle(VisualEffect* effect, std::uint64_t serial) : m_effect(effect), m_serial(serial) {}

        Engine::Ref<VisualEffect> m_effect;
        std::uint64_t m_serial = 0;
    };

    // Gathers the particle systems and animations of the object tree (inactive ones included) and goes READY.
    void Init();
    // Builds the template at `visualPath` below the object first (a warning when it does not load: the
    // instance then stays empty), names the object after the path, then as Init().
    void Init(std::string_view visualPath);

    // From READY only: waits `delay` seconds of scaled time with the object's children hidden, then plays.
    void Play(float delay, Callback callback);
    // From READY only: places the object at pos / rotation / scale (a zero scale counts as 1) or, with a
    // target, at the target's world pose with the target's local scale times `scale`, and follows it.
    void Play(const Engine::Vector3& pos, const Engine::Quaternion& rotation, const Engine::Vector3& scale,
              Engine::Node* attach, float delay, Callback callback);
    // Back to READY when delayed or playing; no callback.
    void Clear();
    // Ends particle emission; the effect finishes by itself once the particles have died.
    void Stop();

    // Returns the handle's effect to READY if it still names it and it is delayed or playing, and empties
    // the handle.
    static void Clear(Handle& effect);

    State state() const { return m_state; }
    bool ready() const { return m_state == State::READY; }
    bool playing() const { return m_state == State::DELAY || m_state == State::PLAYING; }
    // The handle of the play the instance serves now (or served last).
    Handle handle() { return Handle(this, m_serial); }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    int animationCount() const { return static_cast<int>(m_animations.size()); }

protected:
    void LateUpdate() override;  // after the frame's updates, on scaled time

private:
    void SetState(State state);
    void SetChildrenActive(bool active);
    void FollowTarget(const Engine::Node& target);

    State m_state = State::INITIAL;
    float m_timer = 0.0f;
    std::vector<Engine::Ref<Engine::Animation>> m_animations;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_particles;
    Engine::Ref<Engine::Node> m_attach;
    bool m_attached = false;
    Engine::Vector3 m_scale = Engine::Vector3::one;
    float m_delay = 0.0f;
    Callback m_callback;
    std::uint64_t m_serial = 0;  // grows with every play
};

}  // namespace Corvane
