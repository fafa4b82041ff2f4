/*
 * Advances the enabled sources once a frame and answers clip lookups from one map, filled by code
 * and, on the first miss, by the catalogue. Sources add and remove themselves as they are enabled
 * and disabled; the list holds plain pointers, so a source must be removed before it dies.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace Engine {

AudioSystem::AudioSystem() {
    s_current = this;
}

AudioSystem::~AudioSystem() {
    // A system created later may have taken over as current; destroying the older one must not
    // clear it.
    if (s_current == this) s_current = nullptr;
}

void AudioSystem::LateUpdate() {
    // Advancing calls no game code, so the list cannot change underneath.
    const float dt = Time::unscaledDeltaTime();
    for (AudioSource* source : m_sources)
        if (!m_listenerPaused || source->ignoreListenerPause()) source->Advance(dt);
}

void AudioSystem::Add(AudioSource* source) {
    m_sources.Add(source);
}

void AudioSystem::Remove(AudioSource* source) {
    m_sources.Remove(source);
}

void AudioSystem::RegisterClip(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return;
    std::string name = clip->name();
    // Replaces a clip of the same name. Sources already holding the old one keep it alive through
    // their shared pointer.
    m_clips.insert_or_assign(std::move(name), std::move(clip));
}

std::shared_ptr<const AudioClip> AudioSystem::FindClip(std::string_view name) {
    auto it = m_clips.find(name);
    if (it != m_clips.end()) return it->second;
    // After the one read, a miss is final until code registers the name.
    if (m_catalogueRead) return nullptr;
    ReadCatalogue();
    it = m_clips.find(name);
    return it == m_clips.end() ? nullptr : it->second;
}

void AudioSystem::ReadCatalogue() {
    // Set before loading, so that an absent or malformed catalogue is not tried again on each
    // miss.
    m_catalogueRead = true;
    std::optional<std::string> text = Resources::LoadText("Audio/Clips");
    if (!text) return;  // the catalogue is optional
    // Parsing without exceptions turns malformed text into a discarded value, which fails the
    // object check below.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(*text, nullptr, false);
    auto clips = json.is_object() ? json.find("clips") : json.end();
    if (!json.is_object() || clips == json.end() || !clips->is_object()) {
        Log::Warning("audio clip catalogue \"Audio/Clips\" has no \"clips\" object");
        return;
    }
    for (auto& [name, entry] : clips->items()) {
        if (m_clips.count(name)) continue;  // code registered it: that one counts
        // Stands for "no length given". A negative length in the file is skipped the same way,
        // while 0 is accepted.
        float length = -1.0f;
        int frequency = 44100;
        int channels = 2;
        if (entry.is_number()) {
            length = entry.get<float>();
        } else if (entry.is_object()) {
            auto l = entry.find("length");
            if (l != entry.end() && l->is_number()) length = l->get<float>();
            auto f = entry.find("frequency");
            if (f != entry.end() && f->is_number_integer()) frequency = f->get<int>();
            auto c = entry.find("channels");
            if (c != entry.end() && c->is_number_integer()) channels = c->get<int>();
        }
        if (length < 0.0f) {
            Log::Warning("audio clip catalogue: '" + name + "' has no length; skipped");
            continue;
        }
        m_clips.emplace(name, std::make_shared<const AudioClip>(name, length, frequency, channels));
    }
}

}  // namespace Engine
