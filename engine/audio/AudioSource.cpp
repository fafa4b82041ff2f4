/*
 * Models playback as a small state machine for the clip (playing, paused, position, delay) beside
 * a list of one-shots that share its pause flag and pitch. OnEnable puts the source on the
 * AudioSystem's list, whose LateUpdate then drives Advance; OnDisable takes it off and stops
 * everything. EffectiveVolume is worked out on demand from the active listener and changes no
 * state.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Node.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"

namespace Engine {
namespace {

float Finite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

}  // namespace

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again is no change, so it does not interrupt playback.
    if (clip == m_clip) return;
    m_playing = false;
    // One pause flag covers the clip and the one-shots. It survives a clip change only while
    // one-shots are still held by it.
    m_paused = m_paused && !m_oneShots.empty();
    m_position = 0.0;
    m_delay = 0.0;
    m_clip = std::move(clip);
}

// Shared by Play and PlayDelayed. A paused clip resumes, a playing one restarts, and a stopped one
// begins at m_position, which is 0 unless SetTime moved it.
void AudioSource::Start(float delay) {
    if (!isActiveAndEnabled()) {
        Log::Warning("audio source on '" + node().name() + "' cannot play while it is disabled or inactive");
        return;
    }
    if (!m_clip) return;  // nothing to play
    // Resuming ignores the new delay: whatever was left of the old one is still waited out.
    if (m_paused && m_playing) {
        m_paused = false;  // resume where it was
        return;
    }
    if (m_playing) m_position = 0.0;  // playing already: from the start again
    m_paused = false;
    m_playing = true;
    m_delay = std::max(0.0f, Finite(delay, 0.0f));
}

void AudioSource::Play() {
    Start(0.0f);
}

void AudioSource::PlayDelayed(float delay) {
    Start(delay);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Log::Warning("audio source on '" + node().name() + "' cannot play while it is disabled or inactive");
        return;
    }
    if (!clip) {
        Log::Warning("audio source on '" + node().name() + "': PlayOneShot was given no clip");
        return;
    }
    // Calls add up: the same clip given twice sounds twice, each with its own position.
    m_oneShots.push_back({std::move(clip), 0.0, std::max(0.0f, Finite(volumeScale, 1.0f))});
}

void AudioSource::Stop() {
    m_playing = false;
    m_paused = false;
    m_position = 0.0;
    m_delay = 0.0;
    m_oneShots.clear();
}

void AudioSource::Pause() {
    // An idle source is not marked paused, so a later Play is not taken for a resume.
    if (m_playing || !m_oneShots.empty()) m_paused = true;
}

void AudioSource::UnPause() {
    m_paused = false;
}

bool AudioSource::isPlaying() const {
    return (m_playing || !m_oneShots.empty()) && !m_paused;
}

void AudioSource::SetTime(float seconds) {
    if (!m_clip) {
        Log::Warning("audio source on '" + node().name() + "' has no clip to seek in");
        return;
    }
    const float length = m_clip->length();
    // Seeking to exactly the clip's length is allowed. In a 5 s clip, 7 is moved to 5 and -1 to 0,
    // while NaN or infinity goes to 0.
    if (!std::isfinite(seconds) || seconds < 0.0f || seconds > length) {
        Log::Warning("audio source on '" + node().name() + "': position " + std::to_string(seconds) +
                     " s is outside its clip of " + std::to_string(length) + " s");
        seconds = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, length) : 0.0f;
    }
    m_position = seconds;
}

int AudioSource::timeSamples() const {
    return m_clip ? static_cast<int>(std::floor(m_position * m_clip->frequency())) : 0;
}

void AudioSource::SetTimeSamples(int samples) {
    if (!m_clip) {
        // With no clip there is no frequency to divide by; SetTime logs the warning.
        SetTime(0.0f);
        return;
    }
    SetTime(static_cast<float>(static_cast<double>(samples) / m_clip->frequency()));
}

void AudioSource::SetVolume(float value) {
    m_volume = Mathf::Clamp01(Finite(value, 1.0f));
}
void AudioSource::SetPitch(float value) {
    m_pitch = std::clamp(Finite(value, 1.0f), -3.0f, 3.0f);
}
void AudioSource::SetPriority(int value) {
    m_priority = std::clamp(value, 0, 256);
}
void AudioSource::SetSpatialBlend(float value) {
    m_spatialBlend = Mathf::Clamp01(Finite(value, 0.0f));
}
void AudioSource::SetMinDistance(float value) {
    m_minDistance = std::max(0.0f, Finite(value, 1.0f));
}
void AudioSource::SetMaxDistance(float value) {
    m_maxDistance = std::max(0.0f, Finite(value, 500.0f));
}

// With distances 1 and 500, LINEAR at 250.5 gives 249.5 / 499 = 0.5. LOGARITHMIC at 4 gives 1 / 4
// = 0.25, and from 500 on it stays at 1 / 500 = 0.002.
float AudioSource::Attenuation(float distance) const {
    if (distance <= m_minDistance) return 1.0f;
    if (m_rolloffMode == AudioRolloffMode::LINEAR) {
        if (distance >= m_maxDistance) return 0.0f;
        // The divisor is above 0 here: the distance lies beyond the minimum and short of the
        // maximum.
        return (m_maxDistance - distance) / (m_maxDistance - m_minDistance);
    }
    // Using the larger of the two limits keeps the gain from rising above 1 when maxDistance is
    // set below minDistance.
    const float held = std::min(distance, std::max(m_maxDistance, m_minDistance));
    // When both limits are 0, held is 0 too, and the gain is 1 instead of 0 / 0.
    return held > 0.0f ? m_minDistance / held : 1.0f;
}

// A source still waiting out its delay counts as playing, so its volume is reported already. The
// volumeScale of a one-shot is not included; it is read through oneShots().
float AudioSource::EffectiveVolume() const {
    if (!isPlaying() || m_mute) return 0.0f;
    const AudioListener* listener = AudioListener::active();
    if (!listener) return 0.0f;
    if (AudioListener::pause() && !m_ignoreListenerPause) return 0.0f;
    const float distance = Vector3::Distance(listener->transform().position(), transform().position());
    // Moves from 1 towards the roll-off gain: a gain of 0.25 at a blend of 0.5 gives 1 - 0.75 *
    // 0.5 = 0.625.
    const float rolloff = 1.0f + (Attenuation(distance) - 1.0f) * m_spatialBlend;
    return m_volume * rolloff * (m_ignoreListenerVolume ? 1.0f : AudioListener::volume());
}

void AudioSource::Advance(float deltaTime) {
    if (m_paused || deltaTime <= 0.0f) return;
    const double speed = std::max(0.0f, m_pitch);
    if (m_playing && m_clip) {
        double dt = deltaTime;
        // The delay runs in plain seconds, unaffected by pitch, and the rest of the frame is
        // played. With 0.01 s left and a frame of 0.016 s, the clip advances by 0.006 s times the
        // speed.
        if (m_delay > 0.0) {
            const double used = std::min(m_delay, dt);
            m_delay -= used;
            dt -= used;
        }
        m_position += dt * speed;
        const double length = m_clip->length();
        if (m_position >= length) {
            if (m_loop && length > 0.0) {
                // Keeps the overshoot so that loops do not drift: in a 2 s clip, 2.05 becomes
                // 0.05. It also covers a step longer than the whole clip.
                m_position = std::fmod(m_position, length);
            } else if (!m_loop) {
                m_playing = false;
                m_position = 0.0;
            } else {
                m_position = 0.0;  // a looping clip of no length plays silence until stopped
            }
        }
    }
    // One-shots do not wait for the clip's delay, but they follow the source's pitch, so a pitch
    // of 0 or below holds them as well.
    for (OneShot& shot : m_oneShots) shot.position += deltaTime * speed;
    m_oneShots.erase(std::remove_if(m_oneShots.begin(), m_oneShots.end(),
                                    [](const OneShot& s) { return s.position >= s.clip->length(); }),
                     m_oneShots.end());
    if (!m_playing && m_oneShots.empty()) m_paused = false;
}

void AudioSource::OnEnable() {
    if (AudioSystem* system = AudioSystem::Current()) system->Add(this);
    // Play is accepted here because DoEnable marks the component live before it calls OnEnable.
    if (m_playOnAwake && m_clip) Play();
}

void AudioSource::OnDisable() {
    if (AudioSystem* system = AudioSystem::Current()) system->Remove(this);
    // Clears pause, position, delay and one-shots, so nothing resumes on the next enable;
    // playOnAwake starts the clip afresh.
    Stop();
}

void AudioSource::LoadFields(const Fields& fields) {
    fields.Read("loop", m_loop);
    fields.Read("mute", m_mute);
    fields.Read("playOnAwake", m_playOnAwake);
    fields.Read("ignoreListenerPause", m_ignoreListenerPause);
    fields.Read("ignoreListenerVolume", m_ignoreListenerVolume);
    // The setters clamp what they are given.
    auto number = [&](const char* key, auto set) {
        // The setter runs only when Read succeeds, so an absent key leaves the current value.
        if (float v = 0.0f; fields.Read(key, v)) set(v);
    };
    number("volume", [&](float v) { SetVolume(v); });
    number("pitch", [&](float v) { SetPitch(v); });
    if (int priority = m_priority; fields.Read("priority", priority)) SetPriority(priority);
    number("spatialBlend", [&](float v) { SetSpatialBlend(v); });
    number("minDistance", [&](float v) { SetMinDistance(v); });
    number("maxDistance", [&](float v) { SetMaxDistance(v); });
    static const char* const ROLLOFF_MODES[] = {"LOGARITHMIC", "LINEAR"};
    fields.ReadEnum("rolloffMode", m_rolloffMode, ROLLOFF_MODES);
    if (std::string clip; fields.Read("clip", clip)) {
        // An unknown name leaves the source with no clip, and Play then does nothing.
        m_clip = AudioClip::Find(clip);
        if (!m_clip) Log::Warning("audio source on '" + node().name() + "': clip '" + clip + "' is not known");
    }
}

}  // namespace Engine
