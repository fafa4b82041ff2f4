// The full-screen overlays: the fader's fades and their callbacks on unscaled, capped frame time; the busy
// blocker; the offline notice silencing sound through the unsaved offline factor and giving back haptics;
// the banner spacer's offset and how it follows the banner; the splash transition frame.
#include <gtest/gtest.h>
#include <filesystem>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/platform/Application.h"
#include "engine/platform/ResourceFiles.h"
#include "profile/Profile.h"
#include "tests/ui/NavigationTestFixture.h"
#include "ui/navigation/BannerAdSpacer.h"
#include "ui/navigation/BannerState.h"
#include "ui/navigation/ScreenTransition.h"

namespace NavigationTests {
namespace {

using Corvane::Fader;
using TestSupport::UiDriver;

class OverlayTest : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        StartNavigation();
    }
};

// ---- fader

TEST_F(OverlayTest, AZeroLengthFadeCallsBackAtOnceAndShowsNoCover) {
    Fader& fader = *Fader::instance;
    EXPECT_EQ(fader.state(), Fader::State::HIDDEN);
    EXPECT_FALSE(fader.node().activeSelf());
    EXPECT_EQ(fader.color(), Fader::DEFAULT_COLOR);
    for (bool out : {true, false}) {
        int calls = 0;
        if (out)
            fader.FadeOut(0.0f, [&] { ++calls; });
        else
            fader.FadeIn(0.0f, [&] { ++calls; });
        EXPECT_EQ(calls, 1) << out;
        EXPECT_FALSE(fader.animating());
        EXPECT_FALSE(fader.showing());
        EXPECT_FALSE(fader.node().activeSelf());
    }
}

TEST_F(OverlayTest, AFadeOutCoversOnUnscaledTimeAndAFadeInUncovers) {
    runtime().clock().SetTimeScale(0.0f);  // a paused game fades all the same
    Fader& fader = *Fader::instance;
    std::vector<std::string> calls;
    fader.FadeOut(0.25f, [&] { calls.push_back(fader.showing() ? "out, covering" : "out"); });
    EXPECT_TRUE(fader.animating());
    EXPECT_TRUE(fader.showing());
    EXPECT_TRUE(fader.node().activeSelf());
    EXPECT_FLOAT_EQ(fader.alpha(), 0.0f);
    for (int i = 0; i < 5; ++i) runtime().Step(0.025);  // half way on an ease-out cubic: 1 - 0.5^3
    EXPECT_NEAR(fader.alpha(), 0.875f, 1e-4f);
    RunFor(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"out, covering"}));  // just before SHOWING
    EXPECT_EQ(fader.state(), Fader::State::SHOWING);
    EXPECT_FLOAT_EQ(fader.alpha(), 1.0f);

    fader.FadeIn(0.25f, [&] { calls.push_back("in"); });
    EXPECT_FALSE(fader.showing());  // uncovering does not count as showing
    EXPECT_FLOAT_EQ(fader.alpha(), 1.0f);
    for (int i = 0; i < 5; ++i) runtime().Step(0.025);
    EXPECT_NEAR(fader.alpha(), 1.0f - 0.125f, 1e-4f);  // in cubic from 1 to 0: 1 - 0.5^3
    RunFor(0.2);
    EXPECT_EQ(calls.back(), "in");
    EXPECT_EQ(fader.state(), Fader::State::HIDDEN);
    EXPECT_FALSE(fader.node().activeSelf());
}

TEST_F(OverlayTest, ALongFrameAdvancesAFadeByAThirtiethOfASecond) {
    Fader& fader = *Fader::instance;
    fader.FadeOut(1.0f);
    runtime().Step(0.5);
    EXPECT_FLOAT_EQ(fader.timer(), 1.0f / 30.0f);
    EXPECT_TRUE(fader.animating());
}

TEST_F(OverlayTest, AFadeStartedInAFadesCallbackIsOvertakenByTheEndState) {
    Fader& fader = *Fader::instance;
    fader.FadeOut(0.1f, [&] { fader.FadeIn(1.0f); });
    RunFor(0.2);
    EXPECT_EQ(fader.state(), Fader::State::SHOWING);
    // Show and Hide jump, and replace a running fade together with its callback.
    int calls = 0;
    fader.FadeIn(0.5f, [&] { ++calls; });
    fader.Hide();
    RunFor(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(fader.state(), Fader::State::HIDDEN);
    fader.Show();
    EXPECT_TRUE(fader.showing());
    EXPECT_FLOAT_EQ(fader.alpha(), 1.0f);
}

TEST_F(OverlayTest, TheLastFaderToWakeIsTheInstance) {
    Fader* first = Fader::instance.get();
    Engine::Node* second = Engine::Resources::Instantiate("Prefabs/UI/Overlays/Fader");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(Fader::instance.get(), first);
    EXPECT_EQ(Fader::instance.get(), second->GetComponent<Fader>());
}

// ---- busy overlay

TEST_F(OverlayTest, TheBusyOverlayStartsHiddenAndHidesItsSpinnerOffIos) {
    Corvane::BusyOverlay& busy = *Corvane::BusyOverlay::instance;
    EXPECT_FALSE(busy.showing());
    ASSERT_NE(busy.spinner(), nullptr);
    EXPECT_FALSE(busy.spinner()->activeSelf());  // the headless phone is an Android one
    busy.Show();
    EXPECT_TRUE(busy.showing());
    EXPECT_FLOAT_EQ(busy.node().GetComponent<Engine::CanvasGroup>()->alpha(), 1.0f);
    busy.Hide();
    EXPECT_FALSE(busy.showing());
}

// ---- offline notice

class OfflineNoticeTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        music->SetVolume(0.4f);
        sounds->SetVolume(0.0f);
        haptics->SetActive(true);
        music->Play("map");
    }
    static void GoOnline(bool connected) { Corvane::ConnectivityManager::OnStatusChanged.Raise(connected); }
    static float StoredMusic() { return Corvane::Profile::instance().settings().audio().musicVolume(); }
    static float StoredSfx() { return Corvane::Profile::instance().settings().audio().effectsVolume(); }
};

TEST_F(OfflineNoticeTest, ArmedItSilencesWhileOfflineAndGivesEverythingBack) {
    Corvane::ConnectionErrorOverlay& notice = *Corvane::ConnectionErrorOverlay::instance;
    EXPECT_FALSE(notice.active());
    GoOnline(false);  // disarmed: ignored
    EXPECT_FALSE(notice.showing());

    notice.SetActive(true);  // connected: stays hidden
    EXPECT_FALSE(notice.showing());
    GoOnline(false);
    EXPECT_TRUE(notice.showing());
    EXPECT_TRUE(UiDriver::IsShown("ConnectionErrorOverlay/Overlay"));
    Step();  // the labels take their texts
    EXPECT_EQ(UiDriver::TextOf("ConnectionErrorOverlay/Overlay/Title"), "No connection");
    EXPECT_TRUE(music->muted());
    EXPECT_TRUE(sounds->muted());
    EXPECT_FALSE(haptics->active());
    EXPECT_FLOAT_EQ(music->currentTrack()->volume(), 0.0f);
    // The player's volumes stay as they are, in the managers and in the profile a save would write.
    EXPECT_FLOAT_EQ(music->volume(), 0.4f);
    EXPECT_FLOAT_EQ(sounds->volume(), 0.0f);
    EXPECT_FLOAT_EQ(StoredMusic(), 0.4f);
    EXPECT_FLOAT_EQ(StoredSfx(), 0.0f);

    GoOnline(false);  // shown already: the remembered haptics switch is not overwritten
    GoOnline(true);
    EXPECT_FALSE(notice.showing());
    EXPECT_FALSE(music->muted());
    EXPECT_FALSE(sounds->muted());
    EXPECT_TRUE(haptics->active());
    EXPECT_FLOAT_EQ(music->volume(), 0.4f);
    EXPECT_FLOAT_EQ(music->currentTrack()->volume(), 0.4f * music->volumeModifier());
    EXPECT_FLOAT_EQ(sounds->volume(), 0.0f);
}

TEST_F(OfflineNoticeTest, DisarmingLeavesAVisibleNoticeUpUntilHide) {
    Corvane::ConnectionErrorOverlay& notice = *Corvane::ConnectionErrorOverlay::instance;
    haptics->SetActive(false);
    notice.SetActive(true);
    GoOnline(false);
    notice.SetActive(false);
    EXPECT_TRUE(notice.showing());
    GoOnline(true);  // disarmed: ignored
    EXPECT_TRUE(notice.showing());
    notice.Hide();
    EXPECT_FALSE(notice.showing());
    EXPECT_FALSE(haptics->active());  // given back as it was: off
    EXPECT_FALSE(music->muted());
    notice.Hide();  // not shown: nothing
    EXPECT_FALSE(music->muted());
}

TEST_F(OfflineNoticeTest, ItHoldsItsOwnReasonForSilenceBesideAnAdvert) {
    Corvane::ConnectionErrorOverlay& notice = *Corvane::ConnectionErrorOverlay::instance;
    music->SetMuted(Corvane::MuteReason::ADVERT, true);
    notice.Show();
    notice.Hide();
    EXPECT_TRUE(music->muted());  // the advert still holds the music
    music->SetMuted(Corvane::MuteReason::ADVERT, false);
    EXPECT_FALSE(music->muted());
}

// ---- banner spacer

// A banner whose state the test sets; it notes the spacer's bottom inset whenever it is asked whether
// the banner shows (the spacer asks once per frame).
class TestBanner final : public Corvane::BannerState {
public:
    bool canShow = false;
    bool showing = false;
    Engine::RectTransform* watched = nullptr;
    std::vector<float> insetsSeen;
    bool CanShowBanner() const override { return canShow; }
    bool bannerShowing() const override {
        if (watched) const_cast<TestBanner*>(this)->insetsSeen.push_back(watched->offsetMin().y);
        return showing;
    }
};

class BannerSpacerTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        Corvane::BannerState::SetCurrent(&banner);
    }
    // A stretched content rectangle under the screens' canvas (reference height 1920).
    Corvane::BannerAdSpacer* MakeSpacer() {
        Engine::Node* content = Engine::Node::Create("Content", &screens->node());
        Engine::RectTransform::Of(*content)->Stretch();
        banner.watched = Engine::RectTransform::Of(*content);
        return content->AddComponent<Corvane::BannerAdSpacer>();
    }
    static void SetDpi(float dpi) {
        Engine::ApplicationSettings settings = Engine::Application::settings();
        settings.dpi = dpi;
        Engine::Application::Configure(settings);
    }
    float Inset() const { return banner.watched->offsetMin().y; }
    TestBanner banner;
};

TEST_F(BannerSpacerTest, TheOffsetIsFiftyPointsInCanvasUnits) {
    struct Case {
        float dpi;
        float offset;
    };
    for (const Case& c : {Case{480.0f, 150.0f}, Case{420.0f, 132.0f}, Case{160.0f, 50.0f}}) {
        SetDpi(c.dpi);
        Corvane::BannerAdSpacer* spacer = MakeSpacer();
        EXPECT_FLOAT_EQ(spacer->offset(), c.offset) << c.dpi;
        spacer->SetVisible(true);
        EXPECT_FLOAT_EQ(Inset(), c.offset);
        EXPECT_FLOAT_EQ(banner.watched->offsetMin().x, 0.0f);
        spacer->SetVisible(false);
        EXPECT_FLOAT_EQ(Inset(), 0.0f);
    }
    // Without a canvas scaler above, the reference height is 1920 too.
    SetDpi(480.0f);
    Engine::Node* loose = Engine::Node::Create("Loose");
    EXPECT_FLOAT_EQ(loose->AddComponent<Corvane::BannerAdSpacer>()->offset(), 150.0f);
}

TEST_F(BannerSpacerTest, ABannerAllowedButNotShowingIsMadeRoomForAtStartThenLetGo) {
    SetDpi(480.0f);
    banner.canShow = true;
    Corvane::BannerAdSpacer* spacer = MakeSpacer();
    Step();                                                      // Start, then the first update
    EXPECT_EQ(banner.insetsSeen, (std::vector<float>{150.0f}));  // what the start had done
    EXPECT_FLOAT_EQ(Inset(), 0.0f);
    EXPECT_FALSE(spacer->visible());
}

TEST_F(BannerSpacerTest, ABannerShowingAtStartIsFollowedFromTheFirstUpdate) {
    SetDpi(480.0f);
    banner.showing = true;  // shown already, so it cannot be shown again
    Corvane::BannerAdSpacer* spacer = MakeSpacer();
    Step();
    EXPECT_EQ(banner.insetsSeen, (std::vector<float>{0.0f}));  // the start left it alone
    EXPECT_FLOAT_EQ(Inset(), 150.0f);
    EXPECT_TRUE(spacer->visible());

    // The events move it at once; the next frame puts it back where the banner really is.
    Corvane::BannerState::OnBannerHidden.Raise();
    EXPECT_FLOAT_EQ(Inset(), 0.0f);
    Step();
    EXPECT_FLOAT_EQ(Inset(), 150.0f);
    banner.showing = false;
    Corvane::BannerState::OnBannerShown.Raise();
    EXPECT_FLOAT_EQ(Inset(), 150.0f);
    Step();
    EXPECT_FLOAT_EQ(Inset(), 0.0f);
}

TEST_F(BannerSpacerTest, WithoutABannerServiceThereIsNoBanner) {
    Corvane::BannerState::SetCurrent(nullptr);
    Corvane::BannerAdSpacer* spacer = MakeSpacer();
    spacer->SetVisible(true);
    Step();
    EXPECT_FALSE(spacer->visible());
    EXPECT_FLOAT_EQ(Inset(), 0.0f);
}

// ---- splash transition

class TransitionTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        resources().Write("Animators/NavTest/Transition.json", R"({
            "defaultState": "Idle",
            "states": [{"name": "Idle", "length": 1, "loop": true},
                       {"name": "Open", "clip": "SplashTransitionOpen", "length": 0.6}]})");
    }
};

TEST_F(TransitionTest, TheTestsOwnControllerStaysOutOfTheShippedResources) {
    // The controller written in SetUp lives in this test's folder; the shipped one is never touched, so
    // tests running side by side cannot read each other's half-written files.
    Engine::ResourceFiles::Reset();
    const std::filesystem::path shipped = Engine::ResourceFiles::folder();
    EXPECT_FALSE(std::filesystem::exists(shipped / "Animators/NavTest/Transition.json"));
    EXPECT_TRUE(
        std::filesystem::exists(std::filesystem::path(resources().path()) / "Animators/NavTest/Transition.json"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(resources().path()) / "Animators/Match"));
}

TEST_F(TransitionTest, TheFrameShowsForTheOpenClipOnUnscaledTime) {
    Engine::Node* root = Engine::Resources::Instantiate("Prefabs/NavTest/Transition", &screens->node());
    ASSERT_NE(root, nullptr);
    Corvane::ScreenTransition& transition = *Corvane::ScreenTransition::instance;
    EXPECT_EQ(&transition.node(), root);
    EXPECT_FLOAT_EQ(transition.duration(), 0.6f);
    Engine::Node* frame = root->FindInSubtree("SplashTransition");
    Engine::Node* progress = root->FindInSubtree("TransitionProgressContainer");
    EXPECT_FALSE(frame->activeSelf());
    EXPECT_FALSE(transition.animating());

    runtime().clock().SetTimeScale(0.0f);
    transition.Play(false);
    EXPECT_TRUE(transition.animating());
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_FALSE(progress->activeSelf());
    auto* animator = root->FindInSubtree("AnimationContainer")->GetComponent<Engine::Animator>();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Open"));

    RunFor(0.4);
    transition.Play();  // again while showing: from the start, with the progress bar this time
    EXPECT_TRUE(progress->activeSelf());
    RunFor(0.4);
    EXPECT_TRUE(transition.animating());
    RunFor(0.25);
    EXPECT_FALSE(transition.animating());
    EXPECT_FALSE(frame->activeSelf());
}

TEST_F(TransitionTest, WithoutTheClipTheFrameGoesAtTheNextFrame) {
    // A transition without an animator has no clip, so no length.
    Engine::Node* bare = Engine::Node::Create("Bare", &screens->node());
    Engine::Node::Create("SplashTransition", bare);
    auto* transition = bare->AddComponent<Corvane::ScreenTransition>();
    EXPECT_FLOAT_EQ(transition->duration(), 0.0f);
    transition->Play();
    EXPECT_TRUE(transition->animating());
    Step();
    EXPECT_FALSE(transition->animating());
    EXPECT_FALSE(bare->FindInSubtree("SplashTransition")->activeSelf());
}

}  // namespace
}  // namespace NavigationTests
