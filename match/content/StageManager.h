#pragma once
// The stage catalogue ("JSON/Stages.json"), loaded when the managers start: every stage's scenery and board
// templates, the choice of each match's template, and the move into a new stage when a reward unlocks it.
// Remote configuration may replace stages (the "stages" value, in the file's form) but never add, remove or
// reorder them.
//
// A load reads into a new catalogue and takes it only when the whole file was read: a missing or damaged
// file, or one that repeats a stage id, keeps the last good catalogue (none at the first start) with an
// error line. A remote set is taken whole or not at all, so a damaged one leaves the stages as they were.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"
#include "foundation/Json.h"
#include "foundation/ManagerBase.h"
#include "match/content/LevelProperties.h"
#include "match/content/StageProperties.h"

namespace Corvane {

class StageManager final : public ManagerBase {
public:
    static constexpr const char* PATH = "JSON/Stages.json";

    // The first catalogue that woke keeps the place.
    static inline Engine::InstanceSlot<StageManager> instance;
    // After every successful load (the remote-configuration client then applies its last values again).
    static inline Engine::Event<> OnLoaded;
    // After UnlockStage moved the player into a stage; the stage id.
    static inline Engine::Event<const std::string&> OnStageUnlocked;

    // The manager start: Load; on success `initialized` and OnLoaded.
    void Init() override;
    // Reads the catalogue resource; false (the current catalogue kept) when it cannot be used.
    bool Load();
    // Reads a catalogue document ({"stages": [...]}) into a new catalogue and takes it.
    bool LoadCatalogue(const Json& document, std::string_view source);
    // The remote "stages" value as JSON text: each stage whose id the catalogue has replaces it in place
    // (keeping its index); other ids are ignored. Empty text, a document without members, or one that
    // cannot be read changes nothing. Before the catalogue has loaded it does nothing.
    void LoadRemote(std::string_view data);
    static void Save() {}

    // None before a successful load, for an empty id or an unknown one.
    const StageProperties* GetProperties(std::string_view id) const;
    // The template of the next match for the profile's current stage: the first stage walks its templates
    // by the player's level, every other one by the matches played in it and then draws from its random
    // ones. None without a current stage, or for a stage without templates.
    const LevelProperties* GetLevelProperties() const;
    // Moves the player into an existing stage other than the current one and raises OnStageUnlocked.
    void UnlockStage(const std::string& stage);
    // A different stage id becomes the profile's stage, its match count starts again at 0, and the profile
    // is saved. It does not check that the stage exists.
    static void SetCurrentStage(const std::string& stage);

    const std::vector<StageProperties>& properties() const { return m_properties; }

protected:
    void Awake() override;

private:
    // Reads every stage of a "stages" array; false (with the reason) when one cannot be taken.
    static bool ReadStages(JsonView stages, std::vector<StageProperties>& out, std::string& error);

    std::vector<StageProperties> m_properties;
    std::map<std::string, std::size_t, std::less<>> m_propertiesByID;  // index into m_properties
    bool m_loaded = false;
};

}  // namespace Corvane
