#pragma once
// Reading the editor-set values of UI components from scene and template files. Every reader leaves the
// value as it was when the key is missing or holds something of the wrong shape (with a warning for the
// latter), so a typo in a file costs one field, never the component.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace Engine {

class UiJson {
public:
    using Json = nlohmann::ordered_json;

    static void Read(const Json& fields, std::string_view key, bool& value);
    static void Read(const Json& fields, std::string_view key, int& value);
    static void Read(const Json& fields, std::string_view key, float& value);
    static void Read(const Json& fields, std::string_view key, std::string& value);
    // [x, y]
    static void Read(const Json& fields, std::string_view key, Vector2& value);
    // [x, y, z, w]
    static void Read(const Json& fields, std::string_view key, Vector4& value);
    // [x, y, width, height]
    static void Read(const Json& fields, std::string_view key, Rect& value);
    // [r, g, b] or [r, g, b, a] as 0..1 floats, or an HTML colour text ("#RRGGBB", "#RRGGBBAA", "red").
    static void Read(const Json& fields, std::string_view key, Color& value);

    // An enumeration written as its name (any case, "_", "-" and " " ignored) or as its number.
    // `names` lists the names in value order.
    template <class E, std::size_t N>
    static void ReadEnum(const Json& fields, std::string_view key, E& value, const char* const (&names)[N]) {
        int index = static_cast<int>(value);
        if (ReadEnumIndex(fields, key, index, names, static_cast<int>(N))) value = static_cast<E>(index);
    }

private:
    static bool ReadEnumIndex(const Json& fields, std::string_view key, int& index, const char* const* names,
                              int count);
};

}  // namespace Engine
