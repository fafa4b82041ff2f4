/*
 * Describes a sound that does not change once built, and passes registration and lookup by name on
 * to the current AudioSystem. Without a running system, Register still returns a usable clip that
 * Find cannot reach, and Find returns null.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Log.h"

namespace Engine {

// A negative or non-finite length becomes 0. The frequency is at least 1, so AudioSource can
// divide by it.
AudioClip::AudioClip(std::string name, float length, int frequency, int channels)
    : m_name(std::move(name)),
      m_length(std::isfinite(length) ? std::max(0.0f, length) : 0.0f),
      m_frequency(std::max(1, frequency)),
      m_channels(std::max(1, channels)) {}

// A clip of 0.5 s at 44100 gives 22050.
int AudioClip::samples() const {
    return static_cast<int>(std::lround(static_cast<double>(m_length) * m_frequency));
}

std::shared_ptr<const AudioClip> AudioClip::Register(std::string name, float length, int frequency, int channels) {
    auto clip = std::make_shared<const AudioClip>(std::move(name), length, frequency, channels);
    if (AudioSystem* system = AudioSystem::Current())
        system->RegisterClip(clip);
    else
        Log::Warning("no audio system runs; clip '" + clip->name() + "' is not registered");
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Find(std::string_view name) {
    AudioSystem* system = AudioSystem::Current();
    std::shared_ptr<const AudioClip> clip = system ? system->FindClip(name) : nullptr;
    if (!clip && !name.empty()) Log::Debug("audio clip '" + std::string(name) + "' is not known");
    return clip;
}

}  // namespace Engine
