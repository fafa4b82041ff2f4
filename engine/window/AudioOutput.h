#pragma once
// The sound device: plays what the audio model says is sounding. Once a frame the host hands it every
// playing source's clip, position, pitch and heard volume (volume, roll-off and listener together, as the
// model computes them), and the device's thread mixes those voices, following each one's own playhead and
// jumping only when the model seeks or restarts. Clips with a WAV file under the resources play it; the
// others play a generated tone of their length (a plucked note for a short sound, a soft arpeggio for a long
// one), different for every clip name. With no sound device the game runs silent.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Opens the default device; false (with one information line) when there is none.
    bool Open();
    bool isOpen() const { return m_device != 0; }

    // Reads the playing sources of the loaded scenes and hands them to the mixer.
    void Sync();

    struct Voice {
        std::uint64_t id = 0;  // the source and its slot (clip or one-shot)
        std::string clip;
        float length = 0.0f;
        double position = 0.0;  // seconds into the clip, as the model has it
        float pitch = 1.0f;
        float gain = 0.0f;
        bool loop = false;
    };
    // The voices of the last Sync (tests read them).
    const std::vector<Voice>& voices() const { return m_voices; }

    // Mixes `frames` stereo frames of the given voices into `out` (the device thread calls it; tests too).
    void Mix(float* out, int frames);

private:
    struct Sound {
        std::vector<float> samples;  // mono, at the device's rate
    };
    struct Playhead {
        double position = 0.0;
        double modelPosition = 0.0;
        bool seen = false;
    };
    static void Callback(void* self, Uint8* stream, int length);
    const Sound& SoundFor(const Voice& voice);

    SDL_AudioDeviceID m_device = 0;
    int m_rate = 48000;
    std::mutex m_mutex;
    std::vector<Voice> m_voices;
    std::vector<Voice> m_pending;
    std::map<std::uint64_t, Playhead> m_playheads;
    std::map<std::string, std::shared_ptr<Sound>> m_sounds;
};

}  // namespace Engine
