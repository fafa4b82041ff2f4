// The popup stack: popups made at start or on first show, one visible at a time over a dimmer that
// eases in and out, the appear pulse and OnUpdate, the sounds, closed callbacks after the stack changes,
// taps on the dimmer as "CloseButton", the Escape key by each popup's own rule, a popup closing from below
// the top, and broken registries and templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "tests/ui/NavigationTestFixture.h"

namespace NavigationTests {
namespace {

using Corvane::Params;
using Corvane::Popup;
using TestSupport::UiDriver;
using Lines = std::vector<std::string>;

class PopupStackTest : public NavigationTest {
protected:
    // Every shown and hidden event of a popup, in order.
    void Follow() {
        m_shown =
            Popup::OnPopupShown.Subscribe(nullptr, [this](Popup& p) { events.push_back("shown " + p.node().name()); });
        m_hidden = Popup::OnPopupHidden.Subscribe(nullptr,
                                                  [this](Popup& p) { events.push_back("hidden " + p.node().name()); });
    }
    void TearDown() override {
        m_shown.Reset();
        m_hidden.Reset();
        NavigationTest::TearDown();
    }
    // A callback that writes what it got and what the stack looked like when it ran.
    Popup::ClosedCallback Answer(const std::string& who) {
        return [this, who](bool canceled, const Params& param) {
            Popup* top = popups->GetCurrentPopup();
            answers.push_back(who + (canceled ? " canceled " : " confirmed ") + Describe(param) + " with top '" +
                              popups->currentPopupName() + "'" + (top && top->node().activeSelf() ? " shown" : ""));
        };
    }
    Lines events;
    Lines answers;

private:
    Engine::Subscription m_shown;
    Engine::Subscription m_hidden;
};

TEST_F(PopupStackTest, StartMakesTheInitPopupsHiddenUnderTheContainer) {
    Follow();
    StartNavigation();
    EXPECT_TRUE(popups->initialized());
    Popup* a = popups->GetPopup("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(JournalOf("a"), (Lines{"a OnInit", "a OnHide"}));
    EXPECT_EQ(events, (Lines{"hidden a"}));
    EXPECT_FALSE(a->node().activeSelf());
    EXPECT_EQ(a->node().parent(), popups->popupContainer());
    EXPECT_EQ(a->displayState(), Popup::DisplayState::HIDDEN);
    for (const char* id : {"b", "c", "notAPopup", "missing"}) EXPECT_EQ(popups->GetPopup(id), nullptr) << id;
    EXPECT_EQ(popups->GetCurrentPopup(), nullptr);
    EXPECT_EQ(popups->currentPopupName(), "");
    EXPECT_FALSE(popups->showing());
    EXPECT_FLOAT_EQ(popups->background()->color().a, 0.0f);
    EXPECT_FALSE(popups->background()->raycastTarget());
}

TEST_F(PopupStackTest, ClosingTheTopShowsTheOneBelowAgainWithoutParametersOrSound) {
    StartNavigation();
    Follow();
    TakeJournal();

    popups->Show("a", Answer("a"), "title", "Hello");
    EXPECT_EQ(SoundsJustStarted(), (Lines{APPEAR_CLIP}));
    EXPECT_EQ(TakeJournal(), (Lines{"a OnShow {title=Hello} active"}));
    EXPECT_EQ(popups->GetPopup("a")->displayState(), Popup::DisplayState::APPEARING);
    Step();

    // B over A: A is hidden completely, B is made and shown, and the appear sound plays again.
    popups->Show("b", Answer("b"));
    EXPECT_EQ(SoundsJustStarted(), (Lines{APPEAR_CLIP}));
    EXPECT_EQ(TakeJournal(), (Lines{"b OnInit", "b OnHide", "a OnHide", "b OnShow none active"}));
    EXPECT_EQ(events, (Lines{"shown a", "hidden b", "hidden a", "shown b"}));
    EXPECT_EQ(popups->navigationStack(), (Lines{"a", "b"}));
    EXPECT_FALSE(popups->GetPopup("a")->node().activeSelf());
    // Past both appear sounds: the catalogue lets only two popup sounds play at once, and a sound
    // refused for that reason would pass for silence.
    RunFor(0.5);

    // B confirms: the stack changes first (A back, from scratch, silently), then B's callback runs.
    events.clear();
    popups->GetPopup("b")->OnClick("ConfirmButton");
    EXPECT_TRUE(SoundsJustStarted().empty());
    EXPECT_EQ(answers, (Lines{"b confirmed {choice=yes} with top 'a' shown"}));
    EXPECT_EQ(TakeJournal(), (Lines{"b Button ConfirmButton", "b OnHide", "a OnShow none active"}));
    EXPECT_EQ(events, (Lines{"hidden b", "shown a"}));
    EXPECT_EQ(popups->GetPopup("a")->displayState(), Popup::DisplayState::APPEARING);
    Step();
    EXPECT_EQ(popups->GetPopup("b"), nullptr);  // ON_HIDE: gone once closed

    // A closes last: the disappear sound, then A's callback with nothing left open. (The appear sounds
    // have ended first: the catalogue lets two popup sounds play at once.)
    RunFor(0.5);
    answers.clear();
    popups->GetPopup("a")->OnClick("CancelButton");
    EXPECT_EQ(SoundsJustStarted(), (Lines{DISAPPEAR_CLIP}));
    EXPECT_EQ(answers, (Lines{"a canceled none with top ''"}));
    EXPECT_FALSE(popups->showing());
    EXPECT_FALSE(popups->Back());
}

TEST_F(PopupStackTest, AResetDropsThePopupsBelowWithoutTheirCallbacks) {
    StartNavigation();
    popups->Show("a", Answer("a"));
    popups->Show("c", Answer("c"));
    popups->Show("b", Answer("b"), Params(), true);
    EXPECT_EQ(popups->navigationStack(), (Lines{"b"}));
    EXPECT_FALSE(popups->GetPopup("a")->node().activeSelf());
    EXPECT_FALSE(popups->GetPopup("c")->node().activeSelf());
    RunFor(0.5);  // past the appear sounds
    popups->GetPopup("b")->Close();
    EXPECT_EQ(SoundsJustStarted(), (Lines{DISAPPEAR_CLIP}));
    EXPECT_EQ(answers, (Lines{"b canceled none with top ''"}));
}

TEST_F(PopupStackTest, OpeningTheTopPopupAgainTakesTwoClosesToEmptyTheStack) {
    StartNavigation();
    popups->Show("a");
    TakeJournal();
    popups->Show("a");
    EXPECT_EQ(TakeJournal(), (Lines{"a OnHide", "a OnShow none active"}));
    EXPECT_EQ(popups->navigationStack(), (Lines{"a", "a"}));
    EXPECT_TRUE(popups->Back());
    EXPECT_TRUE(popups->GetPopup("a")->node().activeSelf());
    EXPECT_TRUE(popups->Back());
    EXPECT_FALSE(popups->showing());
}

TEST_F(PopupStackTest, TheStoredCallbackLastsUntilAShowBringsAnother) {
    StartNavigation();
    popups->Show("c", Answer("first"));
    popups->GetPopup("c")->Close(false);
    popups->Show("c");  // no callback: the earlier one stays
    popups->GetPopup("c")->Close(false);
    popups->Show("c", Answer("second"));
    popups->GetPopup("c")->Close(true);
    EXPECT_EQ(answers, (Lines{"first confirmed none with top ''", "first confirmed none with top ''",
                              "second canceled none with top ''"}));
}

TEST_F(PopupStackTest, APopupBelowTheTopClosingItselfRemovesOnlyItsOwnEntry) {
    StartNavigation();
    popups->Show("a", Answer("a"));
    popups->Show("c", Answer("c"));
    RunFor(0.5);  // past the appear sounds, so a sound here would be heard
    TakeJournal();
    popups->GetPopup("a")->Close(false, "choice", "later");
    // The top stays as it is: not hidden, not shown again, no sound; then a's own callback.
    EXPECT_EQ(popups->navigationStack(), (Lines{"c"}));
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_TRUE(SoundsJustStarted().empty());
    EXPECT_EQ(answers, (Lines{"a confirmed {choice=later} with top 'c' shown"}));
    EXPECT_TRUE(popups->GetPopup("c")->node().activeSelf());
    EXPECT_FALSE(popups->GetPopup("a")->node().activeSelf());

    // With no entry of its own on the stack, a popup's Close only answers.
    answers.clear();
    popups->GetPopup("a")->Close(true);
    EXPECT_EQ(popups->navigationStack(), (Lines{"c"}));
    EXPECT_EQ(answers, (Lines{"a canceled none with top 'c' shown"}));
}

TEST_F(PopupStackTest, APopupOpenTwiceClosingFromBelowKeepsItsOtherEntryAndTheTopWhole) {
    const struct {
        const char* id;
        const char* mode;
    } cases[] = {{"c", "kept alive"}, {"b", "destroyed when hidden"}};
    StartNavigation();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        popups->Show(c.id, Answer(c.id));
        popups->Show(c.id);
        popups->Show("a", Answer("a"));
        ASSERT_EQ(popups->navigationStack(), (Lines{c.id, c.id, "a"}));
        Popup* twice = popups->GetPopup(c.id);
        ASSERT_NE(twice, nullptr);
        RunFor(0.5);  // past the appear sounds and the pulse
        TakeJournal();
        answers.clear();

        twice->Close(false);
        EXPECT_EQ(popups->navigationStack(), (Lines{c.id, "a"}));
        EXPECT_TRUE(TakeJournal().empty());  // the top is neither hidden nor shown again
        EXPECT_TRUE(SoundsJustStarted().empty());
        EXPECT_EQ(popups->GetCurrentPopup(), popups->GetPopup("a"));
        EXPECT_TRUE(popups->GetPopup("a")->node().activeSelf());
        EXPECT_EQ(popups->GetPopup("a")->displayState(), Popup::DisplayState::SHOWING);
        EXPECT_EQ(answers, (Lines{std::string(c.id) + " confirmed none with top 'a' shown"}));
        Step();
        EXPECT_EQ(popups->GetPopup(c.id), twice) << "its other entry still needs it";

        // The top closes: the popup below comes back as the same instance, for its remaining entry.
        popups->GetPopup("a")->Close();
        EXPECT_EQ(popups->navigationStack(), (Lines{c.id}));
        EXPECT_EQ(popups->GetPopup(c.id), twice);
        EXPECT_EQ(TakeJournal(), (Lines{"a OnHide", std::string(c.id) + " OnShow none active"}));
        popups->Close();
        Step();
    }
}

TEST_F(PopupStackTest, AnAppearingPopupPulsesAndOnlyAShownOneUpdates) {
    StartNavigation();
    popups->Show("a");
    auto* a = PopupOf("a");
    float peak = 1.0f;
    double peakAt = 0.0;
    for (double t = 0.0; a->displayState() == Popup::DisplayState::APPEARING; t += 1.0 / 60.0) {
        Step();
        const float scale = a->transform().localScale().x;
        if (scale > peak) peak = scale, peakAt = a->displayTimer();
        ASSERT_LT(t, 1.0);
    }
    EXPECT_NEAR(peak, Popup::APPEAR_ANIMATION_SCALE, 0.0005f);
    EXPECT_NEAR(peakAt, 0.132, 0.02);
    EXPECT_EQ(a->transform().localScale(), Engine::Vector3(1, 1, 1));
    EXPECT_EQ(a->updates, 0);  // none while appearing
    Step(3);
    EXPECT_EQ(a->updates, 3);

    // Immediate: shown at once, updated from the next frame on. The pulse runs on unscaled time.
    popups->Back();
    runtime().clock().SetTimeScale(0.0f);
    popups->Show("a", {}, Params(), false, true);
    EXPECT_EQ(a->displayState(), Popup::DisplayState::SHOWING);
    a->updates = 0;
    Step();
    EXPECT_EQ(a->updates, 1);
}

TEST_F(PopupStackTest, ATapOnTheDimmerReachesTheTopPopupAsItsCloseButton) {
    StartNavigation();
    screens->SetScreen("main");
    Step();
    const Engine::Vector2 corner(40, 40);  // outside the popup's window
    UiDriver::TapAt(corner);
    Engine::EventSystem& events = *Engine::EventSystem::current();
    EXPECT_NE(events.lastPressHit(UiDriver::FINGER), &popups->background()->node());  // nothing open: not the dimmer

    Lines clicked;
    auto sub = Popup::OnPopupButtonClicked.Subscribe(
        nullptr, [&](Popup& p, const std::string& name) { clicked.push_back(p.node().name() + " " + name); });
    popups->Show("a", Answer("a"));
    popups->Show("c", Answer("c"));
    Step();
    UiDriver::TapAt(corner);
    EXPECT_EQ(events.lastPressHit(UiDriver::FINGER), &popups->background()->node());
    EXPECT_EQ(clicked, (Lines{"c CloseButton"}));
    EXPECT_EQ(answers, (Lines{"c canceled none with top 'a' shown"}));
    EXPECT_EQ(popups->currentPopupName(), "a");

    // The popup's own buttons lie above the dimmer.
    ASSERT_TRUE(UiDriver::Tap("a/Window/ConfirmButton"));
    EXPECT_EQ(clicked.back(), "a ConfirmButton");
    EXPECT_FALSE(popups->showing());
}

TEST_F(PopupStackTest, EscapeFollowsEachPopupsOwnRuleOnceItHasAppeared) {
    using Rule = RecordingPopup::BackRule;
    struct Case {
        const char* rule;
        Rule backRule;
        Lines afterDown;  // the journal once Escape went down
        Lines afterUp;    // ...and once it was released on the next frame
        Lines answers;
    };
    const Case cases[] = {
        {"no rule: the key does nothing", Rule::IGNORE, {}, {}, {}},
        {"close", Rule::CLOSE, {"a Button CloseButton", "a OnHide"}, {}, {"a canceled none with top ''"}},
        {"back", Rule::BACK, {"a Button BackButton", "a OnHide"}, {}, {"a confirmed none with top ''"}},
        {"close on release",
         Rule::CLOSE_ON_RELEASE,
         {},
         {"a Button CloseButton", "a OnHide"},
         {"a canceled none with top ''"}},
    };
    StartNavigation();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        answers.clear();
        popups->Show("a", Answer("a"));
        PopupOf("a")->backRule = c.backRule;
        ASSERT_TRUE(UiDriver::Key("Escape"));  // still appearing: no rule applies yet
        RunFor(0.5);
        TakeJournal();
        EXPECT_TRUE(answers.empty());
        ASSERT_TRUE(UiDriver::KeyDown("Escape"));
        EXPECT_EQ(TakeJournal(), c.afterDown);
        ASSERT_TRUE(UiDriver::KeyUp("Escape"));
        EXPECT_EQ(TakeJournal(), c.afterUp);
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(popups->showing(), c.answers.empty());
        popups->Close();
        Step();
    }
}

TEST_F(PopupStackTest, TheDimmerEasesInAndOutOnUnscaledTime) {
    StartNavigation();
    runtime().clock().SetTimeScale(0.0f);
    Engine::Image& dimmer = *popups->background();
    popups->Show("a");
    EXPECT_TRUE(dimmer.raycastTarget());  // takes taps from the moment a popup is open
    RunFor(0.3);
    EXPECT_NEAR(dimmer.color().a, 0.75f, 0.01f);
    EXPECT_LE(dimmer.color().a, 0.75f);

    popups->Back();
    EXPECT_FALSE(dimmer.raycastTarget());
    Step(3);
    const float fading = dimmer.color().a;
    EXPECT_LT(fading, 0.7f);
    EXPECT_LT(popups->backgroundAlphaVelocity(), 0.0f);
    // Reopened while still fading out: the downward speed carries into the first frame.
    popups->Show("a");
    Step();
    EXPECT_LT(dimmer.color().a, fading + 0.15f);
    RunFor(0.4);
    EXPECT_NEAR(dimmer.color().a, 0.75f, 0.01f);
    popups->Close();
    RunFor(0.5);
    EXPECT_NEAR(dimmer.color().a, 0.0f, 0.01f);
    EXPECT_GE(dimmer.color().a, 0.0f);
}

TEST_F(PopupStackTest, ManagerCloseShutsEverythingWithoutCallbacksOrSound) {
    StartNavigation();
    popups->Show("a", Answer("a"));
    popups->Show("b", Answer("b"));
    RunFor(0.5);  // past the appear sounds
    popups->Close();
    EXPECT_FALSE(popups->showing());
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(SoundsJustStarted().empty());
    EXPECT_FALSE(popups->GetPopup("a")->node().activeSelf());
    Step();
    EXPECT_EQ(popups->GetPopup("b"), nullptr);
}

TEST_F(PopupStackTest, ParametersOfTwoPairsNeedTwoDistinctKeys) {
    StartNavigation();
    TakeJournal();
    popups->Show("a", {}, "level", 3, "mode", "ranked");
    EXPECT_EQ(TakeJournal(), (Lines{"a OnShow {level=3,mode=ranked} active"}));
    TestSupport::LogCapture log;
    popups->Show("c", {}, "level", 3, "level", 4);
    EXPECT_EQ(JournalOf("c").back(), "c OnShow none active");
    EXPECT_TRUE(log.Contains("two parameters", Engine::LogLevel::ERROR));
}

TEST_F(PopupStackTest, BrokenTemplatesAreSkippedWithAWarning) {
    StartNavigation();
    TestSupport::LogCapture log;
    popups->Show("");
    popups->Show("unknown");
    EXPECT_EQ(log.Count(Engine::LogLevel::WARNING), 0);

    popups->Show("notAPopup");
    EXPECT_TRUE(log.Contains("Popup 'notAPopup' is skipped", Engine::LogLevel::WARNING));
    popups->Show("missing");
    EXPECT_TRUE(log.Contains("Popup 'missing' is skipped", Engine::LogLevel::WARNING));
    EXPECT_FALSE(popups->showing());
    EXPECT_TRUE(SoundsJustStarted().empty());
    Step();
    EXPECT_EQ(UiDriver::Find("NotAPopup"), nullptr);
    EXPECT_EQ(UiDriver::Find("notAPopup"), nullptr);
    // The rest works as before.
    popups->Show("a");
    EXPECT_EQ(popups->currentPopupName(), "a");
}

TEST_F(PopupStackTest, AnUnreadableRegistryLeavesTheManagerUnstartedWithTheEntriesBefore) {
    resources().Write("JSON/UI/Popups.json", R"({"popups": {
        "c": {"prefab": "Prefabs/NavTest/Popup", "create": "show"},
        "odd": 5,
        "a": {"prefab": "Prefabs/NavTest/Popup"}}})");
    StartNavigation();
    EXPECT_FALSE(popups->initialized());
    EXPECT_EQ(popups->popupIds(), (Lines{"c"}));
    popups->Show("c");  // can still be opened, but the dimmer is never animated
    RunFor(0.3);
    EXPECT_EQ(popups->currentPopupName(), "c");
    EXPECT_FLOAT_EQ(popups->background()->color().a, 0.0f);
}

TEST_F(PopupStackTest, AMissingOrMalformedRegistryIsAFailureToo) {
    std::filesystem::remove(std::filesystem::path(resources().path()) / "JSON/UI/Popups.json");
    StartNavigation();
    EXPECT_FALSE(popups->initialized());
    EXPECT_TRUE(popups->popupIds().empty());
}

TEST_F(PopupStackTest, TextThatIsNoJsonLeavesTheManagerUnstarted) {
    resources().Write("JSON/UI/Popups.json", "{ popups: ");
    StartNavigation();
    EXPECT_FALSE(popups->initialized());
    EXPECT_TRUE(popups->popupIds().empty());
}

}  // namespace
}  // namespace NavigationTests
