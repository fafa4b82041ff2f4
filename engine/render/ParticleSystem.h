#pragma once
// A particle system as a timing model: when it emits, how long its particles live, and roughly how many there
// are. No particle is simulated one by one; what the game asks of a system (is it playing, is it still alive,
// has it stopped emitting) follows from its duration, start delay, loop flag and particle lifetime.
//
// Timeline after Play, on the system's own clock (scaled time, or unscaled with `useUnscaledTime`, times
// `simulationSpeed`): the start delay, then emission for `duration` seconds (for ever when looping), then the
// last particles live on for up to `startLifetime` seconds. `IsAlive` holds over that whole window. Stop ends
// emission (the particles still out live on) or, with STOP_EMITTING_AND_CLEAR, ends everything at once.
//
// Child systems are the particle systems on active nodes below this one; the calls that take `withChildren`
// pass on to them. A system on an inactive node does not play, and deactivating its node stops and clears it.
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {

enum class ParticleSystemStopBehavior { STOP_EMITTING_AND_CLEAR = 0, STOP_EMITTING = 1 };

class ParticleSystem final : public Component {
public:
    // The settings the game and its templates use.
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startDelay = 0.0f;
        float startLifetime = 5.0f;  // the longest a particle lives
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::white;
        int maxParticles = 1000;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        bool playOnAwake = true;
    };
    struct Burst {
        float time = 0.0f;  // seconds into each cycle
        int count = 0;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second
        std::vector<Burst> bursts;
    };

    MainModule& main() { return m_main; }
    const MainModule& main() const { return m_main; }
    EmissionModule& emission() { return m_emission; }
    const EmissionModule& emission() const { return m_emission; }

    // Starts the system from the beginning when it is stopped or stopping, resumes it when paused, and does
    // nothing while it plays.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::STOP_EMITTING);
    // Removes the particles that are out; a playing system goes on emitting new ones.
    void Clear(bool withChildren = true);
    void Pause(bool withChildren = true);

    // Playing: from Play until it stops (a non-looping system plays until its last particles die); false while
    // paused or after Stop.
    bool isPlaying() const { return m_state == State::PLAYING; }
    bool isPaused() const { return m_state == State::PAUSED; }
    // Stopped: nothing is emitted and no particle is left.
    bool isStopped() const { return m_state == State::STOPPED; }
    // Emitting now (also during the start delay).
    bool isEmitting() const;
    // Emitting, or particles still out (paused systems count with what they held), here or in a child system.
    bool IsAlive(bool withChildren = true) const;

    // Seconds into the current cycle of emission (0 during the start delay).
    float time() const;
    // About how many particles are out, from the emission rate, the bursts and the lifetime.
    int particleCount() const;

    // Advances the system's own clock (called by the render system each frame).
    void Advance(float scaledDelta, float unscaledDelta);

    // Fields: duration, loop, startDelay, startLifetime, startSpeed, startSize, startColor, maxParticles,
    // simulationSpeed, useUnscaledTime, playOnAwake, rateOverTime, emissionEnabled, bursts [{time, count}].
    void LoadFields(const Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { STOPPED, PLAYING, STOPPING, PAUSED };

    std::vector<ParticleSystem*> Targets(bool withChildren);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void ClearSelf();
    void PauseSelf();
    // The moment (on the system's clock) emission ends; infinite while looping and playing.
    float EmissionEnd() const;
    bool AliveSelf() const;
    bool AliveSelfAfterStop() const;  // the timeline alone, whatever the state

    MainModule m_main;
    EmissionModule m_emission;
    State m_state = State::STOPPED;
    State m_pausedFrom = State::STOPPED;
    float m_elapsed = 0.0f;     // seconds since Play, start delay included
    float m_stoppedAt = -1.0f;  // when Stop ended emission; -1 while not stopped
    float m_clearedAt = 0.0f;   // particles emitted before this moment are gone
};

}  // namespace Engine
