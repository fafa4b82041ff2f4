#include "foundation/CensorshipManager.h"

#include <exception>

#include "engine/platform/TextCase.h"
#include "engine/platform/Utf8.h"
#include "foundation/JSONUtils.h"
#include "foundation/JsonView.h"

namespace Corvane {

namespace {

bool HasCharacterBeyondBasicPlane(std::string_view text) {
    std::size_t pos = 0;
    char32_t codePoint = 0;
    while (pos < text.size()) {
        Engine::Utf8::Next(text, pos, codePoint);
        if (codePoint > 0xFFFF) return true;
    }
    return false;
}

}  // namespace

void CensorshipManager::Awake() {
    if (!instance) instance = this;
}

void CensorshipManager::Init() {
    m_badWords.clear();
    try {
        const Json list = JSONUtils::LoadResource(JSON_PATH);
        for (JsonView word : JsonView(list)["badWords"].Elements()) {
            // Typed words are lower-cased before the lookup, so the list is too: an entry written with a
            // capital would otherwise never match anything.
            m_badWords.insert(Engine::TextCase::ToLowerInvariant(word.Text()));
        }
    } catch (const std::exception&) {
        // The filter then rejects only what it read so far (and emoji).
    }
}

bool CensorshipManager::IsValidText(std::string_view text, bool allowEmoji) const {
    if (!allowEmoji && HasCharacterBeyondBasicPlane(text)) return false;
    // Words are cut at every space and only there: two spaces make an empty word, and punctuation,
    // tabs and no-break spaces belong to the words they touch.
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(' ', start);
        const std::string_view word =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (m_badWords.count(Engine::TextCase::ToLowerInvariant(word)) != 0) return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

}  // namespace Corvane
