#pragma once
// A sound as the mixer model sees it: a name and a length. No samples are decoded yet; playback positions,
// ends and loops follow from the length.
//
// Clips are found by name or resource path ("Audio/Music/map"): those registered from code first, then the
// optional catalogue resource "Audio/Clips" (resources/Audio/Clips.json), read once per runtime:
//   {"clips": {"Audio/Music/map": 92.5, "Audio/Sounds/click": {"length": 0.2, "frequency": 44100, "channels": 1}}}
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class AudioClip {
public:
    AudioClip(std::string name, float length, int frequency = 44100, int channels = 2);

    // Registers (or replaces) a clip for this runtime and returns it.
    static std::shared_ptr<const AudioClip> Register(std::string name, float length, int frequency = 44100,
                                                     int channels = 2);
    // The clip of that name, or null (noted in the debug log) when neither code nor the catalogue has it.
    static std::shared_ptr<const AudioClip> Find(std::string_view name);

    const std::string& name() const { return m_name; }
    float length() const { return m_length; }  // seconds
    int frequency() const { return m_frequency; }
    int channels() const { return m_channels; }
    int samples() const;

private:
    std::string m_name;
    float m_length;
    int m_frequency;
    int m_channels;
};

}  // namespace Engine
