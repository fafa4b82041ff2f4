#pragma once
// One playable sound of the catalogue: its clips (one is drawn at random per play; a slot may be empty),
// the tags it counts against, and the length of its longest clip.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "ui/presentation/SoundEffectTag.h"

namespace Corvane {

class SoundEffectProperties {
public:
    using Clip = std::shared_ptr<const Engine::AudioClip>;

    // One slot per file path, in order: "" leaves the slot empty, so does a path that does not load.
    explicit SoundEffectProperties(const std::vector<std::string_view>& files);

    // The tags in the order the catalogue lists them; a tag listed twice is held (and counted) twice.
    std::vector<std::shared_ptr<SoundEffectTag>> tags;

    const std::vector<Clip>& clips() const { return m_clips; }
    // The longest clip's length in seconds; 0 when no clip loaded.
    float length() const { return m_length; }
    // One slot drawn uniformly at random (empty when the slot is, or when there are none).
    Clip clip() const;

private:
    std::vector<Clip> m_clips;
    float m_length = 0.0f;
};

}  // namespace Corvane
