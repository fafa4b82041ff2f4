#pragma once
// The text forms of the game's non-plain values inside JSON, shared by every stored file and resource:
//   dates        "yyyyMMddHHmmss" (14 digits, no time zone); reading also takes 8 or 12 digits and ignores
//                "-", "_", "/", "\", " " and ":"
//   decimals     text rounded to 4 places, half to even, keeping the value's own scale ("1.50")
//   vectors, rectangles, colours
//                comma-separated numbers, each rounded to 0.0001 and written as a float's general text
//   integer vectors
//                comma-separated decimal integers
//   rotations    Euler angles in degrees, each in 0..360, as a 3-vector
//   enumerations lower-camel keys of the member names (LIGHTNING_STORM <-> "lightningStorm")
// Every decoder takes the value to give for a missing or unreadable node. The vector (float and integer),
// rectangle, colour and rotation decoders throw DataError for a part that is not a number; whoever reads
// outside data with them catches it (the configuration store turns it into the read's default).
// Also here: conversions between JSON nodes and loosely typed plain values (PlainValue).
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "foundation/DataError.h"
#include "foundation/Decimal.h"
#include "foundation/Json.h"
#include "foundation/JsonView.h"
#include "foundation/PlainValue.h"
#include "foundation/types/EnumMembers.h"

namespace Corvane {

class JSONUtils {
public:
    // 1970-01-01 00:00:00 UTC, the origin of timestamps.
    static const Engine::DateTime EPOCH;

    // The parsed text resource `filename` ("JSON/Items.json"; the extension is dropped, and a path that
    // contains "/Resources/" is taken from after it). JSON null when there is no such resource; a name that
    // leaves the resources folder is refused the same way. Throws DataError for text that is not JSON.
    static Json LoadResource(std::string_view filename);
    // The same, but text that is not JSON also gives JSON null: for catalogues whose start simply ends
    // without them, however they are missing.
    static Json TryLoadResource(std::string_view filename);

    static Json EncodeDate(const Engine::DateTime& date);
    static Engine::DateTime DecodeDate(JsonView node,
                                       const Engine::DateTime& defaultValue = Engine::DateTime::MinValue);

    // Seconds (with fraction) from EPOCH to the date in UTC; a date of unspecified kind counts as local.
    static Json EncodeTimestamp(const Engine::DateTime& date);
    // EPOCH plus the node's seconds, to the millisecond, kind UTC. Text that is no number reads as 0.
    static Engine::DateTime DecodeTimestamp(JsonView node, const Engine::DateTime& defaultValue = EPOCH);
    static Json EncodeTimeSpan(const Engine::TimeSpan& span);
    static Engine::TimeSpan DecodeTimeSpan(JsonView node,
                                           const Engine::TimeSpan& defaultValue = Engine::TimeSpan::Zero);

    static Json EncodeDecimal(const Decimal& value);
    static Decimal DecodeDecimal(JsonView node, const Decimal& defaultValue);

    static Json EncodeVector2(const Engine::Vector2& v);
    static Engine::Vector2 DecodeVector2(JsonView node, const Engine::Vector2& defaultValue = Engine::Vector2::zero);
    static Json EncodeVector3(const Engine::Vector3& v);
    static Engine::Vector3 DecodeVector3(JsonView node, const Engine::Vector3& defaultValue = Engine::Vector3::zero);
    // Integer vectors: exactly 2 (3) parts, each an invariant 32-bit integer (white space around and a
    // leading sign allowed); "1.5" or a number beyond the int range is not an integer and throws.
    static Json EncodeVector2Int(const Engine::Vector2Int& v);
    static Engine::Vector2Int DecodeVector2Int(JsonView node,
                                               const Engine::Vector2Int& defaultValue = Engine::Vector2Int::zero);
    static Json EncodeVector3Int(const Engine::Vector3Int& v);
    static Engine::Vector3Int DecodeVector3Int(JsonView node,
                                               const Engine::Vector3Int& defaultValue = Engine::Vector3Int::zero);
    static Json EncodeQuaternion(const Engine::Quaternion& q);
    // No node (or a wrong number of parts) gives the identity rotation.
    static Engine::Quaternion DecodeQuaternion(JsonView node);
    static Json EncodeRect(const Engine::Rect& r);
    static Engine::Rect DecodeRect(JsonView node, const Engine::Rect& defaultValue = Engine::Rect::zero);
    static Json EncodeColor(const Engine::Color& c);
    // Four parts, or three with alpha 1.
    static Engine::Color DecodeColor(JsonView node, const Engine::Color& defaultValue = Engine::Color());
    static Json EncodeColor32(const Engine::Color32& c);
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA", or 3 or 4 comma-separated bytes; never throws.
    static Engine::Color32 DecodeColor32(JsonView node, const Engine::Color32& defaultValue = Engine::Color32());

    // --- Plain values ------------------------------------------------------------------------------------
    // No node gives null; an object a Map of its members' converted values in document order; an array a
    // List of its converted elements; a number without a fractional part an int32 (an int64 when it does
    // not fit 32 bits), any other number a double; a boolean a bool; anything else the node's text.
    static PlainValue ToObject(JsonView json);
    // No node gives null; anything else a Map from each member name to ToObject of its value (empty for a
    // node that is no object).
    static PlainValue ToDictionary(JsonView json);
    // Null gives JSON null; a bool a JSON boolean; int32, int64, float and double a JSON number; an array of
    // bools, ints, floats, doubles or texts a JSON array of the same elements; anything else (a text, a
    // List, a Map) a JSON string of its text form (PlainValue::ToString: lists and maps as JSON text).
    static Json GetJSON(const PlainValue& obj);

    // A component rounded to the nearest 0.0001 in float arithmetic (a half to even) and written as text.
    static std::string FloatText(float value);

    template <ReflectedEnum E>
    static std::string EnumToKey(E value) {
        return KeyOf(MembersOf<E>(), static_cast<std::int64_t>(value));
    }
    // Throws DataError for a key that names no member.
    template <ReflectedEnum E>
    static E StringToEnum(std::string_view key) {
        return static_cast<E>(ValueOf(MembersOf<E>(), key));
    }
    template <ReflectedEnum E>
    static Json EncodeEnum(E value) {
        return Json(EnumToKey(value));
    }
    // No node, empty text or a key that names no member give the default.
    template <ReflectedEnum E>
    static E DecodeEnum(JsonView node, E defaultValue = E{}) {
        const std::string text = node.Text();
        if (text.empty()) return defaultValue;
        try {
            return StringToEnum<E>(text);
        } catch (const DataError&) {
            JsonView::NoteUnreadable();
            return defaultValue;
        }
    }

    // The key of a value in one enumeration's table (its decimal number when it names no member), and the
    // value of a key. Used by the templates above; callable for tables built at run time.
    static std::string KeyOf(std::span<const EnumMember> members, std::int64_t value);
    static std::int64_t ValueOf(std::span<const EnumMember> members, std::string_view key);
};

}  // namespace Corvane
