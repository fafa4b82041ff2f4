#pragma once
// The AI tuning catalogue ("JSON/AI.json"): one row of delays and chances per difficulty (the row index is
// the difficulty), the per-match and per-turn difficulty tables, the name lists of generated opponents and
// the personalities and trigger table of the AI's chatter. Loaded when the managers start; remote
// configuration may replace the rows and the two tables (the "ai" value) but never the names or the
// chatter.
//
// A load reads into a new catalogue and takes it only when the file could be read: a missing file, or one
// that is not a JSON object, keeps the catalogue empty and the manager unstarted. A repeated personality
// id or trigger is skipped with a warning (the first one stays). A remote value is read into a separate
// copy and taken only when it could be read whole.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ai/AIEmoteData.h"
#include "ai/AIParameters.h"
#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"
#include "foundation/Json.h"
#include "foundation/ManagerBase.h"

namespace Corvane {

class AIParametersManager final : public ManagerBase {
public:
    static constexpr const char* PATH = "JSON/AI.json";

    // The first catalogue that woke keeps the place.
    static inline Engine::InstanceSlot<AIParametersManager> instance;
    // After a successful start-up load (the remote-configuration client then applies its last values).
    static inline Engine::Event<> OnLoaded;

    // The manager start: Load; on success `initialized` and OnLoaded.
    void Init() override;
    // Reads the resource; false (nothing replaced) when it is missing or not a JSON object.
    bool Load();
    // Reads a catalogue document of the resource's form and takes it; false (nothing replaced) for a
    // document that is not an object.
    bool LoadCatalogue(const Json& document, std::string_view source);
    // The remote "ai" value as JSON text: a non-empty "parameters" array replaces the rows, a
    // "dynamicDifficulty" object replaces both tables (a missing "level" or "turn" gives empty lists).
    // Empty text, text that does not parse or a document without members changes nothing.
    void LoadRemote(std::string_view text);

    const std::vector<AIParameters>& parameters() const { return m_parameters; }
    const AIDynamicDifficulty& levelDynamicDifficulty() const { return m_levelDynamicDifficulty; }
    const AIDynamicDifficulty& turnDynamicDifficulty() const { return m_turnDynamicDifficulty; }
    const std::vector<std::string>& maleNames() const { return m_maleNames; }
    const std::vector<std::string>& femaleNames() const { return m_femaleNames; }
    const std::vector<std::string>& neutralNames() const { return m_neutralNames; }
    const std::map<std::string, AIEmotePersonality, std::less<>>& personalities() const { return m_personalities; }
    const std::map<AIEmoteTrigger, AIEmoteTriggerProperties>& emotesTriggers() const { return m_emotesTriggers; }

    // The row of a difficulty, clamped into the catalogue's rows; null when it holds none.
    const AIParameters* GetParameters(int difficulty) const;
    // The highest row index (0 without rows).
    int maxDifficulty() const;

    // For tests and tools: the rows in force.
    void SetParameters(std::vector<AIParameters> rows) { m_parameters = std::move(rows); }

protected:
    void Awake() override;

private:
    std::vector<AIParameters> m_parameters;
    AIDynamicDifficulty m_levelDynamicDifficulty;
    AIDynamicDifficulty m_turnDynamicDifficulty;
    std::vector<std::string> m_maleNames;
    std::vector<std::string> m_femaleNames;
    std::vector<std::string> m_neutralNames;
    std::map<std::string, AIEmotePersonality, std::less<>> m_personalities;
    std::map<AIEmoteTrigger, AIEmoteTriggerProperties> m_emotesTriggers;
};

}  // namespace Corvane
