#pragma once
// Reading the editor-set values of the widgets that the engine's readers do not cover: 8-bit colours,
// curves over 0..1 and sprites by resource path. A missing key keeps the value; a malformed one keeps it too,
// with a warning, so a typo costs one field, never the component.
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color32.h"

namespace Engine {
class Sprite;
}

namespace Corvane {

class WidgetFields {
public:
    using Json = nlohmann::ordered_json;

    // [r, g, b] or [r, g, b, a] as 0..255 numbers, or an HTML colour text ("#FFEB04", "#00FF00FF").
    static void ReadColor32(const Json& fields, std::string_view key, Engine::Color32& value);
    // A list of keys in time order, each [time, value] (met by straight lines) or [time, value, inTangent,
    // outTangent], or a single number for a constant curve.
    static void ReadCurve(const Json& fields, std::string_view key, Engine::AnimationCurve& value);
    // A sprite's resource path; "" for none. A path that names no sprite leaves none (with the loader's
    // warning).
    static void ReadSprite(const Json& fields, std::string_view key, std::shared_ptr<const Engine::Sprite>& value);
};

}  // namespace Corvane
