#pragma once
// Every text the player sees, in the player's language, looked up by string id ("postMatchRematch").
// The language index lists each language with the string files that make up its table, merged in order
// (later files override earlier ones). The language comes from the player's settings through the
// LanguageProvider; an empty one means the first language of the index.
//
// Texts are post-processed once at load: the two characters "\" "n" become a line break, and " !" and
// " ?" are wrapped in no-break tags so the mark never starts a line on its own. Code that shows a text
// outside a rich-text label strips those tags (StripNoBreakTags).
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"
#include "foundation/ManagerBase.h"
#include "foundation/TextFormat.h"

namespace Corvane {

class StringManager final : public ManagerBase {
public:
    static constexpr const char* PATH = "JSON/Strings/Strings.json";
    static constexpr std::string_view NOBR_OPEN = "<NOBR>";
    static constexpr std::string_view NOBR_CLOSE = "</NOBR>";

    // One entry of the language index.
    struct Language {
        std::string id;
        std::string nativeName;  // the language's name in itself, for the language popup
        std::string engineName;  // kept with the entry; nothing reads it
        std::vector<std::string> paths;
    };

    // The first StringManager that woke; a later one does not replace it.
    static inline Engine::InstanceSlot<StringManager> instance;
    // After a language table was loaded; the language id.
    static inline Engine::Event<const std::string&> OnLanguageChanged;

    // Builds the index and loads the player's language (the first one when that is empty or unknown).
    void Init() override;

    // Loads the table of language `id`. False for an empty id or one not in the index; the current
    // table and language then stay as they were.
    bool LoadLanguage(const std::string& id);

    // The current text of `id`; none before the start, for an empty id or an id the table lacks.
    std::optional<std::string> GetString(std::string_view id) const;
    // The text of `id` as a composite format ("{0}", "{1:D2}") filled with `args`; none exactly where
    // GetString has none. A text that is no valid format for the arguments comes back unformatted, with
    // a warning.
    std::optional<std::string> FormatString(std::string_view id, std::span<const FormatArg> args) const;
    std::optional<std::string> FormatString(std::string_view id, std::initializer_list<FormatArg> args) const {
        return FormatString(id, std::span<const FormatArg>(args.begin(), args.size()));
    }

    const std::map<std::string, Language>& languages() const { return m_languages; }
    const std::vector<std::string>& languageIDs() const { return m_languageIDs; }
    const std::string& defaultLanguageID() const { return m_defaultLanguageID; }
    const std::string& currentLanguageID() const { return m_currentLanguageID; }

    // A text without the no-break tags, for places that show it outside a rich-text label.
    static std::string StripNoBreakTags(std::string_view text);
    // The load-time processing of one text (line breaks, no-break tags).
    static std::string PostProcess(std::string_view text);
    // Replaces every `from` in `text` by `to`, left to right; a replacement is never searched again.
    static void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

protected:
    void Awake() override;

private:
    bool LoadIndex(std::string& error);
    // Adds one string file to `table`; false (and a warning) when it cannot be read.
    static void LoadFile(const std::string& path, std::unordered_map<std::string, std::string>& table);

    std::map<std::string, Language> m_languages;
    std::vector<std::string> m_languageIDs;
    std::unordered_map<std::string, std::string> m_strings;
    std::string m_defaultLanguageID;
    std::string m_currentLanguageID;
};

}  // namespace Corvane
