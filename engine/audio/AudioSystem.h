#pragma once
// The mixer of the runtime: advances every enabled AudioSource once a frame on unscaled time (in the systems'
// LateUpdate), and holds the clip registry and the listener's volume and pause.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/ObjectList.h"

namespace Engine {

class AudioClip;
class AudioSource;

class AudioSystem final : public EngineSystem {
public:
    AudioSystem();
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem* Current() { return s_current; }

    void LateUpdate() override;

    void Add(AudioSource* source);
    void Remove(AudioSource* source);

    void RegisterClip(std::shared_ptr<const AudioClip> clip);
    // Registered clips first, then the catalogue "Audio/Clips" (read on the first miss).
    std::shared_ptr<const AudioClip> FindClip(std::string_view name);

    float listenerVolume() const { return m_listenerVolume; }
    void SetListenerVolume(float value) { m_listenerVolume = value; }
    bool listenerPaused() const { return m_listenerPaused; }
    void SetListenerPaused(bool paused) { m_listenerPaused = paused; }

private:
    void ReadCatalogue();

    static inline AudioSystem* s_current = nullptr;

    ObjectList<AudioSource> m_sources;  // advancing order does not matter
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> m_clips;
    bool m_catalogueRead = false;
    float m_listenerVolume = 1.0f;
    bool m_listenerPaused = false;
};

}  // namespace Engine
