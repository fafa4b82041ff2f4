#pragma once
// The editor-set values of one component, as a scene or template file gives them, keyed by field name.
// Every component reads its fields through this one reader, so a file's values mean the same in every
// component:
//
//     void Spinner::LoadFields(const Engine::Fields& fields) {
//         fields.Read("speed", m_speed);                       // missing key: the default stays
//         fields.ReadEnum("axis", m_axis, AXIS_NAMES);         // "X", "x" or 0
//         if (std::string path; fields.Read("sprite", path)) SetSprite(path);
//     }
//
// A missing key (or a null) leaves the value as it was. A value of the wrong form leaves it too, with a
// warning that names the component and the key, so a typo in a file costs one field, never the component.
// Each Read returns true when it set the value.
//
// Forms: bool true/false; int a whole number (2 or 2.0); float any number; string a text; Vector2/3/4 a
// list of 2/3/4 numbers; Rect [x, y, width, height]; Color [r, g, b] or [r, g, b, a] in 0..1 or an HTML
// colour text ("#RRGGBB", "#RRGGBBAA", "red"); Color32 the same with 0..255 numbers (rounded, clamped);
// AnimationCurve a list of keys [time, value] (met by straight lines) or [time, value, inTangent,
// outTangent], or one number for a constant curve over 0..1; points a list of [x, y, z] or a flat list
// of numbers taken three at a time; an enumeration its name (any case, "_", "-" and " " ignored) or its
// number.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

struct Color;
struct Color32;
struct Rect;
struct Vector2;
struct Vector3;
struct Vector4;
class AnimationCurve;

class Fields {
public:
    using Json = nlohmann::ordered_json;

    // `entry` is the component's entry of the file (an object; anything else reads as empty); `component`
    // names it in warnings (its type name, or what the file is).
    Fields(const Json& entry, std::string_view component);

    const Json& json() const { return m_entry; }
    const std::string& component() const { return m_component; }

    // The raw value of a key, or null when it is missing or null: for values of a shape of their own.
    const Json* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    bool Read(std::string_view key, bool& out) const;
    bool Read(std::string_view key, int& out) const;
    bool Read(std::string_view key, float& out) const;
    bool Read(std::string_view key, std::string& out) const;
    bool Read(std::string_view key, Vector2& out) const;
    bool Read(std::string_view key, Vector3& out) const;
    bool Read(std::string_view key, Vector4& out) const;
    bool Read(std::string_view key, Rect& out) const;
    bool Read(std::string_view key, Color& out) const;
    bool Read(std::string_view key, Color32& out) const;
    bool Read(std::string_view key, AnimationCurve& out) const;
    bool Read(std::string_view key, std::vector<Vector3>& points) const;

    // `names` lists the enumeration's names in value order.
    template <class E, std::size_t N>
    bool ReadEnum(std::string_view key, E& out, const char* const (&names)[N]) const {
        int index = static_cast<int>(out);
        if (!ReadEnumIndex(key, index, names, static_cast<int>(N))) return false;
        out = static_cast<E>(index);
        return true;
    }
    bool ReadEnumIndex(std::string_view key, int& index, const char* const* names, int count) const;

    // A reader of a nested object (a list entry, a section), whose warnings name the same component.
    Fields Nested(const Json& value) const { return Fields(value, m_component); }

    // The warning for a key whose value has the wrong form: "<component> field '<key>' <what>; the
    // default stays".
    void Warn(std::string_view key, std::string_view what) const;

    // The same readings of a bare value (a list element, a map value): false, with no warning, when it
    // has another form.
    static bool ToFloats(const Json& value, float* out, std::size_t count);
    static bool ToColor(const Json& value, Color& out);

private:
    const Json& m_entry;
    std::string m_component;
};

}  // namespace Engine
