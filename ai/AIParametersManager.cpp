/*
 * Holds the AI tuning catalogue and hands out its rows by difficulty. Init loads the packaged
 * resource through Load and LoadCatalogue and announces success; LoadRemote can later replace the
 * rows and the difficulty tables, but not the names or emotes. Both loaders parse into locals and
 * assign the members at the end, so a rejected document leaves the current tuning in place.
 * Readers get pointers and references into the members, so they must not keep them across a load.
 */
#include "ai/AIParametersManager.h"

#include <algorithm>
#include <optional>

#include "engine/platform/Log.h"
#include "foundation/DataError.h"
#include "foundation/JSONUtils.h"
#include "foundation/JsonView.h"

namespace Corvane {

namespace {

std::vector<std::string> ReadNames(JsonView array) {
    std::vector<std::string> names;
    for (JsonView element : array.Elements()) names.push_back(element.Text());
    return names;
}

// Every element must be an object: a list that holds anything else is not taken.
std::optional<std::vector<AIParameters>> ReadRows(JsonView array) {
    std::vector<AIParameters> rows;
    for (JsonView element : array.Elements()) {
        if (!element.IsObject()) return std::nullopt;
        rows.emplace_back(element);
    }
    return rows;
}

}  // namespace

void AIParametersManager::Awake() {
    // The first manager to wake stays the shared instance, and a later one does not replace it.
    if (!instance) instance = this;
}

void AIParametersManager::Init() {
    // On failure the manager stays uninitialized and OnLoaded is not raised, so listeners can
    // count on a loaded catalogue. The flag is set before the event, so that they also see it as
    // initialized.
    if (!Load()) return;
    m_initialized = true;
    OnLoaded.Raise();
}

bool AIParametersManager::Load() {
    Json document;
    try {
        document = JSONUtils::LoadResource(PATH);
    } catch (const DataError& error) {
        Engine::Log::Error(std::string("AI tuning '") + PATH + "' is not JSON (" + error.what() +
                           "); the AI has no tuning rows");
        return false;
    }
    // A null document stands for a resource that was not found, while malformed text arrives as
    // the DataError above.
    if (document.is_null()) {
        Engine::Log::Error(std::string("AI tuning '") + PATH + "' was not found; the AI has no tuning rows");
        return false;
    }
    return LoadCatalogue(document, PATH);
}

bool AIParametersManager::LoadCatalogue(const Json& document, std::string_view source) {
    const JsonView root(document);
    if (!root.IsObject()) {
        Engine::Log::Error("AI tuning '" + std::string(source) + "' is not a JSON object; the AI has no tuning rows");
        return false;
    }
    std::optional<std::vector<AIParameters>> rows = ReadRows(root["parameters"]);
    if (!rows) {
        Engine::Log::Error("AI tuning '" + std::string(source) + "' has a row that is not an object");
        return false;
    }
    // An empty list is accepted with a warning: the names, tables and emotes still load, and
    // GetParameters then returns null.
    if (rows->empty()) Engine::Log::Warning("AI tuning '" + std::string(source) + "' has no rows");

    const JsonView dynamic = root["dynamicDifficulty"];
    const JsonView names = root["names"];
    // The transparent std::less<> lets callers search by string_view without building a string.
    std::map<std::string, AIEmotePersonality, std::less<>> personalities;
    for (JsonView element : root["emotes"]["personalities"].Elements()) {
        AIEmotePersonality personality(element);
        // Copied before the move below empties the record, since the id is both the map key and
        // the text of the warning.
        const std::string id = personality.id;
        if (!personalities.emplace(id, std::move(personality)).second) {
            Engine::Log::Warning("AI tuning '" + std::string(source) + "' repeats the personality '" +
                                 Engine::Log::Printable(id) + "'; the first one stays");
        }
    }
    std::map<AIEmoteTrigger, AIEmoteTriggerProperties> triggers;
    for (JsonView element : root["emotes"]["triggers"].Elements()) {
        AIEmoteTriggerProperties properties(element);
        const AIEmoteTrigger trigger = properties.trigger;
        if (!triggers.emplace(trigger, std::move(properties)).second) {
            Engine::Log::Warning("AI tuning '" + std::string(source) + "' repeats the trigger '" +
                                 JSONUtils::EnumToKey(trigger) + "'; the first one stays");
        }
    }

    // Nothing below can reject the document any more, so the members are replaced together after
    // the last failure return.
    m_parameters = std::move(*rows);
    m_levelDynamicDifficulty = AIDynamicDifficulty(dynamic["level"]);
    m_turnDynamicDifficulty = AIDynamicDifficulty(dynamic["turn"]);
    m_maleNames = ReadNames(names["male"]);
    m_femaleNames = ReadNames(names["female"]);
    m_neutralNames = ReadNames(names["neutral"]);
    m_personalities = std::move(personalities);
    m_emotesTriggers = std::move(triggers);
    return true;
}

void AIParametersManager::LoadRemote(std::string_view text) {
    if (text.empty()) return;
    const std::optional<Json> parsed = JsonView::Parse(text);
    // Empty text, malformed text, a non-object and {} are all ignored without a log line.
    if (!parsed || !parsed->is_object() || parsed->empty()) return;
    const JsonView root(*parsed);

    // Both parts are read before either is taken, so a damaged value changes nothing.
    std::optional<std::vector<AIParameters>> rows;
    // A missing or empty list leaves rows unset, so a remote document cannot strip the AI of its
    // rows. A non-empty list replaces the whole catalogue: three remote rows in place of ten lower
    // maxDifficulty from 9 to 2.
    if (root["parameters"].IsArray() && root["parameters"].Count() > 0) {
        rows = ReadRows(root["parameters"]);
        if (!rows) {
            Engine::Log::Warning("remote AI tuning has a row that is not an object; the tuning stays as it was");
            return;
        }
    }
    std::optional<std::pair<AIDynamicDifficulty, AIDynamicDifficulty>> tables;
    // Presence of the key replaces both tables at once. If it holds only "level", the turn table
    // becomes empty and its delta is 0.
    if (root.Has("dynamicDifficulty")) {
        const JsonView dynamic = root["dynamicDifficulty"];
        tables.emplace(AIDynamicDifficulty(dynamic["level"]), AIDynamicDifficulty(dynamic["turn"]));
    }
    if (rows) m_parameters = std::move(*rows);
    if (tables) {
        m_levelDynamicDifficulty = std::move(tables->first);
        m_turnDynamicDifficulty = std::move(tables->second);
    }
}

// Out-of-range difficulties take the nearest row: with ten rows, 12 gives row 9 and -3 gives row
// 0. The pointer aims into the vector, so fetch it again after a load; null means there are no
// rows.
const AIParameters* AIParametersManager::GetParameters(int difficulty) const {
    if (m_parameters.empty()) return nullptr;
    return &m_parameters[static_cast<std::size_t>(std::clamp(difficulty, 0, maxDifficulty()))];
}

int AIParametersManager::maxDifficulty() const {
    // Returns 0 for an empty catalogue and not -1, which keeps it usable as an upper clamp bound,
    // but 0 does not prove that a row exists.
    return m_parameters.empty() ? 0 : static_cast<int>(m_parameters.size()) - 1;
}

}  // namespace Corvane
