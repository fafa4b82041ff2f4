/*
 * Reads typed values out of a JSON object into variables that already hold their defaults. Each
 * typed reader looks its key up through Find, returns quietly when it is missing, checks the kind,
 * and then either writes the result or calls Warn. The output is written only after the whole
 * value has passed.
 */
#include "engine/physics/FieldReader.h"

#include <cmath>
#include <string>

#include "engine/platform/Log.h"

namespace Engine {
namespace {

bool IsFiniteNumber(const nlohmann::ordered_json& value) {
    return value.is_number() && std::isfinite(value.get<double>());
}

// Writes `out` only once all three parts have passed, so a failed read leaves it as it was.
bool ReadTriple(const nlohmann::ordered_json& value, Vector3& out) {
    if (!value.is_array() || value.size() != 3) return false;
    for (const auto& part : value)
        if (!IsFiniteNumber(part)) return false;
    out = Vector3(value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
    return true;
}

}  // namespace

const nlohmann::ordered_json* FieldReader::Find(const char* key) const {
    // Fields that are not an object count as having no keys at all: all defaults stay and nothing
    // is logged.
    if (!m_fields.is_object()) return nullptr;
    auto it = m_fields.find(key);
    return it == m_fields.end() ? nullptr : &*it;
}

void FieldReader::Warn(const char* key, std::string_view what) const {
    Log::Warning(std::string(m_component) + " field '" + key + "' " + std::string(what) + "; the default stays");
}

void FieldReader::Float(const char* key, float& out) const {
    const auto* value = Find(key);
    if (!value) return;
    if (IsFiniteNumber(*value))
        out = value->get<float>();
    else
        Warn(key, "is not a number");
}

void FieldReader::Bool(const char* key, bool& out) const {
    const auto* value = Find(key);
    if (!value) return;
    if (value->is_boolean())
        out = value->get<bool>();
    else
        Warn(key, "is not true or false");
}

void FieldReader::Int(const char* key, int& out) const {
    const auto* value = Find(key);
    if (!value) return;
    // A number written with a decimal point, such as 3.0, is stored as floating point and refused
    // here; 3 is taken.
    if (value->is_number_integer())
        out = value->get<int>();
    else
        Warn(key, "is not a whole number");
}

void FieldReader::Vector(const char* key, Vector3& out) const {
    const auto* value = Find(key);
    if (!value) return;
    Vector3 v;
    if (ReadTriple(*value, v))
        out = v;
    else
        Warn(key, "is not a list of three numbers");
}

void FieldReader::Points(const char* key, std::vector<Vector3>& out) const {
    const auto* value = Find(key);
    if (!value) return;
    if (!value->is_array()) {
        Warn(key, "is not a list of points");
        return;
    }
    // Collected apart from `out`, so a bad entry halfway through does not leave the caller with
    // half a list.
    std::vector<Vector3> points;
    // The first element decides the form: [1, 2, 3, 4, 5, 6] is flat and gives two points. An
    // empty list takes the other branch and replaces `out` with an empty list, without a warning.
    bool flat = !value->empty() && (*value)[0].is_number();
    if (flat) {
        if (value->size() % 3 != 0) {
            Warn(key, "has a number count that is not a multiple of three");
            return;
        }
        for (std::size_t i = 0; i < value->size(); i += 3) {
            nlohmann::ordered_json triple = {(*value)[i], (*value)[i + 1], (*value)[i + 2]};
            Vector3 p;
            if (!ReadTriple(triple, p)) {
                Warn(key, "holds something that is not a number");
                return;
            }
            points.push_back(p);
        }
    } else {
        for (const auto& entry : *value) {
            Vector3 p;
            if (!ReadTriple(entry, p)) {
                Warn(key, "holds an entry that is not a list of three numbers");
                return;
            }
            points.push_back(p);
        }
    }
    out = std::move(points);
}

}  // namespace Engine
