// The ad manager against the scripted ad-mediation stand-in: it starts only once the consent is known,
// shows interstitials only on a long enough return to the game, rewarded videos on request, silences the
// music meanwhile (and gives it back even when the SDK never reports the end), and keeps the banner by its
// rules. Revenue of full-screen impressions goes to analytics.
#include "services/ads/AdvertisingManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "sdk/ads/LocalAdMediation.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/navigation/BusyOverlay.h"
#include "ui/presentation/MusicManager.h"

namespace {

using Corvane::AdvertisingManager;
using Corvane::Consent;
using Corvane::Profile;
using Sdk::AdShowScript;
using Sdk::LocalAdMediation;
using State = AdvertisingManager::State;

// Runs the ad manager on quarter-second frames and checks it from three sides: its own state and
// events, the calls the scripted SDK recorded, and the analytics reports. The fixture sets the
// limits and creates the manager without starting it, so that the consent test can watch the
// start; the other tests go through Start. A show that ends normally takes two frames, and time
// moves only by stepping. Limits are probed at the exact value and one frame past it, so a
// different frame length or different configured seconds would shift the expectations.
const char* APP_KEY = "tvWizjfvbBlq3Pe0Qk2Jr0";

class AdvertisingManagerTest : public ServicesTesting::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Engine::BuildSettings::Set(AdvertisingManager::ANDROID_KEY_SETTING, APP_KEY);
        harness().RegisterSecret(APP_KEY);
        // Setting the limits here keeps the numbers in the tests independent of the shipped
        // configuration. Level 5 below meets both minimum levels, 2 for interstitials and 5 for
        // banners, so a test has to lower the level to be refused.
        SetConfig<float>("ads.interstitials.minimumInterval", 20.0f);
        SetConfig<int>("ads.interstitials.minimumLevel", 2);
        SetConfig<int>("ads.banners.minimumLevel", 5);
        SetConfig<bool>("ads.interstitials.showOnAppResume", true);
        SetConfig<float>("ads.interstitials.appResumedThreshold", 60.0f);
        SetConfig<float>("ads.rewardedVideo.gracePeriod", 0.0f);
        Profile::instance().player().SetLevel(5);
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::VIA_LOCAL_AREA);
        music = Engine::Node::Create("MusicManager")->AddComponent<Corvane::MusicManager>();
        ads = Engine::Node::Create("AdvertisingManager")->AddComponent<AdvertisingManager>();
        shown =
            AdvertisingManager::OnRewardedVideoShown.Subscribe(nullptr, [this](bool done) { videos.push_back(done); });
        interstitials = AdvertisingManager::OnInterstitialShown.Subscribe(nullptr, [this] { ++interstitialsEnded; });
    }
    void TearDown() override {
        // Both events are static and outlive the fixture, while their handlers capture it. The
        // subscriptions are dropped before the runtime is taken down.
        shown.Reset();
        interstitials.Reset();
        ServicesTest::TearDown();
        // Build settings are global, so the key is taken back for the tests that run afterwards.
        Engine::BuildSettings::Unset(AdvertisingManager::ANDROID_KEY_SETTING);
    }

    LocalAdMediation& sdk() { return LocalAdMediation::Shared(); }

    // Consent given, the SDK started and an interstitial filled.
    void Start() {
        // The consent is stored before Init, so the manager has nothing to wait for and is idle
        // when Init returns. With the two swapped it would be in WAITING_FOR_CONSENT and the
        // assertion below would fail.
        Profile::instance().settings().general().SetConsent(Consent::GRANTED);
        ads->Init();
        ASSERT_EQ(ads->state(), State::IDLE);
        sdk().SetInterstitialReady(true);
        sdk().SetRewardedVideoAvailable(true);
    }
    // The game spends `seconds` in the background.
    void Background(double seconds) {
        // The length of the absence is the time stepped between the two SetPaused calls. The
        // manager handles the return inside the second call, so a test can check the result
        // without another frame.
        runtime().SetPaused(true);
        RunFor(seconds);
        runtime().SetPaused(false);
    }
    int Shows(const std::string& call) const {
        int count = 0;
        // Matches by prefix: rfind from position 0 finds the text only at the start.
        // "ShowInterstitial" therefore counts "ShowInterstitial(Level)" and
        // "ShowInterstitial(Resume)" alike.
        for (const std::string& c : LocalAdMediation::Shared().calls()) count += c.rfind(call, 0) == 0 ? 1 : 0;
        return count;
    }

    // A rewarded video whose SDK reports the reward and never the close.
    void ExpectAStuckVideoToEnd(bool resumed, double stillShowing) {
        sdk().ScriptRewardedVideoShow({Sdk::LocalAnswer::Succeed(), AdShowScript::Ending::NEVER_CLOSED});
        ads->ShowRewardedVideo();
        // Two frames are enough to open the video, so the reward raised next reaches the manager
        // while the ad is showing. The script sends no close after it.
        Step(2);
        sdk().OnRewardedVideoAdRewarded.Raise("Store");
        if (resumed) Background(1.0);
        RunFor(stillShowing);
        EXPECT_TRUE(ads->fullScreenAdShowing());
        EXPECT_TRUE(music->muted());
        // The capture begins only now, so the warning looked for below has to come from the last
        // two frames, the ones in which the manager gives up waiting.
        TestSupport::LogCapture log;
        Step(2);
        EXPECT_EQ(ads->state(), State::IDLE);
        EXPECT_FALSE(music->muted());
        // The reward had arrived before the manager ended the ad itself, so the answer is true,
        // and it is given once.
        EXPECT_EQ(videos, std::vector<bool>{true});
        EXPECT_TRUE(log.Contains("never reported its end", Engine::LogLevel::WARNING));
        // The SDK's late word changes nothing.
        sdk().OnRewardedVideoAdClosed.Raise();
        EXPECT_EQ(videos, std::vector<bool>{true});
    }

    Corvane::MusicManager* music = nullptr;
    AdvertisingManager* ads = nullptr;
    std::vector<bool> videos;
    int interstitialsEnded = 0;
    Engine::Subscription shown;
    Engine::Subscription interstitials;
};

TEST_F(AdvertisingManagerTest, StartsTheSdkOnlyOnTheFrameAfterTheConsentIsKnown) {
    ads->Init();
    EXPECT_EQ(ads->state(), State::WAITING_FOR_CONSENT);
    Step(4);
    EXPECT_FALSE(sdk().initialized());
    EXPECT_FALSE(ads->CanShowRewardedVideo(true));

    ads->SetConsent(Consent::DENIED);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(sdk().initialized());  // the write itself starts nothing
    Step();
    EXPECT_TRUE(sdk().initialized());
    EXPECT_EQ(ads->state(), State::IDLE);
    EXPECT_EQ(sdk().appKey(), APP_KEY);
    // A denied consent goes out as two calls of opposite sense: consent false and do_not_sell
    // true. The pair is there twice because the write pushes it at once and the start pushes it
    // again ahead of Init.
    const std::vector<std::string> expected = {"SetConsent(false)",
                                               "SetMetaData(do_not_sell, true)",  // the write
                                               "SetConsent(false)",
                                               "SetMetaData(do_not_sell, true)",  // the start
                                               "SetMetaData(is_test_suite, enable)",
                                               "SetAdaptersDebug(false)",
                                               "Init"};
    // Only the first seven calls are compared, so whatever the manager asks of the SDK after Init
    // is left open.
    EXPECT_EQ(std::vector<std::string>(sdk().calls().begin(), sdk().calls().begin() + 7), expected);
    EXPECT_TRUE(ads->showInterstitialOnResume);

    // The same consent again saves nothing but is still pushed; a second start changes nothing.
    const std::size_t before = sdk().calls().size();
    ads->SetConsent(Consent::DENIED);
    EXPECT_EQ(saves, 1);
    // The two added calls are the consent and its do_not_sell counterpart.
    ASSERT_EQ(sdk().calls().size(), before + 2);
    EXPECT_EQ(sdk().calls()[before], "SetConsent(false)");
    ads->SetConsent(Consent::GRANTED);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(sdk().calls().back(), "SetMetaData(do_not_sell, false)");
    ads->Init();
    EXPECT_EQ(std::count(sdk().calls().begin(), sdk().calls().end(), "Init"), 1);
}

TEST_F(AdvertisingManagerTest, AFirstInterstitialNeedsOnlyAFillTheNetworkTheLevelAndNoBusyOverlay) {
    Start();
    Corvane::BusyOverlay* busy = Engine::Node::Create("BusyOverlay")->AddComponent<Corvane::BusyOverlay>();
    // An overlay that exists but is inactive does not count as busy, as the next check shows.
    busy->node().SetActive(false);
    EXPECT_TRUE(ads->CanShowInterstitial());
    struct Case {
        const char* name;
        // Plain function pointers accept only lambdas without captures, so the fixture is passed
        // in as an argument and the rows work on shared objects.
        void (*spoil)(AdvertisingManagerTest&);
        void (*mend)(AdvertisingManagerTest&);
    };
    // Each row breaks one condition, expects a refusal and repairs the condition, so the next row
    // starts from a state that allows an ad. Two repairs also show a limit: level 2 equals the
    // minimum and is enough, and a carrier connection serves as well as the local network from
    // SetUp.
    const Case cases[] = {
        {"no fill", [](AdvertisingManagerTest&) { LocalAdMediation::Shared().SetInterstitialReady(false); },
         [](AdvertisingManagerTest&) { LocalAdMediation::Shared().SetInterstitialReady(true); }},
        {"offline",
         [](AdvertisingManagerTest&) {
             Engine::Application::SetInternetReachability(Engine::NetworkReachability::NOT_REACHABLE);
         },
         [](AdvertisingManagerTest&) {
             Engine::Application::SetInternetReachability(Engine::NetworkReachability::VIA_CARRIER);
         }},
        {"level 1", [](AdvertisingManagerTest&) { Profile::instance().player().SetLevel(1); },
         [](AdvertisingManagerTest&) { Profile::instance().player().SetLevel(2); }},
        {"busy", [](AdvertisingManagerTest&) { Corvane::BusyOverlay::instance->node().SetActive(true); },
         [](AdvertisingManagerTest&) { Corvane::BusyOverlay::instance->node().SetActive(false); }},
        {"ads removed", [](AdvertisingManagerTest&) { Profile::instance().player().SetAdsRemoved(true); },
         [](AdvertisingManagerTest&) { Profile::instance().player().SetAdsRemoved(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil(*this);
        EXPECT_FALSE(ads->CanShowInterstitial());
        c.mend(*this);
        EXPECT_TRUE(ads->CanShowInterstitial());
    }
}

TEST_F(AdvertisingManagerTest, ASecondInterstitialWaitsStrictlyLongerThanTheInterval) {
    Start();
    ads->ShowInterstitial("Level");
    EXPECT_EQ(sdk().calls().back(), "ShowInterstitial(Level)");
    EXPECT_TRUE(music->muted());
    EXPECT_TRUE(ads->fullScreenAdShowing());
    Step(2);  // the stand-in opens it on the next frame and closes it on the one after
    EXPECT_EQ(ads->state(), State::IDLE);
    EXPECT_FALSE(music->muted());
    EXPECT_EQ(interstitialsEnded, 1);

    // With an ad ready again, the interval is the one condition left that can refuse the next
    // show.
    sdk().SetInterstitialReady(true);
    // Counted from the show, the two frames above took 0.5 s and these 19.5 s make it 20.0. That
    // equals the interval and is refused; the next frame makes it 20.25 and is allowed.
    RunFor(20.0 - 0.5);  // exactly 20 s after the show
    EXPECT_FALSE(ads->CanShowInterstitial());
    Step();
    EXPECT_TRUE(ads->CanShowInterstitial());

    // An empty placement takes the configured one; a refusal raises the event at once.
    SetConfig<std::string>("ads.interstitials.defaultPlacement", "Resume");
    ads->ShowInterstitial();
    EXPECT_EQ(sdk().calls().back(), "ShowInterstitial(Resume)");
    Step(2);
    ads->ShowInterstitial();
    // Two shows that closed and one refusal make three events, while the SDK saw two shows. Code
    // that waits for the event to go on is answered even when no ad appears.
    EXPECT_EQ(interstitialsEnded, 3);
    EXPECT_EQ(Shows("ShowInterstitial"), 2);
}

TEST_F(AdvertisingManagerTest, OnlyALongerAbsenceThanTheThresholdShowsAnInterstitialOnReturn) {
    Start();
    Background(60.0);  // exactly the threshold
    EXPECT_EQ(Shows("ShowInterstitial"), 0);
    EXPECT_TRUE(Reported("adStarted").empty());

    // One frame more than the threshold of 60 s is enough.
    Background(60.25);
    EXPECT_EQ(Shows("ShowInterstitial"), 1);
    const std::vector<ServicesTesting::Report> started = Reported("adStarted");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].parameters, (Corvane::AnalyticsParams{{"adType", "interstitial"}, {"adName", "appResume"}}));
    // As this is the last call, it also fixes the order: the ad is shown first and the pause is
    // passed on afterwards.
    EXPECT_EQ(sdk().calls().back(), "OnApplicationPause(false)");  // the SDK hears of the pause in any case
}

TEST_F(AdvertisingManagerTest, LeavingForAnOutsidePageSuppressesOneQualifyingReturnThenRearms) {
    Start();
    ads->showInterstitialOnResume = false;
    Background(10.0);  // too short: nothing happens, the suppression stays
    EXPECT_FALSE(ads->showInterstitialOnResume);
    // 100 s is over the 60 s threshold, so this return would have shown an ad. It uses up the
    // suppression and switches the flag back on, and the next return of the same length shows one.
    Background(100.0);
    EXPECT_EQ(Shows("ShowInterstitial"), 0);
    EXPECT_TRUE(ads->showInterstitialOnResume);
    Background(100.0);
    EXPECT_EQ(Shows("ShowInterstitial"), 1);
}

TEST_F(AdvertisingManagerTest, ACompletedVideoRewardsAndHoldsInterstitialsForTheGracePeriod) {
    // The grace period of 30 s lies between the two intervals. With 20 the wait after a video has
    // to outlast the interval, with 60 it has to end before it, so the wait is the grace period
    // itself and not the longer or shorter of the two.
    for (const float interval : {20.0f, 60.0f}) {
        SCOPED_TRACE(interval);
        SetConfig<float>("ads.interstitials.minimumInterval", interval);
        SetConfig<float>("ads.rewardedVideo.gracePeriod", 30.0f);
        // The second pass goes on with the manager that the first one started.
        if (!ads->initialized()) Start();
        // Lets a wait left over from the pass before run out: 61 s is well over its 30 s.
        RunFor(interval + 1.0);
        videos.clear();
        sdk().ScriptRewardedVideoShow({Sdk::LocalAnswer::Succeed(), AdShowScript::Ending::REWARDED_THEN_CLOSED});
        ads->ShowRewardedVideo("Store");
        EXPECT_TRUE(music->muted());
        Step(2);
        EXPECT_EQ(videos, std::vector<bool>{true});
        EXPECT_FALSE(music->muted());
        // With an ad ready, a refusal below can only come from the time since the video.
        sdk().SetInterstitialReady(true);
        RunFor(30.0);  // exactly 30 s after the close
        EXPECT_FALSE(ads->CanShowInterstitial());
        // The comparison is strict here too: 30.0 s is refused and 30.25 s is allowed.
        Step();
        EXPECT_TRUE(ads->CanShowInterstitial());
    }
}

TEST_F(AdvertisingManagerTest, AnUnrewardedVideoKeepsTheIntervalAndARefusalAnswersBeforeReturning) {
    Start();
    ads->ShowInterstitial();
    Step(2);
    sdk().SetInterstitialReady(true);
    sdk().ScriptRewardedVideoShow({Sdk::LocalAnswer::Succeed(), AdShowScript::Ending::CLOSED});
    ads->ShowRewardedVideo();
    Step(2);
    // A close without a reward answers false. The interval still counts from the interstitial,
    // which was shown four frames, or 1 s, ago.
    EXPECT_EQ(videos, std::vector<bool>{false});
    EXPECT_FALSE(ads->CanShowInterstitial());  // still within 20 s of the interstitial

    sdk().SetRewardedVideoAvailable(false);
    ads->ShowRewardedVideo();
    EXPECT_EQ(videos, (std::vector<bool>{false, false}));  // raised inside the call
    // The count stays at the one earlier show: a refused video never reaches the SDK.
    EXPECT_EQ(Shows("ShowRewardedVideo"), 1);
}

TEST_F(AdvertisingManagerTest, AnAdThatNeverEndsIsClosedFiveSecondsAfterTheGameResumes) {
    Start();
    // The 4.75 s after the return are still under the limit of 5 s, and the helper's last two
    // frames bring them to 5.25. The time before the pause does not matter on this path.
    ExpectAStuckVideoToEnd(true, 4.75);
}

TEST_F(AdvertisingManagerTest, AnAdThatNeverEndsIsClosedThreeMinutesAfterItWasShown) {
    Start();
    // Here the time counts from the show: two frames for opening make 0.5 s and 179 s more make
    // 179.5, so the ad still counts as showing. The helper's last two frames reach 180 s, the
    // three minutes.
    ExpectAStuckVideoToEnd(false, 179.0);
}

TEST_F(AdvertisingManagerTest, ABannerSurvivesAReloadOneLevelShortAndGoesTwoLevelsShort) {
    Start();
    Profile::instance().player().SetLevel(4);
    EXPECT_FALSE(ads->CanShowBanner());
    Profile::instance().player().SetLevel(5);
    int shownEvents = 0;
    int hiddenEvents = 0;
    Engine::Subscription onShown = AdvertisingManager::OnBannerShown.Subscribe(nullptr, [&] { ++shownEvents; });
    Engine::Subscription onHidden = AdvertisingManager::OnBannerHidden.Subscribe(nullptr, [&] { ++hiddenEvents; });
    ads->ShowBanner();
    EXPECT_TRUE(ads->bannerShowing());
    EXPECT_EQ(shownEvents, 1);
    EXPECT_TRUE(sdk().bannerDisplayed());
    ads->ShowBanner();  // never twice
    EXPECT_EQ(shownEvents, 1);

    Profile::instance().player().SetLevel(4);
    // Raising the event plays a reload of the configuration, on which the manager looks at its
    // banner again. Level 4 is too low to start a banner but keeps one that is already up; level 3
    // takes it down. Starting and keeping follow different limits, so they can't share one check.
    Corvane::Config::OnLoaded.Raise();
    EXPECT_TRUE(ads->bannerShowing());
    Profile::instance().player().SetLevel(3);
    Corvane::Config::OnLoaded.Raise();
    EXPECT_FALSE(ads->bannerShowing());
    EXPECT_EQ(hiddenEvents, 1);
    ads->HideBanner();  // with no banner it still asks the SDK and tells the UI
    EXPECT_EQ(hiddenEvents, 2);
    EXPECT_EQ(sdk().calls().back(), "DestroyBanner()");
    // Code that asks BannerState for the current banner state gets this same manager.
    EXPECT_EQ(Corvane::BannerState::Current(), ads);
}

TEST_F(AdvertisingManagerTest, FullScreenImpressionsReportTheirRevenue) {
    Start();
    struct Case {
        const char* unit;
        const char* adType;  // none: not reported
    };
    // The unit name decides the type: "Rewarded Video", with a space, is reported as
    // "rewardedVideo". The banner and the unnamed unit are passed over without a report.
    for (const Case& c : {Case{"Interstitial", "interstitial"}, Case{"Rewarded Video", "rewardedVideo"},
                          Case{"Banner", nullptr}, Case{"", nullptr}}) {
        SCOPED_TRACE(c.unit);
        // Dropping the earlier reports lets each row expect exactly one report or none.
        reports->Clear();
        const Sdk::ImpressionData data{c.unit, "Network7", "inst", 0.0125};
        sdk().OnImpressionSuccessEvent.Raise(&data);
        const std::vector<ServicesTesting::Report> infos = Reported("adInfo");
        if (!c.adType) {
            EXPECT_TRUE(infos.empty());
            continue;
        }
        ASSERT_EQ(infos.size(), 1u);
        // The SDK gives the revenue as a double and the report carries a float, hence 0.0125f.
        EXPECT_EQ(infos[0].parameters,
                  (Corvane::AnalyticsParams{{"adSource", "Network7"}, {"adType", c.adType}, {"adValue", 0.0125f}}));
    }
    reports->Clear();
    // The event can also come with no data at all; a null pointer has to be ignored without being
    // read.
    sdk().OnImpressionSuccessEvent.Raise(nullptr);
    EXPECT_TRUE(Reported("adInfo").empty());
}

TEST_F(AdvertisingManagerTest, TheStoreLimitRefusesVideosOnceTodaysAreUsedUp) {
    Start();
    SetConfig<bool>("ads.rewardedVideo.limitRVStoreEnabled", true);
    // A maximum of 0 is used up before the first video, so the test needs no show. The plain check
    // knows nothing of this limit and still says yes; a caller bound by the limit has to use the
    // one with the counter.
    SetConfig<int>("ads.rewardedVideo.maximumRVStorePerDay", 0);
    EXPECT_TRUE(ads->CanShowRewardedVideo(true));
    EXPECT_FALSE(ads->CanShowRewardedVideoWithCounterCheck());
}

}  // namespace
