/*
 * One reusable voice: Play takes it from STOPPED to PLAYING, Pause and Resume switch it to PAUSED
 * and back, and Stop frees it, called from outside or by Update once the source has run out. Play
 * raises the tag counts and Stop lowers them, so a sound must end through Stop to give its places
 * back. Each successful Play also advances the serial, which ties handles to one request.
 */
#include "ui/presentation/SoundEffect.h"

#include <utility>

#include "engine/core/Transform.h"

namespace Corvane {

SoundEffect* SoundEffect::Handle::get() const {
    SoundEffect* effect = m_effect.get();
    // Once the voice is played again its serial has moved on, so an old handle gives null and
    // cannot touch the newer sound. Stop leaves the serial alone, so a handle still reaches its
    // stopped voice until then.
    return effect && m_serial != 0 && effect->m_serial == m_serial ? effect : nullptr;
}

void SoundEffect::Init() {
    m_source = GetComponent<Engine::AudioSource>();
    if (auto* source = m_source.get()) {
        source->SetPlayOnAwake(false);
        source->SetMinDistance(MIN_DISTANCE);
        source->SetMaxDistance(MAX_DISTANCE);
        source->SetRolloffMode(Engine::AudioRolloffMode::LINEAR);
    }
}

bool SoundEffect::Play(std::shared_ptr<SoundEffectProperties> props, const Engine::Vector3& pos, Engine::Node* attach,
                       bool loop, bool is3DSound, float volume, float pitch, OnFinished callback) {
    Engine::AudioSource* source = m_source.get();
    if (!props || !source || m_state != State::STOPPED) return false;
    m_properties = std::move(props);

    // The first tag at its limit turns the request away before anything is counted.
    for (const auto& tag : m_properties->tags)
        if (!tag->Admits()) return false;
    // Fetched before the tags are counted, so a missing clip leaves the counts untouched.
    SoundEffectProperties::Clip clip = m_properties->clip();
    if (!clip) return false;
    for (const auto& tag : m_properties->tags) tag->Add();

    transform().SetPosition(pos);
    source->SetSpatialBlend(is3DSound ? 1.0f : 0.0f);
    if (attach) {
        m_attach = attach;
        m_attached = true;
        // An attached sound is fully spatial, whatever is3DSound says.
        source->SetSpatialBlend(1.0f);
    } else {
        m_attach = nullptr;
        m_attached = false;
    }

    source->SetClip(std::move(clip));
    source->SetVolume(volume);
    source->SetLoop(loop);
    source->SetPitch(pitch);
    source->Play();
    m_callback = std::move(callback);
    m_state = State::PLAYING;
    ++m_serial;
    return true;
}

bool SoundEffect::Stop() {
    // This check lets the tags be lowered only once per Play. The callback is not run here, only
    // from Update.
    if (m_state == State::STOPPED) return false;
    if (m_properties)
        for (const auto& tag : m_properties->tags) tag->Remove();
    if (auto* source = m_source.get()) source->Stop();
    m_state = State::STOPPED;
    return true;
}

bool SoundEffect::Pause() {
    if (m_state != State::PLAYING) return false;
    if (auto* source = m_source.get()) source->Pause();
    // The tags stay counted, and Update skips a paused voice, so its silent source is not taken
    // for a finished one.
    m_state = State::PAUSED;
    return true;
}

bool SoundEffect::Resume() {
    if (m_state != State::PAUSED) return false;
    if (auto* source = m_source.get()) source->Play();
    m_state = State::PLAYING;
    return true;
}

float SoundEffect::volume() const {
    // The source keeps its own volume for Resume, and SetVolume can still change it during the
    // pause.
    if (m_state == State::PAUSED) return 0.0f;
    const auto* source = m_source.get();
    return source ? source->volume() : 0.0f;
}

void SoundEffect::SetVolume(float value) {
    if (m_state == State::STOPPED) return;
    if (auto* source = m_source.get()) source->SetVolume(value);
}

void SoundEffect::Clear(Handle& effect) {
    if (SoundEffect* live = effect.get()) live->Stop();
    effect.Reset();
}

void SoundEffect::Update() {
    if (m_state != State::PLAYING) return;
    if (m_attached) {
        // A target destroyed meanwhile leaves the sound where it last was.
        if (Engine::Node* target = m_attach.get()) transform().SetPosition(target->transform().position());
    }
    Engine::AudioSource* source = m_source.get();
    if (source && source->clip() && source->isPlaying()) return;
    // The callback runs while the tag counts still include this sound.
    const std::uint64_t serial = m_serial;
    if (m_callback) {
        // Called through a copy, because the callback may stop this voice and play it again, which
        // replaces m_callback while it runs.
        OnFinished callback = m_callback;
        callback(*this);
    }
    // A callback that stopped this voice and started another request on it keeps that request.
    if (m_serial == serial) Stop();
}

}  // namespace Corvane
