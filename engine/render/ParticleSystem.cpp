/*
 * Models a particle system as a clock and a few moments on it, from which state, liveness and
 * particle count are computed when asked. The public calls pick their target systems and run the
 * matching Self method on each. Advance moves the clock and stops the system once its last
 * particle's time is up. EmissionEnd is the shared reference point: the liveness tests, the count
 * and the stop logic all measure against it.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren) return {this};
    return node().GetComponentsInChildren<ParticleSystem>(false);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren)) system->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* system : Targets(withChildren)) system->StopSelf(behavior);
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren)) system->ClearSelf();
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren)) system->PauseSelf();
}

void ParticleSystem::PlaySelf() {
    if (!isActiveAndEnabled()) return;  // an inactive node cannot play; it would never be advanced
    switch (m_state) {
        case State::PLAYING:
            return;
        // Resumes what was interrupted, which may be STOPPING; the clock did not move while
        // paused, so no time is lost.
        case State::PAUSED:
            m_state = m_pausedFrom;
            return;
        case State::STOPPED:
        case State::STOPPING:
            m_state = State::PLAYING;
            // The clock and both marks are reset together: an old stop mark would end the new
            // emission at once, and an old clear mark would hide its first particles.
            m_elapsed = 0.0f;
            m_stoppedAt = -1.0f;
            m_clearedAt = 0.0f;
            return;
    }
}

// Works on the state beneath a pause. With a lifetime of 5, a looping system stopped at 7 seconds
// is STOPPING until 12. A non-looping one whose emission ended at 5, stopped at 6, keeps 5 as its
// end and finishes at 10, not 11.
void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    const State state = m_state == State::PAUSED ? m_pausedFrom : m_state;
    if (state == State::STOPPED) {
        m_state = State::STOPPED;
        return;
    }
    if (behavior == ParticleSystemStopBehavior::STOP_EMITTING_AND_CLEAR || m_elapsed < m_main.startDelay) {
        // Cleared, or stopped before anything was emitted: nothing is left.
        m_state = State::STOPPED;
        return;
    }
    // A paused system stops too: its last particles then live out their time.
    if (state == State::PLAYING) m_stoppedAt = std::min(m_elapsed, EmissionEnd());
    // The stop mark must be set before this test, which reads it through EmissionEnd; a looping
    // system would otherwise count as alive for ever.
    m_state = AliveSelfAfterStop() ? State::STOPPING : State::STOPPED;
}

void ParticleSystem::ClearSelf() {
    // Nothing is deleted; the mark excludes whatever was emitted earlier. A system still emitting
    // keeps its state, and a paused one stays paused.
    m_clearedAt = m_elapsed;
    const State state = m_state == State::PAUSED ? m_pausedFrom : m_state;
    // With no particle left and none to come, the system has stopped.
    if (state == State::STOPPING || (state == State::PLAYING && m_elapsed >= EmissionEnd())) m_state = State::STOPPED;
}

void ParticleSystem::PauseSelf() {
    if (m_state == State::PLAYING || m_state == State::STOPPING) {
        m_pausedFrom = m_state;
        m_state = State::PAUSED;
    }
}

float ParticleSystem::EmissionEnd() const {
    // The stop mark comes first so that it also ends a looping system. It is -1 when unset, which
    // lets 0 be a real stop time.
    if (m_stoppedAt >= 0.0f) return m_stoppedAt;
    if (m_main.loop) return std::numeric_limits<float>::infinity();
    return m_main.startDelay + std::max(0.0f, m_main.duration);
}

bool ParticleSystem::isEmitting() const {
    return m_state == State::PLAYING && m_elapsed < EmissionEnd();
}

bool ParticleSystem::AliveSelf() const {
    const State state = m_state == State::PAUSED ? m_pausedFrom : m_state;
    if (state == State::STOPPED) return false;
    return AliveSelfAfterStop();
}

bool ParticleSystem::AliveSelfAfterStop() const {
    const float end = EmissionEnd();
    if (m_elapsed < end) return true;
    // Emission is over: alive while the last particles live, unless they were cleared after it ended.
    if (m_clearedAt >= end) return false;
    // Without a stop or a clear, no delay, a duration of 5 and a lifetime of 5 keep a non-looping
    // system alive until its clock reaches 10.
    return m_elapsed < end + std::max(0.0f, m_main.startLifetime);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (AliveSelf()) return true;
    if (!withChildren) return false;
    // The list can contain this system too, which has already been tested above.
    for (ParticleSystem* child : node().GetComponentsInChildren<ParticleSystem>(false))
        if (child != this && child->AliveSelf()) return true;
    return false;
}

float ParticleSystem::time() const {
    if (m_state == State::STOPPED) return 0.0f;
    const float t = std::max(0.0f, m_elapsed - m_main.startDelay);
    // Also keeps fmod from dividing by zero. With a delay of 1 and a duration of 5, a clock at 13
    // gives 2 when looping and 5 when not.
    if (m_main.duration <= 0.0f) return 0.0f;
    return m_main.loop ? std::fmod(t, m_main.duration) : std::min(t, m_main.duration);
}

// The default rate of 10 and lifetime of 5, looping with no delay, count the window from 3 to 8
// seconds when the clock is at 8: 50 particles. A burst of 20 at second 1 of each cycle falls at 1
// and 6; the one at 6 is inside, making 70.
int ParticleSystem::particleCount() const {
    if (m_state == State::STOPPED || !m_emission.enabled) return 0;
    const float lifetime = std::max(0.0f, m_main.startLifetime);
    // Particles out now were emitted within the last lifetime, after the start and after the last clear.
    const float from = std::max({m_main.startDelay, m_elapsed - lifetime, m_clearedAt});
    const float to = std::min(m_elapsed, EmissionEnd());
    double count = 0.0;
    if (to > from) count += static_cast<double>(m_emission.rateOverTime) * (to - from);
    // The duration is the step of the inner loop, which would never end with a step of 0.
    if (m_main.duration > 0.0f) {
        for (const Burst& burst : m_emission.bursts) {
            // Every cycle's burst within [from, to].
            for (float at = m_main.startDelay + burst.time; at <= to; at += m_main.duration) {
                if (at >= from) count += burst.count;
                if (!m_main.loop) break;
            }
        }
    }
    // The small addition keeps a sum that rounding left just under a whole number from losing a
    // particle. A negative maxParticles counts as 0.
    return static_cast<int>(std::min<double>(std::floor(count + 1e-6), std::max(0, m_main.maxParticles)));
}

void ParticleSystem::Advance(float scaledDelta, float unscaledDelta) {
    if (m_state != State::PLAYING && m_state != State::STOPPING) return;
    const float delta = (m_main.useUnscaledTime ? unscaledDelta : scaledDelta) * m_main.simulationSpeed;
    // With no time passed, or a simulation speed of 0, the clock and state stay as they are.
    if (delta <= 0.0f) return;
    m_elapsed += delta;
    // This is how a non-looping system leaves PLAYING by itself, and how a stopping one finishes.
    if (!AliveSelf()) m_state = State::STOPPED;
}

void ParticleSystem::OnEnable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Add(this);
    // Runs on each enabling, not just the first; OnDisable has reset the timeline, so play starts
    // from the beginning.
    if (m_main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Remove(this);
    m_state = State::STOPPED;
    m_elapsed = 0.0f;
    m_stoppedAt = -1.0f;
    m_clearedAt = 0.0f;
}

void ParticleSystem::LoadFields(const Fields& fields) {
    fields.Read("duration", m_main.duration);
    fields.Read("loop", m_main.loop);
    fields.Read("startDelay", m_main.startDelay);
    fields.Read("startLifetime", m_main.startLifetime);
    fields.Read("startSpeed", m_main.startSpeed);
    fields.Read("startSize", m_main.startSize);
    fields.Read("startColor", m_main.startColor);
    fields.Read("maxParticles", m_main.maxParticles);
    fields.Read("simulationSpeed", m_main.simulationSpeed);
    fields.Read("useUnscaledTime", m_main.useUnscaledTime);
    fields.Read("playOnAwake", m_main.playOnAwake);
    fields.Read("rateOverTime", m_emission.rateOverTime);
    fields.Read("emissionEnabled", m_emission.enabled);
    if (const auto* it = fields.Find("bursts"); it) {
        if (!it->is_array()) {
            Log::Warning("particle system on '" + node().name() + "': \"bursts\" is not an array");
        } else {
            // The list in the fields replaces the existing bursts; a value that is not an array
            // leaves them alone.
            m_emission.bursts.clear();
            for (const auto& entry : *it) {
                const Fields read = fields.Nested(entry);
                Burst burst;
                read.Read("time", burst.time);
                read.Read("count", burst.count);
                m_emission.bursts.push_back(burst);
            }
        }
    }
    // A negative setting would make the timeline run backwards.
    m_main.startDelay = std::max(0.0f, m_main.startDelay);
    // The duration and maxParticles are stored as read, because the methods that use them handle
    // values below zero themselves.
    m_main.startLifetime = std::max(0.0f, m_main.startLifetime);
    m_main.simulationSpeed = std::max(0.0f, m_main.simulationSpeed);
}

}  // namespace Engine
