// The stage catalogue: the shipped stages (the first is "studio", a new player's stage; every template
// valid, difficulty rising stage to stage, every template's pile settling inside the walls), the walk of
// templates by level and by matches played, unlocking, remote replacement taken whole or not at all, and
// loading that keeps the last good catalogue.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "foundation/Config.h"
#include "match/Board.h"
#include "match/content/LevelValidator.h"
#include "match/content/StageManager.h"
#include "profile/Profile.h"
#include "tests/match/MatchFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using Corvane::LevelProperties;
using Corvane::Profile;
using Corvane::StageManager;

// First stage: 4 templates. Second: 3 and 2 random ones. Third: 3, no random ones.
constexpr const char* CATALOGUE = R"({"stages": [
  {"id": "first", "levels": [{"items": ["a0"]}, {"items": ["a1"]}, {"items": ["a2"]}, {"items": ["a3"]}]},
  {"id": "second", "name": "Second", "mainScreenPrefab": "Prefabs/Stages/Second",
   "levels": [{"items": ["b0"]}, {"items": ["b1"]}, {"items": ["b2"]}],
   "randomLevels": [{"items": ["r0"]}, {"items": ["r1"]}]},
  {"id": "third", "levels": [{"items": ["c0"]}, {"items": ["c1"]}, {"items": ["c2"]}]},
  {"id": "bare", "levels": [], "randomLevels": []}
]})";

// The manager is created but not loaded, so each test chooses its catalogue: Init reads the
// shipped one, Own takes the small one above.
class StageCatalogueTest : public MatchTesting::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        stages = Engine::Node::Create("StageManager")->AddComponent<StageManager>();
    }
    // The first entry of the template chosen for a profile in a stage, level and count of matches.
    std::string Pick(const std::string& stage, int level, int played) {
        // The choice is steered through the profile because GetLevelProperties takes no arguments.
        // The values stay there after the call, so a later step sees the last stage, level and
        // count set here.
        Corvane::ProfilePlayer& player = Profile::instance().player();
        player.SetStage(stage);
        player.SetLevel(level);
        player.stats().stageLevelsPlayed = played;
        const LevelProperties* chosen = stages->GetLevelProperties();
        return chosen && chosen->items ? chosen->items->front() : "none";
    }
    // Feeds the parsed text straight to the manager, with no file involved; the tests that use it
    // know every template by its single entry.
    void Own() { ASSERT_TRUE(stages->LoadCatalogue(Corvane::Json::parse(CATALOGUE), "test")); }

    StageManager* stages = nullptr;
};

// Checks the shipped data itself, so editing the stage files can fail this test without any code
// change.
TEST_F(StageCatalogueTest, TheShippedStagesStartWithTheStudioAndGrowHarder) {
    int raised = 0;
    // Subscribed before Init, or the one expected event would be missed.
    auto listen = StageManager::OnLoaded.Subscribe(nullptr, [&] { ++raised; });
    stages->Init();
    ASSERT_TRUE(stages->initialized());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(StageManager::instance.get(), stages);
    const auto& all = stages->properties();
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[0].id, "studio");
    EXPECT_EQ(Corvane::Config::instance().GetValue("profile.initialStage", ""), "studio");
    EXPECT_EQ(Profile::instance().player().stage(), "studio");  // a new player's stage is known
    // Below any mean of non-negative difficulties, so the first stage passes the strict comparison
    // even with a mean of 0.
    float previous = -1.0f;
    for (const auto& stage : all) {
        // The address difference gives the stage's position in the vector, which works only
        // because the loop holds a reference and not a copy.
        EXPECT_EQ(stage.index, &stage - all.data());
        ASSERT_GE(stage.levels.size(), 3u) << stage.id;
        float sum = 0.0f;
        int counted = 0;
        for (const auto* list : {&stage.levels, &stage.randomLevels})
            for (const LevelProperties& level : *list) {
                Corvane::ValidationIssues issues;
                // A true result is not enough: every issue collected along the way is reported as
                // a failure too.
                EXPECT_TRUE(Corvane::LevelValidator::Validate(stage.id, level.index, &level, &issues, false,
                                                              Corvane::ValidationIssue::Severity::INFO));
                for (const auto& issue : issues)
                    ADD_FAILURE() << stage.id << " " << level.index << ": " << issue->description;
                ASSERT_TRUE(level.items);
                EXPECT_GE(level.items->size(), 8u);
                // Entries that are not a known item kind are left out of both the sum and the
                // count, so difficulties 1 and 2 beside an unknown entry give 3 / 2 = 1.5. All
                // templates of the stage share one mean, so longer ones weigh more.
                for (const std::string& entry : *level.items)
                    if (const auto* kind = catalogue().GetProperties(entry)) sum += kind->difficulty, ++counted;
            }
        // A stage with no known kind would give 0 / 0, which is not a number and fails the
        // comparison below.
        const float mean = sum / static_cast<float>(counted);
        EXPECT_GT(mean, previous) << stage.id << ": each stage is harder than the one before";
        previous = mean;
    }
}

// Every shipped template, loaded as a match loads it, drops its whole pile between the walls, where it
// comes to rest with every item inside.
TEST_F(StageCatalogueTest, EveryShippedTemplateMakesAPileThatSettlesInsideTheWalls) {
    stages->Init();
    Corvane::Board* board = MakeBoard();
    ASSERT_NE(board, nullptr);
    Profile::instance().player().SetLevel(6);  // the dynamic generation, 54 to 75 items
    Profile::instance().player().stats().stageLevelsPlayed = 3;
    for (const auto& stage : stages->properties()) {
        for (const auto* list : {&stage.levels, &stage.randomLevels})
            for (const LevelProperties& level : *list) {
                SCOPED_TRACE(stage.id + " template " + std::to_string(level.index));
                // The seed comes from the template's place, so a failing pile can be repeated:
                // template 4 of stage 2 uses 4 + 17 * 2 = 38.
                Engine::Random::InitState(level.index + 17 * stage.index);
                board->Load(*level.items, GAME_AREA);
                const int made = board->count();
                // Integer division drops an incomplete trio: an original count of 56 must make 54
                // items.
                EXPECT_EQ(made, board->originalCount() / 3 * 3);
                EXPECT_GE(made, 54);
                RunFor(3.0);
                // After three seconds of falling and settling the count must be unchanged, so an
                // item removed on the way is noticed even though the loop below could not see it.
                EXPECT_EQ(board->count(), made);
                const Engine::Bounds box = board->bounds();
                int inside = 0;
                for (const auto& ref : board->items()) {
                    const Engine::Vector3 p = ref->transform().position();
                    // The walls bound x and z; the fixed height range catches items that fell
                    // through the floor or ended up on top of something.
                    const bool in = p.x > box.min().x && p.x < box.max().x && p.z > box.min().z && p.z < box.max().z &&
                                    p.y > 0.0f && p.y < 3.0f;
                    inside += in;
                    if (!in) ADD_FAILURE() << ref->id() << " rests at " << p.x << ", " << p.y << ", " << p.z;
                    EXPECT_EQ(ref->state(), Corvane::Item::State::IDLE);
                }
                EXPECT_EQ(inside, made);
            }
    }
}

// The constant 99 matches played shows that the count has no say in the first stage. The level
// wraps over four templates: level 5 gives 5 % 4 = 1, so "a1".
TEST_F(StageCatalogueTest, TheFirstStageWalksItsTemplatesByThePlayersLevel) {
    Own();
    std::vector<std::string> picks;
    for (int level = 0; level < 6; ++level) picks.push_back(Pick("first", level, 99));
    EXPECT_EQ(picks, (std::vector<std::string>{"a0", "a1", "a2", "a3", "a0", "a1"}));
    EXPECT_EQ(stages->GetProperties("first")->levels[3].index, 3);
}

TEST_F(StageCatalogueTest, LaterStagesWalkByMatchesPlayedThenDrawAtRandom) {
    Own();
    // Level 40 is there to be ignored: were it used, 40 % 3 = 1 would give "b1" each time.
    EXPECT_EQ(Pick("second", 40, 0), "b0");
    EXPECT_EQ(Pick("second", 40, 1), "b1");
    EXPECT_EQ(Pick("second", 40, 2), "b2");
    std::set<std::string> drawn;
    // Both random templates must turn up and no ordered one may. With even draws, 37 of them miss
    // one of the two about once in 2^36 runs.
    for (int played = 3; played < 40; ++played) drawn.insert(Pick("second", 0, played));
    EXPECT_EQ(drawn, (std::set<std::string>{"r0", "r1"}));
    EXPECT_EQ(stages->GetProperties("second")->randomLevels[1].index, 4);  // after the three ordered ones
    // Without random templates the walk starts over.
    EXPECT_EQ(Pick("third", 0, 3), "c0");
    // Four matches over three templates: 4 % 3 = 1, the second one.
    EXPECT_EQ(Pick("third", 0, 4), "c1");
    // A stage without templates, an unknown stage and no stage give none.
    TestSupport::LogCapture log;
    // The capture above has to exist before this pick, which is what raises the warning.
    EXPECT_EQ(Pick("bare", 0, 0), "none");
    EXPECT_TRUE(log.Contains("stage 'bare' has no board templates", Engine::LogLevel::WARNING));
    EXPECT_EQ(Pick("nowhere", 0, 0), "none");
    EXPECT_EQ(Pick("", 0, 0), "none");
}

TEST_F(StageCatalogueTest, UnlockingMovesThePlayerIntoAnotherExistingStage) {
    Own();
    std::vector<std::string> unlocked;
    auto listen =
        StageManager::OnStageUnlocked.Subscribe(nullptr, [&](const std::string& id) { unlocked.push_back(id); });
    Corvane::ProfilePlayer& player = Profile::instance().player();
    player.SetStage("first");
    // Any non-zero count serves here, so that a reset by one of the two refused unlocks would
    // show.
    player.stats().stageLevelsPlayed = 7;
    stages->UnlockStage("first");    // the current one
    stages->UnlockStage("nowhere");  // unknown
    EXPECT_TRUE(unlocked.empty());
    EXPECT_EQ(player.stats().stageLevelsPlayed, 7);
    stages->UnlockStage("second");
    EXPECT_EQ(unlocked, (std::vector<std::string>{"second"}));
    EXPECT_EQ(player.stage(), "second");
    // The count restarts with the stage, so the new stage's walk begins at its first template.
    EXPECT_EQ(player.stats().stageLevelsPlayed, 0);
    // It was saved: a fresh read of the profile file has the stage.
    Profile::instance().Load();
    EXPECT_EQ(Profile::instance().player().stage(), "second");
}

TEST_F(StageCatalogueTest, RemoteStagesReplaceStagesInPlaceAndADamagedSetChangesNothing) {
    Own();
    // Before the catalogue has loaded nothing is taken: a fresh catalogue ignores the value.
    auto* fresh = Engine::Node::Create("Fresh")->AddComponent<StageManager>();
    // This manager had neither Init nor LoadCatalogue, so it has no stages to replace.
    fresh->LoadRemote(R"({"stages": [{"id": "first", "levels": [{"items": ["x"]}]}]})");
    EXPECT_TRUE(fresh->properties().empty());

    // One known stage and one unknown: the first is replaced, the second is dropped without
    // spoiling the set.
    stages->LoadRemote(R"({"stages": [{"id": "second", "levels": [{"items": ["new0"]}, {"items": ["new1"]}]},
                                      {"id": "added", "levels": [{"items": ["z"]}]}]})");
    ASSERT_EQ(stages->properties().size(), 4u);  // nothing added
    EXPECT_EQ(stages->GetProperties("added"), nullptr);
    EXPECT_EQ(stages->GetProperties("first")->levels[0].items->front(), "a0");  // kept
    const auto* second = stages->GetProperties("second");
    // The replacement keeps the old stage's place in the order but none of its contents: the
    // random templates vanish because the new value has none.
    EXPECT_EQ(second->index, 1);
    EXPECT_EQ(second->levels.size(), 2u);
    EXPECT_TRUE(second->randomLevels.empty());
    // One match played over two templates: 1 % 2 = 1, the second.
    EXPECT_EQ(Pick("second", 0, 1), "new1");

    TestSupport::LogCapture log;
    // The last value is the telling one: its first stage is well formed and only the entry after
    // it is bad, so stages applied one by one as they are read would leave "gone" behind.
    for (const char* damaged : {"", "{}", "not json", R"({"stages": 5})",
                                R"({"stages": [{"id": "first", "levels": [{"items": ["gone"]}]}, 7]})"}) {
        stages->LoadRemote(damaged);
        EXPECT_EQ(stages->GetProperties("first")->levels[0].items->front(), "a0") << damaged;
        // The earlier remote replacement has to survive as well, not just the stages first loaded.
        EXPECT_EQ(stages->GetProperties("second")->levels[0].items->front(), "new0") << damaged;
    }
}

// Runs on a temporary resources folder instead of the shipped one, so a test can rewrite the stage
// file between loads.
class StageCatalogueFileTest : public TestSupport::RuntimeTest {
protected:
    // The configuration files are written before the folder is handed over, so they are there for
    // Config's Load. The initial stage "first" matches the stage id the test writes, which lets it
    // ask for a template without setting a stage.
    Engine::RuntimeOptions Options() override {
        Write("JSON/Config/BaseConfig.json", R"({"profile": {"initialStage": "first"}})");
        Write("JSON/Config/AndroidConfig.json", "{}");
        Engine::RuntimeOptions options;
        options.resourcesFolder = folder.path();
        return options;
    }
    void Write(const std::string& path, const std::string& text) {
        const std::filesystem::path file = std::filesystem::path(folder.path()) / path;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the text is in
        // the file before the next load reads it; truncating removes what a longer earlier version
        // left.
        std::ofstream(file, std::ios::trunc) << text;
    }
    TestSupport::TempFolder folder;
};

TEST_F(StageCatalogueFileTest, ADamagedOrRepeatingFileKeepsTheLastGoodCatalogue) {
    ASSERT_TRUE(Corvane::Config::instance().Load());
    TestSupport::LogCapture log;
    auto* stages = Engine::Node::Create("StageManager")->AddComponent<StageManager>();
    int raised = 0;
    auto listen = StageManager::OnLoaded.Subscribe(nullptr, [&] { ++raised; });
    // The closing "]}" of the stage list and the outer object is left out, so parsing fails.
    Write("JSON/Stages.json", R"({"stages": [{"id": "first", "levels": [{"items": ["a"]}]})");
    stages->Init();
    EXPECT_FALSE(stages->initialized());
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(stages->GetProperties("first"), nullptr);
    EXPECT_EQ(stages->GetLevelProperties(), nullptr);
    EXPECT_TRUE(log.Contains("stage catalogue 'JSON/Stages.json' is not JSON", Engine::LogLevel::ERROR));

    Write("JSON/Stages.json", R"({"stages": [{"id": "first", "levels": [{"items": ["a"]}]}]})");
    // The same manager is started again: a failed Init must not block a later one.
    stages->Init();
    EXPECT_TRUE(stages->initialized());
    EXPECT_EQ(raised, 1);
    Write("JSON/Stages.json", R"({"stages": [{"id": "x", "levels": []}, {"id": "x", "levels": []}]})");
    // Well-formed JSON this time, refused for its repeated id; the lookups below show that the
    // catalogue from the previous load still answers.
    EXPECT_FALSE(stages->Load());
    EXPECT_TRUE(log.Contains("repeats the stage id 'x'", Engine::LogLevel::ERROR));
    ASSERT_NE(stages->GetProperties("first"), nullptr);
    EXPECT_EQ(stages->GetLevelProperties()->items->front(), "a");
}

}  // namespace
