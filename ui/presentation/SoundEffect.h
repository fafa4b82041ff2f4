#pragma once
// One pooled voice of the sound-effect service: an audio source on a child object of the manager, playing
// one request at a time. Requests get a Handle to it; looping sounds are held through their handle and
// ended with SoundEffect::Clear.
//
// A handle names one play request, not the pooled voice: once that sound has ended and the voice serves a
// later request, the old handle reads as empty, so Clear, Stop or a volume change through it can never end
// or change somebody else's sound.
//
// Each frame while playing, the voice follows its target object (if it was given one and it still exists)
// and, once its source has stopped, calls the request's callback and then stops, releasing its tags.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/presentation/SoundEffectProperties.h"

namespace Corvane {

class SoundEffect final : public Engine::Component {
public:
    enum class State : int { STOPPED = 0, PLAYING = 1, PAUSED = 2 };
    using OnFinished = std::function<void(SoundEffect&)>;

    // Positional settings of every voice: full level within 1 unit, silent beyond 30, linear between.
    static constexpr float MIN_DISTANCE = 1.0f;
    static constexpr float MAX_DISTANCE = 30.0f;

    class Handle {
    public:
        Handle() = default;
        // The voice while it still serves the request this handle was given for; null otherwise.
        SoundEffect* get() const;
        SoundEffect* operator->() const { return get(); }
        explicit operator bool() const { return get() != nullptr; }
        void Reset() {
            m_effect = nullptr;
            m_serial = 0;
        }

    private:
        friend class SoundEffect;
        Handle(SoundEffect* effect, std::uint64_t serial) : m_effect(effect), m_serial(serial) {}

        Engine::Ref<SoundEffect> m_effect;
        std::uint64_t m_serial = 0;
    };

    // Binds the object's audio source and gives it the positional settings.
    void Init();

    // Starts a request on this voice when it is free: false when there are no properties, the voice is busy,
    // a tag of the sound is at its limit (nothing is counted then), or the drawn clip slot is empty. A target
    // makes the sound fully positional whatever `is3DSound` says.
    bool Play(std::shared_ptr<SoundEffectProperties> props, const Engine::Vector3& pos, Engine::Node* attach, bool loop,
              bool is3DSound, float volume, float pitch, OnFinished callback);
    // Each returns true when the state changed. Stop runs no callback.
    bool Stop();
    bool Pause();
    bool Resume();

    State state() const { return m_state; }
    // The source's volume; 0 while paused.
    float volume() const;
    // Straight to the source (no master volume or modifier), unless stopped.
    void SetVolume(float value);

    // The handle of the request the voice serves now (or served last).
    Handle handle() { return Handle(this, m_serial); }
    Engine::AudioSource* source() const { return m_source.get(); }
    const std::shared_ptr<SoundEffectProperties>& properties() const { return m_properties; }

    // Ends the sound behind a handle if the handle still names it, and empties the handle.
    static void Clear(Handle& effect);

protected:
    void Update() override;

private:
    State m_state = State::STOPPED;
    std::shared_ptr<SoundEffectProperties> m_properties;
    Engine::Ref<Engine::AudioSource> m_source;
    Engine::Ref<Engine::Node> m_attach;
    bool m_attached = false;
    OnFinished m_callback;
    std::uint64_t m_serial = 0;  // grows with every admitted request
};

}  // namespace Corvane
