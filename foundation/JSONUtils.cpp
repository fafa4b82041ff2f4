/*
 * Converts engine and game values to JSON nodes and back. Vectors, rectangles and colours travel
 * as comma-separated text, which the decoders split again, checking the number of parts before
 * parsing them. A missing node or a wrong count gives a default, while a malformed part throws
 * DataError in the float and integer lists. Dates, time spans and decimals have forms of their
 * own, and the last functions translate plain value trees and enum names.
 */
#include "foundation/JSONUtils.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <type_traits>
#include <vector>

#include "engine/platform/ResourceFiles.h"
#include "engine/platform/Utf8.h"
#include "engine/time/DeviceClock.h"
#include "foundation/NumberText.h"
#include "foundation/TextFormat.h"
#include "foundation/Utils.h"
#include "foundation/types/Keyword.h"

namespace Corvane {

// Both timestamp conversions count from this point, so they must keep sharing it to stay inverse
// to each other.
const Engine::DateTime JSONUtils::EPOCH(Engine::DateTime::UnixEpochTicks, Engine::DateTimeKind::UTC);

namespace {

// Empty parts are kept, so the count is one more than the number of commas: "1,,2" gives three
// parts and an empty text gives one empty part. The parts are views into the caller's text, which
// must outlive them.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const auto comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

// The parts of a float list, or none for no node or a count not in [minCount, maxCount]. A part that is not
// a number throws.
std::optional<std::vector<float>> FloatParts(JsonView node, std::size_t minCount, std::size_t maxCount) {
    if (!node) return std::nullopt;
    // The named copy keeps the characters alive while the parts that view them are parsed.
    const std::string text = node.Text();
    const auto parts = Split(text);
    // Because the count is tested first, "1,x" read as a three-part list gives none instead of
    // throwing.
    if (parts.size() < minCount || parts.size() > maxCount) return std::nullopt;
    std::vector<float> values;
    values.reserve(parts.size());
    for (std::string_view part : parts) {
        auto value = NumberText::ParseFloat(part);
        if (!value) throw DataError("'" + std::string(part) + "' in '" + text + "' is not a number");
        values.push_back(*value);
    }
    return values;
}

// The parts of an integer list, or none for no node or a count other than `count`. A part that is not an
// invariant 32-bit integer throws.
std::optional<std::vector<int>> IntParts(JsonView node, std::size_t count) {
    if (!node) return std::nullopt;
    const std::string text = node.Text();
    const auto parts = Split(text);
    if (parts.size() != count) return std::nullopt;
    std::vector<int> values;
    values.reserve(count);
    for (std::string_view part : parts) {
        auto value = NumberText::ParseInt32(part);
        if (!value) throw DataError("'" + std::string(part) + "' in '" + text + "' is not an integer");
        values.push_back(*value);
    }
    return values;
}

// A whole number as the narrowest integer that holds it; a double for anything else.
PlainValue WholeOrDouble(double value) {
    // The largest int64 has no exact double, but 2^63 does. The upper test below is therefore
    // strict, while the lower one includes -2^63, which fits.
    constexpr double INT64_BOUND = 9223372036854775808.0;  // 2^63
    // NaN, infinities and fractions such as 3.5 leave here as doubles. A whole 3.0 goes on and
    // becomes a 32-bit 3, and 3000000000.0 becomes a 64-bit integer.
    if (!std::isfinite(value) || std::trunc(value) != value) return value;
    if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max())
        return static_cast<std::int32_t>(value);
    if (value >= -INT64_BOUND && value < INT64_BOUND) return static_cast<std::int64_t>(value);
    return value;
}

PlainValue NumberToObject(const Json& number) {
    // Unsigned numbers also answer true to is_number_integer, so they must be tested first; read
    // as signed, a value above 2^63 - 1 would turn negative.
    if (number.is_number_unsigned()) {
        const auto value = number.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return static_cast<std::int32_t>(value);
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return static_cast<std::int64_t>(value);
        // Only a double can hold this range, at the price of low digits: 18446744073709551615
        // becomes 2^64.
        return static_cast<double>(value);
    }
    if (number.is_number_integer()) {
        const auto value = number.get<std::int64_t>();
        if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(value);
        return value;
    }
    // A number written as 5.0 comes out as the integer 5, so callers cannot tell the two spellings
    // apart.
    return WholeOrDouble(number.get<double>());
}

template <class T>
Json ArrayJson(const std::vector<T>& elements) {
    Json array = Json::array();
    for (const auto& element : elements) {
        // Widening shows the float's exact value, so 0.1f is written as 0.10000000149011612 and
        // not as 0.1. The list encoders avoid this by going through FloatText.
        if constexpr (std::is_same_v<T, float>)
            array.push_back(static_cast<double>(element));
        else
            array.push_back(static_cast<T>(element));
    }
    return array;
}

Json Joined(std::initializer_list<float> values) {
    std::string text;
    for (float v : values) {
        // Text already present stands for "not the first value", which relies on FloatText
        // returning at least one character.
        if (!text.empty()) text += ',';
        text += JSONUtils::FloatText(v);
    }
    return Json(text);
}

float Wrap360(float degrees) {
    // fmod keeps the sign of its input, so -450 gives -90 here and needs the extra turn to reach
    // 270, while 450 gives 90 directly.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    return wrapped;
}

}  // namespace

std::string JSONUtils::FloatText(float value) {
    constexpr float STEP = 0.0001f;
    // Counts whole steps of 0.0001, so 1.23456 is about 12345.6 steps, rounds to 12346 and is
    // written as roughly 1.2346. Magnitudes below half a step become zero.
    const float steps = std::nearbyint(value / STEP);
    return NumberText::FloatToText(steps * STEP);
}

Json JSONUtils::TryLoadResource(std::string_view filename) {
    try {
        // Only DataError is caught, so text that is not JSON looks the same to the caller as a
        // missing resource; other exceptions still pass through.
        return LoadResource(filename);
    } catch (const DataError&) {
        return Json();
    }
}

Json JSONUtils::LoadResource(std::string_view filename) {
    std::string_view name = filename;
    constexpr std::string_view MARKER = "/Resources/";
    // Reduces a project path to a resource name: "Assets/Resources/Levels/one.json" loses
    // everything through the marker, then its extension, and leaves "Levels/one". A name without
    // the marker is kept whole up to the extension.
    if (const auto at = name.find(MARKER); at != std::string_view::npos) name.remove_prefix(at + MARKER.size());
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    // The test comes after the trimming because the trimmed name is the one loaded. A refused name
    // gives a null node, as a missing resource does.
    if (name.empty() || !Engine::ResourceFiles::IsSafe(name)) return Json();
    auto text = Engine::ResourceFiles::LoadText(name);
    if (!text) return Json();
    std::string error;
    auto parsed = JsonView::Parse(Engine::Utf8::Sanitize(*text), &error);
    if (!parsed) throw DataError("resource '" + std::string(filename) + "' is not JSON: " + error);
    return std::move(*parsed);
}

Json JSONUtils::EncodeDate(const Engine::DateTime& date) {
    char buffer[32];
    // Fixed widths give 14 digits that DecodeDate can cut by position: 5 March 2024, 07:08:09
    // becomes "20240305070809". The date's kind and its fraction of a second are not written.
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d%02d%02d%02d", date.Year(), date.Month(), date.Day(), date.Hour(),
                  date.Minute(), date.Second());
    return Json(buffer);
}

Engine::DateTime JSONUtils::DecodeDate(JsonView node, const Engine::DateTime& defaultValue) {
    const std::string text = node.Text();
    if (text.empty()) return defaultValue;
    // Text that is present but malformed is noted before the default is returned; empty text
    // counts as plain absence and is not.
    auto unreadable = [&] {
        JsonView::NoteUnreadable();
        return defaultValue;
    };
    std::string digits;
    // Separators are dropped wherever they stand, so "2024-03-05 07:08" becomes 202403050708.
    // Fields must be zero-padded: "2024-3-5" leaves six digits and is refused below.
    for (char c : Keyword::TrimWhiteSpace(text)) {
        if (c == '-' || c == '_' || c == '/' || c == '\\' || c == ' ' || c == ':') continue;
        if (c < '0' || c > '9') return unreadable();
        digits += c;
    }
    // Eight digits are a date alone, 12 add hours and minutes, and 14 add seconds.
    if (digits.size() != 8 && digits.size() != 12 && digits.size() != 14) return unreadable();
    // stoi cannot throw here, since each slice is two or four characters already known to be
    // digits.
    auto number = [&](std::size_t at, std::size_t length) { return std::stoi(digits.substr(at, length)); };
    const int year = number(0, 4), month = number(4, 2), day = number(6, 2);
    const int hour = digits.size() >= 12 ? number(8, 2) : 0;
    const int minute = digits.size() >= 12 ? number(10, 2) : 0;
    const int second = digits.size() == 14 ? number(12, 2) : 0;
    // Digits alone do not make a date: month 13 gets this far, so the fields are tested before the
    // constructor sees them.
    if (!Engine::DateTime::IsValid(year, month, day, hour, minute, second)) return unreadable();
    // The text carries no time zone, so the kind is left open for the caller to interpret.
    return Engine::DateTime(year, month, day, hour, minute, second, Engine::DateTimeKind::UNSPECIFIED);
}

Json JSONUtils::EncodeTimestamp(const Engine::DateTime& date) {
    // The epoch is in UTC, so a date of another kind must be converted before the ticks are
    // subtracted.
    const Engine::DateTime utc = Engine::DeviceClock::Current().ToUniversalTime(date);
    // The division is in doubles, which keeps fractions of a second; dates before the epoch come
    // out negative.
    return Json(static_cast<double>(utc.Ticks() - EPOCH.Ticks()) / Engine::TimeSpan::TicksPerSecond);
}

Engine::DateTime JSONUtils::DecodeTimestamp(JsonView node, const Engine::DateTime& defaultValue) {
    if (node.Text().empty()) return defaultValue;
    // Input is rounded to whole milliseconds, so 1.2346 seconds is read as 1235 ms and finer ticks
    // are lost in a round trip.
    const double milliseconds = std::round(node.AsDouble() * 1000.0);
    // The range test may be rough; the ticks themselves are counted in integers, since a double near the
    // calendar's tick counts (about 6e17) cannot hold them to the millisecond.
    const double roughTicks = milliseconds * Engine::TimeSpan::TicksPerMillisecond + static_cast<double>(EPOCH.Ticks());
    // The negated form also catches NaN, which fails both comparisons. It must precede the cast
    // below, which is undefined for a double outside the integer range.
    if (!(roughTicks >= 0.0 && roughTicks <= static_cast<double>(Engine::DateTime::MaxTicks))) return defaultValue;
    const std::int64_t ticks =
        EPOCH.Ticks() + static_cast<std::int64_t>(milliseconds) * Engine::TimeSpan::TicksPerMillisecond;
    // The rough sum can round across either end of the range, so the exact tick count is tested
    // again.
    if (ticks < 0 || ticks > Engine::DateTime::MaxTicks) return defaultValue;
    return Engine::DateTime(ticks, Engine::DateTimeKind::UTC);
}

Json JSONUtils::EncodeTimeSpan(const Engine::TimeSpan& span) {
    return Json(span.TotalSeconds());
}

Engine::TimeSpan JSONUtils::DecodeTimeSpan(JsonView node, const Engine::TimeSpan& defaultValue) {
    if (node.Text().empty()) return defaultValue;
    // Negative spans are accepted, since the limit below applies to the magnitude; NaN fails that
    // comparison and gives the default.
    const double milliseconds = std::round(node.AsDouble() * 1000.0);
    // Well inside the tick range, so the conversion cannot overflow.
    if (!(std::fabs(milliseconds) < 9.2e14)) return defaultValue;
    return Engine::TimeSpan(static_cast<std::int64_t>(milliseconds) * Engine::TimeSpan::TicksPerMillisecond);
}

Json JSONUtils::EncodeDecimal(const Decimal& value) {
    // Places beyond the fourth are lost, with halves going to the even digit: 1.23445 is stored as
    // "1.2344", while 1.50 stays "1.50".
    return Json(value.Round(4).ToString());
}

Decimal JSONUtils::DecodeDecimal(JsonView node, const Decimal& defaultValue) {
    if (!node) return defaultValue;
    // Parsing the text directly avoids a detour through double. Unlike the float lists, text that
    // does not parse gives the default and does not throw.
    return Decimal::Parse(node.Text()).value_or(defaultValue);
}

Json JSONUtils::EncodeVector2(const Engine::Vector2& v) {
    return Joined({v.x, v.y});
}

Engine::Vector2 JSONUtils::DecodeVector2(JsonView node, const Engine::Vector2& defaultValue) {
    // Extra parts are not ignored: "1,2,3" gives the default, not the first two numbers.
    auto parts = FloatParts(node, 2, 2);
    return parts ? Engine::Vector2((*parts)[0], (*parts)[1]) : defaultValue;
}

Json JSONUtils::EncodeVector3(const Engine::Vector3& v) {
    return Joined({v.x, v.y, v.z});
}

Engine::Vector3 JSONUtils::DecodeVector3(JsonView node, const Engine::Vector3& defaultValue) {
    auto parts = FloatParts(node, 3, 3);
    return parts ? Engine::Vector3((*parts)[0], (*parts)[1], (*parts)[2]) : defaultValue;
}

Json JSONUtils::EncodeVector2Int(const Engine::Vector2Int& v) {
    return Json(std::to_string(v.x) + ',' + std::to_string(v.y));
}

Engine::Vector2Int JSONUtils::DecodeVector2Int(JsonView node, const Engine::Vector2Int& defaultValue) {
    // A wrong count gives the default, but a fraction in a list of the right length, such as
    // "1.5,2", throws.
    auto parts = IntParts(node, 2);
    return parts ? Engine::Vector2Int((*parts)[0], (*parts)[1]) : defaultValue;
}

Json JSONUtils::EncodeVector3Int(const Engine::Vector3Int& v) {
    return Json(std::to_string(v.x) + ',' + std::to_string(v.y) + ',' + std::to_string(v.z));
}

Engine::Vector3Int JSONUtils::DecodeVector3Int(JsonView node, const Engine::Vector3Int& defaultValue) {
    auto parts = IntParts(node, 3);
    return parts ? Engine::Vector3Int((*parts)[0], (*parts)[1], (*parts)[2]) : defaultValue;
}

Json JSONUtils::EncodeQuaternion(const Engine::Quaternion& q) {
    const Engine::Vector3 euler = q.eulerAngles();
    // Wrapping gives equal angles one spelling: -90 degrees is written as 270, the same rotation.
    return EncodeVector3(Engine::Vector3(Wrap360(euler.x), Wrap360(euler.y), Wrap360(euler.z)));
}

Engine::Quaternion JSONUtils::DecodeQuaternion(JsonView node) {
    if (!node) return Engine::Quaternion::identity;
    // A list of the wrong length also ends as no rotation, because its default is three zero
    // angles.
    return Engine::Quaternion::Euler(DecodeVector3(node, Engine::Vector3::zero));
}

Json JSONUtils::EncodeRect(const Engine::Rect& r) {
    return Joined({r.x, r.y, r.width, r.height});
}

Engine::Rect JSONUtils::DecodeRect(JsonView node, const Engine::Rect& defaultValue) {
    auto parts = FloatParts(node, 4, 4);
    return parts ? Engine::Rect((*parts)[0], (*parts)[1], (*parts)[2], (*parts)[3]) : defaultValue;
}

Json JSONUtils::EncodeColor(const Engine::Color& c) {
    return Joined({c.r, c.g, c.b, c.a});
}

Engine::Color JSONUtils::DecodeColor(JsonView node, const Engine::Color& defaultValue) {
    // Alpha is optional, so "1,0,0" is opaque red. Components are not clamped here.
    auto parts = FloatParts(node, 3, 4);
    if (!parts) return defaultValue;
    const auto& p = *parts;
    return Engine::Color(p[0], p[1], p[2], p.size() == 4 ? p[3] : 1.0f);
}

Json JSONUtils::EncodeColor32(const Engine::Color32& c) {
    return Json(TextFormat::Format("{0},{1},{2},{3}", {int(c.r), int(c.g), int(c.b), int(c.a)}));
}

Engine::Color32 JSONUtils::DecodeColor32(JsonView node, const Engine::Color32& defaultValue) {
    if (!node) return defaultValue;
    const std::string text = node.Text();
    // A leading '#' commits the text to HTML notation; if that fails, the default is returned
    // without trying the comma list.
    if (!text.empty() && text[0] == '#') {
        Engine::Color color;
        return Engine::Color::TryParseHtmlString(text, color) ? color.ToColor32() : defaultValue;
    }
    const auto parts = Split(text);
    if (parts.size() != 3 && parts.size() != 4) return defaultValue;
    // Alpha starts at 255, so the three parts of "10,20,30" give an opaque colour.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        auto value = NumberText::ParseByte(parts[i]);
        // One bad component discards the whole colour, where DecodeColor would throw.
        if (!value) return defaultValue;
        bytes[i] = *value;
    }
    return Engine::Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
}

PlainValue JSONUtils::ToObject(JsonView json) {
    if (!json) return nullptr;
    const Json& node = *json.node();
    if (node.is_object()) {
        PlainValue::Map map;
        map.reserve(node.size());
        // Recursion finishes each child before it is added, so the call depth follows the nesting
        // of the document.
        for (auto [key, value] : json.Members()) map.emplace_back(key, ToObject(value));
        return map;
    }
    if (node.is_array()) {
        PlainValue::List list;
        list.reserve(node.size());
        for (JsonView element : json.Elements()) list.push_back(ToObject(element));
        return list;
    }
    if (node.is_number()) return NumberToObject(node);
    if (node.is_boolean()) return node.get<bool>();
    return json.Text();
}

PlainValue JSONUtils::ToDictionary(JsonView json) {
    if (!json) return nullptr;
    // The result is a map whenever there is a node, even if no members are found, whereas ToObject
    // lets the node's type decide.
    PlainValue::Map map;
    for (auto [key, value] : json.Members()) map.emplace_back(key, ToObject(value));
    return map;
}

Json JSONUtils::GetJSON(const PlainValue& obj) {
    // Strings, mixed lists and maps all become a single JSON string holding the ToString text, so
    // this does not reverse ToObject for containers. Only the typed vectors that reach the last
    // branch become JSON arrays.
    return std::visit(
        [&](const auto& value) -> Json {
            using T = std::decay_t<decltype(value)>;
            // The order of the branches matters: float is arithmetic too and has to be picked out
            // before the general number test.
            if constexpr (std::is_same_v<T, std::nullptr_t>)
                return Json();
            else if constexpr (std::is_same_v<T, float>)
                return Json(static_cast<double>(value));
            else if constexpr (std::is_arithmetic_v<T>)
                return Json(value);
            else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, PlainValue::List> ||
                               std::is_same_v<T, PlainValue::Map>)
                return Json(obj.ToString());
            else
                return ArrayJson(value);
        },
        obj.value());
}

std::string JSONUtils::KeyOf(std::span<const EnumMember> members, std::int64_t value) {
    std::string_view name = FindEnumName(members, value);
    // A value without a name is written as its decimal digits.
    std::string text = name.empty() ? std::to_string(value) : std::string(name);
    for (char& c : text) {
        // Lowercasing and replacing underscores turns DAILY_TASKS into "daily tasks", giving
        // ToCamelCase separate words to join. Only ASCII letters are changed, whatever the locale.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c == '_') c = ' ';
    }
    return Utils::ToCamelCase(text);
}

std::int64_t JSONUtils::ValueOf(std::span<const EnumMember> members, std::string_view key) {
    const std::string snake = Utils::ToSnakeCase(key);
    // A single digit is taken as a member's number and accepted only if some member has that
    // value. Longer digit text is looked up as a name.
    if (snake.size() == 1 && snake[0] >= '0' && snake[0] <= '9') {
        const std::int64_t number = snake[0] - '0';
        if (!FindEnumName(members, number).empty()) return number;
    } else if (auto value = FindEnumValue(members, snake, true)) {
        return *value;
    }
    // Reached by a digit that matches no member as well as by an unknown name; there is no
    // default, so callers must expect the exception.
    throw DataError("'" + std::string(key) + "' names no member");
}

}  // namespace Corvane
