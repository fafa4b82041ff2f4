// The booster tutorials on the booted game: the level-2 road from the main screen through the pre-match
// screen into the match, the pre-match screen without a Lightning Storm to lift, and the zero-boosters
// sequence that gives three boosters and comes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "foundation/Config.h"
#include "profile/ProgressGateManager.h"
#include "screens/PreMatchScreen.h"
#include "screens/RewardOverlay.h"
#include "tests/support/EventRecorder.h"
#include "tests/tutorials/ScreenTutorialsFixture.h"
#include "tutorials/BoosterSelectionTutorial.h"

namespace TutorialsTest {
namespace {

using Corvane::BoosterType;
using Corvane::ProgressGate;
using Corvane::ProgressGateManager;
using TestSupport::UiDriver;

// Base of the plain tests and of both parameterised suites below. LevelTwo prepares the profile
// before the boot; the static accessors look the screen and the sequence up afresh on each call,
// so they stay right after a screen change.
class BoosterTutorialsTest : public ScreenTutorialsFixture {
protected:
    // A level-2 player as the trophy road leaves one: three Lightning Storms, that one selected.
    static std::function<void(Corvane::Profile&)> LevelTwo(int lightningStorms = 3) {
        // The count is captured by value because the returned function runs after LevelTwo has
        // returned. With 0 no storm is added, yet the storm is still the selected booster.
        return AtLevel(2, [lightningStorms](Corvane::Profile& p) {
            if (lightningStorms > 0) p.boosters().Add(BoosterType::LIGHTNING_STORM, lightningStorms);
            p.boosters().SetSelected(BoosterType::LIGHTNING_STORM);
        });
    }
    // Steps until the main screen is idle, collecting every reward overlay the trophy road opens.
    bool IdleClosingRewards() {
        // Bounded at 600 passes so that a road that never settles fails the caller's assertion
        // instead of hanging. A pass taps only an overlay in its IDLE state, because the plain Tap
        // fails the test when the touch is refused.
        for (int guard = 0; guard < 600; ++guard) {
            if (!Main()->animating()) return true;
            if (auto* overlay = Engine::SceneManager::FindComponentOfType<Corvane::RewardOverlay>(true);
                overlay && overlay->state() == Corvane::RewardOverlay::State::IDLE)
                UiDriver::Tap(overlay->node().name() + "/Dim");
            Step();
        }
        return false;
    }
    static Corvane::PreMatchScreen* PreMatch() { return ScreenOf<Corvane::PreMatchScreen>("preMatch"); }
    static Corvane::BoosterSelectionTutorial* Selection() {
        // Null when the sequence is missing or of another type, so the tests dereference it only
        // once RunUntilStep has shown that the lesson is running.
        return dynamic_cast<Corvane::BoosterSelectionTutorial*>(Sequence("boosterSelection"));
    }
};

TEST_F(BoosterTutorialsTest, TheLevelTwoRoadOpensTheFeaturesAndStartsTheMatchThroughTheLiftedLightningStorm) {
    TestSupport::EventRecorder gates;
    ASSERT_TRUE(BootToMain(LevelTwo()));
    // Recording starts after the boot, so the list taken below holds only the gates that change
    // from here on.
    gates.Record("gate", ProgressGateManager::OnProgressGateChanged,
                 [](ProgressGate gate) { return std::string(Corvane::EnumName(gate)); });
    ASSERT_EQ(Sequence("boosterUnlocked")->state(), State::STEP_DELAY);
    // Taking one frame off makes the elapsed time measured below a frame longer, so the comparison
    // with DEFAULT_DELAY errs on the strict side.
    const double activatedAt = Engine::Time::unscaledTime() - runtime().options().frameTime;
    // Within a frame of the screen going idle, long before the activation delay would have run out.
    ASSERT_TRUE(RunUntil([] { return !Main()->animating(); }));
    // The screen may go idle after the sequence has already had its turn in that frame; one more
    // frame lets it notice.
    if (!InStep("boosterUnlocked", 1)) Step();
    ASSERT_TRUE(InStep("boosterUnlocked", 1));
    EXPECT_LT(Engine::Time::unscaledTime() - activatedAt, Corvane::TutorialSequence::DEFAULT_DELAY);
    // Comparing whole vectors checks the order of the gates too, and that no further gate changed.
    EXPECT_EQ(gates.Take(), (std::vector<std::string>{"gate(BOOSTERS)", "gate(PRE_MATCH)", "gate(BONUS_ITEMS)"}));
    // With neither a dim nor a block, this step holds the player by the button filter alone: Play
    // and Settings pass, the avatar and the bonus button do not.
    EXPECT_FALSE(Dims("boosterUnlocked"));
    EXPECT_FALSE(Blocks("boosterUnlocked"));
    const Corvane::TutorialManager& manager = *Corvane::TutorialManager::instance;
    EXPECT_TRUE(manager.IsButtonAllowed("PlayButton"));
    EXPECT_TRUE(manager.IsButtonAllowed("SettingsButton"));
    EXPECT_FALSE(manager.IsButtonAllowed("PlayerAvatar"));
    EXPECT_FALSE(manager.IsButtonAllowed("BonusFTUEButton"));

    // The touch goes through the event system, so this also shows that nothing covers the button.
    ASSERT_TRUE(UiDriver::Tap("PlayButton"));
    ASSERT_TRUE(RunUntil([&] { return CurrentScreen() == "preMatch"; }, 1.0));
    // RunUntilStep returns a number, not a bool; a negative one counts as the step not reached.
    ASSERT_GE(RunUntilStep("boosterSelection", 1), 0.0);
    EXPECT_FALSE(Dims("boosterSelection"));
    ASSERT_TRUE(Blocks("boosterSelection"));
    ASSERT_NE(Selection()->boosterElement(), nullptr);
    EXPECT_EQ(Selection()->boosterElement()->booster().type, BoosterType::LIGHTNING_STORM);
    // The tile's own play button is lifted into the spotlight. It must come back when the lesson
    // is done, which the end of this test checks.
    EXPECT_TRUE(Selection()->InSpotlight(Selection()->playButton()));

    // The screen's own ways out are caught under the background or refused by the filter.
    for (const char* covered : {"BackButton", "AvatarContainer", "NicknameContainer"}) {
        // TryTap, because the refusal is the expected outcome and the plain Tap would turn it into
        // a test failure.
        EXPECT_FALSE(UiDriver::TryTap(covered)) << covered;
        TapOver(covered);
        RunFor(0.3);
        EXPECT_EQ(CurrentScreen(), "preMatch") << covered;
        EXPECT_EQ(CurrentPopup(), "") << covered;
    }
    // A key is no touch, so the background cannot catch it; the screen and the step must both
    // outlast it.
    ASSERT_TRUE(UiDriver::Key("Escape"));
    RunFor(0.3);
    EXPECT_EQ(CurrentScreen(), "preMatch");
    EXPECT_TRUE(InStep("boosterSelection", 1));

    // The path asks for a PlayButton directly under Spotlight. The bare name would take the first
    // active match, which need not be the lifted button.
    ASSERT_TRUE(UiDriver::Tap("Spotlight/PlayButton"));
    ASSERT_TRUE(RunUntil([&] { return CurrentScreen() == "match"; }, 1.0));
    ASSERT_TRUE(RunUntilDone("boosterSelection", 1.0));
    EXPECT_TRUE(SavedAsCompleted("boosterUnlocked"));
    EXPECT_TRUE(SavedAsCompleted("boosterSelection"));
    // The tile has its button back.
    EXPECT_FALSE(Selection()->InSpotlight(Selection()->playButton()));
    // Being out of the spotlight does not prove the button went home, so its place under the tile
    // is checked as well.
    EXPECT_TRUE(Selection()->playButton()->transform().IsChildOf(Selection()->boosterElement()->transform()));
    EXPECT_EQ(StepReports(),
              (std::vector<std::string>{"Booster Unlocked: 00 Click On Play", "Booster Selection: 00 Click On Play"}));
}

// The trophies of the first two wins, moved along the real trophy road on the main screen, leave the
// lesson its tile: an owned, selected Lightning Storm.
TEST_F(BoosterTutorialsTest, TheRewardsOfTheFirstTwoWinsLeaveALightningStormToLift) {
    int trophies = 0;  // read once the configuration has loaded
    ASSERT_TRUE(BootToMain(AtLevel(1, [&](Corvane::Profile& p) {
        // The default of 0 lets a missing setting show up in the ASSERT_GT below, instead of the
        // test going on with no trophies to move. The variable is captured by reference so that
        // the second win can use the same amount.
        trophies = Corvane::Config::instance().GetValue<int>("game.level.trophiesPerVictory", 0);
        p.trophyProgress().SetPending(trophies);
    })));
    ASSERT_GT(trophies, 0);
    Corvane::TutorialManager::instance->ForceSequenceComplete("friendIntro");  // its own lesson aside
    ASSERT_TRUE(IdleClosingRewards());
    Corvane::Profile& profile = Corvane::Profile::instance();
    // The second win: level and pending trophies are set before the main screen is shown again, so
    // that this showing has them to move along the road.
    profile.player().SetLevel(2);
    profile.trophyProgress().SetPending(trophies);
    profile.Save();
    Corvane::ScreenManager::instance->SetScreen("main", Corvane::Params(), true);
    ASSERT_TRUE(IdleClosingRewards());
    // The tile needs the storm unlocked, in stock and selected; the cases of the next suite each
    // start without at least one of these.
    EXPECT_TRUE(profile.boosters().IsUnlocked(BoosterType::LIGHTNING_STORM));
    EXPECT_GT(profile.boosters().Count(BoosterType::LIGHTNING_STORM), 0);
    EXPECT_EQ(profile.boosters().selected(), BoosterType::LIGHTNING_STORM);

    ASSERT_GE(RunUntilStep("boosterUnlocked", 1), 0.0);
    ASSERT_TRUE(UiDriver::Tap("PlayButton"));
    EXPECT_GE(RunUntilStep("boosterSelection", 1), 0.0);
    EXPECT_TRUE(Selection()->InSpotlight(Selection()->playButton()));
}

// A negative lightningStorms skips the Add call altogether, while 0 makes the call with nothing to
// add, so a booster never received and one used up are separate cases.
struct NoLessonCase {
    const char* name;
    int lightningStorms;
    BoosterType selected;
};

class BoosterSelectionWithoutButtonTest : public BoosterTutorialsTest,
                                          public ::testing::WithParamInterface<NoLessonCase> {};

// Nothing to lift: the screen stays usable, the lesson waits for a showing that has one.
TEST_P(BoosterSelectionWithoutButtonTest, ThePreMatchScreenStaysUsableAndTheLessonComesAtTheNextShowing) {
    const NoLessonCase& c = GetParam();
    ASSERT_TRUE(BootToScreen("preMatch", AtLevel(2, [&](Corvane::Profile& p) {
                                 if (c.lightningStorms >= 0)
                                     p.boosters().Add(BoosterType::LIGHTNING_STORM, c.lightningStorms);
                                 // Two wands in every case, so that where the Magic Wand is the
                                 // selected booster it is also one the player has.
                                 p.boosters().Add(BoosterType::MAGIC_WAND, 2);
                                 p.boosters().SetSelected(c.selected);
                                 ProgressGateManager::SetOpen(ProgressGate::PRE_MATCH, true);
                             })));
    ASSERT_TRUE(RunUntil([] { return !PreMatch()->animating(); }));
    // The extra half second gives a lesson that starts late, after the animation, the chance to
    // show itself before the checks.
    RunFor(0.5);
    EXPECT_EQ(Sequence("boosterSelection")->state(), State::WAITING_FOR_ACTIVATION);
    EXPECT_FALSE(Blocks("boosterSelection"));
    EXPECT_FALSE(Corvane::TutorialManager::instance->AnySequenceActive());
    // The plain Tap fails if anything covers the button, so it is the proof that the screen is
    // still usable.
    ASSERT_TRUE(UiDriver::Tap("BackButton"));
    ASSERT_TRUE(RunUntil([&] { return CurrentScreen() == "main"; }, 1.0));
    EXPECT_FALSE(SavedAsCompleted("boosterSelection"));

    // Stocked and selected now: the next showing at level 2 teaches it.
    Corvane::Profile::instance().boosters().Add(BoosterType::LIGHTNING_STORM, 1);
    // The three cases now hold 1, 1 and 4 storms. Selecting is still needed for the two that had
    // the Magic Wand selected.
    Corvane::Profile::instance().boosters().SetSelected(BoosterType::LIGHTNING_STORM);
    Corvane::ScreenManager::instance->SetScreen("preMatch", Corvane::Params(), true);
    EXPECT_GE(RunUntilStep("boosterSelection", 1, 2.0), 0.0);
}

// The generator turns each name into part of the test's name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tiles, BoosterSelectionWithoutButtonTest,
                         ::testing::Values(NoLessonCase{"LightningStormLocked", -1, BoosterType::MAGIC_WAND},
                                           NoLessonCase{"LightningStormSpent", 0, BoosterType::LIGHTNING_STORM},
                                           NoLessonCase{"AnotherBoosterSelected", 3, BoosterType::MAGIC_WAND}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- zero boosters -------------------------------------------------------------------------------------------

// Boosters open, the free box not, every stock at 0.
std::function<void(Corvane::Profile&)> OutOfBoosters(std::function<void(Corvane::Profile&)> more = {}) {
    // The returned function outlives this call, so it holds its own copy of more. That runs last
    // and can therefore override anything set here; the check is needed because calling an empty
    // std::function throws.
    return [more](Corvane::Profile& p) {
        p.player().SetLevel(3);
        ProgressGateManager::SetOpen(ProgressGate::BOOSTERS, true);
        p.boosters().Add(BoosterType::LIGHTNING_STORM, 0);
        p.boosters().Add(BoosterType::MAGIC_WAND, 0);
        if (more) more(p);
    };
}

TEST_F(BoosterTutorialsTest, ZeroBoostersGivesThreeLightningStormsAndRunsAgainWhenTheyAreSpent) {
    ASSERT_TRUE(BootToMain(OutOfBoosters()));
    ASSERT_GE(RunUntilStep("zeroBoosters", 1), 0.0);
    EXPECT_TRUE(Dims("zeroBoosters"));
    EXPECT_TRUE(Blocks("zeroBoosters"));
    RunFor(0.5);
    TapBackground();
    // From a stock of 0 the gift makes exactly 3. The saved profile is checked next to the live
    // one, so a gift that was never written to the file fails here.
    EXPECT_EQ(Corvane::Profile::instance().boosters().Count(BoosterType::LIGHTNING_STORM), 3);
    EXPECT_EQ(Saved("boosters/boosters/lightningStorm/count"), 3);
    EXPECT_EQ(Saved("boosters/boosters/lightningStorm/unlocked"), true);
    RunFor(0.5);
    // Back to waiting and not saved as completed: this sequence is meant to repeat, unlike the two
    // lessons above.
    EXPECT_EQ(Sequence("zeroBoosters")->state(), State::WAITING_FOR_ACTIVATION);
    EXPECT_FALSE(Dims("zeroBoosters"));
    EXPECT_FALSE(SavedAsCompleted("zeroBoosters"));

    // Spent again: the next main screen runs it from its first report.
    Corvane::Profile::instance().boosters().Add(BoosterType::LIGHTNING_STORM, -3);
    // The stock has gone from 3 back to 0, which is what the sequence needs to start; the new
    // showing of the main screen gives it the occasion.
    Corvane::ScreenManager::instance->SetScreen("main", Corvane::Params(), true);
    ASSERT_GE(RunUntilStep("zeroBoosters", 1), 0.0);
    const std::vector<std::string> run{"Zero Boosters: 00 Zero Boosters", "Zero Boosters: 01 Final"};
    std::vector<std::string> twice = run;
    // The second run has only reached its first step, so the expected list is 00, 01, 00: three
    // reports, not four.
    twice.insert(twice.end(), run.front());
    EXPECT_EQ(StepReports(), twice);
    ASSERT_EQ(Events("ftueStep").size(), 3u);
    EXPECT_EQ(Describe(Events("ftueStep").front(), 1), (std::vector<std::string>{"ftueType=\"reactive\""}));
}

// change runs at the end of OutOfBoosters, on a profile that would otherwise start the sequence.
struct ZeroCase {
    const char* name;
    std::function<void(Corvane::Profile&)> change;
};

class ZeroBoostersTriggerTest : public BoosterTutorialsTest, public ::testing::WithParamInterface<ZeroCase> {};

// The state alone would not do: a sequence that had run would be waiting again too, as the test
// above shows. The absence of any step report rules that out.
TEST_P(ZeroBoostersTriggerTest, NeverStartsWhileTheBoxIsOpenOrAnyBoosterIsLeft) {
    ASSERT_TRUE(BootToMain(OutOfBoosters(GetParam().change)));
    RunFor(2.0);
    EXPECT_EQ(Sequence("zeroBoosters")->state(), State::WAITING_FOR_ACTIVATION);
    EXPECT_TRUE(Events("ftueStep").empty());
}

// Each case breaks one condition: the box gate opened, one wand added to a stock of 0, or the
// boosters gate shut again after OutOfBoosters opened it.
INSTANTIATE_TEST_SUITE_P(
    Triggers, ZeroBoostersTriggerTest,
    ::testing::Values(
        ZeroCase{"FreeBoxOpen",
                 [](Corvane::Profile&) { ProgressGateManager::SetOpen(ProgressGate::FREE_BOOSTER_BOX, true); }},
        ZeroCase{"OneMagicWandLeft", [](Corvane::Profile& p) { p.boosters().Add(BoosterType::MAGIC_WAND, 1); }},
        ZeroCase{"BoostersClosed",
                 [](Corvane::Profile&) { ProgressGateManager::SetOpen(ProgressGate::BOOSTERS, false); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace TutorialsTest
