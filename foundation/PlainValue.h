#pragma once
// A plain value, the loosely typed counterpart of a JSON node: null, a bool, a 32- or 64-bit integer, a
// float or a double, a text, an array of one of those kinds, a list of plain values or a map from names
// to plain values (members in the order they were added). JSONUtils::ToObject and GetJSON convert
// between the two; see there for which kinds each direction gives.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Corvane {

class PlainValue {
public:
    using List = std::vector<PlainValue>;
    using Member = std::pair<std::string, PlainValue>;
    using Map = std::vector<Member>;
    using Value = std::variant<std::nullptr_t, bool, std::int32_t, std::int64_t, float, double, std::string,
                               std::vector<bool>, std::vector<std::int32_t>, std::vector<std::int64_t>,
                               std::vector<float>, std::vector<double>, std::vector<std::string>, List, Map>;

    PlainValue() : m_value(nullptr) {}
    PlainValue(std::nullptr_t) : m_value(nullptr) {}                    // NOLINT: plain values convert freely
    PlainValue(bool value) : m_value(value) {}                          // NOLINT
    PlainValue(std::int32_t value) : m_value(value) {}                  // NOLINT
    PlainValue(std::int64_t value) : m_value(value) {}                  // NOLINT
    PlainValue(float value) : m_value(value) {}                         // NOLINT
    PlainValue(double value) : m_value(value) {}                        // NOLINT
    PlainValue(const char* value) : m_value(std::string(value)) {}      // NOLINT: not the bool a pointer would be
    PlainValue(std::string value) : m_value(std::move(value)) {}        // NOLINT
    PlainValue(std::vector<bool> value) : m_value(std::move(value)) {}  // NOLINT
    PlainValue(std::vector<std::int32_t> value) : m_value(std::move(value)) {}  // NOLINT
    PlainValue(std::vector<std::int64_t> value) : m_value(std::move(value)) {}  // NOLINT
    PlainValue(std::vector<float> value) : m_value(std::move(value)) {}         // NOLINT
    PlainValue(std::vector<double> value) : m_value(std::move(value)) {}        // NOLINT
    PlainValue(std::vector<std::string> value) : m_value(std::move(value)) {}   // NOLINT
    PlainValue(List value) : m_value(std::move(value)) {}                       // NOLINT
    PlainValue(Map value) : m_value(std::move(value)) {}                        // NOLINT

    const Value& value() const { return m_value; }
    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(m_value); }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(m_value);
    }
    // The value as T, or nullptr when it holds another kind.
    template <class T>
    const T* Get() const {
        return std::get_if<T>(&m_value);
    }
    // A map's value of the first member called `name`; nullptr for no such member or a value that is no map.
    const PlainValue* Find(std::string_view name) const;

    // The value's text form: a text as it is, "true" / "false", numbers in invariant notation (floats with
    // up to 7 significant digits, doubles in their shortest exact form), "null" for null, and arrays,
    // lists and maps as compact JSON text.
    std::string ToString() const;

    friend bool operator==(const PlainValue& a, const PlainValue& b) { return a.m_value == b.m_value; }

private:
    Value m_value;
};

}  // namespace Corvane
