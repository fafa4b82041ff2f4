#pragma once
// Every short sound of the game, played by id from "JSON/SoundEffects.json": the clips behind each id (one
// drawn at random per play) and the tags that cap how many sounds of a kind may sound at once. A growing pool
// of voices (SoundEffect, four at the start) on child objects of the manager serves the requests; the pool
// never shrinks.
//
// The volume is the player's effects setting (written into the profile in memory, never saved here) times
// the configured "settings.sfxVolumeModifier". The offline notice silences effects with SetMuted, which
// leaves the player's setting alone.
//
// Sections: start · playing · pool control · volume · catalogue and pool for views and tests
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/ManagerBase.h"
#include "ui/presentation/MuteReason.h"
#include "ui/presentation/SoundEffect.h"
#include "ui/presentation/SoundEffectProperties.h"
#include "ui/presentation/SoundEffectTag.h"

namespace Corvane {

class SoundEffectManager final : public ManagerBase {
public:
    static constexpr const char* PATH = "JSON/SoundEffects.json";
    static constexpr int INITIAL_POOL_SIZE = 4;
    // The object of the boot scene's loading music, whose listener gives way to the main scene's.
    static constexpr const char* LOADING_MUSIC_OBJECT = "LoadingMusic";

    // The first manager that woke; a later one destroys its own object.
    static inline Engine::InstanceSlot<SoundEffectManager> instance;

    // ---- start
    // Reads the tags and effects, makes the first voices, reads the modifier and takes the player's effects
    // volume. A catalogue that is missing or cannot be read (an effect without "files", for one) ends the
    // start silently and leaves the manager uninitialised: every request then plays nothing.
    void Init() override;

    // ---- playing
    // Plays the id's sound on the first free voice (a new voice when every one is busy) at clamp01(volume)
    // times the master volume and the modifier. An empty handle for an empty or unknown id, before the start
    // has completed, for a tag at its limit or an empty clip slot.
    SoundEffect::Handle Play(std::string_view id, const Engine::Vector3& pos, Engine::Node* attach, bool loop,
                             bool is3DSound, float volume, float pitch, SoundEffect::OnFinished callback);
    SoundEffect::Handle Play(std::string_view id, Engine::Node* attach, bool loop, bool is3DSound);
    // Flat, at the origin, volume 1 and pitch 1: how every part of the game plays its sounds.
    SoundEffect::Handle Play(std::string_view id, bool loop = false);

    // ---- pool control
    // Stops every voice (tags released, no callbacks); pauses every playing one; resumes every paused one.
    void Stop();
    void Pause();
    void Resume();
    // The id's longest clip in seconds; 0 for an empty or unknown id or before the start has completed.
    float GetLength(std::string_view id) const;

    // ---- volume
    float volume() const { return m_masterVolume; }
    // Clamps to 0..1, writes it into the profile's audio settings (not saved) and sets every active voice
    // to master x modifier (a request's own volume factor is not kept).
    void SetVolume(float value);
    // Holds or releases one reason for silence. The player's volume and the profile stay as they are.
    void SetMuted(MuteReason reason, bool muted);
    bool muted() const { return m_muted != 0; }

    // ---- catalogue and pool for views and tests
    const SoundEffectTag* GetTag(std::string_view name) const;
    const SoundEffectProperties* GetProperties(std::string_view id) const;
    int poolSize() const { return static_cast<int>(m_effects.size()); }
    SoundEffect* GetPooled(int index) const;
    float volumeModifier() const { return m_masterVolumeModifier; }

protected:
    void Awake() override;

private:
    // The volume of a request at full level: master x modifier, or 0 while silenced.
    float Level() const;
    void ApplyVolume();
    SoundEffect* AddVoice();

    std::map<std::string, std::shared_ptr<SoundEffectTag>, std::less<>> m_tags;
    std::map<std::string, std::shared_ptr<SoundEffectProperties>, std::less<>> m_props;
    std::vector<Engine::Ref<SoundEffect>> m_effects;  // creation order
    float m_masterVolume = 1.0f;
    float m_masterVolumeModifier = 1.0f;
    unsigned m_muted = 0;  // one bit per MuteReason
};

}  // namespace Corvane
