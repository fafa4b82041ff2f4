// The AI tuning catalogue: the shipped file, the rules of a damaged file, and the remote "ai" value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/AIParametersManager.h"
#include "engine/core/Node.h"
#include "foundation/Json.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestRuntime.h"

namespace {

using Corvane::AIEmoteTrigger;
using Corvane::AIParametersManager;
using Corvane::Json;

// Each test starts with a manager that sits on a node but has loaded nothing. The test then picks
// the way in: Init reads the shipped tuning, while LoadCatalogue takes a document built in the
// test and so does not depend on the shipped numbers.
class AIParametersManagerTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        m_manager = Engine::Node::Create("AIParametersManager")->AddComponent<AIParametersManager>();
    }
    AIParametersManager& manager() { return *m_manager; }

private:
    AIParametersManager* m_manager = nullptr;
};

TEST_F(AIParametersManagerTest, ShippedTuningRunsFromABeginnerToAStrongPlayer) {
    int loaded = 0;
    // The subscription has to come before Init, because the event fires inside that call; a later
    // subscriber would leave the count at 0.
    Engine::Subscription onLoaded = AIParametersManager::OnLoaded.Subscribe(nullptr, [&] { ++loaded; });
    manager().Init();
    ASSERT_TRUE(manager().initialized());
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(AIParametersManager::instance.get(), &manager());

    const auto& rows = manager().parameters();
    // This stops the test rather than just recording a failure, because front() and back() below
    // are undefined on an empty list.
    ASSERT_GE(rows.size(), 16u);
    // The highest difficulty is the index of the last row, not the number of rows: 16 rows give
    // 15.
    EXPECT_EQ(manager().maxDifficulty(), static_cast<int>(rows.size()) - 1);
    // Each row is at least as quick and as careful as the one below it.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        // Equal neighbours pass, so a value may stay flat over several rows, but a single rise
        // from one row to the next fails.
        EXPECT_LE(rows[i].initialDelay, rows[i - 1].initialDelay);
        EXPECT_LE(rows[i].maxSearchingTime, rows[i - 1].maxSearchingTime);
        EXPECT_LE(rows[i].maxSelectingTime, rows[i - 1].maxSelectingTime);
        EXPECT_LE(rows[i].mistakeChance, rows[i - 1].mistakeChance);
        // A minimum is compared only with the maximum of its own row, so it may rise from one row
        // to the next as long as it stays within that maximum.
        EXPECT_LE(rows[i].minSearchingTime, rows[i].maxSearchingTime);
        EXPECT_LE(rows[i].minSelectingTime, rows[i].maxSelectingTime);
        EXPECT_GE(rows[i].streakChance.size(), 3u);  // one per round of a normal match
        EXPECT_FALSE(rows[i].correctMistakeChance.empty());
    }
    EXPECT_GT(rows.front().mistakeChance, 0.0f);
    EXPECT_LT(rows.back().mistakeChance, 0.05f);  // a strong player slips now and then

    EXPECT_FALSE(manager().levelDynamicDifficulty().aiHigher.empty());
    EXPECT_FALSE(manager().levelDynamicDifficulty().humanHigher.empty());
    EXPECT_FALSE(manager().turnDynamicDifficulty().aiHigher.empty());
    EXPECT_FALSE(manager().maleNames().empty());
    EXPECT_FALSE(manager().femaleNames().empty());
    EXPECT_FALSE(manager().neutralNames().empty());
    EXPECT_TRUE(manager().personalities().contains("test"));
    // The map keeps one entry per trigger and skips repeats, so 13 entries mean 13 different
    // triggers.
    EXPECT_EQ(manager().emotesTriggers().size(), 13u);  // a reaction for every trigger
    EXPECT_TRUE(manager().emotesTriggers().contains(AIEmoteTrigger::EMOTE_SENT));
}

TEST_F(AIParametersManagerTest, RowsAreClampedAndArraysReadZeroOutsideThem) {
    manager().Init();
    const auto& rows = manager().parameters();
    // The addresses are compared, not the values: GetParameters returns a pointer into the
    // manager's own list, with -4 pulled up to the first row and 999 down to the last.
    EXPECT_EQ(manager().GetParameters(-4), &rows.front());
    EXPECT_EQ(manager().GetParameters(999), &rows.back());

    Corvane::AIParameters row(Json::parse(R"({"correctMistakeChance": [0.1, 0.5], "streakChance": [0.2]})"));
    EXPECT_FLOAT_EQ(row.CorrectMistakeChanceFor(0), 0.1f);
    EXPECT_FLOAT_EQ(row.CorrectMistakeChanceFor(4), 0.5f);  // the last value serves higher counts
    EXPECT_FLOAT_EQ(row.StreakChanceFor(0), 0.2f);
    EXPECT_FLOAT_EQ(row.StreakChanceFor(2), 0.0f);  // a round beyond the list: no streak
    // A default row has an empty list, so there is no last value to fall back on and the chance is
    // 0.
    EXPECT_FLOAT_EQ(Corvane::AIParameters().CorrectMistakeChanceFor(1), 0.0f);
    EXPECT_EQ(Corvane::AIParameters(Json::parse(R"({"sphereCastCount": 100000})")).clampedSphereCastCount(),
              Corvane::AIParameters::MAX_SPHERE_CAST_COUNT);
    EXPECT_EQ(Corvane::AIParameters(Json::parse(R"({"sphereCastCount": -3})")).clampedSphereCastCount(), 0);
}

TEST_F(AIParametersManagerTest, RepeatedPersonalityOrTriggerIsSkippedAndTheRestLoads) {
    TestSupport::LogCapture log;
    // The last two triggers collide although neither names levelStarted: the one without a name
    // and the one with an unknown name both read as it. The first of them brings 0.75 and stays,
    // the second brings 0.5 and is skipped.
    const Json document = Json::parse(R"({
        "parameters": [{"initialDelay": 1.5}],
        "names": {"male": ["Bo"]},
        "emotes": {
            "personalities": [{"id": "test", "verbosity": 0.5}, {"id": "test", "verbosity": 0.9}, {"id": "calm"}],
            "triggers": [{"trigger": "victory", "chance": 0.25}, {"trigger": "victory", "chance": 1},
                         {"chance": 0.75}, {"trigger": "noSuchTrigger", "chance": 0.5}]
        }
    })");
    // A repeat costs only the repeated entry; the load as a whole still succeeds.
    ASSERT_TRUE(manager().LoadCatalogue(document, "test"));
    EXPECT_TRUE(log.Contains("repeats the personality 'test'", Engine::LogLevel::WARNING));
    // The warning gives the trigger the entry was read as, not the text 'noSuchTrigger', so the
    // name is resolved before the check for repeats.
    EXPECT_TRUE(log.Contains("repeats the trigger 'levelStarted'", Engine::LogLevel::WARNING));
    ASSERT_EQ(manager().personalities().size(), 2u);
    EXPECT_FLOAT_EQ(manager().personalities().at("test").verbosity, 0.5f);
    EXPECT_FLOAT_EQ(manager().emotesTriggers().at(AIEmoteTrigger::VICTORY).chance, 0.25f);
    // A missing trigger name reads as LEVEL_STARTED, and the first entry under it stays.
    EXPECT_FLOAT_EQ(manager().emotesTriggers().at(AIEmoteTrigger::LEVEL_STARTED).chance, 0.75f);
    EXPECT_EQ(manager().maleNames(), std::vector<std::string>{"Bo"});
    EXPECT_TRUE(manager().femaleNames().empty());
    ASSERT_EQ(manager().parameters().size(), 1u);
    EXPECT_FLOAT_EQ(manager().parameters()[0].initialDelay, 1.5f);
    EXPECT_FLOAT_EQ(manager().parameters()[0].maxSearchingTime, 0.0f);  // absent keys read as 0
}

TEST_F(AIParametersManagerTest, DocumentThatIsNoObjectLeavesTheManagerUnstarted) {
    TestSupport::LogCapture log;
    EXPECT_FALSE(manager().LoadCatalogue(Json::array({1, 2}), "broken"));
    // One bad row is enough to refuse the whole document, even though the document itself is an
    // object.
    EXPECT_FALSE(manager().LoadCatalogue(Json::parse(R"({"parameters": [3]})"), "broken"));
    EXPECT_TRUE(manager().parameters().empty());
    // With no rows there is nothing to clamp to, so the result is null even for index 0, and a
    // caller has to allow for that before the catalogue is loaded.
    EXPECT_EQ(manager().GetParameters(0), nullptr);
    // One error for each refused document, and none from asking for a row of an empty list.
    EXPECT_EQ(log.Count(Engine::LogLevel::ERROR), 2);
}

TEST_F(AIParametersManagerTest, RemoteValueReplacesRowsAndTablesOnlyWhenItReadsWhole) {
    struct Case {
        const char* name;
        const char* remote;
        std::size_t rows;           // rows afterwards (the local file has 2)
        float firstInitialDelay;    // row 0 afterwards
        std::size_t levelAiHigher;  // level table entries afterwards (the local file has 1)
        // Entries of the turn table's humanHigher list afterwards (the local file has 1).
        std::size_t turnHumanHigher;
    };
    // An untouched catalogue reads 2, 1.0, 1, 1. In the damaged row case the same text also holds
    // an empty table object, which alone would give 0, 0; the counts of 1 show that a bad row
    // holds back the tables too. In "both" the turn table is not mentioned, so it ends up empty
    // rather than keeping its local entry.
    const Case cases[] = {
        {"empty text", "", 2, 1.0f, 1, 1},
        {"not JSON", "{parameters", 2, 1.0f, 1, 1},
        {"no members", "{}", 2, 1.0f, 1, 1},
        {"an empty row list keeps the rows", R"({"parameters": []})", 2, 1.0f, 1, 1},
        {"an empty table object empties both tables", R"({"dynamicDifficulty": {}})", 2, 1.0f, 0, 0},
        {"new rows", R"({"parameters": [{"initialDelay": 0.5}]})", 1, 0.5f, 1, 1},
        {"a damaged row changes nothing", R"({"parameters": [{"initialDelay": 0.5}, 7], "dynamicDifficulty": {}})", 2,
         1.0f, 1, 1},
        {"both",
         R"({"parameters": [{"initialDelay": 3}, {}, {}], "dynamicDifficulty": {"level": {"aiHigher": [{"ratio": 1, "delta": -1}, {"ratio": 0, "delta": 0}]}}})",
         3, 3.0f, 2, 0},
        {"names and chatter are never taken", R"({"names": {"male": ["Remote"]}, "emotes": {"personalities": []}})", 2,
         1.0f, 1, 1},
    };
    // The level table has its entry under aiHigher and the turn table under humanHigher, the two
    // lists the cases count, so emptying either table shows as a drop from 1 to 0.
    const Json local = Json::parse(R"({
        "parameters": [{"initialDelay": 1.0}, {"initialDelay": 0.8}],
        "dynamicDifficulty": {"level": {"aiHigher": [{"ratio": 1.0, "delta": -1}], "humanHigher": []},
                              "turn": {"aiHigher": [], "humanHigher": [{"ratio": 0.5, "delta": 1}]}},
        "names": {"male": ["Local"]},
        "emotes": {"personalities": [{"id": "test"}]}
    })");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading the local document again undoes what the previous case replaced. Without it the
        // single row left by "new rows" would carry over into the damaged row case, which expects
        // 2.
        ASSERT_TRUE(manager().LoadCatalogue(local, "local"));
        manager().LoadRemote(c.remote);
        ASSERT_EQ(manager().parameters().size(), c.rows);
        EXPECT_FLOAT_EQ(manager().parameters()[0].initialDelay, c.firstInitialDelay);
        EXPECT_EQ(manager().levelDynamicDifficulty().aiHigher.size(), c.levelAiHigher);
        EXPECT_EQ(manager().turnDynamicDifficulty().humanHigher.size(), c.turnHumanHigher);
        EXPECT_EQ(manager().maleNames(), std::vector<std::string>{"Local"});
        EXPECT_TRUE(manager().personalities().contains("test"));
    }
}

TEST_F(AIParametersManagerTest, RecordsWriteTheKeysTheyRead) {
    // The fractions 1.25, 0.5 and 0.75 are exact in binary, so they survive the way through float
    // and compare equal to the JSON numbers. A value such as 0.1 would come back slightly off.
    const Json row = Json::parse(R"({"initialDelay": 1.25, "sphereCastCount": 4, "streakChance": [0.5, 0.75],
                                     "fanItemThreshold": 9})");
    const Json written = Corvane::AIParameters(row).Serialize();
    EXPECT_EQ(written["initialDelay"], 1.25);
    EXPECT_EQ(written["sphereCastCount"], 4);
    EXPECT_EQ(written["streakChance"], Json::parse("[0.5, 0.75]"));
    EXPECT_EQ(written["fanItemThreshold"], 9);
    // Keys missing from the input are written as well: four were read and 20 come out. Adding or
    // removing a key of the record changes this number.
    EXPECT_EQ(written.size(), 20u);

    Corvane::AIDynamicDifficulty table(Json::parse(R"({"aiHigher": [{"ratio": 0.5, "delta": -2}]})"));
    // Comparing the text also fixes the order of the keys, and shows that a list the input never
    // named is written as an empty one.
    EXPECT_EQ(table.Serialize().dump(), R"({"humanHigher":[],"aiHigher":[{"ratio":0.5,"delta":-2}]})");
    EXPECT_EQ(
        Corvane::AIEmoteTriggerProperties(Json::parse(R"({"trigger": "comboReachedHigh"})")).Serialize()["trigger"],
        "comboReachedHigh");
}

}  // namespace
