#pragma once
// The background music: one looping source per track of "JSON/Music.json" on a child object named after the
// track, at most one current track, and a timed cross-fade from the current track to another or to silence.
// Fades run on unscaled time, so they go on while the game is paused.
//
// The volume is the player's music setting (written into the profile in memory, never saved here) times
// the configured "settings.musicVolumeModifier". Adverts and the offline notice silence the music with
// SetMuted, which leaves the player's setting alone.
//
// Sections: start · playing · volume · state for views and tests
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "foundation/ManagerBase.h"
#include "ui/presentation/MuteReason.h"

namespace Corvane {

class MusicManager final : public ManagerBase {
public:
    static constexpr const char* PATH = "JSON/Music.json";
    // The first manager that woke; a later one warns and stays out of the way.
    static inline Engine::InstanceSlot<MusicManager> instance;

    // ---- start
    // Makes the track sources, reads the modifier and takes the player's music volume. A catalogue that is
    // missing or unreadable ends the start where it is, silently.
    void Init() override;

    // ---- playing
    // Switches at once, starting the track `trackOffset` seconds in. Nothing happens when the track is the
    // current one already (also none while none is current). Volumes and a running fade are left alone.
    void Play(std::string_view id, float trackOffset = 0.0f);
    // Fades from the current track to the id's track (an empty or unknown id fades to silence) over
    // `duration` seconds. Nothing happens when the track is the current one already, not even to a running
    // fade. A track still fading out from an earlier fade keeps playing at the level it had reached.
    void CrossFade(std::string_view id, float duration);
    void FadeOut(float duration) { CrossFade("", duration); }
    void Stop();
    void Pause();
    void Resume();

    // ---- volume
    // The player's music volume (0..1).
    float volume() const { return m_masterVolume; }
    // Clamps to 0..1, writes it into the profile's audio settings (not saved) and sets every track.
    void SetVolume(float value);
    // Holds or releases one reason for silence. The player's volume and the profile stay as they are.
    void SetMuted(MuteReason reason, bool muted);
    bool muted() const { return m_muted != 0; }

    // ---- state for views and tests
    // The track's source, or null for an id that is not in the catalogue.
    Engine::AudioSource* GetTrack(std::string_view id) const;
    Engine::AudioSource* currentTrack() const { return m_currentTrack.get(); }
    Engine::AudioSource* previousTrack() const { return m_previousTrack.get(); }
    bool crossFadeActive() const { return m_crossFadeActive; }
    // The configured modifier, clamped to 0..1.
    float volumeModifier() const { return m_masterVolumeModifier; }

protected:
    void Awake() override;
    void Update() override;  // the cross-fade, on unscaled time

private:
    // The volume a track at full level plays at: master x modifier, or 0 while silenced.
    float Level() const;
    void ApplyVolume();

    std::vector<std::pair<std::string, Engine::Ref<Engine::AudioSource>>> m_tracks;  // catalogue order
    Engine::Ref<Engine::AudioSource> m_currentTrack;
    Engine::Ref<Engine::AudioSource> m_previousTrack;
    float m_crossFadeTimer = 0.0f;
    float m_crossFadeDuration = 0.0f;
    bool m_crossFadeActive = false;
    bool m_crossFadePaused = false;
    float m_masterVolume = 1.0f;
    float m_masterVolumeModifier = 1.0f;
    unsigned m_muted = 0;  // one bit per MuteReason
};

}  // namespace Corvane
