/*
 * Reads typed values out of a JSON object without throwing for a missing key or a wrong type. Each
 * Read method looks the key up, returns false quietly when it is absent, and checks the type
 * before converting; a wrong type goes through Fail, which logs and returns false. Vectors, rects
 * and colour arrays share ToFloats for their numbers.
 */
#include "engine/render/JsonFields.h"

#include "engine/platform/Log.h"

namespace Engine {
namespace {

// A value that is not an object is treated as having no keys. The pointer refers into `fields`, so
// it lasts no longer than that entry does.
const JsonFields::Json* Find(const JsonFields::Json& fields, const char* key) {
    if (!fields.is_object()) return nullptr;
    auto it = fields.find(key);
    return it == fields.end() ? nullptr : &*it;
}

// Returns false so that a reader can log and leave in one statement.
bool Fail(const char* key, const char* form) {
    Log::Warning(std::string("component field '") + key + "' is not " + form + "; keeping its default");
    return false;
}

}  // namespace

// The length must match exactly. All elements are checked before the first is written, so a
// failure such as [1, "a", 3] leaves `out` untouched.
bool JsonFields::ToFloats(const Json& value, float* out, std::size_t count) {
    if (!value.is_array() || value.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!value[i].is_number()) return false;
    for (std::size_t i = 0; i < count; ++i) out[i] = value[i].get<float>();
    return true;
}

bool JsonFields::ToColor(const Json& value, Color& out) {
    if (value.is_string()) return Color::TryParseHtmlString(value.get<std::string>(), out);
    float c[4] = {0, 0, 0, 1};
    // Three numbers get full alpha: [1, 0.5, 0] becomes (1, 0.5, 0, 1). Numbers are taken as they
    // are, without clamping to 0..1.
    if (value.is_array() && value.size() == 3 && ToFloats(value, c, 3)) {
        out = {c[0], c[1], c[2], 1.0f};
        return true;
    }
    if (ToFloats(value, c, 4)) {
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    return false;
}

bool JsonFields::ReadFloat(const Json& fields, const char* key, float& out) {
    const Json* v = Find(fields, key);
    if (!v) return false;
    // Whole numbers pass too, so 5 reads as 5.0.
    if (!v->is_number()) return Fail(key, "a number");
    out = v->get<float>();
    return true;
}

bool JsonFields::ReadInt(const Json& fields, const char* key, int& out) {
    const Json* v = Find(fields, key);
    if (!v) return false;
    // A number written with a fraction is refused, not rounded: 3 is read, while 3.0 is stored as
    // floating point and fails.
    if (!v->is_number_integer()) return Fail(key, "a whole number");
    out = v->get<int>();
    return true;
}

bool JsonFields::ReadBool(const Json& fields, const char* key, bool& out) {
    const Json* v = Find(fields, key);
    if (!v) return false;
    // There is no conversion from 0, 1 or "true"; those count as the wrong form.
    if (!v->is_boolean()) return Fail(key, "true or false");
    out = v->get<bool>();
    return true;
}

bool JsonFields::ReadString(const Json& fields, const char* key, std::string& out) {
    const Json* v = Find(fields, key);
    if (!v) return false;
    // An explicit null counts as present here, as in the other readers, so it logs a warning where
    // a missing key would not.
    if (!v->is_string()) return Fail(key, "a text");
    out = v->get<std::string>();
    return true;
}

bool JsonFields::ReadVector2(const Json& fields, const char* key, Vector2& out) {
    const Json* v = Find(fields, key);
    if (!v) return false;
    // The numbers land in a local array first, and `out` is assigned after the whole value has
    // passed. The other vector readers and ReadRect work the same way.
    float f[2];
    if (!ToFloats(*v, f, 2)) return Fail(key, "two numbers");
    out = {f[0], f[1]};
    return true;
}

bool JsonFields::ReadVector3(const Json& fields, const char* key, Vector3& out) {
    const Json* v = Find(fields, key);
    if (!v) return false;
    float f[3];
    if (!ToFloats(*v, f, 3)) return Fail(key, "three numbers");
    out = {f[0], f[1], f[2]};
    return true;
}

bool JsonFields::ReadVector4(const Json& fields, const char* key, Vector4& out) {
    const Json* v = Find(fields, key);
    if (!v) return false;
    float f[4];
    if (!ToFloats(*v, f, 4)) return Fail(key, "four numbers");
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

bool JsonFields::ReadColor(const Json& fields, const char* key, Color& out) {
    const Json* v = Find(fields, key);
    if (!v) return false;
    if (!ToColor(*v, out)) return Fail(key, "a colour");
    return true;
}

bool JsonFields::ReadRect(const Json& fields, const char* key, Rect& out) {
    const Json* v = Find(fields, key);
    if (!v) return false;
    float f[4];
    if (!ToFloats(*v, f, 4)) return Fail(key, "four numbers (x, y, width, height)");
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

}  // namespace Engine
