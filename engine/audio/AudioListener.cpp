/*
 * Keeps the enabled listeners in the order they were enabled, and lets the front one hear. Volume
 * and pause are not stored here but passed to the current AudioSystem; with none running, reads
 * give 1 and not paused, and writes are dropped.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Node.h"
#include "engine/platform/Log.h"

namespace Engine {

AudioListener* AudioListener::active() {
    return s_enabled.empty() ? nullptr : s_enabled.front();
}

float AudioListener::volume() {
    AudioSystem* system = AudioSystem::Current();
    return system ? system->listenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float value) {
    if (AudioSystem* system = AudioSystem::Current())
        system->SetListenerVolume(std::isfinite(value) ? std::max(0.0f, value) : 1.0f);
}

bool AudioListener::pause() {
    AudioSystem* system = AudioSystem::Current();
    return system && system->listenerPaused();
}

void AudioListener::SetPause(bool paused) {
    if (AudioSystem* system = AudioSystem::Current()) system->SetListenerPaused(paused);
}

void AudioListener::OnEnable() {
    s_enabled.push_back(this);
    if (s_enabled.size() > 1)
        Log::Info(std::to_string(s_enabled.size()) + " audio listeners are enabled; '" +
                  s_enabled.front()->node().name() + "' hears, the others do not");
}

// Keeps the order of the rest, so when the front listener goes, the one enabled next after it
// takes over.
void AudioListener::OnDisable() {
    s_enabled.erase(std::remove(s_enabled.begin(), s_enabled.end(), this), s_enabled.end());
}

}  // namespace Engine
