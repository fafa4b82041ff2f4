/*
 * Runs a batch of matches between two computer players on the scene's level and keeps each match's
 * reported parameters. StartSimulation snapshots the profile, subscribes to the level's events and
 * hands over to the host, which is either the installed one or this manager. When a match ends,
 * its event only sets a flag; the next Update asks the host to go on, and PlayNextMatch loads
 * another board until none are left. EndSimulation undoes the temporary state and raises the
 * records.
 */
#include "ai/AISimulationManager.h"

#include <algorithm>

#include "ai/AIParametersManager.h"
#include "ai/SimulationCsv.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/TutorialSequences.h"
#include "match/Level.h"
#include "match/content/StageManager.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"

namespace Corvane {

// ---- settings

void AISimulationManager::Awake() {
    instance = this;
}

// Settings put into data before this call are lost.
void AISimulationManager::Init() {
    data = AISimulationData();
    m_matchEndedEvents.clear();
    m_initialized = true;
}

// Reads the board index that GenerateLevel stored, so GenerateLevel must run first for each match.
SimulationSetup AISimulationManager::setup() const {
    SimulationSetup setup;
    const AIParametersManager* tuning = AIParametersManager::instance.get();
    const int highest = tuning ? tuning->maxDifficulty() : 0;
    for (std::size_t seat = 0; seat < 2; ++seat) {
        setup.players[seat] = data.players[seat];
        // With ten rows the highest index is 9, so a difficulty of 15 plays as 9; without a
        // catalogue or rows it becomes 0.
        setup.players[seat].difficulty = std::clamp(data.players[seat].difficulty, 0, highest);
    }
    setup.level = m_levelStarted;
    setup.rounds = data.rounds;
    setup.startingPlayer = std::clamp(data.startingPlayer, 0, 1);
    setup.randomStartingPlayer = data.randomStartingPlayer;
    return setup;
}

// ---- batch

Level* AISimulationManager::FindLevel() const {
    return Engine::SceneManager::FindComponentOfType<Level>(true);
}

SimulationMatchHost& AISimulationManager::host() {
    SimulationMatchHost* installed = SimulationMatchHost::Current();
    return installed ? *installed : *this;
}

// True means the batch was begun, not that a match is running: if the host cannot load the first
// one, the batch has already ended on return, and active() tells.
bool AISimulationManager::StartSimulation() {
    if (m_active) return false;
    const StageManager* stages = StageManager::instance.get();
    const StageProperties* stage = stages ? stages->GetProperties(data.stage) : nullptr;
    // With a random stage the named one is not checked; GenerateLevel later gives null if the
    // drawn stage has no boards.
    if ((!data.randomStage && (!stage || stage->levels.empty())) || data.matches <= 0) {
        Engine::Log::Warning("AI simulation: no stage '" + Engine::Log::Printable(data.stage) +
                             "' with boards, or no matches to play; the batch does not start");
        return false;
    }
    m_matchesPlayed = 0;
    m_active = true;
    Profile& profile = Profile::instance();
    // The snapshot comes before the tutorial and gate changes below, and saving stops before them
    // too, so they are neither kept in the snapshot nor written out.
    m_savedProfile = profile.Serialize(Engine::DateTime::MinValue);
    profile.SetSavingSuspended(true);
    m_matchEndedEvents.clear();
    if (AnalyticsManager* analytics = AnalyticsManager::instance.get()) analytics->Pause(true);

    // Counted at the start of a match, so matchesLeft already excludes the one that is ending:
    // with two matches it gives 1 after the first start and 0 after the second.
    m_subscriptions.Add(Level::OnStarted.Subscribe(this, [this](Level&) { m_matchesPlayed += 1; }));
    // Only a flag, because going on at once would unload the level while it is still raising this
    // event.
    m_subscriptions.Add(Level::OnEnded.Subscribe(this, [this](Level&) { m_matchEndedPending = true; }));
    // The report has to arrive before the next Update acts on the flag, since that step replaces
    // the stored stage and board or drops this subscription.
    m_subscriptions.Add(Level::OnEndedReported.Subscribe(
        this, [this](Level&, const AnalyticsParams& parameters) { SetMatchEnded(parameters); }));

    TutorialSequences::CompleteMainSequences();
    ProgressGateManager::SetOpen(ProgressGate::PRE_MATCH, false);
    ProgressGateManager::SetOpen(ProgressGate::MATCH_START_UI, false);
    ProgressGateManager::SetOpen(ProgressGate::BOOSTERS, true);
    ProgressGateManager::SetOpen(ProgressGate::EMOTES, true);
    host().BeginMatches(*this);
    return true;
}

// Does nothing without a running batch, so a repeated call is harmless. The records are kept for
// export until the next start or Init.
void AISimulationManager::EndSimulation() {
    if (!m_active) return;
    Profile& profile = Profile::instance();
    profile.Deserialize(m_savedProfile);
    // Still unsaved: these two stay open in memory, and the player's file is left exactly as it was.
    ProgressGateManager::SetOpen(ProgressGate::PRE_MATCH, true);
    ProgressGateManager::SetOpen(ProgressGate::MATCH_START_UI, true);
    profile.SetSavingSuspended(false);
    if (AnalyticsManager* analytics = AnalyticsManager::instance.get()) analytics->Pause(false);
    // PlayNextMatch set the level to the batch's speed.
    if (Level* level = FindLevel()) level->SetGameTimeScale(1.0f);
    m_subscriptions.Clear();
    m_matchEndedPending = false;
    // Cleared before the event, so listeners already see the batch as ended.
    m_active = false;
    OnSimulationEnded.Raise(m_matchEndedEvents);
}

void AISimulationManager::Update() {
    if (!m_active || !m_matchEndedPending) return;
    // Cleared before the host is called, so an end raised while the next match starts sets it
    // again and is not lost.
    m_matchEndedPending = false;
    host().OnMatchEnded(*this);
}

void AISimulationManager::BeginMatches(AISimulationManager&) {
    if (!PlayNextMatch()) EndSimulation();
}

void AISimulationManager::OnMatchEnded(AISimulationManager&) {
    // A next match that cannot be loaded ends the batch as well, with the records gathered so far.
    if (matchesLeft() > 0 && PlayNextMatch()) return;
    EndSimulation();
}

bool AISimulationManager::PlayNextMatch() {
    Level* level = FindLevel();
    if (!level) {
        Engine::Log::Warning("AI simulation: there is no level to play on");
        return false;
    }
    level->Unload();
    level->SetGameTimeScale(data.speed);
    // Must come before setup(), which reads the index chosen here.
    const LevelProperties* board = GenerateLevel();
    if (!board) return false;
    level->LoadSimualtion(gameArea, board, setup());
    if (!level->loaded()) return false;
    level->Play();
    return true;
}

// ---- boards

const LevelProperties* AISimulationManager::GenerateLevel() {
    const StageManager* stages = StageManager::instance.get();
    if (!stages) return nullptr;
    const StageProperties* stage = stages->GetProperties(data.stage);
    // A random stage replaces the named one, even when the name is valid.
    if (data.randomStage && !stages->properties().empty()) {
        const int count = static_cast<int>(stages->properties().size());
        stage = &stages->properties()[static_cast<std::size_t>(Engine::Random::Range(0, count))];
    }
    if (!stage || stage->levels.empty()) return nullptr;
    const int count = static_cast<int>(stage->levels.size());
    // The second modulo brings negative numbers into range: with 5 boards, 7 gives 2 and -1 gives
    // 4.
    int index = ((data.level % count) + count) % count;
    if (data.randomLevel) index = Engine::Random::Range(0, count);
    // Changes the profile in memory only; EndSimulation restores it.
    Profile::instance().player().SetLevel(index);
    m_stageStarted = stage->id;
    m_levelStarted = index;
    return &stage->levels[static_cast<std::size_t>(index)];
}

// ---- records

void AISimulationManager::SetMatchEnded(const AnalyticsParams& parameters) {
    AnalyticsParams record = parameters;
    record.Set("stage", m_stageStarted);
    record.Set("level", m_levelStarted);
    m_matchEndedEvents.push_back(std::move(record));
}

std::string AISimulationManager::GetFilePath() {
    return Engine::Application::dataFolder();
}

// The first record fixes the columns. If it has keys a and b and a later one has a and c, the
// later row holds a and an empty field, and c is left out.
bool AISimulationManager::ExportDataToCSV(const std::string& path) const {
    if (m_matchEndedEvents.empty()) return false;
    SimulationCsv::Record header;
    for (const auto& [key, value] : m_matchEndedEvents.front()) header.push_back(key);
    std::string text = SimulationCsv::FormatRecord(header);
    for (const AnalyticsParams& record : m_matchEndedEvents) {
        SimulationCsv::Record row;
        for (const std::string& key : header) {
            const AnalyticsParams::Value* value = record.Find(key);
            row.push_back(value ? SimulationCsv::ValueText(*value) : std::string());
        }
        text += SimulationCsv::FormatRecord(row);
    }
    if (!Engine::FileSystem::WriteAtomic(path, std::string_view(text))) {
        Engine::Log::Warning("AI simulation: could not write " + Engine::Log::Printable(path));
        return false;
    }
    return true;
}

std::string AISimulationManager::FormatCsvField(const std::string* text) {
    return text ? SimulationCsv::FormatField(*text) : std::string();
}

}  // namespace Corvane
