// The country lookup against a scripted country service on the loopback: a cached country answers on the
// next frame without traffic; a lookup sends the authorised GET and caches what comes back; failures fall
// back to the device locale only when the finder allows it; a request in flight refuses a second ask;
// only two-letter codes count. The legal pages open by country code.
#include "services/segmentation/UserCountryFinder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Preferences.h"
#include "sdk/nativebridge/LocalNativeBridge.h"
#include "services/legal/Legal.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestRuntime.h"

namespace {

using Corvane::Legal;
using Corvane::UserCountryFinder;
using Reply = TestSupport::LoopbackServer::Reply;
using State = UserCountryFinder::State;

const char* TOKEN = "Xq7-Lm2_Rt9.Vb4Nc8Kd3Wf6Hj";  // 26 characters, like the real one

// Runs each finder against a server on the loopback that the test scripts. Finders share one
// cached country in the preferences, so a test that needs a request has to start without a cached
// code.
class UserCountryFinderTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // This is the bare address of the server; the finder adds the path of the country service
        // itself.
        Engine::BuildSettings::Set(UserCountryFinder::HOST_SETTING, server.Url(""));
        Engine::BuildSettings::Set(UserCountryFinder::TOKEN_SETTING, TOKEN);
    }

    void TearDown() override {
        // The runtime ends while the server and both settings are still in place. The settings are
        // then removed, because they belong to the whole process and would otherwise reach the
        // tests that follow.
        RuntimeTest::TearDown();
        Engine::BuildSettings::Unset(UserCountryFinder::HOST_SETTING);
        Engine::BuildSettings::Unset(UserCountryFinder::TOKEN_SETTING);
    }

    // The fallback to the device locale is off unless a test asks for it, so an empty answer shows
    // a failure that the locale would hide.
    UserCountryFinder* MakeFinder(bool localeFallback = false) {
        UserCountryFinder* finder = Engine::Node::Create("Country")->AddComponent<UserCountryFinder>();
        finder->SetUseDeviceLocaleWhenOffline(localeFallback);
        return finder;
    }

    // Asks and steps until the answer comes (a bounded number of frames); the answers received.
    std::vector<std::string> Ask(UserCountryFinder* finder, int maxFrames = 20) {
        // The callback writes to this local list, so it must not be called after Ask returns. The
        // loop stops at the first answer, and an empty result means that none came within the
        // allowed frames.
        std::vector<std::string> answers;
        EXPECT_TRUE(finder->GetCountry([&answers](const std::string& c) { answers.push_back(c); }));
        for (int i = 0; i < maxFrames && answers.empty(); ++i) Step();
        return answers;
    }

    std::optional<std::string> Cached() const {
        // No key and an empty value are different results: the first means that nothing was
        // stored, the second that an empty answer was. The failure cases depend on telling them
        // apart.
        if (!Engine::Preferences::HasKey(UserCountryFinder::PLAYER_PREFS_KEY)) return std::nullopt;
        return Engine::Preferences::GetString(UserCountryFinder::PLAYER_PREFS_KEY);
    }

    TestSupport::LoopbackServer server;  // made before the runtime, ended after it
};

TEST(UserCountryCode, CountsOnlyTwoLettersAfterTrimmingAndUpperCasing) {
    EXPECT_EQ(UserCountryFinder::NormalizeCountry("DE"), "DE");
    EXPECT_EQ(UserCountryFinder::NormalizeCountry(" jp\r\n"), "JP");
    EXPECT_EQ(UserCountryFinder::NormalizeCountry("Us"), "US");
    // Trimming works on the ends only, so `D E` keeps its inner space and is refused. Digits and
    // signs do not count as letters, nor do the bytes outside ASCII in the last case.
    for (const char* bad : {"", " ", "D", "DEU", "D1", "1D", "<s", "D E", "\xc3\x9c\x44"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(UserCountryFinder::NormalizeCountry(bad), "");
    }
}

TEST_F(UserCountryFinderTest, ACachedCountryAnswersOnTheNextFrameWithoutAnyRequest) {
    Engine::Preferences::SetString(UserCountryFinder::PLAYER_PREFS_KEY, "FR");
    UserCountryFinder* finder = MakeFinder();
    std::vector<std::string> answers;
    EXPECT_TRUE(finder->GetCountry([&answers](const std::string& c) { answers.push_back(c); }));
    // Even with a cached country the finder first goes to DELAY, so a caller can finish its own
    // work before the callback runs.
    EXPECT_EQ(finder->state(), State::DELAY);
    EXPECT_TRUE(answers.empty());  // never inside the ask
    Step();
    EXPECT_EQ(answers, std::vector<std::string>{"FR"});
    EXPECT_EQ(finder->state(), State::DONE);
    // Five more steps show that the callback is not called again once the finder is done.
    Step(5);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(UserCountryFinderTest, AsksTheServiceWithTheTokenAndCachesTheAnswerForEveryFinder) {
    // The reply is in lower case and ends with a line break. Both the answer and the cache hold
    // the cleaned form, DE.
    server.Script("/country_corv", Reply::With("de\n"));
    UserCountryFinder* finder = MakeFinder();
    EXPECT_EQ(Ask(finder), std::vector<std::string>{"DE"});
    EXPECT_EQ(Cached(), "DE");
    ASSERT_EQ(server.RequestCount(), 1u);
    const auto request = server.Requests()[0];
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/country_corv");
    EXPECT_EQ(request.Header("HTTPS-PAVEK-AUTH"), TOKEN);

    // A second finder, and the first asked again, answer from the cache.
    EXPECT_EQ(Ask(MakeFinder()), std::vector<std::string>{"DE"});
    // A finder that is done accepts a new ask. The request count stays at one, so both later
    // answers came from the cache.
    EXPECT_EQ(Ask(finder), std::vector<std::string>{"DE"});
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(UserCountryFinderTest, FailuresFallBackToTheLocaleOnlyWhenAllowed) {
    struct Case {
        const char* name;
        Reply reply;
        bool fallback;
        const char* answer;
        std::optional<std::string> cached;
    };
    // An error status discards the body, even a valid `GB`, and without the fallback it leaves
    // nothing cached. A successful reply without a usable code is cached as an empty value
    // instead. With the fallback, both kinds give the locale's country and store it.
    const std::vector<Case> cases = {
        {"error status, no fallback", Reply::With("GB", 500), false, "", std::nullopt},
        {"error status, fallback", Reply::With("GB", 503), true, "DE", "DE"},
        {"empty reply, no fallback", Reply::With(""), false, "", ""},
        {"empty reply, fallback", Reply::With(""), true, "DE", "DE"},
        {"not a code, no fallback", Reply::With("<html>oops</html>"), false, "", ""},
        {"not a code, fallback", Reply::With("GBR"), true, "DE", "DE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a cached country; a DE left by the case before would answer
        // without contacting the server.
        Engine::Preferences::DeleteKey(UserCountryFinder::PLAYER_PREFS_KEY);
        Sdk::LocalNativeBridge::Shared().SetLocaleCountry("de");
        server.Script("/country_corv", c.reply);
        EXPECT_EQ(Ask(MakeFinder(c.fallback)), std::vector<std::string>{c.answer});
        EXPECT_EQ(Cached(), c.cached);
    }
}

TEST_F(UserCountryFinderTest, ATimeoutAnswersAfterFourSecondsWithTheLocaleOrNothing) {
    Reply silent;
    silent.noAnswer = true;
    server.Script("/country_corv", silent);
    UserCountryFinder* finder = MakeFinder(false);
    std::vector<std::string> answers;
    ASSERT_TRUE(finder->GetCountry([&answers](const std::string& c) { answers.push_back(c); }));
    // The limit of four seconds is checked from both sides: at 3.5 the finder is still waiting,
    // and by 4.5 it has answered. The half second on each side leaves room for the length of a
    // frame.
    RunFor(3.5);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(finder->state(), State::RETRIEVING);
    RunFor(1.0);
    EXPECT_EQ(answers, std::vector<std::string>{""});
    // A timeout is treated like an error status: the caller gets an empty answer, but nothing is
    // cached.
    EXPECT_EQ(Cached(), std::nullopt);
    EXPECT_EQ(finder->state(), State::DONE);
}

TEST_F(UserCountryFinderTest, ARequestInFlightRefusesASecondAskAndKeepsTheFirstCallback) {
    Reply slow = Reply::With("IT");
    // Half a second of delay keeps the request open long enough for a further ask to arrive while
    // it is in flight.
    slow.delay = 0.5;
    server.Script("/country_corv", slow);
    UserCountryFinder* finder = MakeFinder();
    std::vector<std::string> first, second, replaced;
    // An ask without a callback is refused before anything starts, so the state is still INITIAL.
    EXPECT_FALSE(finder->GetCountry(nullptr));
    EXPECT_EQ(finder->state(), State::INITIAL);
    ASSERT_TRUE(finder->GetCountry([&replaced](const std::string& c) { replaced.push_back(c); }));
    ASSERT_TRUE(finder->GetCountry([&first](const std::string& c) { first.push_back(c); }));  // in DELAY: replaces
    // This step takes the finder from DELAY to RETRIEVING. Before it a new ask replaces the
    // waiting callback; after it a new ask is refused and the callback already held is the one
    // that gets the answer.
    Step();
    ASSERT_EQ(finder->state(), State::RETRIEVING);
    EXPECT_FALSE(finder->GetCountry([&second](const std::string& c) { second.push_back(c); }));
    RunFor(1.0);
    EXPECT_EQ(first, std::vector<std::string>{"IT"});
    EXPECT_TRUE(second.empty());
    EXPECT_TRUE(replaced.empty());
}

TEST_F(UserCountryFinderTest, AnUnconfiguredServiceIsNeverContactedAndABadCacheCountsAsNone) {
    // An empty host means that no service is configured. The cached value of two spaces is no code
    // either, so the locale is what remains; its AT is answered and written over the bad value.
    Engine::BuildSettings::Set(UserCountryFinder::HOST_SETTING, "");
    Engine::Preferences::SetString(UserCountryFinder::PLAYER_PREFS_KEY, "  ");
    Sdk::LocalNativeBridge::Shared().SetLocaleCountry("AT");
    EXPECT_EQ(Ask(MakeFinder(true)), std::vector<std::string>{"AT"});
    EXPECT_EQ(Cached(), "AT");
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(UserCountryFinderTest, ResetForgetsTheCachedCountry) {
    Engine::Preferences::SetString(UserCountryFinder::PLAYER_PREFS_KEY, "ES");
    // The reset is static and needs no finder. It removes the key itself, so the next ask goes to
    // the service and brings PT instead of ES.
    UserCountryFinder::ResetCountry();
    EXPECT_EQ(Cached(), std::nullopt);
    server.Script("/country_corv", Reply::With("PT"));
    EXPECT_EQ(Ask(MakeFinder()), std::vector<std::string>{"PT"});
}

class LegalTest : public TestSupport::RuntimeTest {};

TEST_F(LegalTest, OpensTheCountrysPageOrTheDefaultAndNothingWithoutACountry) {
    const std::string terms = "https://www.tessavale.com/legal/terms-of-use";
    const std::string privacy = "https://www.tessavale.com/legal/privacy-policy";
    Legal::OpenTermsOfService(" JP ");
    Legal::OpenPrivacyPolicy("jp");
    Legal::OpenTermsOfService("DE");
    Legal::OpenPrivacyPolicy("xx");
    Legal::OpenTermsOfService("");
    Legal::OpenPrivacyPolicy("");
    // Six calls open four pages: both spellings of JP, then DE and the unknown xx, open one each,
    // while the two empty codes add nothing.
    EXPECT_EQ(Engine::Application::openedUrls(), (std::vector<std::string>{terms, privacy, terms, privacy}));
}

}  // namespace

namespace {

TEST_F(UserCountryFinderTest, OnlyAShortReplyOfTwoLettersIsACountry) {
    struct Case {
        std::string body;
        const char* noFallback;
        const char* withFallback;  // the locale is "FR"
    };
    // The limit is 64 bytes and is applied before trimming. `GB` with 62 spaces is exactly 64 long
    // and gives GB; with 63 it is 65 long and is refused, although trimming would have left the
    // same two letters.
    const std::vector<Case> cases = {
        {"de\n", "DE", "DE"},
        {" us ", "US", "US"},
        {"", "", "FR"},
        {"DEU", "", "FR"},
        {"1A", "", "FR"},
        {"d", "", "FR"},
        {"GB" + std::string(62, ' '), "GB", "GB"},
        {"GB" + std::string(63, ' '), "", "FR"},
        {std::string(2048, 'x'), "", "FR"},
    };
    Sdk::LocalNativeBridge::Shared().SetLocaleCountry("fr");
    for (const Case& c : cases) {
        for (const bool fallback : {false, true}) {
            // The trace shows the first eight characters and the length, since one of the bodies
            // is 2048 bytes long.
            SCOPED_TRACE(c.body.substr(0, 8) + " (" + std::to_string(c.body.size()) + " bytes), fallback " +
                         std::to_string(fallback));
            Engine::Preferences::DeleteKey(UserCountryFinder::PLAYER_PREFS_KEY);
            server.Script("/country_corv", Reply::With(c.body));
            const char* expected = fallback ? c.withFallback : c.noFallback;
            EXPECT_EQ(Ask(MakeFinder(fallback)), std::vector<std::string>{expected});
            // Here the cache equals the answer in every case. An empty answer is stored as an
            // empty value, so this also fails if no key was written.
            EXPECT_EQ(Cached(), std::optional<std::string>(expected));
        }
    }
}

TEST_F(LegalTest, ASettingThatIsNoSecurePageOpensNothing) {
    // Anything that is not https is refused, whether it is a plain web page, a mail address, a
    // local file or a script. The list of opened pages stays empty through the whole loop.
    for (const char* setting : {"http://www.tessavale.com/legal/terms-of-use", "mailto:legal@tessavale.com",
                                "file:///etc/passwd", "javascript:alert(1)"}) {
        SCOPED_TRACE(setting);
        Engine::BuildSettings::Set(Legal::TERMS_SETTING, setting);
        Legal::OpenTermsOfService("FR");
        EXPECT_TRUE(Engine::Application::openedUrls().empty());
    }
    // The scheme is compared without regard to case, so capitals still open the page. The count of
    // one also confirms that the refused settings opened nothing.
    Engine::BuildSettings::Set(Legal::TERMS_SETTING, "HTTPS://www.tessavale.com/legal/terms-of-use");
    Legal::OpenTermsOfService("FR");
    EXPECT_EQ(Engine::Application::openedUrls().size(), 1u);
    // The fixture has no clean-up of its own for this setting, so the test removes it before the
    // next one reads it.
    Engine::BuildSettings::Unset(Legal::TERMS_SETTING);
}

}  // namespace
