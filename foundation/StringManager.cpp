/*
 * Loads the game's texts for one language at a time and answers lookups by id. Init reads the
 * index of languages, chooses one from the LanguageProvider or the first listed, and loads it.
 * LoadLanguage gathers all files of that language into a new table, each text passing through
 * PostProcess, then replaces the old table and raises OnLanguageChanged. GetString and
 * FormatString only read that table, and give nothing until Init has succeeded.
 */
#include "foundation/StringManager.h"

#include <exception>

#include "engine/platform/Log.h"
#include "engine/platform/ResourceFiles.h"
#include "foundation/JSONUtils.h"
#include "foundation/JsonView.h"
#include "foundation/LanguageProvider.h"

namespace Corvane {

// Continues behind the inserted text, which is essential here: "<NOBR> !</NOBR>" contains " !"
// itself and would be replaced without end. `from` must not be empty, since an empty text is found
// at every position.
void StringManager::ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

void StringManager::Awake() {
    if (!instance) instance = this;
}

// ---- start-up -------------------------------------------------------------------------------------------

void StringManager::Init() {
    // Emptied first, so that a second Init does not trip over the duplicate check in LoadIndex.
    m_languages.clear();
    m_languageIDs.clear();

    std::string error;
    if (!LoadIndex(error)) {
        // Labels keep their authored texts: nothing is loaded and the manager stays uninitialised.
        Engine::Log::Warning(std::string("[StringManager] Failed to load string index from '") + PATH + "' (" + error +
                             ")");
        return;
    }
    // There is a first entry, because LoadIndex fails on an empty list.
    m_defaultLanguageID = m_languageIDs.front();

    LanguageProvider* provider = LanguageProvider::Current();
    std::string language = provider ? provider->language() : std::string();
    if (language.empty()) {
        language = m_defaultLanguageID;
        if (provider) provider->SetLanguage(language);  // in memory; the next profile save writes it
    }
    // A stored language that is no longer offered falls back to the first one; the setting keeps its id.
    bool loaded = LoadLanguage(language);
    if (!loaded) loaded = LoadLanguage(m_defaultLanguageID);
    m_initialized = loaded;
}

bool StringManager::LoadIndex(std::string& error) {
    Json index;
    try {
        index = JSONUtils::LoadResource(PATH);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    const JsonView languages = JsonView(index)["languages"];
    if (!languages.IsArray()) {
        // A null document means the resource was not found; otherwise it was read but has no
        // usable list.
        error = index.is_null() ? "no such resource" : "no \"languages\" array";
        return false;
    }
    if (languages.Count() == 0) {
        error = "no languages";
        return false;
    }
    for (JsonView entry : languages.Elements()) {
        Language language;
        language.id = entry["id"].Text();
        language.nativeName = entry["nativeName"].Text();
        language.engineName = entry["unityName"].Text();
        for (JsonView path : entry["files"].Elements()) language.paths.push_back(path.Text());
        if (m_languages.count(language.id) != 0) {
            error = "language '" + language.id + "' is listed twice";
            return false;
        }
        // This list keeps the order of the index, which decides the default language. The id is
        // copied here before the next line moves the language away.
        m_languageIDs.push_back(language.id);
        m_languages.emplace(language.id, std::move(language));
    }
    return true;
}

// ---- loading a language ---------------------------------------------------------------------------------

bool StringManager::LoadLanguage(const std::string& id) {
    // An empty id is treated as unknown without a search, even if an index entry has no id.
    auto it = id.empty() ? m_languages.end() : m_languages.find(id);
    if (it == m_languages.end()) {
        // Keeps what is shown: an unknown id is a caller's mistake, not a reason to blank every label.
        Engine::Log::Warning("[StringManager] Unknown language '" + id + "'");
        return false;
    }
    // Filled apart from m_strings, so the old texts stay in place while the files load and none of
    // them remains afterwards. Files are read in index order, and for an id found in two files the
    // later text wins.
    std::unordered_map<std::string, std::string> table;
    for (const std::string& path : it->second.paths) LoadFile(path, table);
    m_strings = std::move(table);
    m_currentLanguageID = id;
    // Raised last, so listeners that look up texts get those of the new language. Files that could
    // not be read were only logged, so the switch counts as done even then.
    OnLanguageChanged.Raise(m_currentLanguageID);
    return true;
}

void StringManager::LoadFile(const std::string& path, std::unordered_map<std::string, std::string>& table) {
    if (!Engine::ResourceFiles::IsSafe(path)) {
        Engine::Log::Warning("[StringManager] Skipped the string file '" + Engine::Log::Printable(path) +
                             "', which lies outside the resources folder");
        return;
    }
    try {
        const Json file = JSONUtils::LoadResource(path);
        if (file.is_null()) {
            Engine::Log::Warning("[StringManager] Skipped the string file '" + Engine::Log::Printable(path) +
                                 "', which does not exist");
            return;
        }
        // Thrown into this function's own catch, so a wrong document is logged and skipped like
        // one that cannot be read. Entries stored before a failure stay in the table.
        if (!file.is_object()) throw DataError("not an object of string ids");
        for (const auto& [key, value] : JsonView(file).Members())
            table.insert_or_assign(key, PostProcess(value.Text()));
    } catch (const std::exception& e) {
        Engine::Log::Warning("[StringManager] Failed to load strings from '" + path + "' (" + e.what() + ")");
    }
}

std::string StringManager::PostProcess(std::string_view text) {
    std::string result(text);
    // Turns a backslash followed by "n" in the stored text into a real line break.
    ReplaceAll(result, "\\n", "\n");
    // Keeps the mark on the same line as the space before it: "Go !" becomes "Go<NOBR> !</NOBR>".
    ReplaceAll(result, " !", "<NOBR> !</NOBR>");
    ReplaceAll(result, " ?", "<NOBR> ?</NOBR>");
    return result;
}

// Takes out the tags only; the space and the mark between them stay.
std::string StringManager::StripNoBreakTags(std::string_view text) {
    std::string result(text);
    ReplaceAll(result, NOBR_OPEN, "");
    ReplaceAll(result, NOBR_CLOSE, "");
    return result;
}

// ---- lookups --------------------------------------------------------------------------------------------

std::optional<std::string> StringManager::GetString(std::string_view id) const {
    // An empty id, an unknown id and a manager that is not initialised all give no value, so
    // callers cannot tell them apart.
    if (!m_initialized || id.empty()) return std::nullopt;
    auto it = m_strings.find(std::string(id));
    if (it == m_strings.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> StringManager::FormatString(std::string_view id, std::span<const FormatArg> args) const {
    std::optional<std::string> text = GetString(id);
    if (!text) return std::nullopt;
    if (auto formatted = TextFormat::TryFormat(*text, args)) return formatted;
    Engine::Log::Warning("[StringManager] The text of '" + std::string(id) + "' is not a valid format for " +
                         std::to_string(args.size()) + " argument(s)");
    // The unformatted text is still returned, so no value means only that GetString found none.
    return text;
}

}  // namespace Corvane
