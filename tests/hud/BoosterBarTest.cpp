// The booster bars and overlays on a real match: the charge text and its smoothed fill, highlight and
// tint, the use button once charged, the debug charge, and a use from the button through the overlay's
// cue to the booster's effect. Smoothed values are the critically damped smoothing worked by hand for
// 1/60 s frames: from 0 to 1, T 0.15 gives 0.021051 after one frame, T 0.25 0.007957 after one and
// 0.592889 after fifteen, T 0.75 0.000927 after one.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Plane.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Texture.h"
#include "foundation/DebugLockProvider.h"
#include "foundation/JSONUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MatchHudHarness.h"
#include "ui/presentation/AnimatorEventDispatcher.h"

namespace {

using Corvane::Booster;
using Corvane::BoosterOverlay;
using Corvane::Level;
using State = Corvane::Level::State;

class OpenLock final : public Corvane::DebugLockProvider {
public:
    bool debugLockOpen() const override { return open; }
    bool open = true;
};

class BoosterBarTest : public TestSupport::MatchHudHarness {
protected:
    void BeforeHudSetUp() override { Corvane::DebugLockProvider::SetCurrent(&m_lock); }
    void TearDown() override {
        Corvane::DebugLockProvider::SetCurrent(nullptr);
        MatchHudHarness::TearDown();
    }
    std::string Bar(int seat) const { return "TopBar/Players/Player" + std::to_string(seat) + "/Booster"; }
    Engine::Image* Image(int seat, const std::string& part) const {
        return Find<Engine::Image>(Bar(seat) + "/Progress/" + part);
    }
    bool Shown(int seat, const std::string& part) const { return Node(Bar(seat) + "/" + part)->activeSelf(); }
    Booster& BoosterOf(int seat) { return *level().player(seat)->booster; }
    void Charge(int trios) {
        for (int i = 0; i < trios; ++i) {
            auto trio = PlainTrio();
            ASSERT_EQ(trio.size(), 3u);
            level().Match(trio);
        }
    }
    OpenLock m_lock;
};

TEST_F(BoosterBarTest, ChargesShowAsTextWithAFlashAndASmoothedFillInTheOwnersTint) {
    ASSERT_TRUE(StartMatch());
    ASSERT_NE(level().player(0)->booster, nullptr);
    EXPECT_EQ(TextOf(Bar(0) + "/Progress/ProgressText"), "0/10");
    EXPECT_TRUE(Shown(0, "Progress"));
    EXPECT_FALSE(Shown(0, "ButtonActive"));
    EXPECT_FALSE(Shown(0, "ButtonDisabled"));
    EXPECT_EQ(Engine::Color32::FromColor(Image(0, "ProgressFill")->color()), Engine::Color32(128, 128, 128, 255));
    ASSERT_TRUE(RunToTurnStart(0));
    // The turn start's own frame: the tint factor has moved once towards white.
    const float t1 = 0.007957f;
    EXPECT_EQ(Engine::Color32::FromColor(Image(0, "ProgressFill")->color()).r, 129);  // 128 + 127 x t1, truncated
    EXPECT_NEAR(Find<Engine::Text>(Bar(0) + "/Progress/ProgressText")->color().a, 0.5f + 0.5f * t1, 1e-4f);

    Charge(3);
    EXPECT_EQ(TextOf(Bar(0) + "/Progress/ProgressText"), "3/10");
    EXPECT_FLOAT_EQ(Image(0, "ProgressHighlight")->color().a, 0.75f);
    Step();
    EXPECT_NEAR(Image(0, "ProgressHighlight")->color().a, 0.75f * (1.0f - 0.000927f), 1e-4f);
    EXPECT_NEAR(Image(0, "ProgressFill")->fillAmount(), 0.3f * 0.021051f, 1e-4f);
    EXPECT_FLOAT_EQ(Image(0, "ProgressHighlight")->fillAmount(), Image(0, "ProgressFill")->fillAmount());
    EXPECT_FALSE(Shown(0, "ButtonActive"));
}

TEST_F(BoosterBarTest, ChargedMidTurnTheReadySoundPlaysOnceAsTheFillPassesTheThreshold) {
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(0));
    Charge(9);
    Step(60);  // the fill settles at 9/10
    sounds().Take();
    Charge(1);
    // From 0.9 to 1 with T 0.15 the fill passes 0.998 on the 27th frame.
    for (int frame = 1; frame <= 40; ++frame) {
        Step();
        const bool passed = Image(0, "ProgressFill")->fillAmount() > 0.998f;
        ASSERT_EQ(passed, frame >= 27) << frame;
        ASSERT_EQ(Shown(0, "ButtonActive"), passed) << frame;
        ASSERT_EQ(Shown(0, "Progress"), !passed) << frame;
        ASSERT_EQ(sounds().Count("boosterReadyPlayer"), passed ? 1 : 0) << frame;
    }
    EXPECT_TRUE(Find<Engine::Animator>(Bar(0))->GetBool("Active"));
    EXPECT_FALSE(Shown(0, "ButtonDisabled"));
}

TEST_F(BoosterBarTest, UnusedAtTheTurnEndTheBarShowsTheDisabledButtonAndFadesToGrey) {
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(0));
    Charge(10);
    ASSERT_TRUE(RunUntil([&] { return Shown(0, "ButtonActive"); }, 2));
    ASSERT_TRUE(RunUntilState(State::TURN_OUTRO, 25));
    EXPECT_FALSE(Shown(0, "ButtonActive"));
    EXPECT_TRUE(Shown(0, "ButtonDisabled"));
    EXPECT_FALSE(Find<Engine::Animator>(Bar(0))->GetBool("Active"));
    Step(14);  // 15 frames of the fade: t = 1 - 0.592889, 128 + 127 t = 179.7
    EXPECT_EQ(Engine::Color32::FromColor(Image(0, "ProgressFill")->color()).r, 179);
}

TEST_F(BoosterBarTest, AnOpponentFullAtItsTurnStartSwapsTheDisabledButtonForTheUseButtonWithItsSound) {
    opponent().boosterChoice = Corvane::BoosterType::MAGIC_TIME;
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(0));
    BoosterOf(1).current = 10;  // charged before its turn
    bool disabledAtStart = false;
    Engine::Subscription s = Level::OnTurnStarted.Subscribe(nullptr, [&](Level& l) {
        if (l.currentPlayerIndex == 1) disabledAtStart = Shown(1, "ButtonDisabled") && !Shown(1, "ButtonActive");
    });
    sounds().Take();
    ASSERT_TRUE(RunToTurnStart(1));
    EXPECT_TRUE(disabledAtStart);
    // The same frame's update already finds the settled fill full.
    EXPECT_TRUE(Shown(1, "ButtonActive"));
    EXPECT_FALSE(Shown(1, "ButtonDisabled"));
    EXPECT_EQ(sounds().Count("boosterReadyOpponent"), 1);
    EXPECT_EQ(sounds().Count("boosterReadyPlayer"), 0);
    // The opponent's button shows but is not the local player's to press.
    EXPECT_FALSE(TestSupport::UiDriver::TryTap(Bar(1) + "/ButtonActive"));
    card(1)->OnBoosterClicked();
    EXPECT_EQ(BoosterOf(1).state(), Booster::State::INACTIVE);
}

TEST_F(BoosterBarTest, TheDebugChargeOutsideTheTurnFlashesAndUpdatesTheTextOnly) {
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(1));
    m_lock.open = false;
    ASSERT_TRUE(TestSupport::UiDriver::Hold(Bar(0) + "/Progress", 1.2));
    EXPECT_EQ(TextOf(Bar(0) + "/Progress/ProgressText"), "0/10");  // closed lock: nothing
    m_lock.open = true;
    sounds().Take();
    ASSERT_TRUE(TestSupport::UiDriver::Hold(Bar(0) + "/Progress", 1.2));
    EXPECT_EQ(TextOf(Bar(0) + "/Progress/ProgressText"), "10/10");
    EXPECT_GT(Image(0, "ProgressHighlight")->color().a, 0.5f);
    Step(60);
    EXPECT_EQ(sounds().Count("boosterReadyPlayer"), 0);
    EXPECT_FALSE(Shown(0, "ButtonActive"));
    EXPECT_TRUE(Shown(0, "Progress"));
}

TEST_F(BoosterBarTest, AUseRunsFromTheButtonThroughTheOverlayCueToTheEffect) {
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(0));
    Charge(10);
    ASSERT_TRUE(RunUntil([&] { return Shown(0, "ButtonActive") && level().CanUseBooster(); }, 3));
    BoosterOverlay& overlay = *m_overlays[0];
    ASSERT_NE(overlay.boardOverlay(), nullptr);
    ASSERT_NE(overlay.boosterSource(), nullptr);

    ASSERT_TRUE(TestSupport::UiDriver::Tap(Bar(0) + "/ButtonActive"));
    EXPECT_EQ(BoosterOf(0).state(), Booster::State::OVERLAY);
    EXPECT_TRUE(Shown(0, "Progress"));
    EXPECT_FALSE(Shown(0, "ButtonActive"));
    EXPECT_EQ(overlay.state(), BoosterOverlay::State::APPEARING);
    EXPECT_EQ(m_overlays[1]->state(), BoosterOverlay::State::HIDDEN);

    // The ground point under "Source": the main camera's ray through its screen point meets y = 0.
    const Engine::Vector3 screen = overlay.boosterSource()->position();
    const Engine::Ray ray = Engine::Camera::main()->ScreenPointToRay({screen.x, screen.y, 0});
    float enter = 0.0f;
    ASSERT_TRUE(Engine::Plane({0, 1, 0}, Engine::Vector3{0, 0, 0}).Raycast(ray, enter));
    const Engine::Vector3 expected = ray.GetPoint(enter);
    EXPECT_NEAR(overlay.SourcePoint().y, 0.0f, 1e-4f);
    EXPECT_NEAR((overlay.SourcePoint() - expected).magnitude(), 0.0f, 1e-4f);

    // The cue inside "In" starts the effect; "In" ends in "Idle"; "Out" once under 0.5 s of effect are left.
    ASSERT_TRUE(RunUntil([&] { return BoosterOf(0).state() != Booster::State::OVERLAY; }, 2));
    EXPECT_EQ(BoosterOf(0).state(), Booster::State::ANIMATING);
    EXPECT_EQ(overlay.state(), BoosterOverlay::State::APPEARING);
    ASSERT_TRUE(RunUntil([&] { return overlay.state() == BoosterOverlay::State::VISIBLE; }, 2));
    Step();
    EXPECT_EQ(Corvane::Hud::StateName(overlay.boardAnimator()), "Idle");
    ASSERT_TRUE(RunUntil([&] { return overlay.state() == BoosterOverlay::State::DISAPPEARING; }, 15));
    EXPECT_LT(BoosterOf(0).timeRemaining(), 0.5f);
    ASSERT_TRUE(RunUntil([&] { return overlay.state() == BoosterOverlay::State::HIDDEN; }, 3));
    EXPECT_EQ(m_overlays[1]->state(), BoosterOverlay::State::HIDDEN);
}

TEST_F(BoosterBarTest, TheOpponentsBoosterPlaysOnItsOwnOverlayOnly) {
    opponent().boosterChoice = Corvane::BoosterType::MAGIC_TIME;
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(0));
    BoosterOf(1).current = 10;
    ASSERT_TRUE(RunToTurnStart(1));
    ASSERT_TRUE(RunUntil([&] { return m_overlays[1]->state() == BoosterOverlay::State::APPEARING; }, 3));
    EXPECT_EQ(m_overlays[0]->state(), BoosterOverlay::State::HIDDEN);
    ASSERT_TRUE(RunUntil([&] { return BoosterOf(1).state() == Booster::State::ANIMATING; }, 2));
}

TEST_F(BoosterBarTest, AnOverlayWithoutCueStartsTheBoosterAtTheOriginWhenInEnds) {
    ASSERT_TRUE(StartMatch());
    BoosterOverlay& overlay = *m_overlays[0];
    Engine::Node* visual = overlay.boardAnimator() ? &overlay.boardAnimator()->node() : nullptr;
    ASSERT_NE(visual, nullptr);
    Engine::DestroyImmediate(visual->GetComponent<Corvane::AnimatorEventDispatcher>());
    ASSERT_TRUE(RunToTurnStart(0));
    Charge(10);
    ASSERT_TRUE(RunUntil([&] { return level().CanUseBooster(); }, 3));
    TestSupport::LogCapture log;
    ASSERT_TRUE(level().UseBooster());
    ASSERT_TRUE(RunUntil([&] { return overlay.state() == BoosterOverlay::State::VISIBLE; }, 3));
    EXPECT_EQ(BoosterOf(0).state(), Booster::State::ANIMATING);
    EXPECT_TRUE(log.Contains("no cue"));
    // The effect runs and the clock runs on after it.
    ASSERT_TRUE(RunUntil([&] { return BoosterOf(0).state() == Booster::State::INACTIVE; }, 15));
    const float before = level().timeRemaining;
    Step(30);
    EXPECT_LT(level().timeRemaining, before);
}

TEST_F(BoosterBarTest, AMatchEndDuringInHidesTheOverlayAndTheBoosterNeverStarts) {
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(0));
    Charge(10);
    ASSERT_TRUE(RunUntil([&] { return level().CanUseBooster(); }, 3));
    ASSERT_TRUE(level().UseBooster());
    Step();
    ASSERT_EQ(m_overlays[0]->state(), BoosterOverlay::State::APPEARING);
    level().CheatWin();
    ASSERT_TRUE(RunUntilState(State::LEVEL_OUTRO, 1));
    EXPECT_EQ(m_overlays[0]->state(), BoosterOverlay::State::HIDDEN);
    Step(90);
    EXPECT_NE(BoosterOf(0).state(), Booster::State::ANIMATING);
}

TEST_F(BoosterBarTest, ASourceRayMissingTheGroundGivesTheOrigin) {
    ASSERT_TRUE(StartMatch());
    Engine::Camera::main()->transform().SetEulerAngles({-60, 0, 0});  // looking up at the sky
    EXPECT_EQ(m_overlays[0]->SourcePoint(), Engine::Vector3(0, 0, 0));
}

TEST_F(BoosterBarTest, ASeatWithoutABoosterHidesTheWholeBar) {
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(Node(Bar(0) + "/Card")->activeSelf());
    level().Unload();
    profile().boosters().Add(Corvane::BoosterType::MAGIC_TIME, -10);  // no stock: no booster
    ASSERT_TRUE(StartMatch());
    ASSERT_EQ(level().player(0)->booster, nullptr);
    for (const char* part : {"Card", "Progress", "ButtonActive", "ButtonDisabled"})
        EXPECT_FALSE(Shown(0, part)) << part;
    EXPECT_EQ(m_overlays[0]->boardOverlay(), nullptr);
}

// The most any graphic of an overlay instance shows, its fade groups included.
float MostVisible(Engine::Node* overlay) {
    float most = 0.0f;
    if (overlay)
        for (Engine::Graphic* graphic : overlay->GetComponentsInChildren<Engine::Graphic>(false))
            most = std::max(most, graphic->visibleAlpha());
    return most;
}

struct OverlayCase {
    Corvane::BoosterType type;
    bool collector;
};
void PrintTo(const OverlayCase& c, std::ostream* out) {
    *out << Corvane::JSONUtils::EnumToKey(c.type);
}

class BoosterOverlayLookTest : public BoosterBarTest, public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(BoosterOverlayLookTest, ShowsNothingUntilItsBoosterIsUsedThenFadesItsOverlaysIn) {
    profile().boosters().Add(GetParam().type, 1);
    profile().boosters().SetSelected(GetParam().type);
    ASSERT_TRUE(StartMatch());
    BoosterOverlay& overlay = *m_overlays[0];
    ASSERT_EQ(level().player(0)->booster->type(), GetParam().type);
    ASSERT_NE(overlay.topOverlay(), nullptr);
    ASSERT_NE(overlay.boardOverlay(), nullptr);
    ASSERT_EQ(overlay.collectorOverlay() != nullptr, GetParam().collector);
    std::vector<Engine::Node*> parts{overlay.topOverlay(), overlay.boardOverlay()};
    if (GetParam().collector) parts.push_back(overlay.collectorOverlay());
    ASSERT_TRUE(RunToTurnStart(0));
    for (Engine::Node* part : parts) EXPECT_EQ(MostVisible(part), 0.0f) << part->name();

    BoosterOf(0).current = BoosterOf(0).total();
    ASSERT_TRUE(RunUntil([&] { return level().CanUseBooster(); }, 3));
    ASSERT_TRUE(level().UseBooster());
    ASSERT_TRUE(RunUntil([&] { return overlay.state() == BoosterOverlay::State::VISIBLE; }, 3));
    for (Engine::Node* part : parts) EXPECT_GT(MostVisible(part), 0.25f) << part->name();
    ASSERT_TRUE(RunUntil([&] { return overlay.state() == BoosterOverlay::State::HIDDEN; }, 20));
    Step();
    for (Engine::Node* part : parts) EXPECT_EQ(MostVisible(part), 0.0f) << part->name();
}

INSTANTIATE_TEST_SUITE_P(EveryBooster, BoosterOverlayLookTest,
                         ::testing::Values(OverlayCase{Corvane::BoosterType::LIGHTNING_STORM, false},
                                           OverlayCase{Corvane::BoosterType::MAGIC_WAND, false},
                                           OverlayCase{Corvane::BoosterType::LASER_BEAMS, false},
                                           OverlayCase{Corvane::BoosterType::MAGIC_TIME, true},
                                           OverlayCase{Corvane::BoosterType::FAN, false}),
                         [](const auto& info) { return Corvane::JSONUtils::EnumToKey(info.param.type); });

// A player whose booster bar opens during the session (a level's reward): the card was hidden when the
// screen was made and is switched on by the next match start.
class BoosterBarOpenedLaterTest : public BoosterBarTest {
protected:
    void BeforeHudSetUp() override {
        BoosterBarTest::BeforeHudSetUp();
        Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::BOOSTERS, false);
    }
};

TEST_F(BoosterBarOpenedLaterTest, TheFirstMatchWithTheBarShowsTheBoostersPortraitAndFrame) {
    ASSERT_FALSE(Node(Bar(0))->activeSelf());
    Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::BOOSTERS, true);
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(Node(Bar(0))->activeInHierarchy());
    const Engine::RawImage* portrait = Find<Engine::RawImage>(Bar(0) + "/Card/Portrait");
    ASSERT_NE(portrait, nullptr);
    ASSERT_NE(portrait->texture(), nullptr);
    EXPECT_EQ(portrait->texture()->path(), "Textures/Boosters/MagicTime");
    // Magic Time is a silver booster.
    EXPECT_TRUE(Shown(0, "Card/FrameSilver"));
    EXPECT_FALSE(Shown(0, "Card/FrameBronze"));
    EXPECT_FALSE(Shown(0, "Card/FrameGold"));
    EXPECT_EQ(TextOf(Bar(0) + "/Progress/ProgressText"), "0/10");
    EXPECT_EQ(Engine::Color32::FromColor(portrait->color()), Engine::Color32(128, 128, 128, 255));
}

}  // namespace
