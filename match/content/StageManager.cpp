/*
 * Loads the stages, lets remote data replace some of them, picks the board template for the next
 * match and moves the player between stages. File and remote data both pass through ReadStages
 * into local vectors, and the members change only after the checks succeed. The id map stores
 * positions in the stage vector, so the two must stay in step. Progress is kept in the Profile,
 * not here.
 */
#include "match/content/StageManager.h"

#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "foundation/DataError.h"
#include "foundation/JSONUtils.h"
#include "foundation/JsonView.h"
#include "profile/Profile.h"

namespace Corvane {

void StageManager::Awake() {
    if (!instance) instance = this;
}

void StageManager::Init() {
    if (!Load()) return;
    m_initialized = true;
    // Raised after the stages and the flag are set, so handlers already see the new catalogue.
    OnLoaded.Raise();
}

bool StageManager::Load() {
    Json document;
    try {
        document = JSONUtils::LoadResource(PATH);
    } catch (const DataError& error) {
        Engine::Log::Error(std::string("stage catalogue '") + PATH + "' is not JSON (" + error.what() +
                           "); the last good catalogue stays");
        return false;
    }
    if (document.is_null()) {
        Engine::Log::Error(std::string("stage catalogue '") + PATH + "' was not found; the last good catalogue stays");
        return false;
    }
    return LoadCatalogue(document, PATH);
}

bool StageManager::ReadStages(JsonView stages, std::vector<StageProperties>& out, std::string& error) {
    if (!stages.IsArray()) {
        error = "has no \"stages\" list";
        return false;
    }
    // A bad element can leave `out` partly filled, so callers must drop it when the answer is
    // false.
    for (JsonView element : stages.Elements()) {
        if (!element.IsObject()) {
            error = "has a stage that is not an object";
            return false;
        }
        out.emplace_back(element);
    }
    return true;
}

bool StageManager::LoadCatalogue(const Json& document, std::string_view source) {
    std::vector<StageProperties> stages;
    std::string error;
    if (!ReadStages(JsonView(document)["stages"], stages, error)) {
        Engine::Log::Error("stage catalogue '" + std::string(source) + "' " + error +
                           "; the last good catalogue stays");
        return false;
    }
    std::map<std::string, std::size_t, std::less<>> byId;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        stages[i].index = static_cast<int>(i);
        // emplace refuses an id already present: for ids a, b, a it fails at i = 2 and the whole
        // document is rejected, with the members still untouched.
        if (!byId.emplace(stages[i].id, i).second) {
            Engine::Log::Error("stage catalogue '" + std::string(source) + "' repeats the stage id '" +
                               Engine::Log::Printable(stages[i].id) + "'; the last good catalogue stays");
            return false;
        }
    }
    // Takes the stages as the document has them, so earlier remote replacements are gone until
    // LoadRemote runs again.
    m_properties = std::move(stages);
    m_propertiesByID = std::move(byId);
    m_loaded = true;
    return true;
}

void StageManager::LoadRemote(std::string_view data) {
    if (!m_loaded || data.empty()) return;
    const std::optional<Json> parsed = JsonView::Parse(data);
    if (!parsed || parsed->empty()) return;
    std::vector<StageProperties> stages;
    std::string error;
    if (!ReadStages(JsonView(*parsed)["stages"], stages, error)) {
        Engine::Log::Warning("remote stages " + error + "; the stages stay as they were");
        return;
    }
    // All of it or nothing: the replacements go into a copy that is taken at the end.
    std::vector<StageProperties> replaced = m_properties;
    for (StageProperties& stage : stages) {
        // If the remote set repeats an id, the later stage wins. The map needs no update, because
        // a replacement has the same id and position as the stage it replaces.
        const auto found = m_propertiesByID.find(stage.id);
        if (found == m_propertiesByID.end()) continue;
        stage.index = static_cast<int>(found->second);
        replaced[found->second] = std::move(stage);
    }
    m_properties = std::move(replaced);
}

const StageProperties* StageManager::GetProperties(std::string_view id) const {
    if (!m_loaded || id.empty()) return nullptr;
    const auto found = m_propertiesByID.find(id);
    return found == m_propertiesByID.end() ? nullptr : &m_properties[found->second];
}

const LevelProperties* StageManager::GetLevelProperties() const {
    const ProfilePlayer& player = Profile::instance().player();
    const StageProperties* stage = GetProperties(player.stage());
    if (!stage) return nullptr;
    int n = 0;
    if (stage->index != 0) {
        const int played = player.stats().stageLevelsPlayed;
        // With 5 levels, played = 4 still gives levels[4], while 5 draws from randomLevels, or
        // wraps to levels[0] if there are none. A stage with only random levels draws from the
        // start. Each call draws again, so two calls may return different templates.
        if (played >= static_cast<int>(stage->levels.size()) && !stage->randomLevels.empty())
            return &stage->randomLevels[static_cast<std::size_t>(
                Engine::Random::Range(0, static_cast<int>(stage->randomLevels.size())))];
        n = played;
    } else {
        n = player.level();
    }
    if (stage->levels.empty()) {
        Engine::Log::Warning("stage '" + Engine::Log::Printable(stage->id) + "' has no board templates");
        return nullptr;
    }
    const int count = static_cast<int>(stage->levels.size());
    // With count = 5, n = 7 gives 2, and n = -1 gives -1 + 5 = 4.
    const int at = ((n % count) + count) % count;  // a negative count from a damaged profile still lands inside
    return &stage->levels[static_cast<std::size_t>(at)];
}

void StageManager::UnlockStage(const std::string& stage) {
    if (!GetProperties(stage) || stage == Profile::instance().player().stage()) return;
    // The profile is changed and saved before the event, so handlers already read the new stage
    // from it.
    SetCurrentStage(stage);
    OnStageUnlocked.Raise(stage);
}

void StageManager::SetCurrentStage(const std::string& stage) {
    ProfilePlayer& player = Profile::instance().player();
    // Setting the same stage again must not reset the match count.
    if (stage == player.stage()) return;
    player.SetStage(stage);
    // Reset before Save, so the new stage and its zero count are stored together.
    player.stats().stageLevelsPlayed = 0;
    Profile::instance().Save();
}

}  // namespace Corvane
