// The splash screen on the booted game: consent by country, the terms, the update popups, the hand-over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/time/Time.h"
#include "foundation/Config.h"
#include "profile/Profile.h"
#include "screens/SplashScreen.h"
#include "screens/TargetedAdsPopup.h"
#include "services/segmentation/UserCountryFinder.h"
#include "services/versionupdate/VersionUpdateManager.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiDriver.h"
#include "ui/navigation/ScreenTransition.h"
#include "ui/presentation/MusicManager.h"

namespace ScreensTest {
namespace {

using Corvane::SplashScreen;
using State = Corvane::SplashScreen::State;
using TestSupport::UiDriver;

constexpr const char* TERMS_PAGE = "https://www.tessavale.com/legal/terms-of-use";
constexpr const char* PRIVACY_PAGE = "https://www.tessavale.com/legal/privacy-policy";

class SplashTest : public ScreensFixture {
protected:
    SplashScreen* splash() { return ScreenOf<SplashScreen>("splash"); }
    bool RunUntilState(State state, double seconds = 10.0) {
        return RunUntil([&] { return splash() && splash()->state() == state; }, seconds);
    }
    static void CacheCountry(const std::string& code) {
        Engine::Preferences::SetString(Corvane::UserCountryFinder::PLAYER_PREFS_KEY, code);
    }
    // The splash goes away as it hands over: its states are kept as they stood when it hid.
    void WatchHandOver() {
        m_hidden = Corvane::Screen::OnScreenHidden.Subscribe(nullptr, [this](Corvane::Screen& screen) {
            if (auto* s = dynamic_cast<SplashScreen*>(&screen)) m_trail = s->statesEntered();
        });
    }
    bool RunUntilHandOver(double seconds = 1.0) {
        return RunUntil([&] { return CurrentScreen() == "match"; }, seconds);
    }
    void TearDown() override {
        m_hidden.Reset();  // before the runtime goes
        ScreensFixture::TearDown();
    }
    std::vector<State> m_trail;
    Engine::Subscription m_hidden;
    static bool Opened(const std::string& url) {
        const auto& urls = Engine::Application::openedUrls();
        return std::find(urls.begin(), urls.end(), url) != urls.end();
    }
};

TEST_F(SplashTest, ANewPlayerOutsideTheConsentCountriesIsGrantedConsentAndAcceptsTheTerms) {
    CacheCountry("US");
    ASSERT_TRUE(Boot());
    ASSERT_NE(splash(), nullptr);
    TestSupport::EventRecorder events;
    events.Record("OnTermsShown", SplashScreen::OnTermsShown).Record("OnTermsAccepted", SplashScreen::OnTermsAccepted);

    // Frame by frame: how long the bar fades, and its alpha 0.15 s in (1 - OUT_CUBIC(0.6) = 0.064).
    int fadingFrames = 0, delayFrames = 0;
    float alphaAt015 = -1.0f;
    for (int i = 0; i < 600 && splash()->state() != State::TERMS_OF_SERVICE_CONFIRMATION; ++i) {
        Step();
        if (splash()->state() == State::PROGRESS_BAR_FADING_OUT) {
            ++fadingFrames;
            if (std::abs(splash()->timer() - 0.15f) < 1e-4f) alphaAt015 = splash()->progressAlpha();
        }
        if (splash()->state() == State::PROGRESS_BAR_FADING_OUT_DELAY) ++delayFrames;
    }
    ASSERT_EQ(splash()->state(), State::TERMS_OF_SERVICE_CONFIRMATION);
    EXPECT_EQ(splash()->statesEntered(),
              (std::vector<State>{State::INITIAL, State::DETECTING_USER_COUNTRY, State::PROGRESS_BAR_FADING_OUT,
                                  State::PROGRESS_BAR_FADING_OUT_DELAY, State::WAITING_FOR_CONNECTION,
                                  State::TERMS_OF_SERVICE_CONFIRMATION}));
    EXPECT_EQ(fadingFrames, 15);  // 0.25 s of 1/60 s frames
    EXPECT_EQ(delayFrames, 1);
    EXPECT_NEAR(alphaAt015, 0.064f, 1e-4f);
    EXPECT_EQ(splash()->progressAlpha(), 0.0f);
    EXPECT_EQ(Saved("settings/general/consent"), "granted");
    EXPECT_TRUE(UiDriver::IsShown("TermsContainer"));
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"OnTermsShown()"}));

    // The links open the pages for the player's country.
    Corvane::Profile::instance().segmentation().SetCountryCode("US");
    Step();  // the labels take their texts
    ASSERT_TRUE(UiDriver::TapLink("TermsText", 0));
    EXPECT_EQ(Engine::Application::openedUrls(), (std::vector<std::string>{TERMS_PAGE}));
    ASSERT_TRUE(UiDriver::TapLink("TermsText", 1));
    EXPECT_EQ(Engine::Application::openedUrls(), (std::vector<std::string>{TERMS_PAGE, PRIVACY_PAGE}));

    WatchHandOver();
    ASSERT_TRUE(UiDriver::Tap("ButtonAccept"));
    EXPECT_EQ(Saved("player/termsAccepted"), true);
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"OnTermsAccepted()"}));
    EXPECT_EQ(
        UiInteractions(),
        (std::vector<std::vector<std::string>>{{"UIType=\"button\"", "UIName=\"Accept\"", "UILocation=\"splash\""}}));
    ASSERT_TRUE(RunUntilHandOver());
    ASSERT_GE(m_trail.size(), 2u);
    EXPECT_EQ(std::vector<State>(m_trail.end() - 2, m_trail.end()),
              (std::vector<State>{State::VERSION_UPDATE, State::DONE}));

    // The hand-over reports the player's state once, seven keys in order.
    const std::vector<Report> stats = Events("playerStats");
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(Describe(stats[0], 7),
              (std::vector<std::string>{"rewardedVideosWatched=0", "countryCode=\"\"", "cheatsEnabled=false",
                                        "totalLoadingTime=float", "token=\"\"", "cloudConnected=false",
                                        "isConnected=false"}));
    EXPECT_GT(*stats[0].parameters->Get<float>("totalLoadingTime"), 0.0f);

    // A new player goes straight into a match: no opponent search, the gameplay music, and the match held
    // (time scale 0) until the transition frame has gone.
    Step();  // the match screen's first frame loads and starts the match
    const Corvane::Json gates = Saved("progressGates/open");
    EXPECT_TRUE(gates.is_array());
    EXPECT_EQ(std::find(gates.begin(), gates.end(), "matchStartUi"), gates.end());
    ASSERT_TRUE(Corvane::MusicManager::instance);
    EXPECT_EQ(Corvane::MusicManager::instance->currentTrack(), Corvane::MusicManager::instance->GetTrack("gameplay"));
    ASSERT_NE(Corvane::ScreenTransition::instance.get(), nullptr);
    int heldFrames = 0;
    while (Corvane::ScreenTransition::instance->animating() && heldFrames < 600) {
        EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
        Step();
        ++heldFrames;
    }
    EXPECT_GT(heldFrames, 0);
    Step();
    EXPECT_GT(Engine::Time::timeScale(), 0.0f);
}

// Consent UNKNOWN and a country that must be asked (or none at all): the popup asks; the dimmer and Escape
// leave it open; Decline stores DENIED and accepts the terms.
struct AskCase {
    const char* name;
    const char* cachedCountry;  // nullptr: nothing cached
    bool removeFinder;
};

class SplashAskTest : public SplashTest, public ::testing::WithParamInterface<AskCase> {};

TEST_P(SplashAskTest, TheConsentPopupAsksAndOnlyAnAnswerClosesIt) {
    const AskCase& c = GetParam();
    if (c.cachedCountry) CacheCountry(c.cachedCountry);
    ASSERT_TRUE(Boot());
    if (c.removeFinder) Engine::DestroyImmediate(splash()->GetComponent<Corvane::UserCountryFinder>());
    TestSupport::EventRecorder events;
    events.Record("OnTermsShown", SplashScreen::OnTermsShown).Record("OnTermsAccepted", SplashScreen::OnTermsAccepted);

    ASSERT_TRUE(RunUntilState(State::CONSENT_POPUP, 5.0));
    EXPECT_EQ(splash()->statesEntered(),
              (std::vector<State>{State::INITIAL, State::DETECTING_USER_COUNTRY, State::CONSENT_POPUP}));
    EXPECT_EQ(CurrentPopup(), "targetedAdsConsent");
    auto* popup = dynamic_cast<Corvane::TargetedAdsPopup*>(popups().GetCurrentPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->mode(), Corvane::TargetedAdsPopup::Mode::CONSENT);
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"OnTermsShown()"}));
    EXPECT_FALSE(UiDriver::IsShown("TermsContainer"));
    RunFor(1.0);  // fully shown

    // The dimmer's tap is reported and changes nothing; Escape does nothing at all.
    UiDriver::TapAt(Engine::Vector2(20, 20));
    ASSERT_TRUE(UiDriver::Key("Escape"));
    RunFor(0.5);
    EXPECT_EQ(CurrentPopup(), "targetedAdsConsent");
    EXPECT_EQ(Corvane::Profile::instance().settings().general().consent(), Corvane::Consent::UNKNOWN);

    // The terms' accept means nothing here; only the popup's answer leads on.
    splash()->OnButtonClicked("ButtonAccept");
    EXPECT_EQ(splash()->state(), State::CONSENT_POPUP);
    EXPECT_TRUE(events.Take().empty());

    WatchHandOver();
    ASSERT_TRUE(UiDriver::Tap("DeclineButton"));
    EXPECT_EQ(CurrentPopup(), "");
    EXPECT_EQ(Saved("settings/general/consent"), "denied");
    EXPECT_EQ(Saved("player/termsAccepted"), true);
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"OnTermsAccepted()"}));
    EXPECT_EQ(UiInteractions(),
              (std::vector<std::vector<std::string>>{
                  {"uiType=\"popup\"", "uiName=\"targetedAdsConsent\"", "uiLocation=\"splash\""},
                  {"uiType=\"button\"", "uiName=\"CloseButton\"", "uiLocation=\"targetedAdsConsent\""},
                  {"uiType=\"button\"", "uiName=\"DeclineButton\"", "uiLocation=\"targetedAdsConsent\""},
                  {"UIType=\"button\"", "UIName=\"Accept\"", "UILocation=\"splash\""}}));

    // The bar never faded on this path, so the transition shows its own.
    ASSERT_TRUE(RunUntilHandOver());
    EXPECT_EQ(m_trail.back(), State::DONE);
    ASSERT_NE(Corvane::ScreenTransition::instance.get(), nullptr);
    EXPECT_TRUE(Corvane::ScreenTransition::instance->animating());
    EXPECT_TRUE(UiDriver::IsShown("TransitionProgressContainer"));
}

INSTANTIATE_TEST_SUITE_P(Countries, SplashAskTest,
                         ::testing::Values(AskCase{"DE", "DE", false}, AskCase{"Empty", nullptr, false},
                                           // Lower case is read as the code it spells, so it asks too.
                                           AskCase{"LowerCaseDe", "de", false},
                                           // Nobody to ask: an unknown country, never a hang.
                                           AskCase{"RefusedLookup", nullptr, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplashTest, AKnownConsentAndAcceptedTermsPassToTheHandOverOnTheSecondFrame) {
    ASSERT_TRUE(Boot());
    Corvane::Profile::instance().settings().general().SetConsent(Corvane::Consent::DENIED);
    Corvane::Profile::instance().player().SetTermsAccepted(true);
    WatchHandOver();
    Step();
    EXPECT_EQ(splash()->state(), State::WAITING_FOR_CONNECTION);
    EXPECT_EQ(splash()->progressAlpha(), 1.0f);  // the bar stays until the transition
    Step();
    EXPECT_EQ(CurrentScreen(), "match");
    EXPECT_EQ(m_trail,
              (std::vector<State>{State::INITIAL, State::WAITING_FOR_CONNECTION, State::VERSION_UPDATE, State::DONE}));
    EXPECT_TRUE(UiDriver::IsShown("TransitionProgressContainer"));
    EXPECT_EQ(Events("playerStats").size(), 1u);
    EXPECT_TRUE(UiInteractions().empty());
}

// A stored mandatory update asks on every start; its answers.
class SplashUpdateTest : public SplashTest {
protected:
    // Boots with consent and terms settled and a mandatory update stored for this version.
    bool BootWithMandatoryUpdate() {
        if (!Boot()) return false;
        Corvane::Profile::instance().settings().general().SetConsent(Corvane::Consent::GRANTED);
        Corvane::Profile::instance().player().SetTermsAccepted(true);
        Corvane::VersionUpdateManager::instance->SimulateMandatory();
        return RunUntil([&] { return CurrentPopup() == "mandatoryUpdate"; }, 1.0);
    }
};

TEST_F(SplashUpdateTest, AStoredMandatoryUpdateOpensOnEveryStartAndCancelGoesOn) {
    ASSERT_TRUE(BootWithMandatoryUpdate());
    EXPECT_EQ(UiInteractions(), (std::vector<std::vector<std::string>>{
                                    {"uiType=\"popup\"", "uiLocation=\"splash\"", "uiName=\"mandatoryUpdate\""}}));
    const std::string folder = game().harness().dataFolder();
    game().End();

    // The next start on the same data folder asks again, from the stored result alone.
    Engine::RuntimeOptions options = TestSupport::GameOptions();
    options.dataFolder = folder;
    TestSupport::Game next(options);
    ASSERT_TRUE(next.Boot());
    auto* logger = Corvane::AnalyticsManager::instance->AddLogger<TestSupport::RecordingAnalyticsLogger>();
    for (int i = 0; i < 60 && CurrentPopup() != "mandatoryUpdate"; ++i) next.Step();
    ASSERT_EQ(CurrentPopup(), "mandatoryUpdate");
    next.RunFor(1.0);
    ASSERT_TRUE(UiDriver::Tap("CancelButton"));
    EXPECT_EQ(CurrentScreen(), "match");  // DONE handed over
    std::vector<std::vector<std::string>> interactions;
    for (const Report& report : logger->reports())
        if (report.name == "uiInteraction") interactions.push_back(Describe(report, 3));
    EXPECT_EQ(interactions, (std::vector<std::vector<std::string>>{
                                {"uiType=\"popup\"", "uiLocation=\"splash\"", "uiName=\"mandatoryUpdate\""},
                                {"uiType=\"button\"", "uiName=\"cancel\"", "uiLocation=\"mandatoryUpdate\""}}));
    EXPECT_TRUE(Engine::Application::openedUrls().empty());
}

TEST_F(SplashUpdateTest, DownloadOpensTheStoreAndRegainingFocusQuits) {
    ASSERT_TRUE(BootWithMandatoryUpdate());
    RunFor(1.0);
    ASSERT_TRUE(UiDriver::Tap("ConfirmButton"));
    EXPECT_EQ(Engine::Application::openedUrls(),
              (std::vector<std::string>{"https://store.example.com/android/tessavale"}));
    EXPECT_EQ(splash()->state(), State::VERSION_UPDATE);
    EXPECT_TRUE(splash()->versionUpdateClicked());
    EXPECT_EQ(UiInteractions().back(),
              (std::vector<std::string>{"uiType=\"button\"", "uiName=\"download\"", "uiLocation=\"mandatoryUpdate\""}));
    RunFor(1.0);
    EXPECT_FALSE(Engine::Application::quitRequested());
    runtime().SetFocused(false);
    EXPECT_FALSE(Engine::Application::quitRequested());
    runtime().SetFocused(true);
    EXPECT_TRUE(Engine::Application::quitRequested());
}

// A store link that cannot be opened would leave the player stuck on the splash for good: it goes on.
class SplashStoreLinkTest : public SplashUpdateTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SplashStoreLinkTest, AStoreLinkThatCannotOpenGoesOnIntoTheGame) {
    ASSERT_TRUE(BootWithMandatoryUpdate());
    Corvane::Config::instance().SetRawEntry(SplashScreen::STORE_URL_KEY, Corvane::Json(GetParam()));
    RunFor(1.0);
    TestSupport::LogCapture log;
    ASSERT_TRUE(UiDriver::Tap("ConfirmButton"));
    EXPECT_TRUE(Engine::Application::openedUrls().empty());
    EXPECT_EQ(CurrentScreen(), "match");  // DONE handed over
    EXPECT_TRUE(log.Contains("the store page could not be opened", Engine::LogLevel::WARNING));
    runtime().SetFocused(false);
    runtime().SetFocused(true);
    EXPECT_FALSE(Engine::Application::quitRequested());
}

INSTANTIATE_TEST_SUITE_P(Links, SplashStoreLinkTest, ::testing::Values("", "http:"));

}  // namespace
}  // namespace ScreensTest
