// The three match events through the analytics core: "matchStarted", "turnEnded" and "matchEnded", with
// every key in its order and type. A whole seeded match is compared with its golden record
// (tests/resources/Golden/MatchAnalytics.txt); every value there comes from game time and the seed but the
// match id, which is masked. Set TESSAVALE_UPDATE_GOLDEN=1 to write the record anew after a deliberate change,
// and read the difference before committing it.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/AnalyticsManager.h"
#include "foundation/FeatureManagerBase.h"
#include "foundation/InitializationManager.h"
#include "match/Level.h"
#include "match/SimulationSetup.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/RecordingAnalyticsLogger.h"

namespace {

using Corvane::AnalyticsParams;
using Corvane::Level;
using State = Corvane::Level::State;
using TestSupport::RecordingAnalyticsLogger;

// The directory comes from a compile-time macro. The golden test reads this file, or overwrites it
// when the update variable is set.
const std::string GOLDEN = std::string(TESSAVALE_TEST_RESOURCES) + "/Golden/MatchAnalytics.txt";

// Key lists are compared as vectors, so the order here is part of the check. turnEnded and
// matchEnded begin with this list and add their own keys; matchStarted has a separate, shorter
// one.
const std::vector<std::string> SHARED_KEYS = {
    "matchID",
    "matchBoardTemplate",
    "matchBoardItemScale",
    "matchTotalTime",
    "matchScoreBreakdown",
    "matchFirstTurn",
    "matchPlayerChosenBooster",
    "matchPlayerBonusItemsCollected",
    "matchPlayerBoosterActivations",
    "matchPlayerBoardClears",
    "matchPlayerAverageCombo",
    "matchPlayerHighestCombo",
    "matchPlayerTotalItemsCollected",
    "matchPlayerCollectorFull",
    "matchPlayerPenaltyTime",
    "matchPlayerEmotes",
    "matchPlayerTotalEmotes",
    "matchPlayerHintsShown",
    "matchPlayerItemsTimestamp",
    "matchOpponentType",
    "matchOpponentLevel",
    "matchOpponentChosenBooster",
    "matchOpponentBonusItemsCollected",
    "matchOpponentBoosterActivations",
    "matchOpponentBoardClears",
    "matchOpponentAverageCombo",
    "matchOpponentHighestCombo",
    "matchOpponentTotalItemsCollected",
    "matchOpponentCollectorFull",
    "matchOpponentPenaltyTime",
    "matchOpponentEmotes",
    "matchOpponentTotalEmotes",
    "isConnected",
};

// Takes the first list by value, so appending to it leaves SHARED_KEYS unchanged for the next
// caller.
std::vector<std::string> With(std::vector<std::string> keys, const std::vector<std::string>& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// "key int 3", "key float 1.5", "key bool true", "key string text"; the match id as "<id>".
std::string Line(const std::string& key, const AnalyticsParams::Value& value) {
    // Decided by the key before the type is looked at, so the record cannot show a change in the
    // id. The golden test therefore checks the id separately.
    if (key == "matchID") return key + " string <id>";
    if (const auto* i = std::get_if<std::int32_t>(&value)) return key + " int " + std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) {
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // float, whatever the locale: 0.2f gives 0.2. It adds no terminating zero, so the string
        // is built from the range up to end.
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, *f).ptr;
        return key + " float " + std::string(buffer, end);
    }
    if (const auto* b = std::get_if<bool>(&value)) return key + " bool " + (*b ? "true" : "false");
    // The last alternative is taken without a test: std::get throws if the value holds another
    // type, so a newly added type would fail the test instead of being written wrongly.
    return key + " string " + std::get<std::string>(value);
}

// Writes the event name on a line of its own and its parameters below, indented by two spaces, in
// the order they were reported. A report without parameters leaves just its name.
std::string Record(const RecordingAnalyticsLogger& logger) {
    std::ostringstream out;
    for (const auto& report : logger.reports()) {
        out << report.name << "\n";
        if (!report.parameters) continue;
        for (const auto& [key, value] : *report.parameters) out << "  " << Line(key, value) << "\n";
    }
    return out.str();
}

// A feature that adds its own parameters to the match events, one of them a key the match reserves.
class ContributingFeature final : public Corvane::FeatureManagerBase {
public:
    void Init() override { m_initialized = true; }
    bool isEnabled() const override { return true; }
    std::optional<AnalyticsParams> GetLevelStartedAnalyticsParams(const Level&) override {
        // The first key is free to use. The second collides with the match's own id and is
        // expected to be dropped with a warning, while featureStage still arrives.
        return AnalyticsParams{{"featureStage", 2}, {"matchID", "not the match's"}};
    }
    std::optional<AnalyticsParams> GetLevelEndedAnalyticsParams(const Level&) override {
        return AnalyticsParams{{"featureDone", true}};
    }
};

// A feature whose parameters cannot be made.
class FailingFeature final : public Corvane::FeatureManagerBase {
public:
    void Init() override { m_initialized = true; }
    bool isEnabled() const override { return true; }
    std::optional<AnalyticsParams> GetLevelStartedAnalyticsParams(const Level&) override {
        // The text matters: the feature test looks for it in a logged warning, and expects the
        // start of the match to be reported all the same.
        throw std::runtime_error("no parameters today");
    }
};

// Adds an analytics manager and a recording logger to the match fixture, so that a test can play a
// match and then read back what was reported.
class MatchAnalyticsTest : public TestSupport::MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        Engine::Node* node = Engine::Node::Create("Analytics");
        m_analytics = node->AddComponent<Corvane::AnalyticsManager>();
        // The logger goes on the manager's own node and is already there when Init runs.
        m_logger = node->AddComponent<RecordingAnalyticsLogger>();
        m_analytics->Init();
    }

    const RecordingAnalyticsLogger& logger() const { return *m_logger; }
    // The pointers lead into the logger's own list, so call this after the events of interest have
    // been raised, and call it again after further play instead of keeping an old result.
    std::vector<const RecordingAnalyticsLogger::Report*> Reports(const std::string& name) const {
        std::vector<const RecordingAnalyticsLogger::Report*> found;
        for (const auto& report : m_logger->reports()) {
            if (report.name == name) found.push_back(&report);
        }
        return found;
    }
    // A missing report, parameter set or key fails the test with the key's name and yields a
    // default T. The test then goes on to its other checks instead of reading through a null
    // pointer.
    template <class T>
    static T Value(const RecordingAnalyticsLogger::Report* report, const std::string& key) {
        const T* value = report && report->parameters ? report->parameters->Get<T>(key) : nullptr;
        EXPECT_NE(value, nullptr) << key;
        return value ? *value : T();
    }

    // The human picks two trios a turn (six taps, a third of a second apart); the stand-in opponent picks
    // a random item a second. True when the match reached DONE.
    bool PlayScriptedMatch() {
        int taps = 0;
        // The handler writes to the local taps through a reference. Being declared after taps, the
        // subscription is destroyed before it. The count restarts at the opponent's turns too,
        // which does no harm as taps are made only for seat 0.
        Engine::Subscription newTurn = Level::OnTurnStarted.Subscribe(nullptr, [&](Level&) { taps = 0; });
        // At most 18000 passes, so a match that never ends returns false instead of hanging the
        // test. A pass either taps or steps one frame, never both.
        for (int guard = 0; level().state() != State::DONE && guard < 60 * 300; ++guard) {
            if (level().state() == State::TURN && level().currentPlayerIndex == 0 &&
                level().player(0)->inputEnabled() && guard % 20 == 0 && taps < 6) {
                // A tap that picks nothing is not counted; the next try comes 20 passes later.
                if (TapSomething()) ++taps;
            } else {
                Step();
            }
        }
        return level().state() == State::DONE;
    }

private:
    // Both components are created on the node in SetUp; these are plain pointers to them and
    // nothing here deletes them.
    Corvane::AnalyticsManager* m_analytics = nullptr;
    RecordingAnalyticsLogger* m_logger = nullptr;
};

// Goes from coarse to fine: number of reports, key lists, chosen values, then the whole text. A
// wrong key or score is thus named on its own before the long comparison.
TEST_F(MatchAnalyticsTest, AWholeSeededMatchReportsItsGoldenRecord) {
    ASSERT_TRUE(Load("studio", 2));
    level().Play();
    ASSERT_TRUE(PlayScriptedMatch());

    // The shape first: one start, one report per turn (3 rounds of two), one end, each with its keys.
    const auto started = Reports("matchStarted");
    const auto turns = Reports("turnEnded");
    const auto ended = Reports("matchEnded");
    // These counts must be ASSERTs, since the code below indexes into the three lists.
    ASSERT_EQ(started.size(), 1u);
    ASSERT_EQ(turns.size(), 6u);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(started[0]->parameters->Keys(),
              (std::vector<std::string>{"matchID", "matchOpponentType", "matchOpponentLevel", "matchBoardTemplate",
                                        "matchPlayerChosenBooster", "matchBoardItemScale", "matchFirstTurn",
                                        "matchBoardItemsAmount", "isConnected"}));
    for (const auto* turn : turns) {
        EXPECT_EQ(turn->parameters->Keys(),
                  With(SHARED_KEYS, {"matchRound", "matchTurn", "matchTurnPlayer", "matchPlayerCurrentScore",
                                     "matchOpponentCurrentScore"}));
    }
    EXPECT_EQ(ended[0]->parameters->Keys(),
              With(SHARED_KEYS, {"matchPlayerWinRatio", "matchResult", "matchBoardItemsAmount", "matchPlayerFinalScore",
                                 "matchOpponentFinalScore", "matchAverageFps", "matchPlayerStarsAwarded"}));

    // The match id is the level's own, the same in every event.
    const std::string id = level().stats().matchID;
    // The text form of a UUID: 32 hex digits and 4 hyphens.
    EXPECT_EQ(id.size(), 36u);
    for (const auto& report : logger().reports()) EXPECT_EQ(Value<std::string>(&report, "matchID"), id);

    // The rounds already played, the turn counts and whose turn ended.
    EXPECT_EQ(Value<std::string>(turns[0], "matchScoreBreakdown"), "{}");
    EXPECT_EQ(Value<std::int32_t>(turns[0], "matchTurn"), 1);
    EXPECT_EQ(Value<std::string>(turns[0], "matchTurnPlayer"), "player");
    // Still empty at the second turn's report: the round is not yet counted as played when its
    // last turn ends.
    EXPECT_EQ(Value<std::string>(turns[1], "matchScoreBreakdown"), "{}");
    EXPECT_EQ(Value<std::int32_t>(turns[1], "matchTurn"), 2);
    EXPECT_EQ(Value<std::string>(turns[1], "matchTurnPlayer"), "opponent");
    EXPECT_EQ(Value<std::string>(turns[2], "matchScoreBreakdown"),
              R"({"round1":{"playerScore":40,"opponentScore":0,"opponentDifficulty":0}})");
    // The third report is the first turn of round 2, so round 1 is now in the breakdown. Its 40
    // points are the human's two trios at 20 each.
    EXPECT_EQ(Value<std::int32_t>(turns[2], "matchRound"), 2);
    EXPECT_EQ(Value<std::string>(ended[0], "matchScoreBreakdown"),
              R"({"round1":{"playerScore":40,"opponentScore":0,"opponentDifficulty":0},)"
              R"("round2":{"playerScore":20,"opponentScore":0,"opponentDifficulty":0}})");
    EXPECT_EQ(Value<std::string>(ended[0], "matchResult"), "playerWon");
    // 40 + 20 + 20 over three rounds. The breakdown above stops at round 2, so its scores add up
    // to 60 and the last 20 show only here.
    EXPECT_EQ(Value<std::int32_t>(ended[0], "matchPlayerFinalScore"), 80);
    EXPECT_EQ(Value<std::int32_t>(ended[0], "matchPlayerStarsAwarded"), 3);
    // The match is stepped in frames of 1/60 s.
    EXPECT_EQ(Value<std::int32_t>(ended[0], "matchAverageFps"), 60);
    EXPECT_FLOAT_EQ(Value<float>(ended[0], "matchPlayerWinRatio"), 1.0f);

    // Then every value against the record.
    const std::string record = Record(logger());
    // Only the presence of the variable counts, so even an empty value or 0 triggers the write. A
    // failed ASSERT above has already returned, leaving the file as it was. The skip returns
    // before the comparison, which would otherwise match the text just written.
    if (std::getenv("TESSAVALE_UPDATE_GOLDEN")) {
        std::ofstream(GOLDEN) << record;
        GTEST_SKIP() << "golden record written to " << GOLDEN;
    }
    std::ifstream file(GOLDEN);
    // A missing file fails here with its path.
    ASSERT_TRUE(file) << GOLDEN;
    std::stringstream golden;
    golden << file.rdbuf();
    EXPECT_EQ(record, golden.str());
}

TEST_F(MatchAnalyticsTest, AQuitInTheFirstTurnEndsWithoutItsTurnReport) {
    ASSERT_TRUE(Load("studio", 2));
    level().Play();
    ASSERT_TRUE(RunUntilState(State::TURN, 10));
    // Gives the match some running time, for the frame rate checked below, while staying inside
    // the first turn.
    RunFor(2.0);
    level().Abort();

    // The turn was cut off, not ended, so it sends no report; the match still sends its end.
    EXPECT_TRUE(Reports("turnEnded").empty());
    const auto ended = Reports("matchEnded");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(Value<std::string>(ended[0], "matchResult"), "playerQuit");
    EXPECT_EQ(Value<std::int32_t>(ended[0], "matchPlayerStarsAwarded"), 0);
    EXPECT_EQ(Value<std::string>(ended[0], "matchScoreBreakdown"), "{}");
    EXPECT_FLOAT_EQ(Value<float>(ended[0], "matchPlayerWinRatio"), 0.0f);  // 0 victories in 1 match
    EXPECT_EQ(Value<std::int32_t>(ended[0], "matchAverageFps"), 60);
}

TEST_F(MatchAnalyticsTest, TheAverageFrameRateRoundsHalvesToEvenAndIsZeroWithoutRunningTime) {
    struct Case {
        int frames;
        float seconds;
        int fps;
    };
    // 5 / 2 = 2.5 gives 2 and 7 / 2 = 3.5 gives 4, so rounding halves upward would fail on the
    // first and cutting off on the second. 179 / 3 is about 59.67 and gives 60. The zero case must
    // not divide by zero.
    for (const Case& c : std::vector<Case>{{0, 0.0f, 0}, {5, 2.0f, 2}, {7, 2.0f, 4}, {179, 3.0f, 60}}) {
        ASSERT_TRUE(Load("studio", 2));
        level().Play();
        // No frame is stepped between here and Abort, so the report is worked out from exactly
        // these totals.
        level().stats().totalFrames = c.frames;
        level().stats().totalDuration = c.seconds;
        level().Abort();
        const auto ended = Reports("matchEnded");
        ASSERT_FALSE(ended.empty());
        // The logger keeps the reports of the earlier cases as well, so the newest one belongs to
        // this case.
        EXPECT_EQ(Value<std::int32_t>(ended.back(), "matchAverageFps"), c.fps) << c.frames << " in " << c.seconds;
        EXPECT_EQ(Value<std::int32_t>(ended.back(), "matchTotalTime"), static_cast<int>(c.seconds));
        level().Unload();
    }
}

TEST_F(MatchAnalyticsTest, SharedParametersWriteCountsTimesAndMapsCompactly) {
    ASSERT_TRUE(Load("studio", 2));
    // The level is loaded but not played: the numbers are written straight into its stats and the
    // parameters asked for directly, without an event or the logger.
    Corvane::LevelStats& stats = level().stats();
    // Cut to whole seconds, not rounded: 12.9 is reported as 12.
    stats.totalDuration = 12.9f;
    stats.players[0].emotes["wave"] = 2;
    // The totals add up the counts, not the kinds of emote: 1 + 3 gives 4.
    stats.players[1].emotes = {{"laugh", 1}, {"thumbsUp", 3}};
    stats.players[0].collectorFull = 2;
    // 0.2f widened to double would print as 0.20000000298 and so on; the expected text needs the
    // float's short form. Rounds are stored from 0, so 0 and 1 come out as 1 and 2.
    stats.players[0].collectedItemsStats = {{"apple", 1.25f, 0}, {"pear", 0.2f, 1}};

    const AnalyticsParams p = level().GetMatchBIParameters();
    EXPECT_EQ(p.Keys(), SHARED_KEYS);
    EXPECT_EQ(*p.Get<std::int32_t>("matchTotalTime"), 12);
    EXPECT_EQ(*p.Get<std::string>("matchPlayerEmotes"), R"({"wave":2})");
    EXPECT_EQ(*p.Get<std::int32_t>("matchPlayerTotalEmotes"), 2);
    EXPECT_EQ(*p.Get<std::string>("matchOpponentEmotes"), R"({"laugh":1,"thumbsUp":3})");
    EXPECT_EQ(*p.Get<std::int32_t>("matchOpponentTotalEmotes"), 4);
    // Rounds counted from 1 in the timestamps; times as the short form of the float.
    EXPECT_EQ(*p.Get<std::string>("matchPlayerItemsTimestamp"),
              R"([{"id":"apple","time":1.25,"round":1},{"id":"pear","time":0.2,"round":2}])");
    // The shipped penalty is 5 s per full bar.
    EXPECT_FLOAT_EQ(*p.Get<float>("matchPlayerPenaltyTime"), 10.0f);
    EXPECT_EQ(*p.Get<std::string>("matchOpponentType"), "ai");
    EXPECT_EQ(*p.Get<std::string>("matchPlayerChosenBooster"), "");
    EXPECT_EQ(*p.Get<std::string>("matchFirstTurn"), "player");
    EXPECT_FALSE(*p.Get<bool>("isConnected"));  // no trusted clock in this runtime
}

TEST_F(MatchAnalyticsTest, AnAIAgainstAIMatchReportsBothSeatsLevels) {
    // This test does not go through the fixture's Load, so it sets up the profile itself.
    // Difficulty 3 differs from the seats' 0, which shows where each reported level comes from.
    profile().player().SetDifficulty(3);
    profile().player().SetStage("studio");
    profile().player().SetLevel(2);
    Corvane::SimulationSetup setup;
    setup.rounds = 1;
    level().LoadSimualtion(GAME_AREA, Corvane::StageManager::instance->GetLevelProperties(), setup);
    ASSERT_TRUE(level().loaded());
    level().Play();
    ASSERT_TRUE(RunUntilState(State::TURN, 10));
    // Ends the match during its first turn, so the end report is there without playing the round
    // out.
    level().CheatWin();

    // The start names the stored difficulty; the shared parameters name the seats' own (the stand-in's 0).
    const auto started = Reports("matchStarted");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(Value<std::int32_t>(started[0], "matchOpponentLevel"), 3);
    const auto ended = Reports("matchEnded");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(Value<std::int32_t>(ended[0], "matchOpponentLevel"), 0);
    // A key for this kind of match only: it is not in SHARED_KEYS, and the human's match above
    // does not have it.
    EXPECT_EQ(Value<std::int32_t>(ended[0], "matchPlayerLevel"), 0);
    const std::vector<std::string> keys = ended[0]->parameters->Keys();
    // Must hold before the next line steps on from the position found.
    ASSERT_NE(std::find(keys.begin(), keys.end(), "isConnected"), keys.end());
    // The extra key follows isConnected, the last shared key, and so stands before the keys that
    // only the end report has.
    EXPECT_EQ(*(std::find(keys.begin(), keys.end(), "isConnected") + 1), "matchPlayerLevel");
    EXPECT_EQ(Value<std::string>(ended[0], "matchOpponentType"), "ai");
}

TEST_F(MatchAnalyticsTest, FeatureParametersComeFirstAndAFailingFeatureAddsNothing) {
    Engine::Node* features = Engine::Node::Create("Features");
    // The failing feature is added ahead of the working one, whose parameters must still arrive.
    features->AddComponent<FailingFeature>();
    features->AddComponent<ContributingFeature>();
    auto* managers = Engine::Node::Create("InitializationManager")->AddComponent<Corvane::InitializationManager>();
    managers->Init();
    ASSERT_TRUE(RunUntil([&] { return managers->done(); }, 5.0));
    // Makes sure both features were picked up; otherwise the checks below would say nothing about
    // them.
    ASSERT_EQ(managers->featureManagers().size(), 2u);

    ASSERT_TRUE(Load("studio", 2));
    // Set up just before Play, because both warnings are expected while the match starts.
    TestSupport::LogCapture log;
    level().Play();
    EXPECT_TRUE(log.Contains("no parameters today", Engine::LogLevel::WARNING));
    EXPECT_TRUE(log.Contains("'matchID' was dropped", Engine::LogLevel::WARNING));
    const auto started = Reports("matchStarted");
    ASSERT_EQ(started.size(), 1u);
    const std::vector<std::string> keys = started[0]->parameters->Keys();
    // Guards the two lookups by index that follow.
    ASSERT_GE(keys.size(), 2u);
    EXPECT_EQ(keys[0], "featureStage");
    EXPECT_EQ(keys[1], "matchID");  // the match's own, in its place
    // The position alone would not tell whose id it is, so the value is compared too.
    EXPECT_EQ(Value<std::string>(started[0], "matchID"), level().stats().matchID);
    EXPECT_EQ(Value<std::int32_t>(started[0], "featureStage"), 2);

    level().Abort();
    const auto ended = Reports("matchEnded");
    ASSERT_EQ(ended.size(), 1u);
    // FailingFeature does not override the method for the end, so only the contributing feature
    // adds something here, again ahead of the match's own keys.
    EXPECT_EQ(ended[0]->parameters->Keys().front(), "featureDone");
}

}  // namespace
