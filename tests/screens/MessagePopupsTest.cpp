// The consent popup's reminder mode and link colours, and the message popup behind the plain popup ids.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/math/Color.h"
#include "engine/platform/Application.h"
#include "foundation/JSONUtils.h"
#include "profile/Profile.h"
#include "screens/GenericPopup.h"
#include "screens/TargetedAdsPopup.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/UiDriver.h"

namespace ScreensTest {
namespace {

using Corvane::Consent;
using Corvane::Params;
using Corvane::TargetedAdsPopup;
using TestSupport::UiDriver;

// Checks the targeted ads popup and the generic message popup, mostly by opening them on the
// booted game and driving them with keys, taps and link taps. BootQuietly brings the game past the
// splash with the consent a test wants, and Open then shows a popup with a callback that files its
// answer in m_closed. The tests compare that answer with what is on screen and with the stored
// consent. The link colour test calls static formatting functions and needs no booted game, and
// the last test builds its popup by hand instead of going through Open.
TEST(TargetedAdsPopupLinks, EveryLinkIsDrawnUnderlinedInTheColourAsSixHexDigits) {
    struct Case {
        Engine::Color color;
        const char* hex;
    };
    const std::vector<Case> cases = {
        {{1.0f, 0.0f, 0.0f, 1.0f}, "ff0000"},
        {{0.5f, 0.5f, 0.5f, 0.0f}, "808080"},    // 127.5 rounds to the even 128; alpha plays no part
        {{1.7f, -0.2f, 0.25f, 1.0f}, "ff0040"},  // clamped; 63.75 rounds to 64
    };
    // Each channel is clamped, scaled to 0..255 and written as two hex digits, so the third case
    // becomes 255, 0 and 64, which reads ff, 00 and 40.
    for (const Case& c : cases) EXPECT_EQ(TargetedAdsPopup::LinkColorHex(c.color), c.hex);

    // Opening and closing tags are replaced independently of each other. The second call shows it:
    // the opening tag with a value stays as it is, yet the plain closing tag after it still gains
    // the closing colour and underline tags.
    EXPECT_EQ(TargetedAdsPopup::FormatLinks("Read <link>this</link> and <link>that</link>.", {1, 0, 0, 1}),
              "Read <u color=#ff0000><color=#ff0000><link>this</link></color></u> and "
              "<u color=#ff0000><color=#ff0000><link>that</link></color></u>.");
    // Only the tags written exactly so are decorated.
    EXPECT_EQ(TargetedAdsPopup::FormatLinks("<LINK>a</LINK> <link=x>b</link>", {1, 0, 0, 1}),
              "<LINK>a</LINK> <link=x>b</link></color></u>");
}

// Shared by the reminder, the consent and the message tests. The order is BootQuietly, then Open,
// then the action, then a look at m_closed.
class PopupsTest : public ScreensFixture {
protected:
    // Boots and lets the splash finish with consent and terms settled, so that nothing else opens.
    bool BootQuietly(Consent consent) {
        if (!Boot()) return false;
        Corvane::Profile::instance().settings().general().SetConsent(Consent::GRANTED);
        Corvane::Profile::instance().player().SetTermsAccepted(true);
        Step(3);
        // The wanted consent goes in only after the splash has had its frames. An UNKNOWN consent
        // set earlier would not be settled while the splash is still deciding what to open.
        Corvane::Profile::instance().settings().general().SetConsent(consent);
        // Drops what the boot reported, so that a later check for no interactions speaks of the
        // popup alone.
        analytics().Clear();
        return true;
    }
    // Opens a popup with a recording callback and waits until it is fully shown.
    void Open(const std::string& id, const Params& param = Params()) {
        // A test may open several popups in turn. Without the reset, the answer of the previous
        // one would pass for an answer of this one.
        m_closed.reset();
        popups().Show(
            id,
            [this](bool canceled, const Params& back) {
                // Runs when the popup closes. The flag and the parameters are stored in the
                // fixture, because the callback's references need not outlive the call.
                m_closed = Closed{canceled, back};
            },
            param, false);
        RunFor(1.0);
    }
    struct Closed {
        bool canceled;
        Params param;
    };
    // Empty as long as the popup opened last has not called back, which is how the tests tell
    // "still open" from "closed without cancel".
    std::optional<Closed> m_closed;
};

struct ReminderCase {
    const char* name;
    Consent consent;
    const char* action;  // a key, or a button to tap
    bool closes;
    // Read only when the popup closes; a case that stays open just fills the place with false.
    bool canceled;
    // Checked in every case, also when the popup stays open, so that an ignored key is shown to
    // leave the consent alone.
    Consent consentAfter;
};

class ReminderTest : public PopupsTest, public ::testing::WithParamInterface<ReminderCase> {};

// The action is performed once on a fully shown reminder. Escape counts as cancelling and leaves
// the consent as it was, while the two buttons close without cancel and store their answer.
TEST_P(ReminderTest, TheRewardedVideoReminderClosesOnEscapeOnlyOnceTheConsentIsKnown) {
    const ReminderCase& c = GetParam();
    ASSERT_TRUE(BootQuietly(c.consent));
    Open("targetedAdsRewardedVideo");  // no mode: the reminder
    auto* popup = dynamic_cast<TargetedAdsPopup*>(popups().GetPopup("targetedAdsRewardedVideo"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->mode(), TargetedAdsPopup::Mode::REWARDED_VIDEO);

    // "Escape" is the one action sent as a key; any other text is taken as the name of a button,
    // so a case with another key would need its own branch here.
    if (std::string(c.action) == "Escape")
        ASSERT_TRUE(UiDriver::Key("Escape"));
    else
        ASSERT_TRUE(UiDriver::Tap(c.action));
    Step();
    EXPECT_EQ(CurrentPopup(), c.closes ? "" : "targetedAdsRewardedVideo");
    // Has to be a fatal check, since the block below dereferences m_closed and must not run on an
    // empty optional.
    ASSERT_EQ(m_closed.has_value(), c.closes);
    if (c.closes) {
        EXPECT_EQ(m_closed->canceled, c.canceled);
        EXPECT_FALSE(m_closed->param.has());
    }
    EXPECT_EQ(Corvane::Profile::instance().settings().general().consent(), c.consentAfter);
    EXPECT_TRUE(UiInteractions().empty());  // the reminder reports nothing
}

// The two button cases start from the opposite consent, Decline from GRANTED and Accept from
// DENIED. Starting from the value the button stores would pass even if nothing were written.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReminderTest,
    ::testing::Values(
        ReminderCase{"EscapeWithConsentGranted", Consent::GRANTED, "Escape", true, true, Consent::GRANTED},
        ReminderCase{"EscapeWithConsentUnknown", Consent::UNKNOWN, "Escape", false, false, Consent::UNKNOWN},
        ReminderCase{"Decline", Consent::GRANTED, "DeclineButton", true, false, Consent::DENIED},
        ReminderCase{"Accept", Consent::DENIED, "AcceptButton", true, false, Consent::GRANTED}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupsTest, TheConsentBodyLinksOpenTheTermsThenThePrivacyPolicyForTheStoredCountry) {
    ASSERT_TRUE(BootQuietly(Consent::UNKNOWN));
    Open("targetedAdsConsent", Params::Of("mode", TargetedAdsPopup::Mode::CONSENT));
    auto* popup = dynamic_cast<TargetedAdsPopup*>(popups().GetCurrentPopup());
    ASSERT_NE(popup, nullptr);
    // The text on screen has already been through the link decoration, here with the popup's own
    // colour.
    EXPECT_NE(popup->bodyText()->text().find("<u color=#f2c94c><color=#f2c94c><link>"), std::string::npos);

    // No country stored: the links open nothing.
    ASSERT_TRUE(UiDriver::TapLink("BodyText", 0));
    EXPECT_TRUE(Engine::Application::openedUrls().empty());

    // The popup stays open while the country changes, so the taps below show that a link looks the
    // country up when tapped and not when the popup was shown.
    Corvane::Profile::instance().segmentation().SetCountryCode("FR");
    ASSERT_TRUE(UiDriver::TapLink("BodyText", 0));
    ASSERT_TRUE(UiDriver::TapLink("BodyText", 1));
    // The list keeps the opened addresses in tap order: link 0 is the terms, link 1 the privacy
    // policy. The earlier tap without a country added no entry.
    EXPECT_EQ(Engine::Application::openedUrls(),
              (std::vector<std::string>{"https://www.tessavale.com/legal/terms-of-use",
                                        "https://www.tessavale.com/legal/privacy-policy"}));
    EXPECT_EQ(CurrentPopup(), "targetedAdsConsent");  // a link is no answer
}

// The message popup: what each parameter set shows and how each way out closes it.
struct MessageCase {
    const char* name;
    const char* id;
    Params param;
    const char* action;  // "Return", "Escape", "Dimmer" or a button to tap
    // Shown texts afterwards, "-" for hidden (read before the action).
    const char* title;
    const char* titleNoBody;
    const char* body;
    bool cancelShown;
    bool closes;
    bool canceled;
};

class MessagePopupTest : public PopupsTest, public ::testing::WithParamInterface<MessageCase> {
protected:
    // Reads a hidden part as "-", which keeps it apart from a part that is shown with an empty
    // text.
    static std::string Shown(const std::string& path) { return UiDriver::IsShown(path) ? UiDriver::TextOf(path) : "-"; }
};

TEST_P(MessagePopupTest, ParametersFillTheTemplateAndTheCallbackGetsTheVeryDictionary) {
    const MessageCase& c = GetParam();
    ASSERT_TRUE(BootQuietly(Consent::GRANTED));
    Open(c.id, c.param);
    ASSERT_EQ(CurrentPopup(), c.id);
    // Paths start at the popup's own id, so a part of the same name elsewhere in the scene cannot
    // be picked up.
    const std::string root = std::string(c.id) + "/Window/";
    EXPECT_EQ(Shown(root + "Title"), c.title);
    EXPECT_EQ(Shown(root + "TitleNoBody"), c.titleNoBody);
    EXPECT_EQ(Shown(root + "Body"), c.body);
    EXPECT_EQ(UiDriver::IsShown(root + "CancelButton"), c.cancelShown);

    const std::string action = c.action;
    // Keys go to the keyboard, "Dimmer" taps a point near the screen's corner, outside the window,
    // and everything else is a button inside the window.
    if (action == "Return" || action == "Escape")
        ASSERT_TRUE(UiDriver::Key(action));
    else if (action == "Dimmer")
        UiDriver::TapAt(Engine::Vector2(20, 20));
    else
        ASSERT_TRUE(UiDriver::Tap(root + action));
    Step();
    EXPECT_EQ(CurrentPopup(), c.closes ? "" : c.id);
    // Fatal for the same reason as in the reminder test: the answer is dereferenced next.
    ASSERT_EQ(m_closed.has_value(), c.closes);
    if (c.closes) {
        EXPECT_EQ(m_closed->canceled, c.canceled);
        EXPECT_EQ(m_closed->param.dictionary(), c.param.dictionary());  // the same object, not a copy
    }
}

// The texts the two templates carry themselves, expected wherever a case's parameters leave them
// alone.
const char* const UPDATE_TITLE = "Update required";
const char* const UPDATE_BODY = "A new version of the game is available. Please update to keep playing.";
const char* const FEEDBACK_TITLE = "Code accepted";
const char* const FEEDBACK_BODY = "Thank you! Your support code has been applied.";

// A title alone moves to TitleNoBody and hides both Title and Body, while a body alone changes
// nothing. Escape follows the close button: the feedback popup has one and cancels, the mandatory
// update has none and stays open, though its cancel button shows. The dimmer still cancels that
// popup even when an empty label hides the cancel button.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessagePopupTest,
    ::testing::Values(MessageCase{"NoParametersKeepTheTemplateAndReturnConfirms", "mandatoryUpdate", Params(), "Return",
                                  UPDATE_TITLE, "-", UPDATE_BODY, true, true, false},
                      MessageCase{"TitleOnlyShowsTheTitleWithoutBody", "userSupportFeedback",
                                  Params{{"title", "Thanks"}}, "ConfirmButton", "-", "Thanks", "-", false, true, false},
                      MessageCase{"BodyOnlyChangesNoText", "userSupportFeedback", Params{{"body", "Ignored"}},
                                  "CloseButton", FEEDBACK_TITLE, "-", FEEDBACK_BODY, false, true, true},
                      MessageCase{"TitleBodyAndConfirmFillAll", "userSupportFeedback",
                                  Params{{"title", "Done"}, {"body", "All set."}, {"confirm", "Great"}}, "Escape",
                                  "Done", "-", "All set.", false, true, true},
                      MessageCase{"AnEmptyCancelHidesItYetTheDimmerStillCancels", "mandatoryUpdate",
                                  Params{{"cancel", ""}}, "Dimmer", UPDATE_TITLE, "-", UPDATE_BODY, false, true, true},
                      MessageCase{"EscapeWithoutACloseButtonDoesNothing", "mandatoryUpdate", Params(), "Escape",
                                  UPDATE_TITLE, "-", UPDATE_BODY, true, false, false},
                      MessageCase{"CancelClosesCanceled", "suggestedUpdate", Params{{"title", "New"}, {"body", "Now?"}},
                                  "CancelButton", "New", "-", "Now?", true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupsTest, TheConfirmLabelComesFromTheParameterAndAnEmptyOneHidesTheButton) {
    ASSERT_TRUE(BootQuietly(Consent::GRANTED));
    // Only the label is passed, so this showing replaces "Great" and nothing else; the second
    // showing below must not inherit it.
    Open("userSupportFeedback", Params{{"confirm", "Great"}});
    EXPECT_EQ(UiDriver::TextOf("userSupportFeedback/Window/ConfirmButton/Label"), "Great");
    ASSERT_TRUE(UiDriver::Tap("userSupportFeedback/Window/ConfirmButton"));

    // The next showing starts from the template again.
    Open("userSupportFeedback", Params{{"confirm", ""}});
    EXPECT_FALSE(UiDriver::IsShown("userSupportFeedback/Window/ConfirmButton"));
    EXPECT_EQ(UiDriver::TextOf("userSupportFeedback/Window/Title"), FEEDBACK_TITLE);
    ASSERT_TRUE(UiDriver::Key("Return"));  // Return confirms whether or not the button shows
    Step();
    ASSERT_TRUE(m_closed.has_value());
    EXPECT_FALSE(m_closed->canceled);
}

TEST_F(PopupsTest, AMessageWithoutCloseOrCancelIgnoresTheDimmerAndEscape) {
    ASSERT_TRUE(BootQuietly(Consent::GRANTED));
    // A template of our own popups without either button: the feedback popup less its close button.
    Corvane::Json json = Corvane::JSONUtils::LoadResource("Prefabs/UI/Popups/UserSupportFeedbackPopup.json");
    auto& window = json["children"][0]["children"];
    // Erasing invalidates the iterator, so the loop has to stop right there. If no child had that
    // name, the hasCloseButton check below would fail.
    for (auto it = window.begin(); it != window.end(); ++it)
        if ((*it)["name"] == "CloseButton") {
            window.erase(it);
            break;
        }
    Engine::Node* node = Engine::Resources::InstantiateJson(json, popups().popupContainer());
    ASSERT_NE(node, nullptr);
    auto* popup = node->GetComponent<Corvane::GenericPopup>();
    ASSERT_NE(popup, nullptr);
    // This popup is not opened through the popup manager's Show, so the test itself calls Init and
    // then Show.
    popup->Init();
    EXPECT_FALSE(popup->hasCloseButton());
    EXPECT_FALSE(popup->hasCancelButton());
    // Stays empty until the callback runs, so an ignored action can be told from one that closes
    // with false. The callback holds a reference to this local.
    std::optional<bool> canceled;
    popup->Show([&](bool c, const Params&) { canceled = c; });
    RunFor(1.0);

    popup->OnClick("CloseButton");  // what the dimmer sends
    ASSERT_TRUE(UiDriver::Key("Escape"));
    Step();
    EXPECT_FALSE(canceled.has_value());
    // Return still confirms, which also proves that the popup was listening to keys when it
    // ignored Escape.
    ASSERT_TRUE(UiDriver::Key("Return"));
    Step();
    ASSERT_TRUE(canceled.has_value());
    EXPECT_FALSE(*canceled);
}

}  // namespace
}  // namespace ScreensTest
