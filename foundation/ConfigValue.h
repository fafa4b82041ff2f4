#pragma once
// A value of dynamic kind for Config::Set, the remote override of one configuration key. It carries the
// kind the value came with (an integer of any width, a single or double float, a bool, a string, a colour,
// a vector, an array of those) so the store can write the raw entry and the typed value of that kind.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/Json.h"

namespace Corvane {

class ConfigValue {
public:
    using Storage =
        std::variant<std::monostate, std::int64_t, std::uint64_t, float, double, bool, std::string, Engine::Color,
                     Engine::Vector2, Engine::Vector3, std::vector<std::int32_t>, std::vector<float>,
                     std::vector<double>, std::vector<bool>, std::vector<std::string>, std::vector<Engine::Color>,
                     std::vector<Engine::Vector2>, std::vector<Engine::Vector3>, Json>;

    ConfigValue() = default;  // null: refused by Set
    template <std::signed_integral I>
    requires(!std::same_as<I, bool>) ConfigValue(I value)
        : m_value(static_cast<std::int64_t>(value)) {}  // NOLINT: values convert freely
    template <std::unsigned_integral I>
    requires(!std::same_as<I, bool>) ConfigValue(I value) : m_value(static_cast<std::uint64_t>(value)) {}  // NOLINT
    ConfigValue(float value) : m_value(value) {}                                                           // NOLINT
    ConfigValue(double value) : m_value(value) {}                                                          // NOLINT
    ConfigValue(bool value) : m_value(value) {}                                                            // NOLINT
    ConfigValue(std::string value) : m_value(std::move(value)) {}                                          // NOLINT
    ConfigValue(std::string_view value) : m_value(std::string(value)) {}                                   // NOLINT
    ConfigValue(const char* value) : m_value(std::string(value ? value : "")) {}                           // NOLINT
    ConfigValue(const Engine::Color& value) : m_value(value) {}                                            // NOLINT
    ConfigValue(const Engine::Vector2& value) : m_value(value) {}                                          // NOLINT
    ConfigValue(const Engine::Vector3& value) : m_value(value) {}                                          // NOLINT
    ConfigValue(std::vector<std::int32_t> value) : m_value(std::move(value)) {}                            // NOLINT
    ConfigValue(std::vector<float> value) : m_value(std::move(value)) {}                                   // NOLINT
    ConfigValue(std::vector<double> value) : m_value(std::move(value)) {}                                  // NOLINT
    ConfigValue(std::vector<bool> value) : m_value(std::move(value)) {}                                    // NOLINT
    ConfigValue(std::vector<std::string> value) : m_value(std::move(value)) {}                             // NOLINT
    ConfigValue(std::vector<Engine::Color> value) : m_value(std::move(value)) {}                           // NOLINT
    ConfigValue(std::vector<Engine::Vector2> value) : m_value(std::move(value)) {}                         // NOLINT
    ConfigValue(std::vector<Engine::Vector3> value) : m_value(std::move(value)) {}                         // NOLINT
    // A JSON node as it stands: not a kind the store takes (objects and arrays included).
    explicit ConfigValue(Json node) : m_value(std::move(node)) {}

    // The value a remote parameter carries: JSON integers as 64-bit integers, other numbers as doubles,
    // booleans and strings as themselves; anything else stays a JSON node (which Set refuses).
    static ConfigValue FromJson(const Json& node);

    const Storage& storage() const { return m_value; }
    bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }

private:
    Storage m_value;
};

}  // namespace Corvane
