#include "foundation/types/Keyword.h"

#include "engine/platform/TextCase.h"
#include "engine/platform/Utf8.h"

namespace Corvane {

bool Keyword::IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view Keyword::TrimWhiteSpace(std::string_view text) {
    std::size_t begin = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = 0;
        Engine::Utf8::Next(text, pos, c);
        if (!IsWhiteSpace(c)) break;
        begin = pos;
    }
    std::size_t end = begin;
    for (std::size_t pos = begin; pos < text.size();) {
        char32_t c = 0;
        Engine::Utf8::Next(text, pos, c);
        if (!IsWhiteSpace(c)) end = pos;
    }
    return text.substr(begin, end - begin);
}

std::string Keyword::Normalized(std::string_view text) {
    const std::string lower = Engine::TextCase::ToLowerInvariant(text);
    std::string kept;
    kept.reserve(lower.size());
    for (char c : lower) {
        if (c != '_' && c != '-' && c != ' ' && c != '\'') kept += c;
    }
    return std::string(TrimWhiteSpace(kept));
}

}  // namespace Corvane
