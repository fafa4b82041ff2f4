#pragma once
// Reads the editor-set fields of the physics components. A missing key keeps the default; a value of the
// wrong kind keeps it too, with a warning naming the component and key.
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vector3.h"

namespace Engine {

class FieldReader {
public:
    FieldReader(const nlohmann::ordered_json& fields, std::string_view component)
        : m_fields(fields), m_component(component) {}

    void Float(const char* key, float& out) const;
    void Bool(const char* key, bool& out) const;
    void Int(const char* key, int& out) const;
    void Vector(const char* key, Vector3& out) const;
    // A list of [x, y, z] points, or a flat list of numbers taken three at a time.
    void Points(const char* key, std::vector<Vector3>& out) const;
    // The raw value, or null when missing.
    const nlohmann::ordered_json* Find(const char* key) const;
    void Warn(const char* key, std::string_view what) const;

private:
    const nlohmann::ordered_json& m_fields;
    std::string_view m_component;
};

}  // namespace Engine
