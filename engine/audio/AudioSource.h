#pragma once
// A source of sound on a node, as a mixer model: what it plays, where in the clip it is, and how loud the
// active listener hears it. There is no output device yet; tests read isPlaying, time and EffectiveVolume.
//
// Time base: playback advances on unscaled time, as a real mixer plays on while the game's time scale is 0;
// the listener's pause holds every source that does not ignore it. A clip advances at `pitch` seconds per
// second (a pitch of 0 or below holds the position). A source that does not loop stops at the clip's end and
// goes back to its start.
//
// Play starts from the start, or from a position set (time) while stopped; Play on a paused source resumes it.
// Deactivating the node stops the source; activating it plays it again when `playOnAwake` is set.
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Engine {

enum class AudioRolloffMode { LOGARITHMIC = 0, LINEAR = 1 };

class AudioSource final : public Component {
public:
    const std::shared_ptr<const AudioClip>& clip() const { return m_clip; }
    // A new clip stops what was playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    void Play();
    // Plays after `delay` seconds; it counts as playing meanwhile.
    void PlayDelayed(float delay);
    // Plays the clip once over whatever the source plays, at `volumeScale` of its volume; not looped, not
    // touched by SetClip, ended by Stop.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    // Playing (its clip or a one-shot) and not paused.
    bool isPlaying() const;
    bool isPaused() const { return m_paused; }

    // The position in the clip, in seconds; setting it seeks (clamped to the clip, with a warning outside it).
    float time() const { return static_cast<float>(m_position); }
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int samples);

    bool loop() const { return m_loop; }
    void SetLoop(bool value) { m_loop = value; }
    float volume() const { return m_volume; }
    void SetVolume(float value);  // 0..1
    float pitch() const { return m_pitch; }
    void SetPitch(float value);  // -3..3
    bool mute() const { return m_mute; }
    void SetMute(bool value) { m_mute = value; }
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool value) { m_playOnAwake = value; }
    int priority() const { return m_priority; }
    void SetPriority(int value);  // 0 (most important) .. 256
    bool ignoreListenerPause() const { return m_ignoreListenerPause; }
    void SetIgnoreListenerPause(bool value) { m_ignoreListenerPause = value; }
    bool ignoreListenerVolume() const { return m_ignoreListenerVolume; }
    void SetIgnoreListenerVolume(bool value) { m_ignoreListenerVolume = value; }

    // ---- 3D settings
    // 0: heard flat, whatever the distance; 1: fully positional.
    float spatialBlend() const { return m_spatialBlend; }
    void SetSpatialBlend(float value);  // 0..1
    float minDistance() const { return m_minDistance; }
    void SetMinDistance(float value);
    float maxDistance() const { return m_maxDistance; }
    void SetMaxDistance(float value);
    AudioRolloffMode rolloffMode() const { return m_rolloffMode; }
    void SetRolloffMode(AudioRolloffMode mode) { m_rolloffMode = mode; }

    // The gain of the roll-off at a distance from the listener: 1 up to minDistance; then LINEAR falls in a
    // straight line to 0 at maxDistance, LOGARITHMIC as minDistance / distance (held beyond maxDistance).
    float Attenuation(float distance) const;
    // How loud the active listener hears the source now: volume x the roll-off at the listener's distance
    // (blended with 1 by spatialBlend) x the listener's volume. 0 when not playing, muted, paused (also by the
    // listener's pause) or when no listener is active.
    float EffectiveVolume() const;

    // Advances playback by `deltaTime` seconds (the audio system calls it each frame with unscaled time).
    void Advance(float deltaTime);

    // Fields: clip (a name for AudioClip::Find), loop, volume, pitch, mute, playOnAwake, priority, spatialBlend,
    // minDistance, maxDistance, rolloffMode ("linear" or "logarithmic"), ignoreListenerPause,
    // ignoreListenerVolume.
    void LoadFields(const Fields& fields) override;

    // ---- what a sound device plays now
    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;
        float volumeScale = 1.0f;
    };
    // The one-shots sounding over the clip, each with its position.
    const std::vector<OneShot>& oneShots() const { return m_oneShots; }
    // Seconds left before a delayed Play starts sounding (0 when none).
    float delayRemaining() const { return static_cast<float>(m_delay); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Start(float delay);

    std::shared_ptr<const AudioClip> m_clip;
    bool m_loop = false;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_mute = false;
    bool m_playOnAwake = true;
    int m_priority = 128;
    bool m_ignoreListenerPause = false;
    bool m_ignoreListenerVolume = false;
    float m_spatialBlend = 0.0f;
    float m_minDistance = 1.0f;
    float m_maxDistance = 500.0f;
    AudioRolloffMode m_rolloffMode = AudioRolloffMode::LOGARITHMIC;

    bool m_playing = false;  // the clip's voice is scheduled or sounding
    bool m_paused = false;
    double m_position = 0.0;
    double m_delay = 0.0;
    std::vector<OneShot> m_oneShots;
};

}  // namespace Engine
