#pragma once
// The runner of AI-against-AI batches, a tuning aid behind the debug menu and the program's headless
// `simulate` job: both seats are computer players with the batch's presets, matches run back to back at
// the batch's game speed, and the "matchEnded" parameters of each match are kept.
//
// A batch never writes the player's saved profile: it plays on the profile in memory with saving
// suspended, and at its end the profile is put back as it was before the batch (only the pre-match and
// match-start gates are left open) and saving resumes; the file is untouched. Analytics reach nobody
// outside during the batch.
//
// Sections: settings · batch · boards · records
#include <string>
#include <vector>

#include "ai/AISimulationData.h"
#include "ai/SimulationMatchHost.h"
#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"
#include "engine/math/Rect.h"
#include "foundation/AnalyticsParams.h"
#include "foundation/Json.h"
#include "foundation/ManagerBase.h"
#include "match/SimulationSetup.h"

namespace Corvane {

class Level;
struct LevelProperties;
struct StageProperties;

class AISimulationManager final : public ManagerBase, public SimulationMatchHost {
public:
    // ---- settings
    // Set by every instance when it wakes.
    static inline Engine::InstanceSlot<AISimulationManager> instance;
    // After EndSimulation, with the "matchEnded" parameters of every match of the batch in order.
    static inline Engine::Event<const std::vector<AnalyticsParams>&> OnSimulationEnded;

    // The manager start: default settings, no records.
    void Init() override;

    bool active() const { return m_active; }
    AISimulationData data;
    // How the level plays the coming match: the presets (difficulties clamped into the tuning rows), the
    // board index, the rounds and the starting seat.
    SimulationSetup setup() const;

    // ---- batch
    // Starts a batch of data.matches matches; false (nothing changed) when another batch runs or when the
    // settings name no stage with boards. The host then plays the matches.
    bool StartSimulation();
    void EndSimulation();
    int matchesLeft() const { return data.matches - m_matchesPlayed; }
    int matchesPlayed() const { return m_matchesPlayed; }
    // The area of the screen the simulated matches are fitted to.
    Engine::Rect gameArea = Engine::Rect(0, 0, 1080, 1920);

    // ---- boards
    // The board of the next match (and the profile's player level set to its index); null when the stage
    // is unknown or has no boards.
    const LevelProperties* GenerateLevel();
    const std::string& stageStarted() const { return m_stageStarted; }
    int levelStarted() const { return m_levelStarted; }

    // ---- records
    // Keeps a match's "matchEnded" parameters with "stage" and "level" added.
    void SetMatchEnded(const AnalyticsParams& parameters);
    const std::vector<AnalyticsParams>& matchEndedEvents() const { return m_matchEndedEvents; }
    // The application's data folder.
    static std::string GetFilePath();
    // Writes the kept records as CSV (a header of the first record's keys, then one line per match) to
    // `path`; false when there is nothing to write or the file cannot be written.
    bool ExportDataToCSV(const std::string& path) const;
    // A CSV field as the batch files write them (empty for none).
    static std::string FormatCsvField(const std::string* text);

    // The host without a match screen: the batch plays straight on the level.
    void BeginMatches(AISimulationManager& manager) override;
    void OnMatchEnded(AISimulationManager& manager) override;
    // Unloads the scene's level, loads the next match on it at the batch's speed and plays it; false when
    // there is no level or no board.
    bool PlayNextMatch();

protected:
    void Awake() override;
    void Update() override;  // the between-match step, a frame after the match ended

private:
    SimulationMatchHost& host();
    Level* FindLevel() const;

    bool m_active = false;
    Json m_savedProfile;
    int m_matchesPlayed = 0;
    std::string m_stageStarted;
    int m_levelStarted = 0;
    bool m_matchEndedPending = false;
    std::vector<AnalyticsParams> m_matchEndedEvents;
    Engine::SubscriptionSet m_subscriptions;
};

}  // namespace Corvane
