/*
 * Turns plain values into text and looks up map members. ToString handles a top-level text or
 * floating-point number itself and hands everything else to AppendJson, which recurses through
 * lists and maps and appends to a single string.
 */
#include "foundation/PlainValue.h"

#include <cmath>
#include <type_traits>

#include "foundation/Json.h"
#include "foundation/NumberText.h"

namespace Corvane {

namespace {

template <class F>
std::string NumberJson(F value) {
    // JSON has no NaN or infinities; they are written as null, as the JSON writer does.
    if (!std::isfinite(value)) return "null";
    if constexpr (std::is_same_v<F, float>)
        return NumberText::FloatToText(value);
    else
        return NumberText::DoubleToText(value);
}

// Declared ahead of the template so that its recursive calls pick this overload for nested plain
// values; otherwise T would be PlainValue itself and end in the array branch.
void AppendJson(std::string& out, const PlainValue& value);

template <class T>
void AppendJson(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        out += "null";
    } else if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
        out += std::to_string(value);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        out += NumberJson(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        // The JSON library adds the quotes and escapes; the replace handler puts U+FFFD in place
        // of invalid UTF-8, where the default would throw.
        out += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
    } else if constexpr (std::is_same_v<T, PlainValue::Map>) {
        out += '{';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out += ',';
            // Names take the text branch and are escaped like any other text.
            AppendJson(out, value[i].first);
            out += ':';
            AppendJson(out, value[i].second);
        }
        out += '}';
    } else {  // the arrays and the list
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += ',';
            first = false;
            AppendJson(out, element);
        }
        out += ']';
    }
}

void AppendJson(std::string& out, const PlainValue& value) {
    std::visit([&](const auto& held) { AppendJson(out, held); }, value.value());
}

}  // namespace

const PlainValue* PlainValue::Find(std::string_view name) const {
    const Map* map = Get<Map>();
    if (!map) return nullptr;
    for (const Member& member : *map)
        if (member.first == name) return &member.second;
    return nullptr;
}

std::string PlainValue::ToString() const {
    // The form depends on the level: a text alone is unquoted but quoted inside a list, and a NaN
    // alone gives "NaN" but null inside a list.
    if (const auto* text = Get<std::string>()) return *text;
    if (const auto* f = Get<float>()) return NumberText::FloatToText(*f);
    if (const auto* d = Get<double>()) return NumberText::DoubleToText(*d);
    std::string out;
    AppendJson(out, *this);
    return out;
}

}  // namespace Corvane
