// The lessons of the first matches drawn in the window, step by step, as a player sees them. With
// $TESSAVALE_WINDOW_SHOTS set, every picture is kept there as <sequence id>-<step index> (docs/tutorials/
// holds them).
#include <string>
#include <tuple>

#include "boot/BootTrace.h"
#include "boot/GameComponents.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "match/Level.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "tests/app/window/WindowTestFixture.h"
#include "tutorials/TutorialManager.h"

namespace WindowTests {
namespace {

const Rgb PANEL{36, 54, 94};  // the text boxes' panel, #24365E

class MatchLessonsGalleryTest : public WindowTest {
protected:
    // Boots in the window a settled player at `level`.
    void BootAt(int level) {
        Corvane::RegisterGameComponents();
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Boot"));
        for (int frame = 0; frame < 600 && Corvane::BootTrace::CurrentScreen().empty(); ++frame) Step(1);
        ASSERT_FALSE(Corvane::BootTrace::CurrentScreen().empty());
        Corvane::Profile& profile = Corvane::Profile::instance();
        profile.settings().general().SetConsent(Corvane::Consent::GRANTED);
        profile.player().SetTermsAccepted(true);
        profile.player().SetLevel(level);
        // What the player has been given by then: the combo meter after the first match, the booster and
        // the bonus goals for the second.
        using Corvane::ProgressGate;
        if (level > 0) {
            profile.player().stats().levelsPlayed = level;
            profile.tutorials().Complete("basicGameplay");
            Corvane::ProgressGateManager::SetOpen(ProgressGate::COMBO, true);
        }
        if (level > 1) {
            profile.boosters().Add(Corvane::BoosterType::LIGHTNING_STORM, 1);
            Corvane::ProgressGateManager::SetOpen(ProgressGate::BOOSTERS, true);
            Corvane::ProgressGateManager::SetOpen(ProgressGate::BONUS_ITEMS, true);
        }
    }
    Corvane::TutorialSequence* Lesson(const std::string& id) {
        return Corvane::TutorialManager::instance->GetSequence(id);
    }
    // Steps until the lesson shows `step` and has stood there `settle` seconds.
    bool ReachStep(const std::string& id, int step, double settle = 0.8) {
        for (int frame = 0; frame < 60 * 30; ++frame) {
            Corvane::TutorialSequence* lesson = Lesson(id);
            if (lesson && lesson->state() == Corvane::TutorialSequence::State::STEP && lesson->currentStep() == step &&
                lesson->timer() >= settle)
                return true;
            Step(1);
        }
        return false;
    }
    void Shoot(const std::string& id, int step) {
        m_shot = Capture();
        Keep(m_shot, id + "-" + std::to_string(step));
    }
    Engine::Node* Visual(const std::string& id, int step, const char* name) {
        return Lesson(id)->step(step)->node().FindInSubtree(name);
    }
    bool PanelAt(const std::string& id, int step) {
        // The box's accent bar sits on its top edge; a little below it is bare panel.
        Engine::Node* box = Visual(id, step, "TextBox");
        const auto corners = Engine::RectTransform::Of(*box)->GetWorldCorners();
        const Rgb got = PixelAt(m_shot, corners[1].x + 6, corners[1].y - 14);
        return Near(got, PANEL, 10);
    }
    Engine::RgbaImage m_shot;
};

TEST_F(MatchLessonsGalleryTest, TheBasicGameplayLessonWelcomesThenPointsAtThreeItems) {
    Corvane::BootTrace trace;
    BootAt(0);
    ASSERT_TRUE(ReachStep("basicGameplay", 1));
    Shoot("basicGameplay", 1);
    EXPECT_TRUE(PanelAt("basicGameplay", 1));
    Click(180, 200);  // anywhere on the dim
    ASSERT_TRUE(ReachStep("basicGameplay", 2, 1.0));
    Shoot("basicGameplay", 2);
    EXPECT_TRUE(PanelAt("basicGameplay", 2));
}

TEST_F(MatchLessonsGalleryTest, TheComboLessonShowsTheClockThenTheMeter) {
    Corvane::BootTrace trace;
    BootAt(1);
    ASSERT_TRUE(ReachStep("combo", 1));
    Shoot("combo", 1);
    EXPECT_TRUE(PanelAt("combo", 1));
    Click(180, 120);
    ASSERT_TRUE(ReachStep("combo", 2));
    Shoot("combo", 2);
    EXPECT_TRUE(PanelAt("combo", 2));

    // The meter stands lifted above the dim, which still darkens the pile behind it: the same frame drawn
    // again without the dim leaves the meter as it was and brightens the pile's brightest point about
    // threefold (the dim's alpha is 0.65).
    Engine::Node* meter = Lesson("combo")->node().FindInSubtree("Combo");
    ASSERT_NE(meter, nullptr);
    auto* dim = Lesson("combo")->node().FindInSubtree("Background")->GetComponent<Engine::Image>();
    ASSERT_NE(dim, nullptr);
    dim->SetEnabled(false);
    const Engine::RgbaImage undimmed = Capture();
    dim->SetEnabled(true);
    const Engine::Vector2 onMeter = Engine::RectTransformUtility::ScreenCentre(*Engine::RectTransform::Of(*meter));
    const Rgb meterLifted = PixelAt(m_shot, onMeter.x, onMeter.y);
    EXPECT_TRUE(PixelIs(undimmed, onMeter.x, onMeter.y, meterLifted, 2));
    EXPECT_GT(meterLifted.r, 200);  // the meter's yellow fill, at full brightness
    // The pile between the top bar and the text box, left of the menu button.
    auto brightness = [](const Rgb& c) { return c.r + c.g + c.b; };
    float pileX = 0, pileY = 220;
    for (float y = 220; y < 500; y += 2)
        for (float x = 0; x < 300; x += 2)
            if (brightness(PixelAt(undimmed, x, y)) > brightness(PixelAt(undimmed, pileX, pileY))) {
                pileX = x;
                pileY = y;
            }
    const Rgb bright = PixelAt(undimmed, pileX, pileY), dimmed = PixelAt(m_shot, pileX, pileY);
    ASSERT_GT(brightness(bright), 450) << "no bright item in the pile at " << pileX << ", " << pileY;
    EXPECT_LT(brightness(dimmed) * 2, brightness(bright))
        << "the pile at " << pileX << ", " << pileY << " is " << dimmed.r << "," << dimmed.g << "," << dimmed.b
        << " under the dim and " << bright.r << "," << bright.g << "," << bright.b << " without it";
}

TEST_F(MatchLessonsGalleryTest, TheBoostersLessonPointsAtTheBoosterThenFramesTheBonusGoals) {
    Corvane::BootTrace trace;
    BootAt(2);
    ASSERT_TRUE(ReachStep("boosters", 1, 1.2));
    Shoot("boosters", 1);
    EXPECT_TRUE(PanelAt("boosters", 1));
    // The top of the screen is the player card's panel: no booster's banner shows before a booster is used.
    EXPECT_TRUE(PixelIs(m_shot, 60, 630, {24, 39, 69}));
    EXPECT_TRUE(PixelIs(m_shot, 300, 630, {24, 39, 69}));
    // Both cards show the Lightning Storm's portrait, its yellow bolt in the middle (the opponent's in the
    // grey of a seat whose turn it is not), in its bronze frame.
    Engine::Node* top =
        Engine::SceneManager::FindComponentOfType<Corvane::TutorialManager>(true)->node().FindInSubtree("TopBar");
    ASSERT_NE(top, nullptr);
    for (const auto& [seat, bolt, frame] :
         {std::tuple{0, Rgb{251, 216, 54}, Rgb{229, 142, 56}}, std::tuple{1, Rgb{127, 110, 26}, Rgb{113, 70, 28}}}) {
        Engine::Node* card = top->FindInSubtree("Player" + std::to_string(seat) + "/Booster/Card");
        ASSERT_NE(card, nullptr);
        const auto corners = Engine::RectTransform::Of(*card)->GetWorldCorners();
        const float middle = (corners[0].y + corners[1].y) / 2;
        EXPECT_TRUE(PixelIs(m_shot, (corners[0].x + corners[2].x) / 2, middle, bolt, 8)) << "seat " << seat;
        EXPECT_TRUE(PixelIs(m_shot, corners[0].x + 2, middle, frame, 8)) << "seat " << seat;
    }
    Engine::Node* button = top->FindInSubtree("Player0/Booster/ButtonActive");
    ASSERT_NE(button, nullptr);
    const Engine::Vector2 at = Engine::RectTransformUtility::ScreenCentre(*Engine::RectTransform::Of(*button));
    Click(at.x, at.y);
    ASSERT_TRUE(ReachStep("boosters", 2));
    Shoot("boosters", 2);
    EXPECT_TRUE(PanelAt("boosters", 2));
}

}  // namespace
}  // namespace WindowTests
