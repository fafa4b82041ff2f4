#pragma once
// A legacy clip player: named clips with lengths, played one at a time on scaled time. Nothing is sampled;
// what the game asks (is it playing, which clip, how far) follows from the clip lengths and wrap modes.
//
// A clip played in ONCE mode (the default) stops by itself when its time reaches its length and goes back to
// its start; LOOP and PING_PONG play until stopped; CLAMP_FOREVER holds its last frame and counts as playing.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"

namespace Engine {

enum class WrapMode { DEFAULT = 0, ONCE = 1, LOOP = 2, PING_PONG = 4, CLAMP_FOREVER = 8 };

class Animation final : public Component {
public:
    struct State {
        std::string name;
        float length = 0.0f;  // seconds
        WrapMode wrapMode = WrapMode::DEFAULT;
        float time = 0.0f;  // seconds into the clip (past the length in LOOP and PING_PONG)
        float speed = 1.0f;
        bool enabled = false;  // playing
        float normalizedTime() const { return length > 0.0f ? time / length : 0.0f; }
    };

    void AddClip(std::string name, float length, WrapMode wrapMode = WrapMode::DEFAULT);
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(m_states.size()); }
    // The state of the named clip, or null.
    State* GetState(std::string_view name);
    const State* GetState(std::string_view name) const;

    // The clip played by Play() without a name.
    const std::string& clip() const { return m_clip; }
    void SetClip(std::string name) { m_clip = std::move(name); }
    bool playAutomatically() const { return m_playAutomatically; }
    void SetPlayAutomatically(bool value) { m_playAutomatically = value; }
    WrapMode wrapMode() const { return m_wrapMode; }
    void SetWrapMode(WrapMode mode) { m_wrapMode = mode; }

    // Plays the clip and stops the others. A clip that is playing already goes on from where it is. False when
    // there is no such clip (or the node is inactive).
    bool Play();
    bool Play(std::string_view name);
    // Stops every clip (or one) and puts it back to its start.
    void Stop();
    void Stop(std::string_view name);
    // Puts every clip (or one) back to its start; playing ones go on playing from there.
    void Rewind();
    void Rewind(std::string_view name);

    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // Advances the playing clips (called by the render system each frame with the scaled frame time).
    void Advance(float delta);

    // Fields: "clip" (default clip name), "playAutomatically", "wrapMode" ("once", "loop", "pingPong",
    // "clampForever", "default"), "clips": [{"name", "length", "wrapMode"}].
    void LoadFields(const Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    WrapMode EffectiveWrap(const State& state) const;

    std::vector<State> m_states;
    std::string m_clip;
    bool m_playAutomatically = true;
    WrapMode m_wrapMode = WrapMode::DEFAULT;
};

}  // namespace Engine
