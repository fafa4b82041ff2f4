/*
 * Runs one effect instance through INITIAL, READY, DELAY and PLAYING, with SetState as the one
 * place that changes the state and restarts the timer. Init must come first, because Play is
 * refused in any state but READY. Play bumps the serial that handles compare against, and
 * LateUpdate then carries the instance through the delay, the following of a target and the end of
 * the play. READY deactivates the object and drops the target and callback, so nothing of one play
 * leaks into the next.
 */
#include "ui/presentation/VisualEffect.h"

#include <string>
#include <utility>

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace Corvane {

// A handle matches by serial: one given for play 3 still resolves after that play ends, but reads
// null once the instance starts play 4. Serial 0 stands for no play, so a handle taken before the
// first play is empty too.
VisualEffect* VisualEffect::Handle::get() const {
    VisualEffect* effect = m_effect.get();
    return effect && m_serial != 0 && effect->m_serial == m_serial ? effect : nullptr;
}

void VisualEffect::Init(std::string_view visualPath) {
    if (Engine::Node* content = Engine::Resources::Instantiate(visualPath, &node())) {
        content->transform().SetLocalPosition(Engine::Vector3::zero);
    } else {
        Engine::Log::Warning("Could not load the visual effect template '" + std::string(visualPath) +
                             "': a template path carries no file extension and does not start with \"/\"");
    }
    node().SetName(std::string(visualPath));
    Init();
}

// The lists are cleared first, so a second call doesn't gather the same components twice. Inactive
// children count, since parts of a template may start hidden.
void VisualEffect::Init() {
    m_animations.clear();
    m_particles.clear();
    for (auto* animation : node().GetComponentsInChildren<Engine::Animation>(true))
        m_animations.emplace_back(animation);
    for (auto* particles : node().GetComponentsInChildren<Engine::ParticleSystem>(true))
        m_particles.emplace_back(particles);
    SetState(State::READY);
}

void VisualEffect::SetState(State state) {
    m_state = state;
    m_timer = 0.0f;
    if (state == State::READY) {
        m_attach = nullptr;
        m_attached = false;
        m_callback = nullptr;
        // Particles are cleared and animations rewound before the object is deactivated, so the
        // next play shows no leftovers of this one.
        for (const auto& ref : m_particles)
            if (auto* particles = ref.get())
                particles->Stop(true, Engine::ParticleSystemStopBehavior::STOP_EMITTING_AND_CLEAR);
        for (const auto& ref : m_animations)
            if (auto* animation = ref.get()) animation->Rewind();
        node().SetActive(false);
    } else if (state == State::PLAYING) {
        for (const auto& ref : m_particles)
            if (auto* particles = ref.get()) particles->Play(true);
        for (const auto& ref : m_animations)
            if (auto* animation = ref.get()) animation->Play();
    }
}

void VisualEffect::SetChildrenActive(bool active) {
    for (Engine::Node* child : node().children()) child->SetActive(active);
}

void VisualEffect::FollowTarget(const Engine::Node& target) {
    const Engine::Vector3 targetScale = target.transform().localScale();
    transform().SetPositionAndRotation(target.transform().position(), target.transform().rotation());
    // The factors multiply per axis: a target scale of (2, 2, 2) with m_scale (0.5, 1, 1) gives
    // (1, 2, 2).
    transform().SetLocalScale({targetScale.x * m_scale.x, targetScale.y * m_scale.y, targetScale.z * m_scale.z});
}

void VisualEffect::Play(const Engine::Vector3& pos, const Engine::Quaternion& rotation, const Engine::Vector3& scale,
                        Engine::Node* attach, float delay, Callback callback) {
    const Engine::Vector3 size = scale.magnitude() == 0.0f ? Engine::Vector3::one : scale;
    // Checked before any member is written, so a refused request can't move or rescale a play in
    // progress.
    if (m_state != State::READY) return;
    m_scale = size;
    if (attach) {
        m_attach = attach;
        m_attached = true;
        FollowTarget(*attach);
    } else {
        m_attach = nullptr;
        m_attached = false;
        transform().SetPositionAndRotation(pos, rotation);
        transform().SetLocalScale(size);
    }
    Play(delay, std::move(callback));
}

void VisualEffect::Play(float delay, Callback callback) {
    if (m_state != State::READY) return;
    // Expires the handles of earlier plays before this one becomes visible to anyone.
    ++m_serial;
    m_delay = delay;
    m_callback = std::move(callback);
    // The object must be active before SetState starts the particles and animations; during a
    // delay only its children are hidden.
    node().SetActive(true);
    if (delay > 0.0f) {
        SetChildrenActive(false);
        SetState(State::DELAY);
    } else {
        SetState(State::PLAYING);
    }
}

void VisualEffect::Clear() {
    if (playing()) SetState(State::READY);
}

void VisualEffect::Stop() {
    for (const auto& ref : m_particles)
        if (auto* particles = ref.get()) particles->Stop(true, Engine::ParticleSystemStopBehavior::STOP_EMITTING);
}

void VisualEffect::Clear(Handle& effect) {
    if (VisualEffect* live = effect.get()) live->Clear();
    effect.Reset();
}

void VisualEffect::LateUpdate() {
    m_timer += Engine::Time::deltaTime();
    switch (m_state) {
        case State::INITIAL:
            node().SetActive(false);
            return;
        case State::READY:
            return;
        case State::DELAY:
            if (m_timer >= m_delay) {
                SetChildrenActive(true);
                SetState(State::PLAYING);
            }
            return;
        case State::PLAYING:
            break;
    }

    Engine::Node* target = m_attach.get();
    // m_attached tells a target that has vanished from a play that never had one; m_attach reads
    // null in both cases.
    if (m_attached && (!target || !target->activeInHierarchy())) {
        SetState(State::READY);  // the target is gone: no callback
        return;
    }
    bool alive = false;
    for (const auto& ref : m_particles)
        if (auto* particles = ref.get(); particles && particles->IsAlive(true)) alive = true;
    for (const auto& ref : m_animations)
        if (auto* animation = ref.get(); animation && animation->isPlaying()) alive = true;
    // With both lists empty this is never true, so such an instance keeps PLAYING until it is
    // cleared.
    if (!alive && (!m_particles.empty() || !m_animations.empty())) {
        const std::uint64_t serial = m_serial;
        if (m_callback) {
            // Runs a copy, because a callback that clears this instance resets m_callback while it
            // is still executing. The state is still PLAYING here, so a callback has to call Clear
            // before it can play the instance again.
            Callback callback = m_callback;
            callback(*this);
        }
        // A callback that cleared this instance and played it again keeps that new play.
        if (m_serial == serial) SetState(State::READY);
        return;
    }
    if (target) FollowTarget(*target);
}

}  // namespace Corvane
