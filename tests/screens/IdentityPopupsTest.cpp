// The avatar and nickname popups on the booted game, opened as the pre-match screen and the tutorials
// open them, with the profile and its file read back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/math/Vector2.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Config.h"
#include "foundation/Json.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "profile/Profile.h"
#include "progression/AvatarManager.h"
#include "screens/AvatarSelectionPopup.h"
#include "screens/NicknameSelectionPopup.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/UiDriver.h"
#include "ui/navigation/PopupManager.h"

namespace ScreensTest {
namespace {

using Corvane::AvatarSelectionPopup;
using Corvane::NicknameSelectionPopup;
using Corvane::Params;
using Corvane::Profile;
using TestSupport::UiDriver;

// Drives the avatar and nickname popups with simulated taps and keys, then compares the profile in
// memory, the value read back through Saved and the analytics events. SetUp boots the game and
// settles consent and terms, and Open shows a popup with a callback that writes its canceled flag
// into closed. A test therefore opens, taps and then reads closed: false after the choose button,
// true after a cancel, empty while the popup is still up. The empty-catalogue test replaces the
// avatar list and boots its own game instead of using this fixture.
class IdentityPopupsTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        ASSERT_TRUE(Boot());
        // Consent and terms are the questions the splash puts to a new player. They are answered
        // here, and three frames are run, before a test opens its popup.
        Profile::instance().settings().general().SetConsent(Corvane::Consent::GRANTED);
        Profile::instance().player().SetTermsAccepted(true);
        Step(3);
        // Drops what the boot itself reported, so that checks for an empty event list count only
        // what the test causes.
        analytics().Clear();
    }
    // Opens a popup with a recording callback and waits until it is fully shown.
    void Open(const std::string& id, const Params& param = Params()) {
        // Several tests open a popup more than once. A value left from the earlier showing would
        // satisfy a check on closed although the new callback never ran.
        closed.reset();
        popups().Show(
            id, [this](bool canceled, const Params&) { closed = canceled; }, param, false);
        RunFor(1.0);
        // A fatal assertion returns from this helper only; the calling test carries on after it.
        ASSERT_EQ(CurrentPopup(), id);
    }
    // The cast gives null when there is no such popup, and the callers dereference the result
    // unchecked, so Open has to come first. The popup object outlives its closing, and tests do
    // use this after a close.
    AvatarSelectionPopup* avatars() {
        return dynamic_cast<AvatarSelectionPopup*>(popups().GetPopup("avatarSelection"));
    }
    NicknameSelectionPopup* nicknames() {
        return dynamic_cast<NicknameSelectionPopup*>(popups().GetPopup("nicknameSelection"));
    }
    // The element of an avatar id ("" when the popup has none).
    std::string ElementPath(const std::string& id) {
        // The path leads to the element itself. Callers append "/Unlocked" or "/Locked" to reach
        // the part that is shown or tapped.
        for (const auto& element : avatars()->elements())
            if (element->avatar().id == id) return Corvane::Utils::GetTransformPath(&element->transform());
        return "";
    }
    // Returns the marked ids in element order. A list rather than a single id lets one comparison
    // catch a missing mark as well as two marks at once.
    std::vector<std::string> Marked() {
        std::vector<std::string> marked;
        for (const auto& element : avatars()->elements())
            if (element->selected()) marked.push_back(element->avatar().id);
        return marked;
    }
    // Joins the described entries of every event with this name into one flat list, with keys
    // passed to Describe as the number of entries wanted. One avatarChanged read with keys 1 gives
    // one string; a second event would lengthen the list and fail the comparison.
    std::vector<std::string> Reported(const char* event, std::size_t keys) {
        std::vector<std::string> out;
        for (const Report& report : Events(event))
            for (const std::string& entry : Describe(report, keys)) out.push_back(entry);
        return out;
    }

    // Empty until the callback of the latest Open has run, then true for a cancel and false for a
    // choice.
    std::optional<bool> closed;
};

// ---- avatars -------------------------------------------------------------------------------------------------

TEST_F(IdentityPopupsTest, TheMarkFollowsTheStoredAvatarAndChooseStoresTheMarkedOne) {
    auto& player = Profile::instance().player();
    struct Case {
        const char* name;
        const char* stored;
        const char* initial;  // "profile.initialAvatar"
        std::vector<std::string> marked;
        const char* after;  // the stored avatar after "ChooseButton"
        bool reported;
    };
    // The row without a mark has to stay first, because a later showing starts with the choice
    // kept from the one before. In the third row the stored and the initial avatar are both
    // stageHelper: the mark goes to avatar001 instead, so choosing changes the profile and reports
    // it. In the second row both are avatar001 already, so the same mark ends without an event.
    const std::vector<Case> cases = {
        // At the first showing without a mark the first avatar is the one kept.
        {"not offered, first showing", "friend", "avatar001", {}, "avatar001", true},
        {"a new player", "avatar001", "avatar001", {"avatar001"}, "avatar001", false},
        {"still the initial avatar", "stageHelper", "stageHelper", {"avatar001"}, "avatar001", true},
        {"an owned avatar", "avatar003", "avatar001", {"avatar003"}, "avatar003", false},
    };
    for (const Case& c : cases) {
        Corvane::Config::instance().SetRawEntry("profile.initialAvatar", Corvane::Json(c.initial));
        player.SetAvatar(c.stored);
        // Cleared after the avatar is set up, so an event caused by that setup is not taken for
        // one of the popup's.
        analytics().Clear();
        Open("avatarSelection");
        EXPECT_EQ(Marked(), c.marked) << c.name;
        ASSERT_TRUE(UiDriver::Tap("avatarSelection/Window/ChooseButton")) << c.name;
        Step();
        // Choosing counts as not canceled even in the rows where the avatar stays the same.
        EXPECT_EQ(closed, std::optional<bool>(false)) << c.name;
        EXPECT_EQ(player.avatar(), c.after) << c.name;
        EXPECT_EQ(Saved("player/avatar"), c.reported ? Corvane::Json(c.after) : Saved("player/avatar")) << c.name;
        std::vector<std::string> report;
        // For an unchanged avatar the list stays empty, and the comparison below then demands that
        // no event was sent.
        if (c.reported) report = {"newAvatar=\"" + std::string(c.after) + "\""};
        EXPECT_EQ(Reported("avatarChanged", 1), report) << c.name;
    }
}

TEST_F(IdentityPopupsTest, AnotherAvatarTappedThenClosedStoresNothing) {
    Profile::instance().player().SetAvatar("avatar002");
    Open("avatarSelection");
    ASSERT_TRUE(UiDriver::Tap(ElementPath("avatar004") + "/Unlocked"));
    // The tap moves the mark at once, while the profile keeps avatar002 until the choose button is
    // used.
    EXPECT_EQ(Marked(), std::vector<std::string>{"avatar004"});
    ASSERT_TRUE(UiDriver::Tap("avatarSelection/Window/CloseButton"));
    EXPECT_EQ(closed, std::optional<bool>(true));
    EXPECT_EQ(Profile::instance().player().avatar(), "avatar002");
    EXPECT_TRUE(Events("avatarChanged").empty());
    // A new showing takes the mark from the profile again, so the abandoned avatar004 leaves no
    // trace.
    Open("avatarSelection");
    EXPECT_EQ(Marked(), std::vector<std::string>{"avatar002"});
}

TEST_F(IdentityPopupsTest, OwnershipIsReadAtEveryShowingAndOnlyAnOwnedAvatarIsStored) {
    // A reference to the profile's own list: the changes further down act on the running game.
    auto& owned = Profile::instance().avatars().owned();
    Open("avatarSelection");
    // The path is reused after the popup has been closed and opened again, which relies on the
    // elements staying in place between showings.
    const std::string granted = ElementPath("avatar010");
    EXPECT_FALSE(UiDriver::IsShown(granted + "/Unlocked"));
    EXPECT_TRUE(UiDriver::IsShown(granted + "/Locked"));
    EXPECT_FALSE(UiDriver::TryTap(granted + "/Unlocked").ok);
    ASSERT_TRUE(UiDriver::Tap("avatarSelection/Window/CloseButton"));

    owned.push_back("avatar010");  // a reward while the popup object lives
    Open("avatarSelection");
    ASSERT_TRUE(UiDriver::Tap(granted + "/Unlocked"));
    ASSERT_TRUE(UiDriver::Tap("avatarSelection/Window/CloseButton"));

    // The kept choice is lost again before the next showing, and nothing marks the stored avatar.
    owned.erase(std::find(owned.begin(), owned.end(), "avatar010"));
    // This id is not among the offered avatars, so no element takes the mark and the selection
    // stays on avatar010 from the showing before.
    Profile::instance().player().SetAvatar("friend");
    Open("avatarSelection");
    EXPECT_EQ(avatars()->selectedElement()->avatar().id, "avatar010");
    // The popup closes as chosen, but avatar010 has left the owned list, so "friend" stays stored
    // and no event goes out.
    ASSERT_TRUE(UiDriver::Tap("avatarSelection/Window/ChooseButton"));
    EXPECT_EQ(closed, std::optional<bool>(false));
    EXPECT_EQ(Profile::instance().player().avatar(), "friend");
    EXPECT_TRUE(Events("avatarChanged").empty());
}

TEST_F(IdentityPopupsTest, WithoutCloseAllowedOnlyChooseLeavesThePopup) {
    Open("avatarSelection", Params::Of("closeAllowed", false));
    EXPECT_FALSE(UiDriver::IsShown("avatarSelection/Window/CloseButton"));
    UiDriver::TapAt(Engine::Vector2(20, 20));  // the dimmer
    ASSERT_TRUE(UiDriver::Key("Escape"));
    // Gives a close that was wrongly started half a second to finish before the popup is looked
    // for.
    RunFor(0.5);
    EXPECT_EQ(CurrentPopup(), "avatarSelection");
    EXPECT_FALSE(closed.has_value());
    ASSERT_TRUE(UiDriver::Tap("avatarSelection/Window/ChooseButton"));
    EXPECT_EQ(closed, std::optional<bool>(false));
    // Opened again as the pre-match screen opens it, the close button, the dimmer and Escape work again.
    Open("avatarSelection");
    EXPECT_TRUE(UiDriver::IsShown("avatarSelection/Window/CloseButton"));
    ASSERT_TRUE(UiDriver::Key("Escape"));
    EXPECT_EQ(closed, std::optional<bool>(true));
}

TEST_F(IdentityPopupsTest, AChoiceBelowTheFirstRowScrollsTheGridToIt) {
    struct Case {
        const char* avatar;
        bool scrolls;
    };
    // avatar004 comes after avatar030 to show that a first-row choice needs no scrolling after a
    // far one. Scrolling moves the container to a positive y: the eighth row starts 7 * 210 = 1470
    // units down, so the offset should exceed 800.
    const std::vector<Case> cases = {{"avatar003", false}, {"avatar030", true}, {"avatar004", false}};
    auto& owned = Profile::instance().avatars().owned();
    owned.push_back("avatar030");
    for (const Case& c : cases) {
        Profile::instance().player().SetAvatar(c.avatar);
        Open("avatarSelection");
        const float y = avatars()->elementContainer()->anchoredPosition().y;
        if (c.scrolls)
            EXPECT_GT(y, 800.0f) << c.avatar;  // rows of 210 units: the eighth row is well below the first
        else
            EXPECT_NEAR(y, 0.0f, 0.5f) << c.avatar;
        EXPECT_TRUE(UiDriver::TryTap("avatarSelection/Window/CloseButton").ok);
        // Back at the top for the next case.
        avatars()->elementContainer()->SetAnchoredPosition({0.0f, 0.0f});
    }
}

TEST(IdentityPopupsCatalogue, AnEmptyAvatarListClosesWithoutAChange) {
    TestSupport::Game game;
    ASSERT_TRUE(game.Boot());
    Profile::instance().settings().general().SetConsent(Corvane::Consent::GRANTED);
    Profile::instance().player().SetTermsAccepted(true);
    game.Step(3);
    // Loaded over the booted catalogue. Its single entry is the "friend" avatar, which the popup
    // does not offer, so the popup is left without elements.
    Corvane::AvatarManager::instance->LoadCatalogue(
        Corvane::Json::parse(R"({"avatars": [{"id": "friend", "type": "ftue", "image": "Textures/Avatars/Friend"}]})"),
        "test");
    Profile::instance().player().SetAvatar("avatar002");
    std::optional<bool> closed;
    Corvane::PopupManager::instance->Show(
        "avatarSelection", [&](bool canceled, const Params&) { closed = canceled; }, Params(), false);
    game.RunFor(1.0);
    ASSERT_TRUE(UiDriver::Tap("avatarSelection/Window/ChooseButton"));
    // With nothing to select, the choose button still closes the popup as chosen, and the stored
    // id stays although the new catalogue does not contain it.
    EXPECT_EQ(closed, std::optional<bool>(false));
    EXPECT_EQ(Profile::instance().player().avatar(), "avatar002");
}

// ---- nicknames -----------------------------------------------------------------------------------------------

TEST_F(IdentityPopupsTest, ANicknameIsStoredTrimmedOnlyWhenItIsValid) {
    auto& player = Profile::instance().player();
    struct Case {
        std::string typed;
        const char* stored;  // nullptr: refused
    };
    // The rows run in order on one profile, and the last one depends on the row before it having
    // stored the same name. One letter is refused, two and twenty are accepted. The literal with
    // the no-break space is split in two because a hex escape takes in every hex digit that
    // follows, and "e" and "f" are hex digits.
    const std::vector<Case> cases = {
        {"a", nullptr},
        {"ab", "ab"},
        {"abcdefghijklmnopqrst", "abcdefghijklmnopqrst"},  // 20
        {"  cd  ", "cd"},
        {"\xC2\xA0"
         "ef\xE3\x80\x80",
         "ef"},  // no-break and ideographic spaces are trimmed too
        {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"},  // four letters, eight bytes
        {"gh\xF0\x9F\x98\x80", nullptr},                                           // an emoji
        {"ij\nkl", nullptr},
        {"mn\top", nullptr},
        {"qr\xC2\x85st", nullptr},  // a C1 control inside the name
        {"kick ass", nullptr},      // a listed word on its own
        {"Classy", "Classy"},       // the same letters inside a longer word
        {"<color=red>", "<color=red>"},
        {" <color=red> ", nullptr},  // unchanged once trimmed: nothing stored or reported again
    };
    player.SetNickname("Start");
    std::string expected = "Start";
    for (const Case& c : cases) {
        analytics().Clear();
        Open("nicknameSelection");
        nicknames()->nicknameInput()->SetText(c.typed);
        ASSERT_TRUE(UiDriver::Tap("nicknameSelection/Window/ChooseButton")) << c.typed;
        // A refused name closes the popup in the same way as an accepted one. The refusal shows
        // only in the unchanged nickname and the missing event.
        EXPECT_EQ(closed, std::optional<bool>(false)) << c.typed;
        // A refused row leaves expected at the last accepted name: after "Classy" is stored, a
        // refusal would have to leave "Classy".
        if (c.stored) expected = c.stored;
        EXPECT_EQ(player.nickname(), expected) << c.typed;
        EXPECT_EQ(Saved("player/nickname"), c.stored ? Corvane::Json(c.stored) : Saved("player/nickname")) << c.typed;
        std::vector<std::string> report;
        if (c.stored) report = {"newName=\"" + std::string(c.stored) + "\"", "nameType=\"custom\""};
        EXPECT_EQ(Reported("nameChanged", 2), report) << c.typed;
    }
    // 21 characters are refused, and the field itself takes no more than 20.
    EXPECT_FALSE(nicknames()->IsValidNickname("abcdefghijklmnopqrstu"));
    Open("nicknameSelection");
    // The field opens with the stored nickname, here the 11 characters of "<color=red>", which
    // would use up part of the 20 before the typing starts.
    nicknames()->nicknameInput()->SetText("");
    ASSERT_TRUE(UiDriver::Type("nicknameSelection/Window/NicknameInput", "abcdefghijklmnopqrstu"));
    EXPECT_EQ(nicknames()->nicknameInput()->text(), "abcdefghijklmnopqrst");
}

TEST_F(IdentityPopupsTest, TheProposedNameCountsAsRandomUntilALetterIsChanged) {
    Profile::instance().player().SetNickname("Mine");
    Open("nicknameSelection");
    ASSERT_TRUE(UiDriver::Tap("nicknameSelection/Window/GenerateButton"));
    const std::string proposed = nicknames()->nicknameInput()->text();
    EXPECT_NE(proposed, "Mine");
    // The popup remembers its latest proposal, and the text chosen is compared with it to tell
    // "random" from "custom".
    EXPECT_EQ(nicknames()->lastGenerated(), proposed);
    ASSERT_TRUE(UiDriver::Tap("nicknameSelection/Window/ChooseButton"));
    EXPECT_EQ(Reported("nameChanged", 2),
              (std::vector<std::string>{"newName=\"" + proposed + "\"", "nameType=\"random\""}));

    analytics().Clear();
    Open("nicknameSelection");
    ASSERT_TRUE(UiDriver::Tap("nicknameSelection/Window/GenerateButton"));
    std::string edited = nicknames()->nicknameInput()->text();
    // Swaps the last character for one that surely differs: '1' becomes '2', anything else becomes
    // '1'. The length stays the same, so the edited name cannot fail for being too long.
    edited.back() = edited.back() == '1' ? '2' : '1';
    nicknames()->nicknameInput()->SetText(edited);
    ASSERT_TRUE(UiDriver::Tap("nicknameSelection/Window/ChooseButton"));
    EXPECT_EQ(Reported("nameChanged", 2),
              (std::vector<std::string>{"newName=\"" + edited + "\"", "nameType=\"custom\""}));
}

TEST_F(IdentityPopupsTest, ShowingWithoutANicknameGivesTheProfileOneEvenWhenClosed) {
    Profile::instance().player().SetNickname("");
    Open("nicknameSelection");
    // Read before any tap, so the name must have been written to the profile by the showing
    // itself.
    const std::string given = Profile::instance().player().nickname();
    EXPECT_FALSE(given.empty());
    EXPECT_EQ(nicknames()->nicknameInput()->text(), given);
    EXPECT_TRUE(UiDriver::IsShown("nicknameSelection/Window/GenerateButton"));
    // The proposal button makes way while the player types, and comes back when the field lets go.
    nicknames()->nicknameInput()->ActivateInputField();
    Step(2);
    EXPECT_FALSE(UiDriver::IsShown("nicknameSelection/Window/GenerateButton"));
    nicknames()->nicknameInput()->DeactivateInputField();
    Step(2);
    EXPECT_TRUE(UiDriver::IsShown("nicknameSelection/Window/GenerateButton"));
    // Pressed after the field has let go. The close counts as a cancel, yet the given name stays,
    // and handing it out is not reported as a change by the player.
    ASSERT_TRUE(UiDriver::Key("Escape"));
    EXPECT_EQ(closed, std::optional<bool>(true));
    EXPECT_EQ(Profile::instance().player().nickname(), given);
    EXPECT_TRUE(Events("nameChanged").empty());
}

TEST_F(IdentityPopupsTest, ANameShowsAsTypedOnLabelsWithAndWithoutMarkup) {
    // The opponent's name on the match cards and the post-match screen goes through the same writer.
    Engine::Node* node = Engine::Node::Create("NameLabel");
    auto* label = node->AddComponent<Engine::Text>();
    // The names cover an unclosed tag, a complete pair, a lone bracket and no markup. With rich
    // text on, a label would normally swallow the tags, so the writer has to keep them visible in
    // both modes.
    for (const char* name : {"<color=red>Ann", "<b>Bo</b>", "a<b", "Plain"}) {
        for (bool rich : {true, false}) {
            label->SetSupportRichText(rich);
            Corvane::Hud::SetPlainText(label, name);
            EXPECT_EQ(label->parsed().plainText, name) << name << (rich ? " rich" : " plain");
            // No style at all is fine. The first half of the condition also guards the access to
            // entry 0 of an empty list.
            EXPECT_TRUE(label->parsed().styles.empty() || !label->parsed().styles[0].color.has_value()) << name;
        }
    }
}

}  // namespace
}  // namespace ScreensTest
