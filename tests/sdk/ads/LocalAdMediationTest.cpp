// The local ad mediation: no fill until scripted; every path of a shown ad arrives on the frame loop in the
// scripted order; calls are recorded in order; callbacks have any number of listeners.
#include "sdk/ads/LocalAdMediation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "tests/sdk/SdkTestFrames.h"
#include "tests/support/TestRuntime.h"

namespace {

using Sdk::AdShowScript;
using Sdk::LocalAnswer;
using Ending = AdShowScript::Ending;
using Strings = std::vector<std::string>;

// Every full-screen callback as "name@frames after the call".
class AdJournal {
public:
    // The start frame is taken at construction, so a journal is made right before the call it
    // measures. Made earlier, each "@n" would grow by the frames in between.
    explicit AdJournal(Sdk::AdMediation& ads) : m_start(Engine::Time::frameCount()) {
        Add(ads.OnInterstitialAdOpened, "interstitialOpened");
        Add(ads.OnInterstitialAdClicked, "interstitialClicked");
        Add(ads.OnInterstitialAdClosed, "interstitialClosed");
        m_subscriptions.Add(ads.OnInterstitialAdShowFailed.Subscribe(
            nullptr, [this](const Sdk::AdError& e) { Note("interstitialFailed(" + e.description + ")"); }));
        Add(ads.OnRewardedVideoAdOpened, "opened");
        m_subscriptions.Add(ads.OnRewardedVideoAdClicked.Subscribe(
            nullptr, [this](const std::string& placement) { Note("clicked(" + placement + ")"); }));
        m_subscriptions.Add(ads.OnRewardedVideoAdRewarded.Subscribe(
            nullptr, [this](const std::string& placement) { Note("rewarded(" + placement + ")"); }));
        Add(ads.OnRewardedVideoAdClosed, "closed");
        m_subscriptions.Add(ads.OnRewardedVideoAdShowFailed.Subscribe(
            nullptr, [this](const Sdk::AdError& e) { Note("failed(" + e.description + ")"); }));
        // The event passes a pointer that may be null; a null is noted as "none" so it still
        // leaves an entry to compare.
        m_subscriptions.Add(ads.OnImpressionDataReady.Subscribe(nullptr, [this](const Sdk::ImpressionData* data) {
            Note("impression(" + (data ? data->adUnit : std::string("none")) + ")");
        }));
    }
    const Strings& entries() const { return m_entries; }

private:
    // The name is captured by value, because the parameter is gone by the time the event fires.
    // Capturing this ties the handler to the journal's lifetime.
    void Add(Engine::Event<>& event, std::string name) {
        m_subscriptions.Add(event.Subscribe(nullptr, [this, name] { Note(name); }));
    }
    // Entries are kept in arrival order, so comparing the whole list checks order as well as
    // timing. A callback in the frame after construction gets "@1", one in the same frame "@0".
    void Note(const std::string& what) {
        m_entries.push_back(what + "@" + std::to_string(Engine::Time::frameCount() - m_start));
    }

    std::int64_t m_start;
    Strings m_entries;
    // Declared last and so destroyed first: the subscriptions go before m_entries, which their
    // handlers write to.
    Engine::SubscriptionSet m_subscriptions;
};

TEST(LocalAdMediation, EachPathOfARewardedVideoArrivesOnTheFrameLoopAsScripted) {
    struct Case {
        const char* name;
        bool available;
        AdShowScript script;
        Strings expected;
    };
    // At 0.125 s a frame, the default answer opens the ad one frame after the call and a
    // zero-length video ends one frame later, hence @1 and @2. A 30 s video takes 30 / 0.125 = 240
    // frames from its opening at 1, so it closes at 241. An opening delayed by 2 s comes at 16,
    // and its close at 17. A failed show gives a single entry, with no open or close around it.
    const std::vector<Case> cases = {
        {"watched, rewarded, closed",
         true,
         {LocalAnswer::Succeed(), Ending::REWARDED_THEN_CLOSED, false, 0.0},
         {"opened@1", "impression(Rewarded Video)@1", "rewarded(store)@2", "closed@2"}},
        {"tapped while it shows",
         true,
         {LocalAnswer::Succeed(), Ending::REWARDED_THEN_CLOSED, true, 0.0},
         {"opened@1", "impression(Rewarded Video)@1", "clicked(store)@1", "rewarded(store)@2", "closed@2"}},
        {"closed unrewarded",
         true,
         {LocalAnswer::Succeed(), Ending::CLOSED, false, 0.0},
         {"opened@1", "impression(Rewarded Video)@1", "closed@2"}},
        {"rewarded after the close",
         true,
         {LocalAnswer::Succeed(), Ending::REWARDED_AFTER_CLOSE, false, 0.0},
         {"opened@1", "impression(Rewarded Video)@1", "closed@2", "rewarded(store)@3"}},
        {"never closed",
         true,
         {LocalAnswer::Succeed(), Ending::NEVER_CLOSED, false, 0.0},
         {"opened@1", "impression(Rewarded Video)@1"}},
        {"a 30 s video",
         true,
         {LocalAnswer::Succeed(), Ending::REWARDED_THEN_CLOSED, false, 30.0},
         {"opened@1", "impression(Rewarded Video)@1", "rewarded(store)@241", "closed@241"}},
        {"opens after 2 s",
         true,
         {LocalAnswer::Succeed(2.0), Ending::CLOSED, false, 0.0},
         {"opened@16", "impression(Rewarded Video)@16", "closed@17"}},
        {"fails to show",
         true,
         {LocalAnswer::Fail("the video expired"), Ending::CLOSED, false, 0.0},
         {"failed(the video expired)@1"}},
        {"no fill", false, {}, {"failed(no ads to show)@1"}},
        {"never answers", true, {LocalAnswer::Never(), Ending::CLOSED, false, 0.0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own runtime, since scripts and records last until the runtime ends
        // and would otherwise carry over into the next case.
        TestSupport::TestRuntime runtime(SdkTest::Frames());
        Sdk::LocalAdMediation& ads = Sdk::LocalAdMediation::Shared();
        ads.Init("app-key");
        ads.SetRewardedVideoAvailable(c.available);
        ads.ScriptRewardedVideoShow(c.script);
        // One frame passes first, so the show is asked for in the middle of a run rather than
        // before its first frame.
        runtime.Step();
        AdJournal journal(ads);
        // The call goes through the interface while the journal listens on the local object, so
        // the case also needs both to be the same mediation.
        Sdk::AdMediation::Current().ShowRewardedVideo("store");
        EXPECT_TRUE(journal.entries().empty());  // never inside the call
        // 300 frames are 37.5 s, enough for the longest case to end at frame 241. For the cases
        // that never answer or never close, it is the time in which nothing more may arrive.
        runtime.Step(300);
        EXPECT_EQ(journal.entries(), c.expected);
    }
}

// Follows one interstitial from no fill, through a delayed load, to a show that uses it up and a
// second show that finds nothing.
TEST(LocalAdMediation, AnInterstitialIsUsedUpByItsShowAndLoadsAgainAsScripted) {
    TestSupport::TestRuntime runtime(SdkTest::Frames());
    Sdk::LocalAdMediation& ads = Sdk::LocalAdMediation::Shared();
    ads.Init("app-key");
    EXPECT_FALSE(ads.IsInterstitialReady());  // no fill out of the box
    ads.LoadInterstitial();
    // 12.5 s pass, so an unscripted load is shown to bring nothing even late, not merely nothing
    // at once.
    runtime.Step(100);
    EXPECT_FALSE(ads.IsInterstitialReady());

    ads.ScriptInterstitialLoad(LocalAnswer::Succeed(2.0));
    ads.LoadInterstitial();
    // The load is due after 2.0 / 0.125 = 16 frames: still not ready after 15, ready with the
    // single step that follows.
    runtime.Step(15);
    EXPECT_FALSE(ads.IsInterstitialReady());
    runtime.Step();
    EXPECT_TRUE(ads.IsInterstitialReady());

    // Made after the load has ended, so frame counts start at the first show and not at the load.
    AdJournal journal(ads);
    ads.ShowInterstitial();
    // Readiness drops inside the show call itself, before any frame has delivered the opened
    // callback.
    EXPECT_FALSE(ads.IsInterstitialReady());
    runtime.Step(3);
    ads.ShowInterstitial();  // nothing loaded since
    runtime.Step(2);
    // The second show is asked for three frames after the first and fails one frame later, hence
    // @4. It adds no open, impression or close.
    EXPECT_EQ(journal.entries(), (Strings{"interstitialOpened@1", "impression(Interstitial)@1", "interstitialClosed@2",
                                          "interstitialFailed(no ads to show)@4"}));
}

TEST(LocalAdMediation, RecordsEachCallInOrderAndLoadsNoBannerUnlessScripted) {
    TestSupport::TestRuntime runtime(SdkTest::Frames());
    Sdk::LocalAdMediation& ads = Sdk::LocalAdMediation::Shared();
    int loaded = 0;
    auto onLoaded = ads.OnBannerAdLoaded.Subscribe(nullptr, [&] { ++loaded; });
    std::vector<Sdk::ImpressionData> revenue;
    // The data is copied out during the callback, so the checks below don't depend on how long the
    // pointer stays valid.
    auto onRevenue = ads.OnImpressionSuccessEvent.Subscribe(nullptr, [&](const Sdk::ImpressionData* data) {
        if (data) revenue.push_back(*data);
    });

    ads.SetConsent(false);
    ads.SetMetaData("do_not_sell", "true");
    ads.SetMetaData("is_test_suite", "enable");
    ads.SetAdaptersDebug(false);
    ads.Init("app-key-1234");
    ads.LoadBanner(Sdk::BannerSize::BANNER, Sdk::BannerPosition::BOTTOM);
    ads.DisplayBanner();
    // A readiness poll is only counted: it shows up in readinessPolls() and is missing from the
    // call list below.
    ads.IsRewardedVideoAvailable();
    ads.OnApplicationPause(true);
    runtime.Step(50);
    EXPECT_EQ(loaded, 0);  // no fill

    ads.ScriptBannerLoad(LocalAnswer::Succeed());
    // Set before the load, because the load's success is what reports this impression to the
    // listener above.
    ads.SetImpressionData(Sdk::AdFormat::BANNER, Sdk::ImpressionData{"Banner", "NetA", "inst-7", 0.0125});
    ads.LoadBanner(Sdk::BannerSize::BANNER, Sdk::BannerPosition::BOTTOM);
    ads.DestroyBanner();  // a load that ends after the destroy still reports, as the SDK does
    runtime.Step();
    EXPECT_EQ(loaded, 1);
    // Stops the test here if the count is wrong, since the next line indexes the first element.
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0], (Sdk::ImpressionData{"Banner", "NetA", "inst-7", 0.0125}));

    // Init is listed without its key, which is checked separately through appKey(). Both banner
    // loads appear, the one without fill included, so recording doesn't depend on the outcome.
    EXPECT_EQ(ads.calls(),
              (Strings{"SetConsent(false)", "SetMetaData(do_not_sell, true)", "SetMetaData(is_test_suite, enable)",
                       "SetAdaptersDebug(false)", "Init", "LoadBanner(BANNER, BOTTOM)", "DisplayBanner()",
                       "OnApplicationPause(true)", "LoadBanner(BANNER, BOTTOM)", "DestroyBanner()"}));
    EXPECT_EQ(ads.appKey(), "app-key-1234");
    EXPECT_EQ(ads.readinessPolls(), 1);

    onLoaded.Reset();
    onRevenue.Reset();
    // Ended by hand instead of at the end of the scope, so the shared object can still be read
    // afterwards through the same reference.
    runtime.End();  // scripts and records end with the runtime
    EXPECT_TRUE(ads.calls().empty());
    EXPECT_FALSE(ads.initialized());
}

TEST(LocalAdMediation, TwoListenersHearACallbackInOrderAndOneThatLeavesDuringItStillHearsIt) {
    TestSupport::TestRuntime runtime(SdkTest::Frames());
    Sdk::LocalAdMediation& ads = Sdk::LocalAdMediation::Shared();
    ads.Init("app-key");
    ads.SetRewardedVideoAvailable(true);
    ads.ScriptRewardedVideoShow({LocalAnswer::Succeed(), Ending::CLOSED, false, 0.0});
    Strings heard;
    // Declared before the first listener because that one's handler captures it by reference; it
    // is assigned only after the first has subscribed, which gives the delivery order.
    Engine::Subscription second;
    Engine::Subscription first = ads.OnRewardedVideoAdClosed.Subscribe(nullptr, [&] {
        heard.push_back("first");
        // Leaving takes effect from the next delivery: the one under way still reaches the second
        // listener, so the first close gives both names.
        second.Reset();  // the second leaves during this delivery
    });
    second = ads.OnRewardedVideoAdClosed.Subscribe(nullptr, [&] { heard.push_back("second"); });

    ads.ShowRewardedVideo();
    runtime.Step(3);
    EXPECT_EQ(heard, (Strings{"first", "second"}));
    // Availability set by hand is not used up by a show, unlike a loaded interstitial, so this
    // video closes too and only the first listener hears it.
    ads.ShowRewardedVideo();
    runtime.Step(3);
    EXPECT_EQ(heard, (Strings{"first", "second", "first"}));
}

}  // namespace
