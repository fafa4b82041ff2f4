// The test driver on a template screen: taps land where the event system says, refusals say why.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestFixture.h"
#include "tests/support/UiDriver.h"

namespace UiTests {
namespace {

using Engine::Node;
using TestSupport::UiDriver;

// Looks up the link under a finger on the frame it goes down, as the game's screens do.
class LinkWatcher : public Engine::Component {
public:
    std::vector<int> links;

protected:
    // Needs a Text on the same node, since the result of GetComponent is used unchecked. A touch
    // that begins beside the links is recorded as whatever the hit test returns, so a miss leaves
    // an entry too.
    void Update() override {
        for (const Engine::Touch& t : Engine::Input::touches())
            if (t.phase == Engine::TouchPhase::BEGAN)
                links.push_back(node().GetComponent<Engine::Text>()->FindIntersectingLink(t.position));
    }
};

// Writes down the key edges of Escape and Return, with the frame.
class KeyWatcher : public Engine::Component {
public:
    std::vector<std::string> edges;

protected:
    // The frame number goes into each entry, so one comparison checks the order of the edges and
    // their distance in frames. Return is recorded on release alone.
    void Update() override {
        auto f = std::to_string(Engine::Time::frameCount());
        if (Engine::Input::GetKeyDown(Engine::KeyCode::ESCAPE)) edges.push_back("escape down " + f);
        if (Engine::Input::GetKeyUp(Engine::KeyCode::ESCAPE)) edges.push_back("escape up " + f);
        if (Engine::Input::GetKeyUp(Engine::KeyCode::RETURN)) edges.push_back("return up " + f);
    }
};

// Measures how long a press lasted and how many clicks came in a row.
class PressMeter : public Engine::Component,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler,
                   public Engine::IPointerClickHandler {
public:
    // Both stay at -1 until the matching event arrives, and a later press overwrites them.
    float downAt = -1, upAt = -1;
    std::vector<int> clickCounts;
    void OnPointerDown(Engine::PointerEventData&) override { downAt = Engine::Time::unscaledTime(); }
    void OnPointerUp(Engine::PointerEventData&) override { upAt = Engine::Time::unscaledTime(); }
    void OnPointerClick(Engine::PointerEventData& e) override { clickCounts.push_back(e.clickCount); }
};

class UiDriverTest : public UiTest {
protected:
    // The base fixture is set up before the screen is built. A fatal failure here makes googletest
    // skip the test body, so the tests can use root without checking it.
    void SetUp() override {
        UiTest::SetUp();
        root = Engine::Resources::Instantiate("Prefabs/UiTest/Screen");
        ASSERT_NE(root, nullptr);
        // The faded and disabled buttons get listeners as well, so a click that slips through a
        // refusal shows up in clicks.
        for (const char* name : {"PlayButton", "ConfirmButton", "FadedButton", "DisabledButton"}) {
            std::string n = name;
            // The name is captured by value because n ends with its loop pass, while the listener
            // runs later.
            root->FindInSubtree(name)->GetComponent<Engine::Button>()->onClick.AddListener(
                [this, n] { clicks.push_back(n); });
        }
        Step();
    }
    Node* root = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(UiDriverTest, TapPressesTheButtonAtItsPlace) {
    // A bare name and a full path must reach the same button, each tap adding one click.
    EXPECT_TRUE(UiDriver::Tap("PlayButton"));
    EXPECT_TRUE(UiDriver::Tap("UiRoot/Screen/PlayButton"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"PlayButton", "PlayButton"}));
}

TEST_F(UiDriverTest, TapIsRefusedWithTheReason) {
    struct Case {
        const char* path;
        const char* reason;
    };
    const Case cases[] = {
        {"NoSuchButton", "no node 'NoSuchButton'"},
        {"HiddenButton", "'UiRoot/Screen/HiddenButton' is inactive"},
        {"ConfirmButton", "is inactive (its ancestor 'UiRoot/Popup' is off)"},
        {"DisabledButton", "'UiRoot/Screen/DisabledButton' is not interactable"},
        {"FadedButton", "is not interactable (a fade group above it)"},
        {"Title", "nothing under 'UiRoot/Screen/Title' takes pointer hits"},
    };
    // TryTap hands the refusal back as a value, so the reason can be searched without failing the
    // test. A part of the reason is enough for a match.
    for (const auto& c : cases) {
        UiDriver::Result r = UiDriver::TryTap(c.path);
        EXPECT_FALSE(r) << c.path;
        EXPECT_NE(r.reason.find(c.reason), std::string::npos) << c.path << ": " << r.reason;
    }
    // A refused tap must not have sent the press either: three of the paths above belong to
    // buttons with listeners.
    EXPECT_TRUE(clicks.empty());
    // The plain form fails the test with the reason.
    EXPECT_NONFATAL_FAILURE(UiDriver::Tap("HiddenButton"), "is inactive");
}

TEST_F(UiDriverTest, ADimmerOrABusyOverlayCoversTheButtonsBelowIt) {
    // The popup brings its own dimmer, which covers PlayButton but not ConfirmButton, so one state
    // shows both a refusal and a tap that works.
    root->FindInSubtree("Popup")->SetActive(true);
    UiDriver::Result covered = UiDriver::TryTap("PlayButton");
    EXPECT_FALSE(covered);
    EXPECT_NE(covered.reason.find("covered by 'UiRoot/Popup/Dimmer'"), std::string::npos) << covered.reason;
    EXPECT_TRUE(UiDriver::Tap("ConfirmButton"));

    // The overlay sits in a canvas sorted above, although it comes later in the tree only by chance.
    Node* busy = root->FindInSubtree("BusyOverlay");
    busy->SetActive(true);
    UiDriver::Result blocked = UiDriver::TryTap("ConfirmButton");
    EXPECT_NE(blocked.reason.find("covered by 'UiRoot/Overlays/BusyOverlay'"), std::string::npos) << blocked.reason;
    // Both covers are taken away again, so PlayButton must be reachable as it was at the start.
    busy->SetActive(false);
    root->FindInSubtree("Popup")->SetActive(false);
    EXPECT_TRUE(UiDriver::Tap("PlayButton"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"ConfirmButton", "PlayButton"}));
    // A tap at a point, whatever is there, reaches what the event system finds.
    busy->SetActive(true);
    // TapAt names no target, so nothing is refused. With the overlay on, the tap ends there and
    // the count stays at the two clicks made before.
    UiDriver::TapAt({540, 1160});
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(UiDriverTest, HoldDoubleTapAndDragAreGesturesOverFrames) {
    auto* meter = root->FindInSubtree("PlayButton")->AddComponent<PressMeter>();
    ASSERT_TRUE(UiDriver::Hold("PlayButton", 1.0));
    // The release comes one frame after the asked time: at 60 frames a second that is 1.0 + 0.0167
    // = 1.0167. The tolerance is far below one frame, so a hold one frame longer or shorter fails.
    EXPECT_NEAR(meter->upAt - meter->downAt, 1.0 + 1.0 / 60, 1e-3);

    ASSERT_TRUE(UiDriver::DoubleTap("PlayButton"));
    // The first tap of the pair starts again at 1, so the click that ended the long hold is not
    // counted into the double tap.
    EXPECT_EQ(meter->clickCounts, (std::vector<int>{1, 1, 2}));  // the hold's release clicked too

    // A drag off the button lets go of it without a click.
    clicks.clear();
    ASSERT_TRUE(UiDriver::Drag("PlayButton", {0, 400}));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiDriverTest, TapLinkTapsTheLinkOfThatNumber) {
    auto* watcher = root->FindInSubtree("Terms")->AddComponent<LinkWatcher>();
    EXPECT_TRUE(UiDriver::TapLink("Terms", 1));
    EXPECT_TRUE(UiDriver::TapLink("Terms", 0));
    // The watcher repeats the hit test from the touch position, so this proves where the finger
    // landed and not just that the driver reported success.
    EXPECT_EQ(watcher->links, (std::vector<int>{1, 0}));
    // Links count from 0, so with two links the number 2 is the first one out of range.
    UiDriver::Result r = UiDriver::TryTapLink("Terms", 2);
    EXPECT_NE(r.reason.find("has no link 2 (it has 2)"), std::string::npos) << r.reason;
    // A link is refused for a cover in the same way as a button.
    root->FindInSubtree("Popup")->SetActive(true);
    r = UiDriver::TryTapLink("Terms", 0);
    EXPECT_NE(r.reason.find("covered by 'UiRoot/Popup/Dimmer'"), std::string::npos) << r.reason;
}

TEST_F(UiDriverTest, TypeFocusesTheFieldAndSubmitEndsIt) {
    auto* field = root->FindInSubtree("Name")->GetComponent<Engine::InputField>();
    std::vector<std::string> submitted;
    field->onSubmit.AddListener([&](const std::string& s) { submitted.push_back(s); });
    // Nothing has focused the field yet, so there is no edit to submit.
    UiDriver::Result notEditing = UiDriver::TrySubmit("Name");
    EXPECT_NE(notEditing.reason.find("is not being edited"), std::string::npos) << notEditing.reason;

    ASSERT_TRUE(UiDriver::Type("Name", "Bob <3"));
    // The "<" must come back as typed and not be taken for markup.
    EXPECT_EQ(UiDriver::TextOf("Name"), "Bob <3");
    EXPECT_TRUE(UiDriver::IsShown("Name/Text"));
    // The placeholder is hidden by switching off its Text component, so enabled() is read here and
    // not the state of the node.
    EXPECT_FALSE(root->FindInSubtree("Placeholder")->GetComponent<Engine::Text>()->enabled());
    ASSERT_TRUE(UiDriver::Type("Name", "!"));  // still focused: no second tap
    ASSERT_TRUE(UiDriver::Submit("Name"));
    // Typing adds to what is there: "Bob <3" and then "!" give one submitted string, not two.
    EXPECT_EQ(submitted, (std::vector<std::string>{"Bob <3!"}));
    EXPECT_FALSE(field->isFocused());

    // Without an on-screen keyboard, Return submits.
    Engine::TouchScreenKeyboard::SetSupported(false);
    ASSERT_TRUE(UiDriver::Type("Name", "?"));
    ASSERT_TRUE(UiDriver::Submit("Name"));
    // The submitted text stays in the field, so "?" is added to "Bob <3!" in the second edit.
    EXPECT_EQ(submitted.back(), "Bob <3!?");
}

TEST_F(UiDriverTest, KeysGoDownOnOneFrameAndUpOnTheNext) {
    auto* watcher = root->AddComponent<KeyWatcher>();
    Step();
    // Read after the extra step, so the frames below count from the last one before the first key.
    auto start = Engine::Time::frameCount();
    ASSERT_TRUE(UiDriver::Key("Back"));
    ASSERT_TRUE(UiDriver::Key("Return"));
    // Each key takes two frames. Back arrives as Escape, down on start + 1 and up on start + 2.
    // Return then goes down on start + 3, which is not recorded, and up on start + 4.
    EXPECT_EQ(watcher->edges, (std::vector<std::string>{"escape down " + std::to_string(start + 1),
                                                        "escape up " + std::to_string(start + 2),
                                                        "return up " + std::to_string(start + 4)}));
    EXPECT_NONFATAL_FAILURE(UiDriver::Key("Hyper"), "no key named 'Hyper'");
}

TEST_F(UiDriverTest, TextAndVisibilityReadAsThePlayerSeesThem) {
    // TextOf gives the label's text with its tags, not the plain text.
    EXPECT_EQ(UiDriver::TextOf("Title"), "Welcome <b>back</b>");
    EXPECT_EQ(UiDriver::TextOf("PlayButton"), "Play");  // the label below it
    EXPECT_TRUE(UiDriver::IsShown("PlayButton"));
    EXPECT_FALSE(UiDriver::IsShown("HiddenButton"));
    EXPECT_FALSE(UiDriver::IsShown("FadedButton"));  // faded out by its group
    // Asking whether a missing node is shown is a plain no, while asking for its text fails the
    // test.
    EXPECT_FALSE(UiDriver::IsShown("Nothing"));
    EXPECT_NONFATAL_FAILURE(UiDriver::TextOf("Nothing"), "no node 'Nothing'");
}

TEST_F(UiDriverTest, FindPrefersAnActiveMatch) {
    // A second ConfirmButton, active, after the popup's inactive one.
    Node* other = Engine::Resources::InstantiateJson(
        {{"name", "ConfirmButton"},
         {"components",
          {{{"type", "RectTransform"}, {"anchoredPosition", {0, -100}}, {"sizeDelta", {100, 50}}},
           {{"type", "Image"}},
           {{"type", "Button"}}}}},
        root->FindInSubtree("Screen"));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(UiDriver::Find("ConfirmButton"), other);
    // The longer path names the popup's button, so it is found although it is inactive and an
    // active node has the same name.
    EXPECT_EQ(UiDriver::Find("Popup/ConfirmButton"), root->FindChildPath("Popup/ConfirmButton"));
}

TEST_F(UiDriverTest, TheCurrentScreenComesFromTheGamesProvider) {
    EXPECT_EQ(UiDriver::CurrentScreen(), "");
    std::string screen = "main";
    // The provider holds screen by reference and is asked on each call, so the new value below is
    // seen without setting the provider again.
    UiDriver::SetScreenProvider([&] { return screen; });
    EXPECT_EQ(UiDriver::CurrentScreen(), "main");
    screen = "preMatch";
    EXPECT_EQ(UiDriver::CurrentScreen(), "preMatch");
}

}  // namespace
}  // namespace UiTests
