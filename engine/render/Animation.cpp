/*
 * Keeps a list of named clips and moves their clocks forward. OnEnable adds the component to the
 * current render system and may start the default clip; Advance then moves the time of enabled
 * states, and OnDisable takes the component out again and rewinds everything. Play and Stop work
 * purely by flipping State::enabled and resetting State::time. The states live by value in one
 * vector, so a pointer from GetState must not be kept across AddClip or RemoveClip, which can move
 * the elements.
 */
#include "engine/render/Animation.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderSystem.h"

namespace Engine {
namespace {

// Compares in lower case without underscores, spaces and hyphens, so "pingPong", "PING_PONG" and
// "ping-pong" all become "pingpong". On an unknown text `out` is left as it was, and callers rely
// on that to keep their default.
bool ParseWrap(const std::string& text, WrapMode& out) {
    std::string t;
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    for (char c : text)
        if (c != '_' && c != ' ' && c != '-') t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t == "default")
        out = WrapMode::DEFAULT;
    else if (t == "once")
        out = WrapMode::ONCE;
    else if (t == "loop")
        out = WrapMode::LOOP;
    else if (t == "pingpong")
        out = WrapMode::PING_PONG;
    else if (t == "clampforever")
        out = WrapMode::CLAMP_FOREVER;
    else
        return false;
    return true;
}

}  // namespace

void Animation::AddClip(std::string name, float length, WrapMode wrapMode) {
    // A name that exists already gets the new length and wrap mode in place; its time, speed and
    // playing flag carry on. This keeps names unique, which the lookups by name count on.
    if (State* existing = GetState(name)) {
        existing->length = std::max(0.0f, length);
        existing->wrapMode = wrapMode;
        return;
    }
    State state;
    state.name = std::move(name);
    state.length = std::max(0.0f, length);
    state.wrapMode = wrapMode;
    m_states.push_back(std::move(state));
    // The first clip added becomes the default when none is set. The name is read back from the
    // list because the parameter has been moved from.
    if (m_clip.empty()) m_clip = m_states.back().name;
}

void Animation::RemoveClip(std::string_view name) {
    m_states.erase(std::remove_if(m_states.begin(), m_states.end(), [&](const State& s) { return s.name == name; }),
                   m_states.end());
}

Animation::State* Animation::GetState(std::string_view name) {
    for (State& s : m_states)
        if (s.name == name) return &s;
    return nullptr;
}

const Animation::State* Animation::GetState(std::string_view name) const {
    for (const State& s : m_states)
        if (s.name == name) return &s;
    return nullptr;
}

// Resolves DEFAULT in two steps: the clip's own mode first, then the component's, then ONCE. A
// LOOP clip on a ONCE component therefore loops.
WrapMode Animation::EffectiveWrap(const State& state) const {
    WrapMode mode = state.wrapMode == WrapMode::DEFAULT ? m_wrapMode : state.wrapMode;
    return mode == WrapMode::DEFAULT ? WrapMode::ONCE : mode;
}

bool Animation::Play() {
    return Play(m_clip);
}

bool Animation::Play(std::string_view name) {
    State* target = GetState(name);
    if (!target) {
        Log::Warning("animation on '" + node().name() + "' has no clip '" + std::string(name) + "'");
        return false;
    }
    // The name is checked before the active state, so a wrong clip name is logged even on an
    // inactive node.
    if (!isActiveAndEnabled()) return false;
    // The other playing clips are rewound as well as disabled, so they begin at 0 when played
    // again. The target's time is left alone, which is what lets a running clip continue.
    for (State& s : m_states)
        if (&s != target && s.enabled) {
            s.enabled = false;
            s.time = 0.0f;
        }
    target->enabled = true;
    return true;
}

void Animation::Stop() {
    for (State& s : m_states) {
        s.enabled = false;
        s.time = 0.0f;
    }
}

void Animation::Stop(std::string_view name) {
    if (State* s = GetState(name)) {
        s->enabled = false;
        s->time = 0.0f;
    }
}

void Animation::Rewind() {
    for (State& s : m_states) s.time = 0.0f;
}

void Animation::Rewind(std::string_view name) {
    if (State* s = GetState(name)) s->time = 0.0f;
}

bool Animation::isPlaying() const {
    return std::any_of(m_states.begin(), m_states.end(), [](const State& s) { return s.enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const State* s = GetState(name);
    return s && s->enabled;
}

void Animation::Advance(float delta) {
    if (delta <= 0.0f) return;
    for (State& s : m_states) {
        if (!s.enabled) continue;
        s.time += delta * s.speed;
        const WrapMode mode = EffectiveWrap(s);
        // A clip of length 2 at time 1.9 advanced by 0.2 reaches 2.1 and stops at 0. The test
        // below zero ends clips that run backwards with a negative speed.
        if (mode == WrapMode::ONCE && (s.time >= s.length || s.time < 0.0f)) {
            s.enabled = false;
            s.time = 0.0f;
        } else if (mode == WrapMode::CLAMP_FOREVER) {
            // Time is held at either end while the state stays enabled. LOOP and PING_PONG have no
            // branch here, so their time simply keeps growing.
            s.time = std::clamp(s.time, 0.0f, s.length);
        }
    }
}

void Animation::OnEnable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Add(this);
    // The GetState test keeps a default name without a matching clip quiet here; Play would log a
    // warning for it.
    if (m_playAutomatically && !m_clip.empty() && GetState(m_clip)) Play(m_clip);
}

void Animation::OnDisable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Remove(this);
    Stop();
}

void Animation::LoadFields(const Fields& fields) {
    std::string text;
    if (fields.Read("wrapMode", text) && !ParseWrap(text, m_wrapMode))
        Log::Warning("animation on '" + node().name() + "': unknown wrap mode '" + text + "'");
    fields.Read("playAutomatically", m_playAutomatically);
    if (const auto* it = fields.Find("clips"); it) {
        if (!it->is_array()) {
            Log::Warning("animation on '" + node().name() + "': \"clips\" is not an array");
        } else {
            for (const auto& entry : *it) {
                const Fields clip = fields.Nested(entry);
                std::string name;
                float length = 0.0f;
                // An unknown wrap mode leaves this DEFAULT, so the clip is still added and follows
                // the component's mode.
                WrapMode mode = WrapMode::DEFAULT;
                if (!clip.Read("name", name) || name.empty()) {
                    Log::Warning("animation on '" + node().name() + "': a clip without a name is skipped");
                    continue;
                }
                clip.Read("length", length);
                if (clip.Read("wrapMode", text) && !ParseWrap(text, mode))
                    Log::Warning("animation clip '" + name + "': unknown wrap mode '" + text + "'");
                AddClip(name, length, mode);
            }
        }
    }
    // Read after the clips because AddClip may already have chosen the first one as default; an
    // explicit "clip" then replaces that choice.
    fields.Read("clip", m_clip);
}

}  // namespace Engine
