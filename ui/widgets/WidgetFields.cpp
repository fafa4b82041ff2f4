/*
 * Each reader looks its key up, returns at once when it is absent, and checks the kind of value
 * before using it. Lists are built in local variables and assigned only at the end, so an error in
 * the middle of a list cannot leave a half-changed value.
 */
#include "ui/widgets/WidgetFields.h"

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/platform/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiJson.h"

namespace Corvane {

namespace {

void Malformed(std::string_view key, std::string_view what) {
    Engine::Log::Warning("Widget field '" + std::string(key) + "' is not " + std::string(what) + "; default kept");
}

}  // namespace

void WidgetFields::ReadColor32(const Json& fields, std::string_view key, Engine::Color32& value) {
    const auto it = fields.find(key);
    if (it == fields.end()) return;
    if (it->is_string()) {
        // Starts from the current colour, so that one remains if the engine's reader leaves it
        // untouched.
        Engine::Color color = value.ToColor();
        Engine::UiJson::Read(fields, key, color);
        value = Engine::Color32::FromColor(color);
        return;
    }
    if (!it->is_array() || (it->size() != 3 && it->size() != 4)) return Malformed(key, "a colour");
    // Alpha starts at 255, so a list of three numbers gives an opaque colour.
    int channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < it->size(); ++i) {
        const Json& c = (*it)[i];
        if (!c.is_number()) return Malformed(key, "a colour");
        const double v = c.get<double>();
        // Clamps, then rounds to the nearest whole number: -3 gives 0, 127.5 gives 128 and 300
        // gives 255.
        channels[i] = v < 0 ? 0 : v > 255 ? 255 : static_cast<int>(v + 0.5);
    }
    value = Engine::Color32(static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
                            static_cast<std::uint8_t>(channels[2]), static_cast<std::uint8_t>(channels[3]));
}

void WidgetFields::ReadCurve(const Json& fields, std::string_view key, Engine::AnimationCurve& value) {
    const auto it = fields.find(key);
    if (it == fields.end()) return;
    if (it->is_number()) {
        value = Engine::AnimationCurve::Constant(0.0f, 1.0f, it->get<float>());
        return;
    }
    if (!it->is_array()) return Malformed(key, "a curve");
    std::vector<Engine::Keyframe> keys;
    // Runs parallel to keys, one entry for each, so both must grow together.
    std::vector<bool> straight;  // keys given without tangents
    for (const Json& k : *it) {
        if (!k.is_array() || (k.size() != 2 && k.size() != 4)) return Malformed(key, "a curve");
        float v[4] = {0, 0, 0, 0};
        for (std::size_t i = 0; i < k.size(); ++i) {
            if (!k[i].is_number()) return Malformed(key, "a curve");
            v[i] = k[i].get<float>();
        }
        keys.emplace_back(v[0], v[1], v[2], v[3]);
        straight.push_back(k.size() == 2);
    }
    // Keys without tangents meet their neighbours in straight lines.
    auto slope = [&](std::size_t a, std::size_t b) {
        // Two keys at the same time would divide by zero; they get a flat slope instead.
        const float dt = keys[b].time - keys[a].time;
        return dt != 0.0f ? (keys[b].value - keys[a].value) / dt : 0.0f;
    };
    // Keys [0, 0], [0.5, 1], [1, 1] give the first an outgoing slope of 2, the middle one 2 in and
    // 0 out, and the last 0 in. The outer sides of the first and last key have no neighbour and
    // stay 0. Keys with their own tangents are skipped but still serve as neighbours.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!straight[i]) continue;
        if (i > 0) keys[i].inTangent = slope(i - 1, i);
        if (i + 1 < keys.size()) keys[i].outTangent = slope(i, i + 1);
    }
    value = Engine::AnimationCurve(std::move(keys));
}

void WidgetFields::ReadSprite(const Json& fields, std::string_view key, std::shared_ptr<const Engine::Sprite>& value) {
    const auto it = fields.find(key);
    if (it == fields.end()) return;
    if (!it->is_string()) return Malformed(key, "a sprite path");
    const std::string path = it->get<std::string>();
    value = path.empty() ? nullptr : Engine::Sprite::Load(path);
}

}  // namespace Corvane
