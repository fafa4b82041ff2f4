// The post-match tutorials on the booted game: which finished matches start them, the continue button
// while they run, and both on one screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/platform/ResourceFiles.h"
#include "foundation/Config.h"
#include "foundation/Json.h"
#include "match/Level.h"
#include "profile/ProgressGateManager.h"
#include "screens/PostMatchScreen.h"
#include "tests/support/TempFolder.h"
#include "tests/tutorials/ScreenTutorialsFixture.h"

namespace TutorialsTest {
namespace {

using Corvane::LevelResult;
using Corvane::ProgressGate;
using Corvane::ProgressGateManager;
using TestSupport::UiDriver;

// No match is played in these tests: the result, streak and gate are written into the booted game,
// and the post-match screen is shown over them. The sequences then start from those values, and
// the tests follow them step by step.
class PostMatchTutorialsTest : public ScreenTutorialsFixture {
protected:
    static constexpr const char* THRESHOLD = "risingStar.winsRequired";

    // The post-match screen over a finished level with this result, the player's streak and gates as given.
    bool ShowPostMatch(LevelResult result, int winStreak, bool boostersOpen) {
        // The preparation runs before the screen is set, so the triggers find these values when
        // the screen first appears.
        return BootToScreen("postMatch", [&](Corvane::Profile& p) {
            p.player().SetLevel(5);
            p.player().stats().currentWinStreak = winStreak;
            ProgressGateManager::SetOpen(ProgressGate::BOOSTERS, boostersOpen);
            if (Corvane::Level* level = TestSupport::Game::Find<Corvane::Level>()) level->stats().result = result;
        });
    }
    static Corvane::PostMatchScreen* Post() { return ScreenOf<Corvane::PostMatchScreen>("postMatch"); }
    // The result animation's clip event that hands the screen its buttons.
    static void ButtonsAppear() {
        // Calls the screen's handler directly, so a test can end the animation at a moment of its
        // choosing. The post-match screen must already exist.
        Post()->OnAnimationEvent(Post()->node().GetComponentInChildren<Engine::Animator>(true), "buttonAppear");
    }
};

// The result, streak and gate are the input; the last two flags say whether each sequence is
// expected to leave its waiting state.
struct StartCase {
    const char* name;
    LevelResult result;
    int winStreak;
    bool boostersOpen;
    bool matchLost;
    bool risingStar;
};

class PostMatchStartTest : public PostMatchTutorialsTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(PostMatchStartTest, TheResultTheStreakAndTheBoosterGateDecideWhichStarts) {
    const StartCase& c = GetParam();
    ASSERT_TRUE(ShowPostMatch(c.result, c.winStreak, c.boostersOpen));
    // Compares "no longer waiting" and not one exact state, since a sequence that has started may
    // be in its delay or already in a step.
    EXPECT_EQ(Sequence("matchLost")->state() != State::WAITING_FOR_ACTIVATION, c.matchLost);
    EXPECT_EQ(Sequence("risingStar")->state() != State::WAITING_FOR_ACTIVATION, c.risingStar);
}

// The rows pin down two separate rules. matchLost needs a loss, quit or disconnect on the player's
// side and the booster gate open: the same OPPONENT_WON starts nothing with the gate closed.
// risingStar goes by the streak, not the result: 2 is too few, 3 is enough, and the last row
// starts both after a lost match.
INSTANTIATE_TEST_SUITE_P(
    Results, PostMatchStartTest,
    ::testing::Values(StartCase{"OpponentWon", LevelResult::OPPONENT_WON, 0, true, true, false},
                      StartCase{"PlayerQuit", LevelResult::PLAYER_QUIT, 0, true, true, false},
                      StartCase{"PlayerDisconnected", LevelResult::PLAYER_DISCONNECTED, 0, true, true, false},
                      StartCase{"Tie", LevelResult::TIE, 0, true, false, false},
                      StartCase{"PlayerWon", LevelResult::PLAYER_WON, 2, true, false, false},
                      StartCase{"OpponentQuit", LevelResult::OPPONENT_QUIT, 1, true, false, false},
                      StartCase{"LostBeforeBoosters", LevelResult::OPPONENT_WON, 0, false, false, false},
                      StartCase{"ThirdWinInARow", LevelResult::PLAYER_WON, 3, true, false, true},
                      StartCase{"LostWithAStreakStillStanding", LevelResult::OPPONENT_WON, 3, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The shipped resources with the configuration's rising-star threshold taken out.
class RisingStarWithoutThresholdTest : public PostMatchTutorialsTest {
protected:
    // Works on a full copy, so the shipped configuration that other tests read stays as it is.
    Engine::RuntimeOptions Options() override {
        const char* env = std::getenv("TESSAVALE_RESOURCES");
        const std::filesystem::path shipped = env ? env : Engine::ResourceFiles::folder();
        const std::filesystem::path copy = m_resources.path();
        std::filesystem::copy(shipped, copy, std::filesystem::copy_options::recursive);
        const std::filesystem::path config = copy / "JSON/Config/BaseConfig.json";
        std::ifstream in(config);
        // The last argument turns off exceptions: a file that cannot be parsed gives a value that
        // is not an object, and the erase below is skipped.
        Corvane::Json json = Corvane::Json::parse(in, nullptr, false);
        // Closed before the same path is opened again for writing. The temporary output stream
        // below closes at the end of its statement, so the new file is complete before the game
        // boots.
        in.close();
        if (json.is_object() && json.contains("risingStar")) json["risingStar"].erase("winsRequired");
        std::ofstream(config, std::ios::trunc) << json.dump(2);
        Engine::RuntimeOptions options = PostMatchTutorialsTest::Options();
        options.resourcesFolder = copy.string();
        return options;
    }

private:
    // A member, not a local of Options(), because the game goes on using the folder after that
    // call has returned.
    TestSupport::TempFolder m_resources;
};

TEST_F(RisingStarWithoutThresholdTest, RisingStarStartsAfterAnyMatch) {
    // A tie, no streak and a closed gate: nothing but the missing threshold can start risingStar
    // here, as a tie with the threshold in place starts neither sequence.
    ASSERT_TRUE(ShowPostMatch(LevelResult::TIE, 0, false));
    // Proves that the edited copy is the one the game loaded.
    ASSERT_FALSE(Corvane::Config::instance().ContainsKey(THRESHOLD));
    EXPECT_EQ(Sequence("risingStar")->state(), State::STEP_DELAY);
    EXPECT_EQ(Sequence("matchLost")->state(), State::WAITING_FOR_ACTIVATION);
}

TEST_F(PostMatchTutorialsTest, ContinueHidesWhileTheScreenAnimatesAndComesBackWhenTheExplanationIsLeft) {
    ASSERT_TRUE(ShowPostMatch(LevelResult::OPPONENT_WON, 0, true));
    // The pointer is kept so that the button's own active flag can be read while it is hidden.
    Engine::Node* continueButton = UiDriver::Find("ContinueButton");
    ASSERT_NE(continueButton, nullptr);
    EXPECT_TRUE(Blocks("matchLost"));  // at once, the screen still animating
    // The helper returns the seconds taken, or a negative number on failure; 0.0 is a success,
    // meaning the step was already up.
    ASSERT_GE(RunUntilStep("matchLost", 0, 0.5), 0.0);
    ASSERT_TRUE(Post()->animating());
    EXPECT_FALSE(continueButton->activeSelf());

    ASSERT_GE(RunUntilStep("matchLost", 1, 10.0), 0.0);
    EXPECT_TRUE(Dims("matchLost"));
    EXPECT_FALSE(continueButton->activeSelf());
    EXPECT_TRUE(Sequence("matchLost")->InSpotlight(UiDriver::Find("LostBoosterContainer")));
    RunFor(0.5);
    TapBackground();
    // The button is back and the block gone with the tap itself, before the sequence reaches DONE.
    EXPECT_TRUE(continueButton->activeSelf());
    EXPECT_FALSE(Blocks("matchLost"));
    ASSERT_TRUE(RunUntilDone("matchLost", 0.5));
    EXPECT_TRUE(SavedAsCompleted("matchLost"));
    // Two steps were shown, but only one of them reports.
    EXPECT_EQ(StepReports(), (std::vector<std::string>{"Match Lost: 00 Match Lost"}));
    ASSERT_TRUE(UiDriver::Tap("ContinueButton"));
    EXPECT_TRUE(Post()->animating());  // it leaves
}

TEST_F(PostMatchTutorialsTest, AScreenDoneBeforeTheDelayKeepsContinueShownButUntouchableUnderTheDim) {
    ASSERT_TRUE(ShowPostMatch(LevelResult::OPPONENT_WON, 0, true));
    // The screen must have entered ANIMATING before the event is sent, as it is that state the
    // event is meant to end.
    ASSERT_TRUE(RunUntil([] { return Post()->state() == Corvane::PostMatchScreen::State::ANIMATING; }, 0.2));
    ButtonsAppear();
    ASSERT_FALSE(Post()->animating());
    bool hidden = false;
    // Looks at the button on each frame and remembers any hiding, since a button hidden briefly
    // and shown again would pass a single check at the end. DONE also ends the loop, so a skipped
    // step fails the assertion below instead of looping forever.
    while (!InStep("matchLost", 1) && Sequence("matchLost")->state() != State::DONE) {
        hidden = hidden || !UiDriver::Find("ContinueButton")->activeSelf();
        Step();
    }
    EXPECT_FALSE(hidden);
    ASSERT_TRUE(InStep("matchLost", 1));
    // TryTap shows the button cannot be reached; TapOver then sends a real tap to the same spot,
    // to show that the dim takes it and the screen stays.
    EXPECT_FALSE(UiDriver::TryTap("ContinueButton"));
    TapOver("ContinueButton");
    EXPECT_EQ(CurrentScreen(), "postMatch");
    EXPECT_FALSE(Post()->animating());
}

TEST_F(PostMatchTutorialsTest, BothOnOneScreenDimAndBlockOnTheirOwn) {
    // A loss with a streak of 3 and the gate open meets both triggers at once.
    ASSERT_TRUE(ShowPostMatch(LevelResult::OPPONENT_WON, 3, true));
    ASSERT_GE(RunUntilStep("matchLost", 1, 10.0), 0.0);
    ASSERT_TRUE(InStep("risingStar", 1));
    EXPECT_TRUE(Sequence("risingStar")->InSpotlight(UiDriver::Find("PlayerElement")));
    EXPECT_TRUE(Sequence("risingStar")->InSpotlight(UiDriver::Find("PlayerName")));
    RunFor(0.5);

    // One tap reaches the background on top; the other sequence still dims and blocks.
    TapBackground();
    const bool lostLeft = !InStep("matchLost", 1);
    const bool starLeft = !InStep("risingStar", 1);
    // Exactly one sequence must have moved on. Which background lies on top is left open, so the
    // rest of the test works with whichever remains: if matchLost left, "risingStar" is checked.
    EXPECT_NE(lostLeft, starLeft);
    const std::string still = lostLeft ? "risingStar" : "matchLost";
    EXPECT_TRUE(Dims(still));
    EXPECT_TRUE(Blocks(still));
    EXPECT_FALSE(UiDriver::TryTap("ContinueButton"));

    // With the top background out of the way, the same spot now reaches the other one, and only
    // then is the continue button free.
    TapBackground();
    EXPECT_FALSE(Blocks(still));
    ASSERT_TRUE(RunUntilDone("matchLost", 0.5));
    ASSERT_TRUE(RunUntilDone("risingStar", 0.5));
    EXPECT_TRUE(UiDriver::TryTap("ContinueButton"));
}

}  // namespace
}  // namespace TutorialsTest
