#pragma once
// Decides whether a text a player typed (a nickname) may be used: it rejects texts that contain a listed
// bad word and, on request, texts that contain emoji.
#include <set>
#include <string>
#include <string_view>

#include "engine/core/InstanceSlot.h"
#include "foundation/ManagerBase.h"

namespace Corvane {

class CensorshipManager final : public ManagerBase {
public:
    static constexpr const char* JSON_PATH = "JSON/Censorship.json";

    // The first CensorshipManager that woke; a later one does not replace it.
    static inline Engine::InstanceSlot<CensorshipManager> instance;

    // Reads the word list. A missing or broken list leaves the words read so far, silently; the start
    // never marks the manager initialised.
    void Init() override;

    // False when a word of the text (cut at spaces only), lower-cased, is a listed word, or when
    // `allowEmoji` is false and the text holds a character beyond U+FFFF (how emoji are recognised;
    // symbols such as U+2764 inside the basic plane pass).
    bool IsValidText(std::string_view text, bool allowEmoji) const;

    const std::set<std::string, std::less<>>& badWords() const { return m_badWords; }

protected:
    void Awake() override;

private:
    std::set<std::string, std::less<>> m_badWords;
};

}  // namespace Corvane
