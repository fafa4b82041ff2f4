#include "foundation/types/EnumMembers.h"

namespace Corvane {

namespace {

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::string_view FindEnumName(std::span<const EnumMember> members, std::int64_t value) {
    for (const EnumMember& member : members) {
        if (member.value == value) return member.name;
    }
    return {};
}

std::optional<std::int64_t> FindEnumValue(std::span<const EnumMember> members, std::string_view name, bool ignoreCase) {
    for (const EnumMember& member : members) {
        if (ignoreCase ? EqualsIgnoreCase(member.name, name) : member.name == name) return member.value;
    }
    return std::nullopt;
}

}  // namespace Corvane
