/*
 * Init builds one looping source per catalogue entry; the playing calls then move two references
 * among them, the current track and the one fading out. CrossFade only sets a fade up: Update
 * drives both volumes frame by frame until the timer reaches the duration, then stops the outgoing
 * track. Steady playback and fades both take their loudness from Level(), which combines the
 * player's volume, the configured modifier and the mute bits.
 */
#include "ui/presentation/MusicManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Node.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "foundation/Config.h"
#include "foundation/JSONUtils.h"
#include "profile/Profile.h"
#include "ui/presentation/Easing.h"

namespace Corvane {

void MusicManager::Awake() {
    if (instance) {
        Engine::Log::Warning("Multiple instances of MusicManager found");
        return;
    }
    instance = this;
}

void MusicManager::Init() {
    m_tracks.clear();
    // An unreadable catalogue ends the start without a word, as a missing one does.
    const Json catalogue = JSONUtils::TryLoadResource(PATH);
    const JsonView tracks = JsonView(catalogue)["tracks"];
    // Leaving here skips the modifier, the profile volume and m_initialized, so all three keep the
    // values they had.
    if (!tracks.IsObject()) return;
    for (auto [id, path] : tracks.Members()) {
        if (!path.IsString()) return;  // a reading error: the tracks made so far stay usable
        Engine::Node* child = Engine::Node::Create(id, &node());
        child->transform().SetLocalPosition(Engine::Vector3::zero);
        auto* source = child->AddComponent<Engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetLoop(true);
        source->SetClip(Engine::AudioClip::Find(path.Text()));  // none when it does not load: silence
        m_tracks.emplace_back(id, source);
    }
    // The modifier must be in place before SetVolume, which pushes Level() to the new sources: a
    // setting of 0.5 with a modifier of 0.8 plays at 0.4.
    m_masterVolumeModifier =
        Engine::Mathf::Clamp01(Config::instance().GetValue<float>("settings.musicVolumeModifier", 1.0f));
    SetVolume(Profile::instance().settings().audio().musicVolume());
    m_initialized = true;
}

Engine::AudioSource* MusicManager::GetTrack(std::string_view id) const {
    if (id.empty()) return nullptr;
    for (const auto& [trackId, source] : m_tracks)
        if (trackId == id) return source.get();
    return nullptr;
}

void MusicManager::Play(std::string_view id, float trackOffset) {
    Engine::AudioSource* track = GetTrack(id);
    // Null equals null here, so an unknown id does nothing in silence; while a track plays, it
    // goes on to stop that track.
    if (track == m_currentTrack.get()) return;
    if (auto* current = m_currentTrack.get()) current->Stop();
    m_currentTrack = track;
    if (!track) return;
    // A track without a clip plays silence; there is nothing to seek in.
    if (track->clip()) track->SetTime(trackOffset);
    track->Play();
}

void MusicManager::CrossFade(std::string_view id, float duration) {
    Engine::AudioSource* track = GetTrack(id);
    if (track == m_currentTrack.get()) return;
    m_previousTrack = m_currentTrack;
    m_currentTrack = track;
    m_crossFadeDuration = duration;
    m_crossFadeTimer = 0.0f;
    // Set even when the new track is null, because Update still has to fade the previous one out.
    m_crossFadeActive = true;
    m_crossFadePaused = false;
    if (track) {
        track->Play();
        track->SetVolume(0.0f);
    }
}

void MusicManager::Update() {
    if (!m_crossFadeActive || m_crossFadePaused) return;
    m_crossFadeTimer += Engine::Time::unscaledDeltaTime();
    // Two seconds of fade with 0.5 elapsed give a = 0.25; at a level of 0.8 the current track gets
    // 0.2 and the previous 0.6. A duration of 0 gives 1 and ends the fade on its first update.
    const float a = Easing::Apply(0.0f, 1.0f, m_crossFadeTimer, m_crossFadeDuration, Easing::Type::LINEAR);
    // Read anew each frame, so a mute or volume change during the fade is followed at once.
    const float m = Level();
    auto* current = m_currentTrack.get();
    auto* previous = m_previousTrack.get();
    if (current) current->SetVolume(m * a);
    if (previous) previous->SetVolume(m * (1.0f - a));
    if (m_crossFadeTimer >= m_crossFadeDuration) {
        if (current) current->SetVolume(m);
        if (previous) previous->Stop();
        m_previousTrack = nullptr;
        m_crossFadeActive = false;
    }
}

void MusicManager::Stop() {
    // Goes through the whole list, because a fade begun during another can leave a third track
    // playing that neither reference holds.
    for (const auto& [id, source] : m_tracks) {
        if (auto* s = source.get()) {
            s->SetVolume(0.0f);
            s->Stop();
        }
    }
    m_currentTrack = nullptr;
    m_previousTrack = nullptr;
    m_crossFadeActive = false;
    m_crossFadePaused = false;
}

void MusicManager::Pause() {
    if (auto* current = m_currentTrack.get()) current->Pause();
    if (m_crossFadeActive) {
        if (auto* previous = m_previousTrack.get()) {
            previous->Pause();
            // Update returns early on this flag, so the timer holds and the fade goes on from the
            // same point after Resume.
            m_crossFadePaused = true;
        }
    }
}

void MusicManager::Resume() {
    // Starting a paused source resumes it; a track that plays on is left where it is.
    auto resume = [](Engine::AudioSource& source) {
        if (source.isPaused() || !source.isPlaying()) source.Play();
    };
    if (auto* current = m_currentTrack.get()) resume(*current);
    if (m_crossFadeActive) {
        if (auto* previous = m_previousTrack.get()) {
            resume(*previous);
            m_crossFadePaused = false;
        }
    }
}

float MusicManager::Level() const {
    return m_muted != 0 ? 0.0f : m_masterVolume * m_masterVolumeModifier;
}

void MusicManager::ApplyVolume() {
    const float level = Level();
    for (const auto& [id, source] : m_tracks)
        if (auto* s = source.get()) s->SetVolume(level);
}

void MusicManager::SetVolume(float value) {
    m_masterVolume = Engine::Mathf::Clamp01(value);
    Profile::instance().settings().audio().SetMusicVolume(m_masterVolume);
    // During a cross-fade the next frame sets the fade levels again.
    ApplyVolume();
}

void MusicManager::SetMuted(MuteReason reason, bool muted) {
    // ADVERT is value 1 and OFFLINE_NOTICE value 2: with both held m_muted is 3, and releasing the
    // advert leaves 2, still silent. Holds are not counted, so one release ends a reason however
    // often it was set.
    const unsigned bit = 1u << static_cast<unsigned>(reason);
    const unsigned before = m_muted;
    m_muted = muted ? (m_muted | bit) : (m_muted & ~bit);
    if (m_muted != before) ApplyVolume();
}

}  // namespace Corvane
