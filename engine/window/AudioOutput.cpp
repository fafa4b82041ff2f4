/*
 * Turns the playing audio sources into sound through an SDL device. On the game's thread, Sync
 * lists the voices, makes sure their samples are loaded or generated, and then publishes the list.
 * The device's thread enters through Callback, and Mix adds the published voices together, keeping
 * one playhead per voice id from one call to the next. The mutex guards the published list and the
 * sound map, which both threads use.
 */
#include "engine/window/AudioOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/ResourceFiles.h"
#include "engine/window/QuietStandardError.h"

namespace Engine {

namespace {

// Applied to each voice before summing, to leave headroom: two voices at gain 1 and full amplitude
// add up to exactly 1.0, and only louder sums reach the clamp at the end of Mix.
constexpr float MASTER = 0.5f;
// A model position this far from the device's playhead is a seek or a restart.
constexpr double RESYNC_SECONDS = 0.15;

// FNV-1a over the bytes of the name. It gives the same value on every run, so a clip keeps its
// tone; std::hash makes no such promise. The unsigned cast keeps the result independent of whether
// char is signed.
std::uint32_t NameHash(const std::string& name) {
    std::uint32_t h = 2166136261U;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619U;
    return h;
}

// A tone for a clip without a file: notes of a pentatonic scale picked by the clip's name.
std::vector<float> Tone(const std::string& name, float length, int rate) {
    constexpr float PI = std::numbers::pi_v<float>;
    static const float SCALE[] = {261.63f, 293.66f, 329.63f, 392.0f, 440.0f, 523.25f, 587.33f, 659.25f};
    const std::uint32_t h = NameHash(name);
    // The clamp bounds the memory: at 48000 Hz a clip of 0.001 s still gets 480 samples, and one
    // longer than ten minutes gets ten minutes.
    const std::size_t count = static_cast<std::size_t>(std::clamp(length, 0.01f, 600.0f) * static_cast<float>(rate));
    std::vector<float> samples(count, 0.0f);
    // The hash picks the note and whether it is doubled: for the 440 Hz entry, an even h >> 8
    // gives 440 Hz and an odd one 880 Hz.
    if (length <= 3.0f) {
        // One plucked note with an octave above it, fading over the clip.
        const float f = SCALE[h % 8] * ((h >> 8) % 2 ? 1.0f : 0.5f) * 2.0f;
        for (std::size_t i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(rate);
            // The 5 ms ramp from zero avoids a click at the start; the decay is down to about 2%
            // (e^-4) at the clip's end.
            const float attack = std::min(1.0f, t / 0.005f);
            const float decay = std::exp(-4.0f * t / length);
            samples[i] = attack * decay * (0.7f * std::sin(2 * PI * f * t) + 0.3f * std::sin(4 * PI * f * t));
        }
    } else {
        // Long clips (music, loops): a quiet arpeggio of soft notes.
        const float step = 0.35f + 0.05f * static_cast<float>((h >> 4) % 4);
        // A note lasts 0.35 to 0.50 s, depending on the hash; 0.35 s at 48000 Hz is about 16800
        // samples.
        const std::size_t noteSamples = static_cast<std::size_t>(step * static_cast<float>(rate));
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t note = i / noteSamples;
            const float t = static_cast<float>(i % noteSamples) / static_cast<float>(rate);
            // The hash also sets the stride through the scale, 2 to 4 entries per note. With h % 8
            // = 0 and a stride of 3 the entries are 0, 3, 6, 1, 4, 7, 2, 5, then 0 again.
            const float f = SCALE[(h + note * ((h >> 12) % 3 + 2)) % 8] * 0.5f;
            const float envelope = std::min(1.0f, t / 0.02f) * std::exp(-3.0f * t / step);
            samples[i] = 0.35f * envelope * std::sin(2 * PI * f * t);
        }
    }
    return samples;
}

}  // namespace

AudioOutput::AudioOutput() = default;

AudioOutput::~AudioOutput() {
    // m_device is nonzero only after a successful Open, so the subsystem is released once for the
    // one time it was started. Closing the device first stops the callback, which uses this
    // object's members.
    if (m_device) {
        SDL_CloseAudioDevice(m_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool AudioOutput::Open() {
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioOutput::Callback;
    want.userdata = this;
    std::string problem;
    {
        // The sound libraries below SDL print their own complaints when a machine has no sound device;
        // the game says it once, in its own words, so theirs are held back while the device opens.
        QuietStandardError quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            problem = SDL_GetError();
        } else {
            // Allowing no changes (the last 0) makes SDL convert to the requested format itself,
            // so Mix can count on stereo floats.
            m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
            if (!m_device) {
                // The message is copied before the subsystem is shut down, which could replace it.
                problem = SDL_GetError();
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        }
    }
    if (!m_device) {
        Log::Info("no sound device (" + problem + "): the game runs silent");
        return false;
    }
    // The device starts paused, so the rate is in place before the first callback divides by it.
    m_rate = have.freq;
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void AudioOutput::Sync() {
    std::vector<Voice> voices;
    for (const AudioSource* source : SceneManager::FindComponentsOfType<AudioSource>()) {
        if (!source->isActiveAndEnabled() || !source->isPlaying()) continue;
        const float gain = source->EffectiveVolume();
        // The source's address, shifted up, leaves the low byte for the slot: 0 is the source's
        // own clip, 1 and up its one-shots. Address 0x1000 gives 0x100000 for the clip and
        // 0x100001 for the first shot.
        const auto base = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(source)) << 8;
        if (source->clip() && source->delayRemaining() <= 0.0f && gain > 0.0f)
            voices.push_back(Voice{base, source->clip()->name(), source->clip()->length(), source->time(),
                                   source->pitch(), gain, source->loop()});
        // One-shots are heard at the source's volume times their own scale.
        std::uint64_t slot = 1;
        for (const auto& shot : source->oneShots()) {
            if (shot.clip && gain > 0.0f)
                voices.push_back(Voice{base + (slot & 0xFF), shot.clip->name(), shot.clip->length(), shot.position,
                                       source->pitch(), gain * shot.volumeScale, false});
            // Skipped shots count too, so a shot's id depends only on its place in the list.
            ++slot;
        }
    }
    // Decoding and generating happen here, on the game's thread, never in the device's callback.
    for (const Voice& voice : voices) SoundFor(voice);
    // The sounds are in the map before the list is published, because Mix skips a voice whose
    // sound it can't find. Mix doesn't consume the list: it plays on until the next Sync replaces
    // it.
    m_voices = voices;
    std::lock_guard lock(m_mutex);
    m_pending = std::move(voices);
}

// Returns the cached samples for the clip's name, or makes them on first use. The result is kept
// whether it came from a file or from Tone, so the file is tried once per name, and a tone keeps
// the length of the first voice that asked for it.
const AudioOutput::Sound& AudioOutput::SoundFor(const Voice& voice) {
    // Only this thread adds sounds, so it may look without the lock; adding takes it.
    if (auto it = m_sounds.find(voice.clip); it != m_sounds.end()) return *it->second;
    // Filled before the lock is taken, so the device's thread never waits for decoding.
    auto slot = std::make_shared<Sound>();
    if (ResourceFiles::IsSafe(voice.clip)) {
        if (auto bytes = ResourceFiles::LoadText(voice.clip + ".wav")) {
            SDL_AudioSpec spec{};
            Uint8* buffer = nullptr;
            Uint32 length = 0;
            SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
            // The 1 tells SDL to close rw, on failure as well.
            if (SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
                SDL_AudioCVT cvt;
                if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, m_rate) >= 0) {
                    // SDL converts in place and may need more room than the source along the way;
                    // len_mult is that growth factor. len_cvt is the final size in bytes, so 4096
                    // bytes become 1024 mono floats.
                    std::vector<Uint8> data(static_cast<std::size_t>(length) * std::max(1, cvt.len_mult));
                    std::memcpy(data.data(), buffer, length);
                    cvt.buf = data.data();
                    cvt.len = static_cast<int>(length);
                    if (SDL_ConvertAudio(&cvt) == 0) {
                        slot->samples.resize(static_cast<std::size_t>(cvt.len_cvt) / sizeof(float));
                        std::memcpy(slot->samples.data(), data.data(), slot->samples.size() * sizeof(float));
                    }
                }
                SDL_FreeWAV(buffer);
            } else {
                Log::Warning("sound '" + voice.clip + "' is not a readable WAV file");
            }
        }
    }
    if (slot->samples.empty()) slot->samples = Tone(voice.clip, voice.length, m_rate);
    std::lock_guard lock(m_mutex);
    return *m_sounds.emplace(voice.clip, std::move(slot)).first->second;
}

void AudioOutput::Callback(void* self, Uint8* stream, int length) {
    auto* output = static_cast<AudioOutput*>(self);
    // SDL counts bytes, Mix counts stereo frames of 8 bytes: 8192 bytes are 1024 frames.
    output->Mix(reinterpret_cast<float*>(stream), length / static_cast<int>(2 * sizeof(float)));
}

void AudioOutput::Mix(float* out, int frames) {
    // The voices are added onto the buffer, so it must start as silence.
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    std::lock_guard lock(m_mutex);
    // Playheads that no voice claims in this call are erased at the end, so a voice that comes
    // back later starts with a fresh one.
    for (auto& [id, head] : m_playheads) head.seen = false;
    for (const Voice& voice : m_pending) {
        auto found = m_sounds.find(voice.clip);
        if (found == m_sounds.end() || !found->second || found->second->samples.empty()) continue;
        const std::vector<float>& samples = found->second->samples;
        Playhead& head = m_playheads[voice.id];
        // Follow the model only when it moved on its own (a seek or a restart), so playback stays smooth
        // between the game's frames.
        if (!head.seen && std::fabs(voice.position - head.modelPosition) > 1e-9) {
            // With the playhead at 2.05 s, a model at 2.00 s is ordinary drift and is ignored,
            // while a model at 0.0 s is a restart and moves the playhead.
            if (std::fabs(voice.position - head.position) > RESYNC_SECONDS) head.position = voice.position;
            head.modelPosition = voice.position;
        }
        head.seen = true;
        // Seconds of clip per output frame: pitch 2 advances twice as fast, and a negative pitch
        // counts as 0.
        const double step = std::max(0.0f, voice.pitch) / static_cast<double>(m_rate);
        const double length = static_cast<double>(samples.size()) / m_rate;
        const float gain = voice.gain * MASTER;
        for (int i = 0; i < frames; ++i) {
            double p = head.position;
            if (p >= length) {
                // A finished voice stays silent with its playhead past the end. A loop keeps its
                // overshoot: 2.25 s into a 2 s sound becomes 0.25 s.
                if (!voice.loop) break;
                p = std::fmod(p, length);
                head.position = p;
            }
            const auto index = static_cast<std::size_t>(p * m_rate);
            const float s = samples[std::min(index, samples.size() - 1)] * gain;
            // The mono sample goes to both channels.
            out[2 * i] += s;
            out[2 * i + 1] += s;
            head.position += step;
        }
    }
    for (auto it = m_playheads.begin(); it != m_playheads.end();)
        it = it->second.seen ? std::next(it) : m_playheads.erase(it);
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace Engine
