/*
 * Turns a JSON catalogue into shared tag and sound records and serves play requests from a pool of
 * voices. Init must reach its end before Play or GetLength answer, because both test the flag it
 * sets last. A request goes from its id to the sound's properties, then to the first stopped voice
 * or a new one, and that voice may still refuse it. Volume reaches a voice as a level worked out
 * at the request, and later through ApplyVolume, which overwrites active voices when the master
 * volume or the set of mute reasons changes.
 */
#include "ui/presentation/SoundEffectManager.h"

#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"
#include "foundation/Config.h"
#include "foundation/JSONUtils.h"
#include "foundation/Utils.h"
#include "profile/Profile.h"

namespace Corvane {

// The duplicate returns at once, so it neither takes over `instance` nor touches the loading
// music's listener.
void SoundEffectManager::Awake() {
    if (instance) {
        Engine::Destroy(&node());
        return;
    }
    // Only the main scene's listener may hear: the boot scene's loading music gives its own up.
    if (Engine::Node* loading = Utils::FindObject(LOADING_MUSIC_OBJECT)) {
        if (auto* listener = loading->GetComponent<Engine::AudioListener>()) Engine::Destroy(listener);
    }
    instance = this;
}

void SoundEffectManager::Init() {
    // An unreadable catalogue ends the start without a word, as a missing one does.
    const Json catalogue = JSONUtils::TryLoadResource(PATH);
    const JsonView root(catalogue);
    if (!root.IsObject()) return;
    (void)root["version"].AsInt();  // read and ignored: the format has had one version

    // Tags come before effects, because each effect looks its tags up in m_tags and holds the
    // records it finds.
    for (auto [name, data] : root["tags"].Members()) {
        // An existing record stays: effects may already point to it, and a second record under the
        // same name would split the count.
        if (m_tags.contains(name)) continue;
        m_tags.emplace(name, std::make_shared<SoundEffectTag>(data["limit"].AsInt()));
    }

    for (auto [id, data] : root["effects"].Members()) {
        if (m_props.contains(id)) continue;
        const JsonView files = data["files"];
        // Tags and effects read so far stay in the maps, so GetTag and GetProperties still find
        // them, but no voice is made and m_initialized is not set here.
        if (!files.IsArray()) return;  // a reading error: the start ends here
        std::vector<std::string> paths;
        for (JsonView file : files.Elements()) paths.push_back(file.Text());
        // The views borrow from `paths`, which lives until the end of this pass; the constructor
        // uses them only to find clips and keeps none of them.
        auto props = std::make_shared<SoundEffectProperties>(std::vector<std::string_view>(paths.begin(), paths.end()));
        if (data["tags"].IsArray()) {
            for (JsonView tagName : data["tags"].Elements()) {
                const auto found = m_tags.find(tagName.Text());
                if (found == m_tags.end()) {
                    Engine::Log::Warning("Sound effect '" + id + "' names the tag '" + tagName.Text() +
                                         "', which the catalogue does not define; it is skipped");
                    continue;
                }
                // The pointer is shared, not the limit copied, so all effects with this tag add to
                // one count.
                props->tags.push_back(found->second);
            }
        }
        m_props.emplace(id, std::move(props));
    }

    for (int i = 0; i < INITIAL_POOL_SIZE; ++i) AddVoice();
    m_masterVolumeModifier =
        Engine::Mathf::Clamp01(Config::instance().GetValue<float>("settings.sfxVolumeModifier", 1.0f));
    // SetVolume writes the clamped setting back to the profile. The voices just made are stopped,
    // so ApplyVolume passes over them and they get their level when they play.
    SetVolume(Profile::instance().settings().audio().effectsVolume());
    m_initialized = true;
}

SoundEffect* SoundEffectManager::AddVoice() {
    Engine::Node* child = Engine::Node::Create("SoundEffect", &node());
    // The source is added before the voice because SoundEffect::Init binds the one on its object.
    // Play-on-awake is off so that sound starts only through a request.
    child->AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
    auto* effect = child->AddComponent<SoundEffect>();
    effect->Init();
    m_effects.emplace_back(effect);
    return effect;
}

SoundEffect::Handle SoundEffectManager::Play(std::string_view id, const Engine::Vector3& pos, Engine::Node* attach,
                                             bool loop, bool is3DSound, float volume, float pitch,
                                             SoundEffect::OnFinished callback) {
    if (!m_initialized || id.empty()) return {};
    const auto found = m_props.find(id);
    if (found == m_props.end()) return {};

    SoundEffect* voice = nullptr;
    // A paused voice counts as busy, since its sound may be resumed. An entry whose voice no
    // longer exists is skipped but keeps its index.
    for (const auto& pooled : m_effects) {
        SoundEffect* effect = pooled.get();
        if (effect && effect->state() == SoundEffect::State::STOPPED) {
            voice = effect;
            break;
        }
    }
    // Every voice busy: one more, which stays in the pool whatever this request comes to.
    if (!voice) voice = AddVoice();

    // With volume 0.5, master 0.8 and modifier 0.5 the level is 0.5 x 0.4 = 0.2. While muted it is
    // 0, yet the request still goes to a voice, so a long sound can be heard once the mute ends.
    const float level = Engine::Mathf::Clamp01(volume) * Level();
    if (!voice->Play(found->second, pos, attach, loop, is3DSound, level, pitch, std::move(callback))) return {};
    // The handle is taken after the voice has accepted, because the serial grows on admission; one
    // taken earlier would name the previous request.
    return voice->handle();
}

SoundEffect::Handle SoundEffectManager::Play(std::string_view id, Engine::Node* attach, bool loop, bool is3DSound) {
    return Play(id, Engine::Vector3::zero, attach, loop, is3DSound, 1.0f, 1.0f, nullptr);
}

SoundEffect::Handle SoundEffectManager::Play(std::string_view id, bool loop) {
    return Play(id, Engine::Vector3::zero, nullptr, loop, false, 1.0f, 1.0f, nullptr);
}

// There is no state check as in Pause and Resume: paused voices have to end too.
void SoundEffectManager::Stop() {
    for (const auto& pooled : m_effects)
        if (SoundEffect* effect = pooled.get()) effect->Stop();
}

void SoundEffectManager::Pause() {
    for (const auto& pooled : m_effects)
        if (SoundEffect* effect = pooled.get(); effect && effect->state() == SoundEffect::State::PLAYING)
            effect->Pause();
}

void SoundEffectManager::Resume() {
    for (const auto& pooled : m_effects)
        if (SoundEffect* effect = pooled.get(); effect && effect->state() == SoundEffect::State::PAUSED)
            effect->Resume();
}

// A known id whose clips all failed to load gives 0 as well, so 0 does not prove that the id is
// unknown.
float SoundEffectManager::GetLength(std::string_view id) const {
    if (!m_initialized || id.empty()) return 0.0f;
    const auto found = m_props.find(id);
    return found == m_props.end() ? 0.0f : found->second->length();
}

float SoundEffectManager::Level() const {
    return m_muted != 0 ? 0.0f : m_masterVolume * m_masterVolumeModifier;
}

// Paused voices are included. A voice started at 0.5 x 0.4 = 0.2 goes to the plain level 0.4 here.
void SoundEffectManager::ApplyVolume() {
    const float level = Level();
    for (const auto& pooled : m_effects)
        if (SoundEffect* effect = pooled.get(); effect && effect->state() != SoundEffect::State::STOPPED)
            effect->SetVolume(level);
}

void SoundEffectManager::SetVolume(float value) {
    // The member is set first because ApplyVolume reads it through Level. While muted the active
    // voices still get 0, and the new volume is heard once the last reason is released.
    m_masterVolume = Engine::Mathf::Clamp01(value);
    Profile::instance().settings().audio().SetEffectsVolume(m_masterVolume);
    ApplyVolume();
}

// Each reason owns one bit, so holding it twice still needs only one release. With bits 1 and 4
// held m_muted is 5; releasing the second leaves 1, and effects stay silent until that goes too.
void SoundEffectManager::SetMuted(MuteReason reason, bool muted) {
    const unsigned bit = 1u << static_cast<unsigned>(reason);
    const unsigned before = m_muted;
    m_muted = muted ? (m_muted | bit) : (m_muted & ~bit);
    if (m_muted != before) ApplyVolume();
}

const SoundEffectTag* SoundEffectManager::GetTag(std::string_view name) const {
    const auto found = m_tags.find(name);
    return found == m_tags.end() ? nullptr : found->second.get();
}

// The record belongs to the map, so the pointer is only borrowed. Null means an unknown id.
const SoundEffectProperties* SoundEffectManager::GetProperties(std::string_view id) const {
    const auto found = m_props.find(id);
    return found == m_props.end() ? nullptr : found->second.get();
}

SoundEffect* SoundEffectManager::GetPooled(int index) const {
    if (index < 0 || index >= poolSize()) return nullptr;
    return m_effects[static_cast<std::size_t>(index)].get();
}

}  // namespace Corvane
