// AI-against-AI batches: the settings, the CSV form, and a batch started from inside the game on the
// player's own data folder, which leaves the saved profile exactly as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/AISimulationData.h"
#include "ai/AISimulationManager.h"
#include "ai/SimulationCsv.h"
#include "engine/platform/FileSystem.h"
#include "foundation/TutorialSequences.h"
#include "profile/ProgressGateManager.h"
#include "tests/ai/AIMatchFixture.h"

namespace {

using Corvane::AISimulationData;
using Corvane::AISimulationManager;
using Corvane::BoosterType;
using Corvane::Json;
using Corvane::PlayerPreset;
using Corvane::SimulationCsv;

TEST(AISimulationData, DefaultsAndTheirJsonForm) {
    AISimulationData data;
    EXPECT_EQ(data.players[0], PlayerPreset(BoosterType::LIGHTNING_STORM, 1));
    EXPECT_EQ(data.players[1], PlayerPreset(BoosterType::MAGIC_WAND, 15));
    EXPECT_EQ(data.stage, "studio");
    EXPECT_FLOAT_EQ(data.speed, 10.0f);
    EXPECT_FALSE(data.randomLevel || data.randomStage || data.randomStartingPlayer);
    EXPECT_EQ(data.level, 0);
    EXPECT_EQ(data.matches, 2);
    EXPECT_EQ(data.startingPlayer, 0);
    EXPECT_EQ(data.rounds, 3);

    data.players[1] = PlayerPreset(BoosterType::FAN, 4);
    data.matches = 9;
    // Goes through the JSON form and back, so a key that is written under one name and read under
    // another would show up as a default value here.
    const AISimulationData back(data.Serialize());
    EXPECT_EQ(back.players[1], PlayerPreset(BoosterType::FAN, 4));
    EXPECT_EQ(back.matches, 9);
    // Seat 0 was not changed above, so this is still the default preset; the booster is written by
    // name, not by number.
    EXPECT_EQ(data.Serialize()["players"][0].dump(), R"({"booster":"lightningStorm","difficulty":1})");
    data.Reset();
    EXPECT_EQ(data.matches, 2);

    // The reader always builds two presets; a missing or unknown booster is none, a missing row 0.
    const AISimulationData sparse(Json::parse(R"({"players": [{"booster": "rocket", "difficulty": 3}]})"));
    // Only the unknown booster name is replaced; the difficulty given beside it is kept.
    EXPECT_EQ(sparse.players[0], PlayerPreset(BoosterType::NONE, 3));
    EXPECT_EQ(sparse.players[1], PlayerPreset(BoosterType::NONE, 0));
}

TEST(SimulationCsv, FieldsAreQuotedOnlyWhenTheyMustBeAndReadBack) {
    struct Case {
        const char* text;
        const char* field;
    };
    // A comma, a quote, a line feed or a carriage return puts the field in quotes, and each quote
    // inside is doubled. The field that ends in a quote therefore closes with three: two for the
    // quote itself and one for the end of the field.
    const Case cases[] = {{"plain", "plain"},
                          {"", ""},
                          {"a,b", "\"a,b\""},
                          {"say \"hi\"", "\"say \"\"hi\"\"\""},
                          {"two\nlines", "\"two\nlines\""},
                          {"cr\r", "\"cr\r\""},
                          {R"({"round1":{"playerScore":30}})", R"("{""round1"":{""playerScore"":30}}")"}};
    SimulationCsv::Record record;
    for (const Case& c : cases) {
        EXPECT_EQ(SimulationCsv::FormatField(c.text), c.field);
        record.push_back(c.text);
    }
    // A null pointer gives an empty field, the same as an empty text.
    EXPECT_EQ(AISimulationManager::FormatCsvField(nullptr), "");
    const std::string line = SimulationCsv::FormatRecord(record);
    // The same line is joined to itself with nothing in between, so this parses as two records
    // only if FormatRecord ends the line itself. The record also holds a field with a line feed,
    // which must not end the record while inside quotes.
    const auto parsed = SimulationCsv::Parse(line + line);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, (std::vector<SimulationCsv::Record>{record, record}));
    // The quote is never closed, so the line feed belongs to the field, the text runs out inside
    // it, and the parser returns no value instead of a partial record.
    EXPECT_FALSE(SimulationCsv::Parse("a,\"open\n").has_value());
    EXPECT_EQ(SimulationCsv::ValueText(Corvane::AnalyticsParams::Value(0.25f)), "0.25");
    EXPECT_EQ(SimulationCsv::ValueText(Corvane::AnalyticsParams::Value(true)), "true");
    EXPECT_EQ(SimulationCsv::ValueText(Corvane::AnalyticsParams::Value(-3)), "-3");
}

class AISimulationManagerTest : public AiTesting::AIMatchTest {
protected:
    void SetUp() override {
        AIMatchTest::SetUp();
        // A failed ASSERT leaves only the function it stands in, so the base SetUp returns here as
        // usual and this check is what stops the rest from running on a half-built match.
        if (HasFatalFailure()) return;
        m_manager = Engine::Node::Create("AISimulationManager")->AddComponent<AISimulationManager>();
        m_manager->Init();
    }
    AISimulationManager& manager() { return *m_manager; }

private:
    AISimulationManager* m_manager = nullptr;
};

TEST_F(AISimulationManagerTest, BoardIndexWrapsAndBecomesThePlayerLevel) {
    const int boards = static_cast<int>(Corvane::StageManager::instance->GetProperties("studio")->levels.size());
    // Two past the end wraps round to 2: with 10 boards, 12 becomes 2. This needs a stage with at
    // least three boards, since with fewer the wrapped index would be smaller than 2.
    manager().data.level = boards + 2;
    const Corvane::LevelProperties* board = manager().GenerateLevel();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(manager().levelStarted(), 2);
    EXPECT_EQ(board->index, 2);
    EXPECT_EQ(profile().player().level(), 2);
    EXPECT_EQ(manager().stageStarted(), "studio");

    manager().data.stage = "nowhere";
    EXPECT_EQ(manager().GenerateLevel(), nullptr);
    // With no board to play, the start is refused before the manager becomes active, so a caller
    // has to look at the result rather than wait for the end event.
    EXPECT_FALSE(manager().StartSimulation());
    EXPECT_FALSE(manager().active());
}

TEST_F(AISimulationManagerTest, BatchOnThePlayersOwnFolderLeavesTheSavedProfileByteForByte) {
    // The player's own state, saved as the game saves it.
    profile().player().SetLevel(9);
    profile().player().SetTrophies(640);
    profile().player().SetDifficulty(6);
    // The gate is expected to be open after the batch; closing it first is what gives that check a
    // meaning.
    Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::PRE_MATCH, false);
    // The file has to hold the values set above before it is read into the text that the end of
    // the test compares with.
    ASSERT_TRUE(profile().Save());
    std::string before;
    ASSERT_TRUE(Engine::FileSystem::ReadText(Corvane::Profile::FilePath(true), before));

    manager().data.matches = 2;
    manager().data.rounds = 1;
    // Row 2 exists and is used as given; 400 lies beyond the last row and must show up in the
    // records as the highest difficulty.
    manager().data.players = {PlayerPreset(BoosterType::NONE, 2), PlayerPreset(BoosterType::NONE, 400)};
    // A listener of the match end that comes after the manager still reads the finished match.
    std::vector<Corvane::Level::Result> seenAtEnd;
    Engine::Subscription late = Corvane::Level::OnEnded.Subscribe(
        nullptr, [&](Corvane::Level& ended) { seenAtEnd.push_back(ended.stats().result); });
    std::vector<Corvane::AnalyticsParams> records;
    Engine::Subscription done = AISimulationManager::OnSimulationEnded.Subscribe(
        nullptr, [&](const std::vector<Corvane::AnalyticsParams>& kept) { records = kept; });
    // The main tutorials are completed for the batch through the tutorials' hook.
    struct Tutorials final : Corvane::TutorialSequences {
        int completed = 0;
        void CompleteMain() override { ++completed; }
    } tutorials;
    Corvane::TutorialSequences::SetCurrent(&tutorials);
    ASSERT_TRUE(manager().StartSimulation());
    // The hook points at a local object, so it is taken back as soon as the start returns; the
    // tutorials are completed inside StartSimulation, as the count below shows.
    Corvane::TutorialSequences::SetCurrent(nullptr);
    EXPECT_EQ(tutorials.completed, 1);
    // Saving stays off while matches are played, since a batch writes its board index into the
    // live profile as the player's level.
    EXPECT_TRUE(profile().savingSuspended());
    EXPECT_EQ(level().player(0)->type(), Corvane::Player::Type::AI);
    EXPECT_FLOAT_EQ(level().gameTimeScale(), 10.0f);
    // The limit turns a batch that never finishes into a failure instead of an endless loop.
    ASSERT_TRUE(RunUntil([&] { return !manager().active(); }, 240.0));

    EXPECT_EQ(manager().matchesPlayed(), 2);
    ASSERT_EQ(records.size(), 2u);
    for (const auto& record : records) {
        EXPECT_EQ(*record.Get<std::string>("stage"), "studio");
        EXPECT_NE(record.Get<std::int32_t>("level"), nullptr);
        EXPECT_EQ(*record.Get<std::int32_t>("matchOpponentLevel"), tuning().maxDifficulty());  // clamped preset
        // This is the preset's row, not the player's own difficulty of 6 or level of 9.
        EXPECT_EQ(*record.Get<std::int32_t>("matchPlayerLevel"), 2);
    }
    // The kept records export as one CSV line each under their keys.
    const std::string exported = harness().dataFolder() + "/simulation.csv";
    ASSERT_TRUE(manager().ExportDataToCSV(exported));
    std::string csv;
    ASSERT_TRUE(Engine::FileSystem::ReadText(exported, csv));
    const auto lines = SimulationCsv::Parse(csv);
    ASSERT_TRUE(lines.has_value());
    // The line of keys and one line for each of the two matches.
    ASSERT_EQ(lines->size(), 3u);
    EXPECT_EQ(lines->front().front(), "matchID");
    EXPECT_EQ(lines->front().back(), "level");
    EXPECT_EQ((*lines)[1].size(), lines->front().size());

    ASSERT_EQ(seenAtEnd.size(), 2u);
    // The manager heard the same event earlier, so a result other than NONE shows that it had not
    // yet cleared the match away for the next one.
    for (Corvane::Level::Result result : seenAtEnd) EXPECT_NE(result, Corvane::Level::Result::NONE);

    std::string after;
    ASSERT_TRUE(Engine::FileSystem::ReadText(Corvane::Profile::FilePath(true), after));
    EXPECT_EQ(after, before);
    EXPECT_FALSE(profile().savingSuspended());
    // The file alone would not show this: the values in memory were changed for the batch and have
    // to be put back as well.
    EXPECT_EQ(profile().player().level(), 9);
    EXPECT_EQ(profile().player().trophies(), 640);
    EXPECT_EQ(profile().player().difficulty(), 6);
    EXPECT_TRUE(Corvane::ProgressGateManager::IsOpen(Corvane::ProgressGate::PRE_MATCH));
    EXPECT_TRUE(Corvane::ProgressGateManager::IsOpen(Corvane::ProgressGate::MATCH_START_UI));
    EXPECT_FLOAT_EQ(level().gameTimeScale(), 1.0f);
}

}  // namespace
