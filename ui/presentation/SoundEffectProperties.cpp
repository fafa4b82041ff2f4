/*
 * Loads a sound's clips when it is built, noting the longest length, and draws one slot at random
 * per request.
 */
#include "ui/presentation/SoundEffectProperties.h"

#include "engine/math/Random.h"

namespace Corvane {

SoundEffectProperties::SoundEffectProperties(const std::vector<std::string_view>& files) {
    // Sized up front so a failed path keeps its slot: with one of three empty, a third of the
    // draws give no clip.
    m_clips.resize(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].empty()) continue;
        m_clips[i] = Engine::AudioClip::Find(files[i]);
        if (m_clips[i] && m_clips[i]->length() > m_length) m_length = m_clips[i]->length();
    }
}

SoundEffectProperties::Clip SoundEffectProperties::clip() const {
    if (m_clips.empty()) return nullptr;
    return m_clips[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(m_clips.size())))];
}

}  // namespace Corvane
