#pragma once
// Lenient reads of a component's fields from its scene or template entry: a missing key keeps the default, a
// key of the wrong form keeps it too and logs a warning that names the key.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

class JsonFields {
public:
    using Json = nlohmann::ordered_json;

    // Each returns true when the key was present and read.
    static bool ReadFloat(const Json& fields, const char* key, float& out);
    static bool ReadInt(const Json& fields, const char* key, int& out);
    static bool ReadBool(const Json& fields, const char* key, bool& out);
    static bool ReadString(const Json& fields, const char* key, std::string& out);
    static bool ReadVector2(const Json& fields, const char* key, Vector2& out);
    static bool ReadVector3(const Json& fields, const char* key, Vector3& out);
    static bool ReadVector4(const Json& fields, const char* key, Vector4& out);
    // [r, g, b] or [r, g, b, a] in 0..1, or an HTML colour text ("#RRGGBB", "#RRGGBBAA").
    static bool ReadColor(const Json& fields, const char* key, Color& out);
    // [x, y, width, height].
    static bool ReadRect(const Json& fields, const char* key, Rect& out);

    // The same readings of a value itself (array elements, map values); false (no log) when it has another form.
    static bool ToColor(const Json& value, Color& out);
    static bool ToFloats(const Json& value, float* out, std::size_t count);
};

}  // namespace Engine
