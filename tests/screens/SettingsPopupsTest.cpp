// The settings popup with its language and support-code popups, on the booted game: what each switch
// stores, reports and saves, the consent confirmation, the buttons, the busy overlay of a sign-in that
// answers after the popup closed, the language switch, and support codes offered to a test lock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/platform/Application.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/Config.h"
#include "foundation/DebugLockProvider.h"
#include "foundation/StringManager.h"
#include "profile/Profile.h"
#include "screens/LanguageSelectionPopup.h"
#include "screens/SettingsPopup.h"
#include "screens/UserSupportInputPopup.h"
#include "sdk/cloudstore/LocalCloudKeyValueStore.h"
#include "services/ads/AdvertisingManager.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/MatchHudHarness.h"
#include "tests/support/UiDriver.h"
#include "ui/navigation/BusyOverlay.h"

namespace ScreensTest {
namespace {

using Corvane::Consent;
using Corvane::Params;
using Corvane::Profile;
using TestSupport::UiDriver;

// A debug lock that takes one code and toggles on it, as the real lock does for the player's own code.
class TestLock final : public Corvane::DebugLockProvider {
public:
    // Starts shut; each accepted code flips it, so the same code opens the lock and then shuts it.
    bool open = false;
    // Holds refused codes as well as accepted ones, in the order offered, so an empty list proves
    // that no code reached the lock.
    std::vector<std::string> offered;
    bool debugLockOpen() const override { return open; }
    // The code is recorded before it is judged. The result says whether the code was taken, not
    // whether the lock is now open: a second accepted code returns true and leaves open false.
    bool submitUnlockCode(const std::string& code) override {
        offered.push_back(code);
        if (code != "abcd-efgh-jkmn") return false;
        open = !open;
        return true;
    }
};

// A test calls BootQuietly first, then Open, then drives the UI and compares the saved file, the
// recorded events and m_closed. The language and support-code fixtures build on the same steps.
class SettingsPopupsTest : public ScreensFixture {
protected:
    // Boots with the consent and terms settled (the splash then moves on quietly) and records sounds.
    bool BootQuietly(Consent consent = Consent::GRANTED) {
        // Has to come first: the profile, the popup manager and the analytics logger used below
        // belong to the booted game.
        if (!Boot()) return false;
        // The frames below run with GRANTED whatever the caller asked for, so the splash behaves
        // the same in each test. The requested consent is set only after them.
        Profile::instance().settings().general().SetConsent(Consent::GRANTED);
        Profile::instance().player().SetTermsAccepted(true);
        Step(3);
        Profile::instance().settings().general().SetConsent(consent);
        // Attached after the start-up frames, so the log holds no sounds from before this point.
        sounds = Corvane::PopupManager::instance->node().AddComponent<TestSupport::SoundLog>();
        // Drops the events the start itself reported, so a test's first expected event is also the
        // first recorded one.
        analytics().Clear();
        return true;
    }
    // Opens a popup and waits until it is fully shown.
    void Open(const std::string& id, const Params& param = Params()) {
        // Forgets the previous popup's result. An empty value means the callback has not run since
        // this call, which a stale true or false would hide.
        m_closed.reset();
        popups().Show(
            id, [this](bool canceled, const Params&) { m_closed = canceled; }, param, false);
        // Lets the opening finish before a test taps anything in the popup.
        RunFor(0.6);
    }
    // Looks the popup up on each call instead of keeping a pointer, so it gives null once the
    // popup has been destroyed. The sign-in test relies on that.
    Corvane::SettingsPopup* settings() { return dynamic_cast<Corvane::SettingsPopup*>(popups().GetPopup("settings")); }
    // The lock and the keyboard override are static state that would carry over into the next
    // test. The lock object also belongs to the test, so the provider must not keep pointing at
    // it.
    void TearDown() override {
        Corvane::DebugLockProvider::SetCurrent(nullptr);
        // An empty optional removes the override, unlike false, which would force the keyboard
        // off.
        Engine::TouchScreenKeyboard::SetSupported(std::nullopt);
        ScreensFixture::TearDown();
    }
    // Keeps just the first two parameters, option and action, because common player parameters
    // follow them.
    std::vector<std::vector<std::string>> Options() const {
        std::vector<std::vector<std::string>> out;
        for (const Report& report : Events("options")) out.push_back(Describe(report, 2));
        return out;
    }

    // Null until BootQuietly has succeeded, so tests assert the boot before they use it.
    TestSupport::SoundLog* sounds = nullptr;
    std::optional<bool> m_closed;  // canceled, once closed
};

// The cases share one open popup and run in order, each tap starting from the state the one before
// it left. Reordering the rows would change what each tap does.
TEST_F(SettingsPopupsTest, EachSwitchStoresExactlyOnOrOffReportsItAndSavesAndSoundClicksOnlyOnTheWayOn) {
    ASSERT_TRUE(BootQuietly());
    // A volume between the two ends shows that the switch does not restore it: effects go from 0.5
    // to 0.0 on the first tap and to 1.0, not 0.5, on the second.
    Profile::instance().settings().audio().SetEffectsVolume(0.5f);
    Open("settings");
    ASSERT_NE(settings(), nullptr);
    EXPECT_TRUE(settings()->soundSwitch()->isOn());  // any volume above 0 is on
    // Throws away sounds made while the popup opened, so the first case counts its own clicks
    // only.
    sounds->Take();
    struct Case {
        const char* toggle;
        const char* savedPath;
        Corvane::Json saved;
        std::vector<std::string> option;
        int clicks;
    };
    // Sound is the one switch expected to click, and only when it goes on. Haptics going on is
    // listed with 0 clicks to pin that difference down.
    const std::vector<Case> cases = {
        {"SoundToggleSwitch", "settings/audio/effectsVolume", 0.0, {"option=\"sfx\"", "action=\"off\""}, 0},
        {"SoundToggleSwitch", "settings/audio/effectsVolume", 1.0, {"option=\"sfx\"", "action=\"on\""}, 1},
        {"MusicToggleSwitch", "settings/audio/musicVolume", 0.0, {"option=\"music\"", "action=\"off\""}, 0},
        {"HapticsToggleSwitch", "settings/general/haptics", false, {"option=\"haptics\"", "action=\"off\""}, 0},
        {"HapticsToggleSwitch", "settings/general/haptics", true, {"option=\"haptics\"", "action=\"on\""}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.toggle) + " " + c.saved.dump());
        ASSERT_TRUE(UiDriver::Tap(std::string(c.toggle) + "/Track"));
        RunFor(0.3);  // the switch's change ends
        // Reads the profile file rather than the profile in memory, so this also proves that the
        // change was written without a separate save.
        EXPECT_EQ(Saved(c.savedPath), c.saved);
        // Compares the whole list, so a second report for the same tap would fail here.
        EXPECT_EQ(Options(), (std::vector<std::vector<std::string>>{c.option}));
        EXPECT_EQ(sounds->Count("buttonClick"), c.clicks);
        // Both recorders are emptied after each case; otherwise the next one would also see this
        // one's event and clicks.
        analytics().Clear();
        sounds->Take();
    }
    // The cases looked at the file; this checks that the live profile agrees with it after off and
    // on.
    EXPECT_EQ(Profile::instance().settings().audio().effectsVolume(), 1.0f);
}

// One row: the consent before the tap, the answer given, and what the profile, the file, the
// events and the toggle must then show.
struct ConsentCase {
    const char* name;
    Consent before;
    const char* answer;  // in the confirmation: a button, "Escape", or "" when none may open
    Consent after;
    const char* saved;  // as the profile file writes it
    // Empty when the consent ends as it began, since only a real change is reported.
    std::vector<std::vector<std::string>> reports;
    bool toggleOn;
};

class TargetedAdsTest : public SettingsPopupsTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(TargetedAdsTest, SwitchingPersonalisationOffAsksFirstAndOnlyADeclineTakesTheConsent) {
    const ConsentCase& c = GetParam();
    ASSERT_TRUE(BootQuietly(c.before));
    Open("settings");
    ASSERT_NE(settings(), nullptr);
    // The toggle is on for GRANTED alone, so the row that starts from DENIED begins with it off.
    EXPECT_EQ(settings()->targetedAdsToggle()->isOn(), c.before == Consent::GRANTED);
    ASSERT_TRUE(UiDriver::Tap("TargetedAdsToggle"));
    RunFor(0.6);
    if (std::string(c.answer).empty()) {
        EXPECT_EQ(CurrentPopup(), "settings");  // no confirmation on the way on
    } else {
        ASSERT_EQ(CurrentPopup(), "targetedAdsRewardedVideo");
        EXPECT_EQ(Corvane::AdvertisingManager::instance->consent(), c.before);  // not yet
        if (std::string(c.answer) == "Escape")
            ASSERT_TRUE(UiDriver::Key("Escape"));
        else
            ASSERT_TRUE(UiDriver::Tap(c.answer));
        Step();
        EXPECT_EQ(CurrentPopup(), "settings");
    }
    EXPECT_EQ(Profile::instance().settings().general().consent(), c.after);
    // Checked beside the live value because the file stores the consent as a word, such as
    // "denied".
    EXPECT_EQ(Saved("settings/general/consent"), c.saved);
    EXPECT_EQ(Options(), c.reports);
    // After an accept or Escape the toggle must be on again: the tap asked to switch it off, but
    // the consent stayed.
    EXPECT_EQ(settings()->targetedAdsToggle()->isOn(), c.toggleOn);
}

// The last argument names each test after its row. GoogleTest needs these names to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TargetedAdsTest,
    ::testing::Values(
        ConsentCase{"AcceptKeepsTheConsent", Consent::GRANTED, "AcceptButton", Consent::GRANTED, "granted", {}, true},
        ConsentCase{"DeclineStoresDenied",
                    Consent::GRANTED,
                    "DeclineButton",
                    Consent::DENIED,
                    "denied",
                    {{"option=\"targetedAds\"", "action=\"off\""}},
                    false},
        ConsentCase{"EscapeIsAnAccept", Consent::GRANTED, "Escape", Consent::GRANTED, "granted", {}, true},
        ConsentCase{"OnFromDeniedAsksNothing",
                    Consent::DENIED,
                    "",
                    Consent::GRANTED,
                    "granted",
                    {{"option=\"targetedAds\"", "action=\"on\""}},
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsPopupsTest, TheButtonsOpenWhatTheySayAndTheLinesShowTheVersionAndTheUpperCaseId) {
    ASSERT_TRUE(BootQuietly());
    Corvane::Config::instance().SetRawEntry("deleteAccount.enabled", nullptr);  // the key is gone
    Open("settings");
    ASSERT_NE(settings(), nullptr);

    std::string id = Corvane::AnalyticsManager::userID();
    // Three groups of four with two hyphens make 4 + 1 + 4 + 1 + 4 = 14 characters. The assert
    // also protects the index on the next line from a shorter id.
    ASSERT_EQ(id.size(), 14u);
    EXPECT_EQ(id[4], '-');
    // The lambda takes an unsigned char because toupper is undefined for negative values, which a
    // plain char can hold.
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char ch) { return std::toupper(ch); });
    EXPECT_EQ(UiDriver::TextOf("PlayerIDText"), "ID: " + id);
    EXPECT_EQ(UiDriver::TextOf("VersionText"), "Ver. " + Engine::Application::version());
    EXPECT_FALSE(UiDriver::IsShown("DeleteAccountButton"));
    EXPECT_FALSE(UiDriver::IsShown("RestorePurchasesButton"));
    EXPECT_FALSE(UiDriver::IsShown("SignInButton"));

    // Feedback: one mail link to the address of the build settings.
    ASSERT_TRUE(UiDriver::Tap("FeedbackButton"));
    // Comparing the whole list shows that the tap opened one link and that nothing was opened
    // before it.
    EXPECT_EQ(Engine::Application::openedUrls(),
              (std::vector<std::string>{"mailto:feedback@tessavale.com?subject=Quorbel%20-%20Feedback"}));

    // The legal pages: the stored country's page, and no advert when the player comes back.
    Profile::instance().segmentation().SetCountryCode("FR");
    // Set to true first, so finding it false afterwards can only come from the tap.
    Corvane::AdvertisingManager::instance->showInterstitialOnResume = true;
    ASSERT_TRUE(UiDriver::Tap("PrivacyButton"));
    EXPECT_FALSE(Corvane::AdvertisingManager::instance->showInterstitialOnResume);
    EXPECT_EQ(Engine::Application::openedUrls().back(), "https://www.tessavale.com/legal/privacy-policy");

    // The debug menu stays shut while the lock is.
    TestLock lock;
    Corvane::DebugLockProvider::SetCurrent(&lock);
    ASSERT_TRUE(UiDriver::Tap("DebugButton"));
    EXPECT_EQ(CurrentPopup(), "settings");

    // Without a trusted clock the account deletion asks for a connection.
    Corvane::Config::instance().SetRawEntry("deleteAccount.enabled", true);
    // The entry changed while the popup was open, so the popup is refreshed before its button is
    // tapped.
    settings()->Refresh();
    ASSERT_TRUE(UiDriver::Tap("DeleteAccountButton"));
    EXPECT_EQ(CurrentPopup(), "deleteAccountConnection");
    popups().Back();

    struct Case {
        const char* button;
        const char* opens;
    };
    // Each pass first waits for the previous popup's closing to finish, then checks that the
    // button opens its popup and goes back to the settings.
    for (const Case& c : {Case{"LanguageButton", "languageSelection"}, Case{"SupportCodeButton", "supportCode"}}) {
        SCOPED_TRACE(c.button);
        RunFor(0.6);
        ASSERT_TRUE(UiDriver::Tap(c.button));
        EXPECT_EQ(CurrentPopup(), c.opens);
        popups().Back();
    }
    RunFor(0.6);
    ASSERT_TRUE(UiDriver::Key("Escape"));
    Step();
    EXPECT_EQ(CurrentPopup(), "");
    // The result still belongs to the settings popup: the others were opened by its buttons, not
    // through Open, so they never touched m_closed.
    EXPECT_EQ(m_closed, std::optional<bool>(true));
}

// The answer is due 1.0 s after the click. At 0.5 s the popup is closed and the overlay still up;
// the popup is then destroyed, and 1.0 s more carries the clock past the answer to 1.5 s.
TEST_F(SettingsPopupsTest, ASignInThatAnswersAfterThePopupClosedStillTakesTheBusyOverlayDown) {
    ASSERT_TRUE(BootQuietly());
    auto& cloud = Sdk::LocalCloudKeyValueStore::Shared();
    // Keeps the store's files inside this test's own data folder.
    cloud.SetCloudFolder(game().harness().dataFolder() + "/cloud");
    cloud.ScriptSynchronize(Sdk::LocalAnswer::Succeed(1.0));
    Open("settings");
    ASSERT_NE(settings(), nullptr);
    // Calls the handler directly, since a hidden button cannot be tapped.
    settings()->OnButtonClicked("SignInButton");  // the button is hidden on this platform
    ASSERT_TRUE(Corvane::BusyOverlay::instance->showing());
    // Static, so the pending state can still be read below when no settings popup exists.
    EXPECT_TRUE(Corvane::SettingsPopup::signInPending());
    settings()->OnButtonClicked("CloseButton");
    EXPECT_EQ(CurrentPopup(), "");
    RunFor(0.5);
    EXPECT_TRUE(Corvane::BusyOverlay::instance->showing());
    // Gone altogether before the answer.
    Engine::World::Current().DestroyImmediate(&settings()->node());
    // The popup manager must no longer find the destroyed popup; the Open further down then has to
    // bring up a new one.
    EXPECT_EQ(settings(), nullptr);
    RunFor(1.0);
    EXPECT_FALSE(Corvane::BusyOverlay::instance->showing());
    EXPECT_FALSE(Corvane::SettingsPopup::signInPending());

    // A restore on a platform without one answers at once.
    Open("settings");
    ASSERT_NE(settings(), nullptr);
    settings()->OnButtonClicked("RestorePurchasesButton");
    // No frame has run since the click, so an overlay waiting for a later answer would still be
    // showing here.
    EXPECT_FALSE(Corvane::BusyOverlay::instance->showing());
    EXPECT_FALSE(Corvane::SettingsPopup::restorePending());
}

// ---- language

class LanguageTest : public SettingsPopupsTest {
protected:
    Corvane::LanguageSelectionPopup* language() {
        return dynamic_cast<Corvane::LanguageSelectionPopup*>(popups().GetPopup("languageSelection"));
    }
    // Returns all marked languages rather than the first, so comparing with a one-element list
    // also proves that no other is marked. The language popup must exist.
    std::vector<std::string> Marked() {
        std::vector<std::string> out;
        for (auto* element : language()->elements())
            if (element->selected()) out.push_back(element->languageID());
        return out;
    }
};

TEST_F(LanguageTest, TappingALanguageRelabelsAtOnceStoresItAndTheNextBootStartsInIt) {
    ASSERT_TRUE(BootQuietly());
    Open("settings");
    ASSERT_TRUE(UiDriver::Tap("LanguageButton"));
    RunFor(0.6);
    ASSERT_NE(language(), nullptr);
    std::vector<std::string> names;
    for (auto* element : language()->elements())
        names.push_back(UiDriver::TextOf("Language_" + element->languageID() + "/Label"));
    EXPECT_EQ(names, (std::vector<std::string>{"English", "Deutsch"}));  // the index's order
    EXPECT_EQ(Marked(), std::vector<std::string>{"en"});
    EXPECT_TRUE(UiDriver::IsShown("Language_en/Selected"));
    EXPECT_FALSE(UiDriver::IsShown("Language_de/Selected"));
    // The path starts at the popup's id because the settings popup beneath has a Window/Title of
    // its own.
    EXPECT_EQ(UiDriver::TextOf("languageSelection/Window/Title"), "Language");

    ASSERT_TRUE(UiDriver::Tap("Language_de"));
    // No frame is stepped between the tap and this check, so the relabelling has to happen inside
    // the tap.
    EXPECT_EQ(UiDriver::TextOf("languageSelection/Window/Title"), "Sprache");
    EXPECT_EQ(Options(), (std::vector<std::vector<std::string>>{{"option=\"language\"", "action=\"de\""}}));
    EXPECT_EQ(Saved("settings/general/language"), "de");
    EXPECT_EQ(Marked(), std::vector<std::string>{"de"});
    EXPECT_EQ(CurrentPopup(), "languageSelection");

    // Again: reported again, nothing else moves.
    ASSERT_TRUE(UiDriver::Tap("Language_de"));
    // The events were not cleared after the first tap, so the two taps add up to 2.
    EXPECT_EQ(Events("options").size(), 2u);
    EXPECT_EQ(Marked(), std::vector<std::string>{"de"});

    // The popup under it shows the new language too once it is back.
    ASSERT_TRUE(UiDriver::Tap("languageSelection/Window/CloseButton"));
    EXPECT_EQ(CurrentPopup(), "settings");
    EXPECT_EQ(UiDriver::TextOf("settings/Window/Title"), "Einstellungen");

    // Copied before End, because the harness that gives the folder belongs to the game being
    // ended.
    const std::string folder = game().harness().dataFolder();
    // The first game must be gone before the next is built, since both are reached through the
    // same static instances.
    game().End();
    Engine::RuntimeOptions options = TestSupport::GameOptions();
    options.dataFolder = folder;  // the same install
    TestSupport::Game next(options);
    ASSERT_TRUE(next.Boot());
    // Nothing set the language in this second game, so "de" can only have come from the saved
    // data.
    EXPECT_EQ(Corvane::StringManager::instance->currentLanguageID(), "de");
}

class LanguageCloseTest : public LanguageTest, public ::testing::WithParamInterface<const char*> {};

// Closing counts as cancelled even after a language was picked, because the tap itself stores the
// choice and closing undoes nothing.
TEST_P(LanguageCloseTest, EveryWayOutClosesCancelledAndKeepsTheLanguage) {
    ASSERT_TRUE(BootQuietly());
    Open("languageSelection");
    ASSERT_TRUE(UiDriver::Tap("Language_de"));
    // Held as a std::string so that the comparisons below test the text and not the pointers.
    const std::string way = GetParam();
    if (way == "Escape")
        ASSERT_TRUE(UiDriver::Key("Escape"));
    else if (way == "Dimmer")
        UiDriver::TapAt({5.0f, 5.0f});
    else
        ASSERT_TRUE(UiDriver::Tap("languageSelection/Window/CloseButton"));
    Step();
    EXPECT_EQ(CurrentPopup(), "");
    EXPECT_EQ(m_closed, std::optional<bool>(true));
    EXPECT_EQ(Corvane::StringManager::instance->currentLanguageID(), "de");
}

INSTANTIATE_TEST_SUITE_P(Ways, LanguageCloseTest, ::testing::Values("Escape", "Dimmer", "CloseButton"));

// ---- support code

class SupportCodeTest : public SettingsPopupsTest {
protected:
    // Turns the on-screen keyboard off by default; a test that wants it switches it on after this
    // call and before opening the popup.
    bool BootWithLock() {
        if (!BootQuietly()) return false;
        Corvane::DebugLockProvider::SetCurrent(&lock);
        Engine::TouchScreenKeyboard::SetSupported(false);
        return true;
    }
    // The feedback popup's three texts, "" for each one not shown.
    std::vector<std::string> Feedback() {
        return {UiDriver::TextOf("userSupportFeedback/Window/Title"),
                UiDriver::TextOf("userSupportFeedback/Window/Body"),
                UiDriver::TextOf("userSupportFeedback/Window/ConfirmButton")};
    }
    // A member, so it outlives the test body and is still alive when TearDown takes it off the
    // provider.
    TestLock lock;
};

TEST_F(SupportCodeTest, AnAcceptedCodeTogglesTheLockAndThanksAWrongOneOnlySaysSo) {
    ASSERT_TRUE(BootWithLock());
    struct Case {
        const char* code;
        bool accepted;
        bool openAfter;
    };
    // The lock is shared by all rows, so their order matters: it stays shut, opens, then shuts
    // again.
    const Case cases[] = {
        {"wrong", false, false},
        {"abcd-efgh-jkmn", true, true},
        {"abcd-efgh-jkmn", true, false},  // the same code again shuts the lock
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Open("supportCode");
        // Checked on each opening, so the message left by the wrong code in the first row must not
        // reappear in the second.
        EXPECT_FALSE(UiDriver::IsShown("InvalidText"));
        ASSERT_TRUE(UiDriver::Type("SupportCodeInput", c.code));
        ASSERT_TRUE(UiDriver::Tap("RedeemButton"));
        Step();
        // The list grows across the rows, so only its last entry belongs to this one.
        EXPECT_EQ(lock.offered.back(), c.code);
        EXPECT_EQ(lock.open, c.openAfter);
        if (c.accepted) {
            EXPECT_EQ(CurrentPopup(), "userSupportFeedback");
            // The input popup reports itself cancelled even for an accepted code. Success shows in
            // the feedback popup and the lock, not in this flag.
            EXPECT_EQ(m_closed, std::optional<bool>(true));
            EXPECT_EQ(Feedback(), (std::vector<std::string>{"Code accepted",
                                                            "Thank you! Your support code has been applied.", "OK"}));
        } else {
            EXPECT_EQ(CurrentPopup(), "supportCode");
            EXPECT_TRUE(UiDriver::IsShown("InvalidText"));
            EXPECT_EQ(UiDriver::TextOf("InvalidText"), "This code is not valid.");
        }
        // Closes whichever popup the row ended on, the feedback or the input, so the next row
        // starts from none.
        popups().Close();
        Step();
    }
}

TEST_F(SupportCodeTest, WithoutALockThatTakesCodesEveryCodeIsRefused) {
    ASSERT_TRUE(BootQuietly());
    Corvane::DebugLockProvider::SetCurrent(nullptr);
    Engine::TouchScreenKeyboard::SetSupported(false);
    // Offers a code that TestLock would accept, so the refusal comes from the absent lock and not
    // from the code.
    Open("supportCode", Params{{"code", std::string("abcd-efgh-jkmn")}, {"redeem", true}});
    Step();
    EXPECT_EQ(CurrentPopup(), "supportCode");
    EXPECT_TRUE(UiDriver::IsShown("InvalidText"));
}

class SupportCodeCloseTest : public SupportCodeTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SupportCodeCloseTest, EscapeAndTheDimmerCloseWithoutOfferingTheCode) {
    ASSERT_TRUE(BootWithLock());
    Open("supportCode");
    ASSERT_TRUE(UiDriver::Type("SupportCodeInput", "abcd-efgh-jkmn"));
    if (std::string(GetParam()) == "Escape")
        ASSERT_TRUE(UiDriver::Key("Escape"));
    else
        UiDriver::TapAt({5.0f, 5.0f});
    Step();
    EXPECT_EQ(CurrentPopup(), "");
    EXPECT_EQ(m_closed, std::optional<bool>(true));
    // The full valid code was typed, so an offer made while closing would both appear here and
    // open the lock.
    EXPECT_TRUE(lock.offered.empty());
    EXPECT_FALSE(lock.open);
}

INSTANTIATE_TEST_SUITE_P(Ways, SupportCodeCloseTest, ::testing::Values("Escape", "Dimmer"));

TEST_F(SupportCodeTest, WithTheKeyboardUpTheRedeemButtonHidesAndTheDoneKeyRedeems) {
    ASSERT_TRUE(BootWithLock());
    // Overrides the setting made by BootWithLock, and comes before Open so that the popup opens
    // with a keyboard available.
    Engine::TouchScreenKeyboard::SetSupported(true);
    Open("supportCode");
    ASSERT_TRUE(UiDriver::Type("SupportCodeInput", "abcd-efgh-jkmn"));
    Step();
    EXPECT_TRUE(Engine::TouchScreenKeyboard::visible());
    EXPECT_FALSE(UiDriver::IsShown("RedeemButton"));
    // Submitting the field stands in for the done key, which is the way to redeem while the button
    // is hidden.
    ASSERT_TRUE(UiDriver::Submit("SupportCodeInput"));
    Step();
    EXPECT_TRUE(lock.open);
    EXPECT_EQ(CurrentPopup(), "userSupportFeedback");
}

TEST_F(SupportCodeTest, ACodeHandedOverWithRedeemIsRedeemedOnTheFirstFrame) {
    ASSERT_TRUE(BootWithLock());
    // Shown directly because Open runs 0.6 s of frames, and the code would be redeemed before the
    // checks below could see it waiting.
    popups().Show("supportCode", {}, Params{{"code", std::string("abcd-efgh-jkmn")}, {"redeem", true}}, false, true);
    auto* popup = dynamic_cast<Corvane::UserSupportInputPopup*>(popups().GetPopup("supportCode"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->input()->text(), "abcd-efgh-jkmn");
    // Filling in the field and offering the code are separate steps: the text is there at once,
    // but the lock hears nothing until a frame runs.
    EXPECT_TRUE(lock.offered.empty());
    Step();
    // The exact list shows that the code was offered once; a second offer in that frame would also
    // have shut the lock again.
    EXPECT_EQ(lock.offered, std::vector<std::string>{"abcd-efgh-jkmn"});
    EXPECT_TRUE(lock.open);
    EXPECT_EQ(CurrentPopup(), "userSupportFeedback");
}

}  // namespace
}  // namespace ScreensTest
