// Pointer events: what a touch hits, which node takes each kind of event, and what blocks it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace UiTests {
namespace {

using Engine::Input;
using Engine::Node;
using Engine::PointerEventData;
using Engine::Vector2;

// Writes down every pointer event it takes as "kind id x,y" (drags also "d dx,dy").
class Recorder : public Engine::Component,
                 public Engine::IPointerEnterHandler,
                 public Engine::IPointerExitHandler,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerClickHandler {
public:
    // While this is null, events are dropped. Several recorders may point at one vector, and its
    // order then shows the order of events across nodes.
    std::vector<std::string>* log = nullptr;

    void OnPointerEnter(PointerEventData& e) override { Write("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Write("exit", e); }
    void OnPointerDown(PointerEventData& e) override { Write("down", e); }
    void OnPointerUp(PointerEventData& e) override { Write("up", e); }
    void OnPointerClick(PointerEventData& e) override { Write("click", e); }

protected:
    // The entry starts with the name, as in "Target:down 4 550,970", so that entries of different
    // nodes can be told apart in a shared log.
    void Write(const char* kind, const PointerEventData& e) {
        std::ostringstream s;
        s << name() << ":" << kind << " " << e.pointerId << " " << e.position.x << "," << e.position.y;
        if (log) log->push_back(s.str());
    }
};

class DragRecorder : public Recorder,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData& e) override { Write("begin", e); }
    // Logs the movement instead of the position, so a test can check that each drag event carries
    // the step since the last frame, as in "Card:drag 2 d15,0".
    void OnDrag(PointerEventData& e) override {
        std::ostringstream s;
        s << name() << ":drag " << e.pointerId << " d" << e.delta.x << "," << e.delta.y;
        if (log) log->push_back(s.str());
    }
    void OnEndDrag(PointerEventData& e) override { Write("end", e); }
};

// Destroys a node at once when pressed (a screen torn down by its own button).
class Destroyer : public Engine::Component, public Engine::IPointerDownHandler {
public:
    // Must be set before the press. The node goes while the press is still being handed out, and
    // it may be an ancestor of this component's own node, as in the panel test below.
    Node* victim = nullptr;
    void OnPointerDown(PointerEventData&) override { Engine::DestroyImmediate(victim); }
};

class EventSystemTest : public UiTest {
protected:
    // Press and release fall in separate frames, so the event system sees the finger down once
    // before it sees it lifted. A finger id other than the default shows up in the recorded
    // entries.
    void Tap(Vector2 p, int finger = 1) {
        Input::TouchBegin(finger, p);
        Step();
        Input::TouchEnd(finger, p);
        Step();
    }
    // A 200 x 100 button at the middle of the screen; counts its clicks.
    Engine::Button* MakeButton(Node* parent, const std::string& name = "Button") {
        Engine::Image* image = MakeBox(name, parent, {0, 0}, {200, 100});
        auto* button = image->node().AddComponent<Engine::Button>();
        button->onClick.AddListener([this] { ++clicks; });
        return button;
    }
    // Shared by every button that MakeButton makes, so a test with several taps checks a running
    // total unless it resets this.
    int clicks = 0;
    std::vector<std::string> log;
};

// ---- blocking ------------------------------------------------------------------------------------------

struct BlockCase {
    const char* label;
    bool reachesButton;
    // A plain function pointer, so the lambdas in the table cannot capture; what they need comes
    // in as the two nodes.
    void (*arrange)(Node& canvas, Node& blocker);
};

// The first case changes nothing and shows that the cover wins. Each later case makes one change
// to the canvas or the blocker, and the tap then either gets through or does not.
TEST_F(EventSystemTest, AFullScreenTargetAboveAButtonTakesItsTapsUnlessSomethingLetsThemThrough) {
    const BlockCase cases[] = {
        {"a full-screen image drawn later", false, [](Node&, Node&) {}},
        {"its fade group does not block raycasts", true,
         [](Node&, Node& b) { b.AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false); }},
        {"its fade group is faded out but still blocks", false,
         [](Node&, Node& b) { b.AddComponent<Engine::CanvasGroup>()->SetAlpha(0); }},
        {"its image is no raycast target", true,
         [](Node&, Node& b) { b.GetComponent<Engine::Image>()->SetRaycastTarget(false); }},
        {"it is inactive", true, [](Node&, Node& b) { b.SetActive(false); }},
        {"its image is disabled", true, [](Node&, Node& b) { b.GetComponent<Engine::Image>()->SetEnabled(false); }},
        {"it is drawn first (an earlier sibling)", true, [](Node&, Node& b) { b.SetSiblingIndex(0); }},
        {"a parent's fade group lets raycasts through", true,
         [](Node& c, Node&) { c.AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The fixture lives through the whole loop, so the count of the case before must not carry
        // over.
        clicks = 0;
        Node* canvas = MakeCanvas("Canvas");
        Engine::Button* button = MakeButton(canvas);
        Engine::Image* blocker = MakeCover("Blocker", canvas);
        // The button's own group ignores its parents, so only the blocker's side of a parent group counts.
        if (std::string(c.label).find("parent") != std::string::npos) {
            // This branch is chosen by the word "parent" in the label, which just the last case
            // contains. Rewording a label can therefore change what its case sets up.
            auto* own = button->node().AddComponent<Engine::CanvasGroup>();
            own->SetIgnoreParentGroups(true);
            // This group does not ignore its parents, so the canvas group's setting reaches the
            // blocker through it.
            blocker->node().AddComponent<Engine::CanvasGroup>();
        }
        c.arrange(*canvas, blocker->node());
        // The middle of the 1080 x 1920 display, where the button and the full-screen blocker
        // overlap.
        Tap({540, 960});
        EXPECT_EQ(clicks, c.reachesButton ? 1 : 0);
        // Without this, the canvas of one case would still be on the screen, with its blocker,
        // during the next.
        Engine::DestroyImmediate(canvas);
    }
}

TEST_F(EventSystemTest, CanvasesStackBySortingOrderThenByHierarchy) {
    Node* back = MakeCanvas("Back", 0);
    Engine::Button* button = MakeButton(back);
    Node* front = MakeCanvas("Front", 5);
    Engine::Image* overlay = MakeCover("Overlay", front);
    // The overlay's canvas sorts above: it takes the tap.
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);

    // Raised above the overlay, the button's canvas wins, although it comes first in the scene.
    back->GetComponent<Engine::Canvas>()->SetSortingOrder(10);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);

    // A nested canvas that overrides the sorting sorts on its own order: below the overlay here.
    back->GetComponent<Engine::Canvas>()->SetSortingOrder(0);
    // Stretched over the whole parent with no margins, so the button stays in the middle of the
    // screen once it moves in here.
    Node* raised = &MakeRect("Raised", back, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->node();
    auto* raisedCanvas = raised->AddComponent<Engine::Canvas>();
    raisedCanvas->SetOverrideSorting(true);
    raisedCanvas->SetSortingOrder(7);
    // Passing false keeps the placement relative to the parent, not the place on the screen; with
    // a parent of the same area both are the same.
    button->node().SetParent(raised, false);
    Tap({540, 960});
    // Order 7 beats the overlay's 5, although the enclosing canvas is back at 0.
    EXPECT_EQ(clicks, 2);
    raisedCanvas->SetSortingOrder(3);
    Tap({540, 960});
    // Order 3 is below the overlay's 5, so the count stays at 2.
    EXPECT_EQ(clicks, 2);
    // An unchanged count could also mean that the tap hit nothing; the raycast shows that the
    // overlay took it.
    EXPECT_EQ(Engine::EventSystem::current()->Raycast({540, 960}).node.get(), &overlay->node());
}

TEST_F(EventSystemTest, AMaskHidesAndShieldsWhatLiesOutsideIt) {
    Node* canvas = MakeCanvas("Canvas");
    // A 200 x 200 viewport in the middle; the button sits 300 below its centre, outside it.
    Engine::RectTransform* viewport =
        MakeRect("Viewport", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    viewport->node().AddComponent<Engine::RectMask2D>();
    // The row's centre is at y 960 - 300 = 660, so it covers y 610 to 710, while the viewport
    // covers 860 to 1060.
    Engine::Image* image = MakeBox("Row", &viewport->node(), {0, -300}, {200, 100});
    image->node().AddComponent<Engine::Button>()->onClick.AddListener([this] { ++clicks; });
    Tap({540, 660});
    EXPECT_EQ(clicks, 0);
    // The same tap now clicks, which shows that the mask alone had kept it from the row.
    viewport->node().GetComponent<Engine::RectMask2D>()->SetEnabled(false);
    Tap({540, 660});
    EXPECT_EQ(clicks, 1);
}

// ---- which node takes what -----------------------------------------------------------------------------

TEST_F(EventSystemTest, ATapSendsEnterDownUpClickAndExitWithThePointerAndPosition) {
    Node* canvas = MakeCanvas("Canvas");
    auto* rec = MakeBox("Target", canvas, {0, 0}, {200, 100})->node().AddComponent<Recorder>();
    rec->log = &log;
    // An unusual finger id and a point 10 off the centre on both axes, so that a default id or the
    // node's own centre in the events would show.
    Tap({550, 970}, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"Target:enter 4 550,970", "Target:down 4 550,970", "Target:up 4 550,970",
                                             "Target:click 4 550,970", "Target:exit 4 550,970"}));
}

TEST_F(EventSystemTest, EventsGoToTheNearestAncestorThatHandlesThem) {
    Node* canvas = MakeCanvas("Canvas");
    // Card (drags) > Button (clicks) > Icon (a plain image on top).
    auto* card = MakeBox("Card", canvas, {0, 0}, {600, 600})->node().AddComponent<DragRecorder>();
    card->log = &log;
    Engine::Image* buttonImage = MakeBox("Button", &card->node(), {0, 0}, {200, 100});
    auto* button = buttonImage->node().AddComponent<Recorder>();
    button->log = &log;
    MakeBox("Icon", &buttonImage->node(), {0, 0}, {50, 50});

    // The tap lands on the icon, which has no handler of its own, so the search goes up from
    // there.
    Tap({540, 960});
    // Enter and exit go to each handler up the chain, from the inside out. Down, up and click stop
    // at the button: the card can take them too but gets none.
    EXPECT_EQ(log, (std::vector<std::string>{"Button:enter 1 540,960", "Card:enter 1 540,960", "Button:down 1 540,960",
                                             "Button:up 1 540,960", "Button:click 1 540,960", "Button:exit 1 540,960",
                                             "Card:exit 1 540,960"}));
}

TEST_F(EventSystemTest, ADragPastTheThresholdGoesToTheDragHandlerAndCancelsTheClick) {
    Node* canvas = MakeCanvas("Canvas");
    auto* card = MakeBox("Card", canvas, {0, 0}, {600, 600})->node().AddComponent<DragRecorder>();
    card->log = &log;
    auto* button = MakeBox("Button", &card->node(), {0, 0}, {200, 100})->node().AddComponent<Recorder>();
    button->log = &log;

    Input::TouchBegin(2, {540, 960});
    Step();
    Input::TouchMove(2, {545, 960});  // inside the 10 px threshold: no drag yet
    Step();
    // Now 20 px from the press, so the drag begins. The button has no drag handler, so the card
    // above it takes the drag.
    Input::TouchMove(2, {560, 960});
    Step();
    Input::TouchMove(2, {580, 950});
    Step();
    Input::TouchEnd(2, {580, 950});
    Step();
    // The button gets its up as soon as the drag begins, and no click follows although the finger
    // lifts over it. The first delta is 560 - 545 = 15, counted from the frame before and not from
    // the press at 540.
    EXPECT_EQ(log, (std::vector<std::string>{"Button:enter 2 540,960", "Card:enter 2 540,960", "Button:down 2 540,960",
                                             "Card:begin 2 560,960", "Button:up 2 560,960", "Card:drag 2 d15,0",
                                             "Card:drag 2 d20,-10", "Card:end 2 580,950", "Button:exit 2 580,950",
                                             "Card:exit 2 580,950"}));
}

TEST_F(EventSystemTest, SlidingOffATargetExitsItAndReleasingElsewhereClicksNothing) {
    Node* canvas = MakeCanvas("Canvas");
    Engine::Button* button = MakeButton(canvas);
    auto* rec = button->node().AddComponent<Recorder>();
    rec->log = &log;
    Input::TouchBegin(1, {540, 960});
    Step();
    // The button covers y 910 to 1010, so 1200 is well off it.
    Input::TouchMove(1, {540, 1200});
    Step();
    EXPECT_EQ(log.back(), "Button:exit 1 540,1200");
    // Leaving the target does not end the press: the button stays pressed until the finger lifts.
    EXPECT_EQ(button->currentSelectionState(), Engine::Selectable::SelectionState::PRESSED);
    Input::TouchEnd(1, {540, 1200});
    Step();
    // The up still goes to the node that took the press, wherever the finger is. A click also
    // needs the release to be over that node.
    EXPECT_EQ(log.back(), "Button:up 1 540,1200");
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, AHandlerMayDestroyWhatThePointerIsOver) {
    Node* canvas = MakeCanvas("Canvas");
    Node* panel = &MakeRect("Panel", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->node();
    Engine::Button* button = MakeButton(panel);
    auto* rec = button->node().AddComponent<Recorder>();
    rec->log = &log;
    // Recorder and destroyer sit on the same node. The recorder is added first, and its down entry
    // is expected in the log even though that press destroys the whole panel.
    button->node().AddComponent<Destroyer>()->victim = panel;
    // The raw pointer dangles after the press. The reference can still be tested, and reads as
    // empty once the node is gone.
    Engine::Ref<Node> panelRef = panel;
    Tap({540, 960});
    EXPECT_FALSE(panelRef);
    EXPECT_EQ(clicks, 0);
    // With the button gone, the release has nobody to tell: no up, click or exit follows.
    EXPECT_EQ(log, (std::vector<std::string>{"Button:enter 1 540,960", "Button:down 1 540,960"}));
    Tap({540, 960});  // nothing there any more
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(EventSystemTest, TwoFingersPressTwoButtonsIndependently) {
    Node* canvas = MakeCanvas("Canvas");
    auto* left = MakeBox("Left", canvas, {-300, 0}, {200, 100})->node().AddComponent<Recorder>();
    auto* right = MakeBox("Right", canvas, {300, 0}, {200, 100})->node().AddComponent<Recorder>();
    left->log = right->log = &log;
    Input::TouchBegin(1, {240, 960});
    Input::TouchBegin(2, {840, 960});
    // Both presses are processed in this one frame, so the second must not replace the first.
    Step();
    // The fingers lift in the opposite order to their presses, so each click has to be matched by
    // pointer id and not by which press came last.
    Input::TouchEnd(2, {840, 960});
    Step();
    Input::TouchEnd(1, {240, 960});
    Step();
    std::vector<std::string> clicksSeen;
    // Keeps just the clicks, since the order of the other events is not what this test is about.
    for (const auto& line : log)
        if (line.find("click") != std::string::npos) clicksSeen.push_back(line);
    EXPECT_EQ(clicksSeen, (std::vector<std::string>{"Right:click 2 840,960", "Left:click 1 240,960"}));
}

TEST_F(EventSystemTest, ADisabledOrFadedOutButtonTakesTheTapButDoesNotClick) {
    Node* canvas = MakeCanvas("Canvas");
    Engine::Button* button = MakeButton(canvas);
    button->SetInteractable(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    auto* group = canvas->AddComponent<Engine::CanvasGroup>();
    group->SetInteractable(false);
    // The button's own flag is on again here; the group on the canvas above it is what turns it
    // off.
    EXPECT_FALSE(button->IsInteractable());
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    Tap({540, 960});
    // Exactly one click: the two taps refused earlier are not made up for later.
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AButtonTintsItsGraphicByState) {
    Node* canvas = MakeCanvas("Canvas");
    Engine::Button* button = MakeButton(canvas);
    // Each state gets a colour of its own, so the colour drawn tells which state the button is in.
    Engine::Selectable::ColorBlock colors;
    colors.normalColor = {1, 1, 1, 1};
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.selectedColor = {0.9f, 0.9f, 0.9f, 1};
    colors.disabledColor = {0.2f, 0.2f, 0.2f, 0.5f};
    button->SetColors(colors);
    auto* image = button->targetGraphic();
    // The button was given no graphic by hand, so this expects it to have found the image on its
    // own node. Stopping here avoids reading through a null pointer below.
    ASSERT_NE(image, nullptr);
    Input::TouchBegin(1, {540, 960});
    Step();
    EXPECT_TRUE(image->drawnColor() == (Engine::Color{0.5f, 0.5f, 0.5f, 1}));
    Input::TouchEnd(1, {540, 960});
    Step();
    // A pressed button stays selected until a press elsewhere.
    EXPECT_TRUE(image->drawnColor() == (Engine::Color{0.9f, 0.9f, 0.9f, 1}));
    // An empty spot far from the button; the press there takes the selection away, and the normal
    // colour comes back.
    Tap({100, 100});
    EXPECT_TRUE(image->drawnColor() == (Engine::Color{1, 1, 1, 1}));
    canvas->AddComponent<Engine::CanvasGroup>()->SetInteractable(false);
    Step();  // fade groups are looked at once a frame
    EXPECT_TRUE(image->drawnColor() == (Engine::Color{0.2f, 0.2f, 0.2f, 0.5f}));
}

}  // namespace
}  // namespace UiTests
