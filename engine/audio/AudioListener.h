#pragma once
// The ears of the mixer: sources are heard relative to the active listener's position. The first enabled
// listener hears (the game keeps one; a second one is noted in the log). With none, every source is silent.
// The master volume and the global pause belong to the runtime's audio system.
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class AudioListener final : public Component {
public:
    // The listener that hears, or null.
    static AudioListener* active();
    // Master volume (0 and up, 1 by default) and pause of every source that does not ignore it.
    static float volume();
    static void SetVolume(float value);
    static bool pause();
    static void SetPause(bool paused);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<AudioListener*> s_enabled;
};

}  // namespace Engine
