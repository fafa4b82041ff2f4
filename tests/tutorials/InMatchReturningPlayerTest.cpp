// A returning player: a lesson done stays done across matches and restarts of the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/UiDriver.h"
#include "tests/tutorials/TutorialGameFixture.h"
#include "tutorials/BasicGameplayTutorial.h"
#include "tutorials/ComboTutorial.h"
#include "ui/navigation/ScreenManager.h"

namespace TutorialsTest {
namespace {

using Corvane::Level;
using State = Corvane::TutorialSequence::State;

// Plays a lesson to its end, then starts another match or a second run of the game on the same
// data folder to see that it is not offered again. Within one run the finished sequence stays in
// the DONE state; after a restart the manager holds no sequence for it at all. Restart ends the
// fixture's game before it boots the new one, so the tests use only the manager it returns from
// then on.
class InMatchReturningPlayerTest : public TutorialGameFixture {
protected:
    // Ends this run of the game and boots another on the same data folder; the manager of the new run.
    Corvane::TutorialManager* Restart() {
        // Read before End(), so that the path does not depend on a game that has ended; the folder
        // carries the saved progress into the second run.
        const std::string data = game().harness().dataFolder();
        game().End();
        Engine::RuntimeOptions options = TestSupport::GameOptions();
        options.dataFolder = data;
        m_restarted = std::make_unique<TestSupport::Game>(options);
        // A failed boot gives null, which the tests assert on before they use the manager.
        if (!m_restarted->Boot()) return nullptr;
        return Corvane::TutorialManager::instance.get();
    }
    void TearDown() override {
        // The second game goes first, before the base fixture tears down its own. Without a
        // restart the pointer is empty and this does nothing.
        m_restarted.reset();
        TutorialGameFixture::TearDown();
    }
    // Waits up to 30 s until the step has been showing for at least half a second, since an
    // earlier tap would be ignored, then taps a fixed point of the screen. On a timeout it returns
    // false without tapping.
    bool TapThrough(Corvane::TutorialSequence* lesson, int step) {
        if (!RunUntil(
                [&] {
                    return lesson->state() == State::STEP && lesson->currentStep() == step && lesson->timer() >= 0.5f;
                },
                30.0))
            return false;
        TestSupport::UiDriver::TapAt({540, 1100});
        return true;
    }
    std::unique_ptr<TestSupport::Game> m_restarted;
};

TEST_F(InMatchReturningPlayerTest, TheComboLessonOfALostMatchIsNotRunAgainNorAfterARestart) {
    ASSERT_TRUE(BootPlayer(1, 1));
    // Marked as done by hand, so that the combo lesson can be tested without playing the basic one
    // first.
    Corvane::Profile::instance().tutorials().Complete("basicGameplay");
    ASSERT_TRUE(RunUntil([&] { return CurrentScreen() == "match" && match()->level()->loaded(); }, 5.0));
    auto* combo = Sequence<Corvane::ComboTutorial>("combo");
    ASSERT_TRUE(TapThrough(combo, 1));
    ASSERT_TRUE(TapThrough(combo, 2));
    ASSERT_TRUE(RunUntil([&] { return combo->state() == State::DONE; }, 3.0));
    // The match is lost on purpose: the lesson must stay done without a win.
    level().CheatLose();
    ASSERT_TRUE(RunUntil([&] { return level().state() == Level::State::DONE; }, 5.0));

    // Another match at the same level: the finished lesson stays finished.
    Corvane::Profile::instance().player().SetLevel(1);
    Corvane::Profile::instance().Save();
    Corvane::ScreenManager::instance->SetScreen("match", {}, true);
    RunFor(3.0);
    EXPECT_EQ(combo->state(), State::DONE);
    EXPECT_FALSE(tutorials().AnySequenceActive());

    Corvane::TutorialManager* restarted = Restart();
    ASSERT_NE(restarted, nullptr);
    // A completed lesson gets no sequence in the new run, yet its properties stay known. The
    // boosters sequence shows that the manager did create one for a lesson still open.
    EXPECT_EQ(restarted->GetSequence("combo"), nullptr);
    EXPECT_NE(restarted->GetSequence("boosters"), nullptr);
    EXPECT_NE(restarted->GetProperties("combo"), nullptr);
}

TEST_F(InMatchReturningPlayerTest, AfterTheFirstWinARestartMakesNoBasicLesson) {
    ASSERT_TRUE(BootPlayer());
    auto* lesson = Sequence<Corvane::BasicGameplayTutorial>("basicGameplay");
    ASSERT_TRUE(TapThrough(lesson, 1));
    // Both parts are needed: the step number can move on before its delay has ended, and the
    // targets are to be tapped only once the step is showing.
    ASSERT_TRUE(RunUntil([&] { return lesson->currentStep() == 2 && lesson->state() == State::STEP; }, 1.0));
    for (Corvane::Item* target : lesson->targets()) Tap(*target);
    ASSERT_TRUE(RunUntil([&] { return lesson->state() == State::DONE; }, 10.0));

    Corvane::TutorialManager* restarted = Restart();
    ASSERT_NE(restarted, nullptr);
    EXPECT_EQ(restarted->GetSequence("basicGameplay"), nullptr);
    EXPECT_NE(restarted->GetSequence("combo"), nullptr);
}

}  // namespace
}  // namespace TutorialsTest
