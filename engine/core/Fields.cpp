/*
 * Turns JSON values into engine types. Each Read looks its key up through Find, checks the form,
 * and writes its output only once the whole value has passed; a wrong form goes to Warn and
 * returns false. ToFloats does the checking for vectors, rectangles, number colours and curve
 * keys, so they share one idea of a valid number. The reader keeps a reference to the entry, not a
 * copy, so the JSON must outlive it.
 */
#include "engine/core/Fields.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/platform/Log.h"

namespace Engine {
namespace {

// Booleans and numbers written as text fail, and so do NaN and infinity, which a JSON value built
// in code can hold.
bool IsNumber(const Fields::Json& value) {
    return value.is_number() && std::isfinite(value.get<double>());
}

// Case, "_", "-" and " " do not count when an enumeration is written by name.
std::string Loose(std::string_view text) {
    // "Ease-In Out" and "ease_in_out" both become "easeinout".
    std::string out;
    for (char c : text) {
        if (c == '_' || c == '-' || c == ' ') continue;
        // The cast to unsigned char matters: tolower is undefined for a negative char.
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

bool ToColor32(const Fields::Json& value, Color32& out) {
    if (value.is_string()) {
        Color parsed;
        if (!Color::TryParseHtmlString(value.get<std::string>(), parsed)) return false;
        out = Color32::FromColor(parsed);
        return true;
    }
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) return false;
    // Three numbers leave alpha at 255, fully opaque.
    int channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!IsNumber(value[i])) return false;
        const double v = value[i].get<double>();
        // The clamp comes before the cast, since converting a double that does not fit an int is
        // undefined. 127.5 becomes 128, 300 becomes 255 and -3 becomes 0.
        channels[i] = v < 0 ? 0 : v > 255 ? 255 : static_cast<int>(v + 0.5);
    }
    out = Color32(static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
                  static_cast<std::uint8_t>(channels[2]), static_cast<std::uint8_t>(channels[3]));
    return true;
}

bool ToCurve(const Fields::Json& value, AnimationCurve& out) {
    if (IsNumber(value)) {
        out = AnimationCurve::Constant(0.0f, 1.0f, value.get<float>());
        return true;
    }
    if (!value.is_array()) return false;
    std::vector<Keyframe> keys;
    std::vector<bool> straight;  // keys given without tangents
    for (const auto& k : value) {
        float v[4] = {0, 0, 0, 0};
        // The size is held to 2 or 4 before ToFloats writes, because v has room for four. One bad
        // key rejects the whole curve and leaves `out` as it was.
        if (!k.is_array() || (k.size() != 2 && k.size() != 4) || !Fields::ToFloats(k, v, k.size())) return false;
        keys.emplace_back(v[0], v[1], v[2], v[3]);
        straight.push_back(k.size() == 2);
    }
    // Keys without tangents meet their neighbours in straight lines.
    auto slope = [&](std::size_t a, std::size_t b) {
        const float dt = keys[b].time - keys[a].time;
        // Two keys at the same time get a flat slope instead of a division by zero.
        return dt != 0.0f ? (keys[b].value - keys[a].value) / dt : 0.0f;
    };
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!straight[i]) continue;
        // Each side is set on its own, so a key can be a corner: with keys (0, 0), (1, 2) and (3,
        // 2), the middle one gets inTangent 2 and outTangent 0. The outer sides of the first and
        // last key stay 0.
        if (i > 0) keys[i].inTangent = slope(i - 1, i);
        if (i + 1 < keys.size()) keys[i].outTangent = slope(i, i + 1);
    }
    out = AnimationCurve(std::move(keys));
    return true;
}

}  // namespace

Fields::Fields(const Json& entry, std::string_view component) : m_entry(entry), m_component(component) {}

const Fields::Json* Fields::Find(std::string_view key) const {
    if (!m_entry.is_object()) return nullptr;
    auto it = m_entry.find(key);
    if (it == m_entry.end() || it->is_null()) return nullptr;
    // Points into the entry's own JSON, so it holds only while that JSON lives unchanged.
    return &*it;
}

void Fields::Warn(std::string_view key, std::string_view what) const {
    Log::Warning(m_component + " field '" + std::string(key) + "' " + std::string(what) + "; the default stays");
}

bool Fields::ToFloats(const Json& value, float* out, std::size_t count) {
    if (!value.is_array() || value.size() != count) return false;
    // A separate pass checks every element before the first is written, so a bad third number does
    // not leave two new ones in `out`.
    for (std::size_t i = 0; i < count; ++i)
        if (!IsNumber(value[i])) return false;
    for (std::size_t i = 0; i < count; ++i) out[i] = value[i].get<float>();
    return true;
}

bool Fields::ToColor(const Json& value, Color& out) {
    if (value.is_string()) return Color::TryParseHtmlString(value.get<std::string>(), out);
    float c[4] = {0, 0, 0, 1};
    // The size test must precede ToFloats, which would otherwise write past the four floats of c.
    // Three numbers leave alpha at 1.
    if (!value.is_array() || (value.size() != 3 && value.size() != 4) || !ToFloats(value, c, value.size()))
        return false;
    out = Color(c[0], c[1], c[2], c[3]);
    return true;
}

bool Fields::Read(std::string_view key, bool& out) const {
    const Json* v = Find(key);
    if (!v) return false;
    // The comma expression warns, then yields false. The numbers 0 and 1 are refused here too.
    if (!v->is_boolean()) return Warn(key, "is not true or false"), false;
    out = v->get<bool>();
    return true;
}

bool Fields::Read(std::string_view key, int& out) const {
    const Json* v = Find(key);
    if (!v) return false;
    // The library counts unsigned numbers as integers too, so this test must come first. Read as a
    // signed 64-bit value, 18446744073709551615 would turn into -1 and pass the range check.
    if (v->is_number_unsigned()) {
        if (v->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            out = static_cast<int>(v->get<std::uint64_t>());
            return true;
        }
    } else if (v->is_number_integer()) {
        const auto n = v->get<std::int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
            out = static_cast<int>(n);
            return true;
        }
    } else if (IsNumber(*v)) {
        // 2.0 is as whole as 2: files written by tools often carry integers as floats.
        const double d = v->get<double>();
        // The range is tested before the cast, which is undefined for a double that does not fit.
        // 2.5 and 3000000000.0 both fall through to the warning.
        if (d == std::floor(d) && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) {
            out = static_cast<int>(d);
            return true;
        }
    }
    Warn(key, "is not a whole number");
    return false;
}

bool Fields::Read(std::string_view key, float& out) const {
    const Json* v = Find(key);
    if (!v) return false;
    if (!IsNumber(*v)) return Warn(key, "is not a number"), false;
    out = v->get<float>();
    return true;
}

bool Fields::Read(std::string_view key, std::string& out) const {
    const Json* v = Find(key);
    if (!v) return false;
    if (!v->is_string()) return Warn(key, "is not a text"), false;
    out = v->get<std::string>();
    return true;
}

bool Fields::Read(std::string_view key, Vector2& out) const {
    const Json* v = Find(key);
    if (!v) return false;
    float f[2];
    if (!ToFloats(*v, f, 2)) return Warn(key, "is not a list of two numbers"), false;
    out = Vector2(f[0], f[1]);
    return true;
}

bool Fields::Read(std::string_view key, Vector3& out) const {
    const Json* v = Find(key);
    if (!v) return false;
    float f[3];
    if (!ToFloats(*v, f, 3)) return Warn(key, "is not a list of three numbers"), false;
    out = Vector3(f[0], f[1], f[2]);
    return true;
}

bool Fields::Read(std::string_view key, Vector4& out) const {
    const Json* v = Find(key);
    if (!v) return false;
    float f[4];
    if (!ToFloats(*v, f, 4)) return Warn(key, "is not a list of four numbers"), false;
    out = Vector4(f[0], f[1], f[2], f[3]);
    return true;
}

bool Fields::Read(std::string_view key, Rect& out) const {
    const Json* v = Find(key);
    if (!v) return false;
    float f[4];
    if (!ToFloats(*v, f, 4)) return Warn(key, "is not four numbers (x, y, width, height)"), false;
    out = Rect(f[0], f[1], f[2], f[3]);
    return true;
}

bool Fields::Read(std::string_view key, Color& out) const {
    const Json* v = Find(key);
    if (!v) return false;
    Color c;
    // Reading into a local keeps `out` unchanged whatever a failed colour parse leaves behind.
    if (!ToColor(*v, c)) return Warn(key, "is not a colour"), false;
    out = c;
    return true;
}

bool Fields::Read(std::string_view key, Color32& out) const {
    const Json* v = Find(key);
    if (!v) return false;
    if (!ToColor32(*v, out)) return Warn(key, "is not a colour"), false;
    return true;
}

bool Fields::Read(std::string_view key, AnimationCurve& out) const {
    const Json* v = Find(key);
    if (!v) return false;
    if (!ToCurve(*v, out)) return Warn(key, "is not a curve"), false;
    return true;
}

bool Fields::Read(std::string_view key, std::vector<Vector3>& points) const {
    const Json* v = Find(key);
    if (!v) return false;
    if (!v->is_array()) return Warn(key, "is not a list of points"), false;
    std::vector<Vector3> read;
    // The first element decides the form of the whole list: [0, 0, 0, 1, 2, 3] gives two points,
    // and a list that mixes both forms is refused. An empty list takes the other branch, reads no
    // entries and succeeds, so it empties `points`.
    const bool flat = !v->empty() && (*v)[0].is_number();
    if (flat) {
        if (v->size() % 3 != 0) return Warn(key, "has a number count that is not a multiple of three"), false;
        for (std::size_t i = 0; i < v->size(); i += 3) {
            const Json& x = (*v)[i];
            const Json& y = (*v)[i + 1];
            const Json& z = (*v)[i + 2];
            if (!IsNumber(x) || !IsNumber(y) || !IsNumber(z))
                return Warn(key, "holds something that is not a number"), false;
            read.emplace_back(x.get<float>(), y.get<float>(), z.get<float>());
        }
    } else {
        for (const auto& entry : *v) {
            float f[3];
            if (!ToFloats(entry, f, 3)) return Warn(key, "holds an entry that is not a list of three numbers"), false;
            read.emplace_back(f[0], f[1], f[2]);
        }
    }
    // Points are gathered aside and handed over only here, so a bad entry late in the list keeps
    // the old points.
    points = std::move(read);
    return true;
}

bool Fields::ReadEnumIndex(std::string_view key, int& index, const char* const* names, int count) const {
    const Json* v = Find(key);
    if (!v) return false;
    // Only a JSON integer counts as an index; unlike in the int Read, 2.0 gets the warning.
    if (v->is_number_integer()) {
        const auto n = v->get<long long>();
        // The range is checked on the wide value, before narrowing to int could change it.
        if (n >= 0 && n < count) {
            index = static_cast<int>(n);
            return true;
        }
    } else if (v->is_string()) {
        // Both sides are compared in loose form; if two names become equal that way, the one
        // listed first wins.
        const std::string wanted = Loose(v->get<std::string>());
        for (int i = 0; i < count; ++i) {
            if (Loose(names[i]) == wanted) {
                index = i;
                return true;
            }
        }
    }
    Warn(key, "is not one of its listed values");
    return false;
}

}  // namespace Engine
