#pragma once
// Names of enumeration members, for everything that writes an enumeration as text (JSON keys, debug
// pages, analytics).
//
// Making an enumeration readable and writable by name takes one table in its own header, in namespace
// Corvane, listing every member once in declaration order:
//
//     enum class Fruit { APPLE = 0, PEAR = 1 };
//     template <>
//     struct EnumMembers<Fruit> {
//         static constexpr EnumMember list[] = {CORVANE_ENUM_MEMBER(Fruit, APPLE), CORVANE_ENUM_MEMBER(Fruit, PEAR)};
//     };
//
// The macro takes the name from the member itself, so a table can never spell a member differently from
// the enumeration. `JSONUtils::EncodeEnum` / `DecodeEnum` / `EnumToKey` / `StringToEnum` then work for it.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace Corvane {

struct EnumMember {
    std::int64_t value;
    std::string_view name;
};

// Specialised once per enumeration (see above). The primary template is left undefined on purpose.
template <class E>
struct EnumMembers;

template <class E>
concept ReflectedEnum = std::is_enum_v<E> && requires {
    EnumMembers<E>::list;
};

#define CORVANE_ENUM_MEMBER(EnumType, Name)              \
    ::Corvane::EnumMember {                              \
        static_cast<std::int64_t>(EnumType::Name), #Name \
    }

// Type-erased lookups over one table; the templates below are the convenient front.
std::string_view FindEnumName(std::span<const EnumMember> members, std::int64_t value);
// Exact (case-sensitive) or ASCII-case-insensitive lookup of a member by name.
std::optional<std::int64_t> FindEnumValue(std::span<const EnumMember> members, std::string_view name, bool ignoreCase);

template <ReflectedEnum E>
constexpr std::span<const EnumMember> MembersOf() {
    return std::span<const EnumMember>(EnumMembers<E>::list);
}

// The member's name, or empty for a value that names no member.
template <ReflectedEnum E>
std::string_view EnumName(E value) {
    return FindEnumName(MembersOf<E>(), static_cast<std::int64_t>(value));
}

template <ReflectedEnum E>
std::optional<E> EnumFromName(std::string_view name, bool ignoreCase = false) {
    auto value = FindEnumValue(MembersOf<E>(), name, ignoreCase);
    if (!value) return std::nullopt;
    return static_cast<E>(*value);
}

template <ReflectedEnum E>
bool IsEnumMember(E value) {
    for (const EnumMember& member : MembersOf<E>()) {
        if (member.value == static_cast<std::int64_t>(value)) return true;
    }
    return false;
}

}  // namespace Corvane
