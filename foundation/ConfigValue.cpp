/*
 * Maps a JSON node's own type to the matching ConfigValue kind, without converting between kinds.
 */
#include "foundation/ConfigValue.h"

namespace Corvane {

ConfigValue ConfigValue::FromJson(const Json& node) {
    switch (node.type()) {
        case Json::value_t::number_integer:
            return ConfigValue(node.get<std::int64_t>());
        // Unsigned numbers keep their own branch, so one above the signed 64-bit maximum does not
        // wrap to a negative value.
        case Json::value_t::number_unsigned:
            return ConfigValue(node.get<std::uint64_t>());
        case Json::value_t::number_float:
            return ConfigValue(node.get<double>());
        case Json::value_t::boolean:
            return ConfigValue(node.get<bool>());
        case Json::value_t::string:
            return ConfigValue(node.get<std::string>());
        case Json::value_t::null:
            return ConfigValue();
        default:
            return ConfigValue(node);
    }
}

}  // namespace Corvane
