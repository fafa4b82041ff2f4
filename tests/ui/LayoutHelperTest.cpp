// Layout helpers: a rectangle stretched between locators, the tall-screen canvas fix, the hand cursor,
// scrolling a list to one of its children, and the regularized incomplete beta function.
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScrollRect.h"
#include "tests/ui/WidgetTestFixture.h"
#include "ui/widgets/HandCursor.h"
#include "ui/widgets/IncompleteBetaFunction.h"
#include "ui/widgets/ResizeToLocators.h"
#include "ui/widgets/ScrollViewHelper.h"

namespace WidgetTests {
namespace {

using Corvane::ScrollViewHelper;
using Align = ScrollViewHelper::ChildAlignment;

// Gives each test a canvas to build under; the scrolling fixture further down extends it with a
// list.
class LayoutHelperTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    Engine::Node* canvas = nullptr;
};

// ---- resizing between locators --------------------------------------------------------------------------

TEST_F(LayoutHelperTest, ARectangleStretchesBetweenItsLocatorsEveryFrame) {
    Engine::RectTransform* topLeft = MakeRect("TopLeftLocator", canvas, {0, 0}, {10, 10});
    Engine::RectTransform* bottomRight = MakeRect("BottomRightLocator", canvas, {0, 0}, {10, 10});
    // The two locators span x 0 to 300 and y 0 to 100, with y pointing up, so the top-left one has
    // the larger y.
    topLeft->transform().SetPosition({0, 100, 0});
    bottomRight->transform().SetPosition({300, 0, 0});
    Engine::RectTransform* area = MakeRect("GameArea", canvas, {0, 0}, {50, 50});
    auto* resize = area->node().AddComponent<Corvane::ResizeToLocators>();
    Step();  // nothing without locators
    EXPECT_TRUE(area->sizeDelta() == (Engine::Vector2{50, 50}));
    resize->SetTopLeft(topLeft);
    resize->SetBottomRight(bottomRight);
    Step();
    // The size is the difference between the locators, 300 - 0 by 100 - 0, and the position is
    // their midpoint, (150, 50). The locators' own 10 x 10 size plays no part.
    EXPECT_TRUE(area->sizeDelta() == (Engine::Vector2{300, 100}));
    EXPECT_TRUE(area->transform().position() == (Engine::Vector3{150, 50, 0}));
    const auto corners = area->GetWorldCorners();
    EXPECT_NEAR(corners[1].x, 0, 1e-3);  // top-left
    EXPECT_NEAR(corners[1].y, 100, 1e-3);

    // Only a locator moves here and the setters are not called again, so the new size must come
    // from the frame itself: 500 - 0 wide, 100 - (-100) = 200 high, centred on (250, 0).
    bottomRight->transform().SetPosition({500, -100, 0});
    Step();
    EXPECT_TRUE(area->sizeDelta() == (Engine::Vector2{500, 200}));
    EXPECT_TRUE(area->transform().position() == (Engine::Vector3{250, 0, 0}));
}

// ---- the tall-screen fix --------------------------------------------------------------------------------

class TallScreenTest : public WidgetTest, public ::testing::WithParamInterface<int> {
protected:
    // The display height is a runtime option, so every height needs a runtime of its own. That is
    // why this fixture takes the height as its parameter instead of looping in one test.
    Engine::RuntimeOptions Options() override {
        Engine::RuntimeOptions options = WidgetTest::Options();
        options.application.displayHeight = GetParam();
        return options;
    }
};

TEST_P(TallScreenTest, NarrowScreensScaleTheCanvasByWidth) {
    Engine::Node* canvas = Engine::Resources::Instantiate("Prefabs/WidgetTest/TallCanvas");
    ASSERT_NE(canvas, nullptr);
    const float match = canvas->GetComponent<Engine::CanvasScaler>()->matchWidthOrHeight();
    // Any height other than 2400 is expected to keep the authored match, so another narrow height
    // added to the suite needs this condition extended too.
    if (GetParam() == 2400)
        EXPECT_FLOAT_EQ(match, 0);  // 1080 / 2400 = 0.45, under the threshold of 0.5
    else
        EXPECT_FLOAT_EQ(match, 1);  // 1080 / 1920 = 0.5625: as authored
}

// One height on each side of the threshold.
INSTANTIATE_TEST_SUITE_P(Screens, TallScreenTest, ::testing::Values(1920, 2400));

// A width to height ratio cannot drop below 0, so the authored match of 1 has to survive. No frame
// is stepped: the value is read right after instantiation.
TEST_F(LayoutHelperTest, AFixerWithoutAThresholdLeavesTheScalerAlone) {
    Engine::Node* canvas = Engine::Resources::InstantiateJson(nlohmann::ordered_json::parse(R"({
        "name": "Wide", "components": [{"type": "CanvasScaler", "matchWidthOrHeight": 1},
                                       {"type": "TallAspectRatioFixer", "threshold": 0}]})"));
    EXPECT_FLOAT_EQ(canvas->GetComponent<Engine::CanvasScaler>()->matchWidthOrHeight(), 1);
}

// ---- the hand cursor ------------------------------------------------------------------------------------

class HandCursorTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        root = Engine::Resources::Instantiate("Prefabs/WidgetTest/HandCursor");
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use root and hand without checking them.
        ASSERT_NE(root, nullptr);
        hand = root->FindInSubtree("HandCursor")->GetComponent<Corvane::HandCursor>();
        ASSERT_NE(hand, nullptr);
    }
    // Reads the flags of the pictures under Up or Down in child order, one per style. activeSelf
    // ignores the parents, so the chosen style can be read even while the hand or that whole
    // branch is hidden.
    std::vector<bool> Shown(const char* which) const {
        std::vector<bool> shown;
        Engine::Node* n = root->FindChildPath(std::string("HandCursor/Container/") + which);
        for (int i = 0; i < n->childCount(); ++i) shown.push_back(n->GetChild(i)->activeSelf());
        return shown;
    }
    Engine::Node* root = nullptr;
    Corvane::HandCursor* hand = nullptr;
};

TEST_F(HandCursorTest, StartsHiddenAtHalfSizeInTheFirstStyle) {
    EXPECT_FALSE(hand->visible());
    EXPECT_TRUE(Engine::Input::cursorVisible());
    EXPECT_EQ(hand->style(), 0);
    EXPECT_FLOAT_EQ(hand->scale(), 0.5f);
    EXPECT_EQ(Shown("Up"), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Shown("Down"), (std::vector<bool>{true, false, false}));
}

TEST_F(HandCursorTest, StylesWrapAndSizesClamp) {
    const struct {
        int set, style;
        std::vector<bool> shown;
    } styles[] = {{4, 1, {false, true, false}}, {2, 2, {false, false, true}}, {-1, -1, {false, false, false}}};
    // With three styles, 4 wraps to 4 - 3 = 1 and 2 is taken as it is. -1 does not wrap to the
    // last style: it is kept and shows no picture at all.
    for (const auto& s : styles) {
        hand->SetStyle(s.set);
        EXPECT_EQ(hand->style(), s.style) << s.set;
        EXPECT_EQ(Shown("Up"), s.shown) << s.set;
        // Up and Down must change together, or the hand would switch style when the button is
        // pressed.
        EXPECT_EQ(Shown("Down"), s.shown) << s.set;
    }
    // The scale is held between 0.05 and 1, and 0.7 lies inside and passes through.
    const struct { float set, scale; } sizes[] = {{0.01f, 0.05f}, {2, 1}, {0.7f, 0.7f}};
    for (const auto& s : sizes) {
        hand->SetScale(s.set);
        EXPECT_FLOAT_EQ(hand->scale(), s.scale) << s.set;
    }
}

TEST_F(HandCursorTest, AShownHandHidesTheCursorDrawsOnTopAndFollowsTheMouse) {
    // The canvas sits on the hand's own node, so its sorting can be overridden without touching
    // the canvas around it.
    auto* canvas = hand->GetComponent<Engine::Canvas>();
    hand->SetVisible(true);
    EXPECT_TRUE(hand->visible());
    EXPECT_FALSE(Engine::Input::cursorVisible());
    EXPECT_TRUE(canvas->overrideSorting());

    Engine::Input::SetMousePosition({300, 400});
    // The hand moves and picks its picture during a frame, so input is set first and checked only
    // after a step.
    Step();
    EXPECT_NEAR(hand->transform().position().x, 300, 1e-3);
    EXPECT_NEAR(hand->transform().position().y, 400, 1e-3);
    EXPECT_TRUE(root->FindChildPath("HandCursor/Container/Up")->activeSelf());
    EXPECT_FALSE(root->FindChildPath("HandCursor/Container/Down")->activeSelf());
    // Press and move fall in the same frame, and both must show after one step: Down replaces Up
    // and the hand is at the new place.
    Engine::Input::SetMouseButton(0, true);
    Engine::Input::SetMousePosition({310, 420});
    Step();
    EXPECT_FALSE(root->FindChildPath("HandCursor/Container/Up")->activeSelf());
    EXPECT_TRUE(root->FindChildPath("HandCursor/Container/Down")->activeSelf());
    EXPECT_NEAR(hand->transform().position().y, 420, 1e-3);
    Engine::Input::SetMouseButton(0, false);

    hand->SetVisible(false);
    // Hiding has to undo both side effects of showing. A system cursor left hidden would leave the
    // player with no pointer at all.
    EXPECT_TRUE(Engine::Input::cursorVisible());
    EXPECT_FALSE(canvas->overrideSorting());
}

// ---- scrolling to a child -------------------------------------------------------------------------------

// A 400 x 400 view on a column of ten 100-high rows (content 1000 high), or on a row of ten 100-wide cells.
class ScrollHelperTest : public LayoutHelperTest {
protected:
    // Builds the list with its content's starting edge on the view's starting edge. The view
    // reaches 200 from its centre, hence the content at 200 (top) or -200 (left). Ten items make
    // 1000 of content, of which 1000 - 400 = 600 can scroll; the expected positions below are
    // fractions of that 600.
    Engine::ScrollRect* List(bool vertical, int count = 10) {
        Engine::Image* view = MakeBox(vertical ? "Column" : "Row", canvas, {0, 0}, {400, 400});
        auto* list = view->node().AddComponent<Engine::ScrollRect>();
        list->SetHorizontal(!vertical);
        list->SetVertical(vertical);
        // Without inertia and with clamped movement the list stays where a test puts it, inside
        // its range, instead of drifting or springing back.
        list->SetInertia(false);
        list->SetMovementType(Engine::ScrollRect::MovementType::CLAMPED);
        const float length = 100.0f * count;
        Engine::RectTransform* content = MakeRect("Content", &view->node(), {0, 0}, {0, 0});
        // The pivot lies on the starting edge, so the content grows away from it and that edge
        // stays put whatever the count.
        content->SetPivot(vertical ? Engine::Vector2{0.5f, 1} : Engine::Vector2{0, 0.5f});
        content->SetSizeDelta(vertical ? Engine::Vector2{400, length} : Engine::Vector2{length, 400});
        content->SetAnchoredPosition(vertical ? Engine::Vector2{0, 200} : Engine::Vector2{-200, 0});
        list->SetContent(content);
        items.clear();
        for (int i = 0; i < count; ++i) {
            Engine::RectTransform* item = MakeRect("Item" + std::to_string(i), &content->node(), {0, 0}, {0, 0});
            item->SetAnchors(vertical ? Engine::Vector2{0.5f, 1} : Engine::Vector2{0, 0.5f},
                             vertical ? Engine::Vector2{0.5f, 1} : Engine::Vector2{0, 0.5f});
            item->SetSizeDelta({vertical ? 400.0f : 100.0f, vertical ? 100.0f : 400.0f});
            // Item i is centred 50 + 100 * i from the starting edge: item 3 covers 300 to 400.
            // Downwards is negative y.
            item->SetAnchoredPosition(vertical ? Engine::Vector2{0, -50.0f - 100 * i}
                                               : Engine::Vector2{50.0f + 100 * i, 0});
            items.push_back(item);
        }
        Step();
        return list;
    }
    // World coordinate of one edge. Corner 0 is bottom-left, 1 top-left and 2 top-right; axis 0
    // reads x and axis 1 reads y. So (1, 1) is the top edge, (0, 1) the bottom, (0, 0) the left
    // and (2, 0) the right.
    float Edge(const Engine::RectTransform* rect, int corner, int axis) const {
        const auto c = rect->GetWorldCorners()[corner];
        return axis == 0 ? c.x : c.y;
    }
    std::vector<Engine::RectTransform*> items;
};

TEST_F(ScrollHelperTest, VerticalTargetsBringTheChildsEdgeOrCentreToTheViews) {
    Engine::ScrollRect* list = List(true);
    // Vertical positions run from 1 at the top to 0 at the bottom, so scrolling down by d gives 1
    // - d / 600.
    ASSERT_NEAR(list->verticalNormalizedPosition(), 1, 1e-4);  // at the top
    const struct {
        int item;
        Align align;
        float offset;
        float position;
    } cases[] = {
        {0, Align::TOP, 0, 1},         // already aligned: the current position
        {3, Align::TOP, 0, 0.5f},      // 300 of 600 scrollable
        {3, Align::MIDDLE, 0, 0.75f},  // its centre 150 below the view's
        {9, Align::BOTTOM, 0, 0},      // the last row at the bottom
        {0, Align::BOTTOM, 0, 1},      // past the top: clamped
        {3, Align::TOP, 60, 0.4f},     // moved down by the offset
        {3, Align::LEFT, 0, 1},        // not a vertical alignment: stays
    };
    // The getter only computes and does not move the list, so each case is measured from the top.
    // Item 9 at BOTTOM: its lower edge is at 1000, the view's at 400, and 1 - 600 / 600 = 0. Item
    // 0 at BOTTOM: 100 - 400 = -300 would give 1.5, held at 1. The offset of 60 makes 1 - 360 /
    // 600 = 0.4.
    for (const auto& c : cases)
        EXPECT_NEAR(ScrollViewHelper::GetChildScrollPositionVertical(*list, items[c.item], c.align, c.offset),
                    c.position, 1e-4)
            << c.item << " " << static_cast<int>(c.align) << " " << c.offset;

    ScrollViewHelper::ScrollToChildVertical(*list, items[4], Align::TOP);
    EXPECT_NEAR(Edge(items[4], 1, 1), Edge(list->viewport(), 1, 1), 0.05);  // top edges meet
    // Starts from where the previous call left the list, so the distance must be taken from the
    // current position and not from the top. The lower edge of item 6 is at 700, so the list ends
    // at 1 - 300 / 600 = 0.5.
    ScrollViewHelper::ScrollToChildVertical(*list, items[6], Align::BOTTOM);
    EXPECT_NEAR(Edge(items[6], 0, 1), Edge(list->viewport(), 0, 1), 0.05);
    const float now = list->verticalNormalizedPosition();
    // Asking again for an aligned child must give the current position, or repeated calls would
    // creep.
    EXPECT_NEAR(ScrollViewHelper::GetChildScrollPositionVertical(*list, items[6], Align::BOTTOM), now, 1e-4);
}

TEST_F(ScrollHelperTest, HorizontalTargetsNameTheEdgeTheChildMeets) {
    Engine::ScrollRect* list = List(false);
    // Horizontal positions run the other way round from vertical ones: 0 is the start and grows
    // with the distance scrolled.
    ASSERT_NEAR(list->horizontalNormalizedPosition(), 0, 1e-4);  // at the left
    // LEFT brings the child's right edge to the view's right edge...
    ScrollViewHelper::ScrollToChildHorizontal(*list, items[6], Align::LEFT);
    // Item 6 covers 600 to 700, so its right edge meets the view's after scrolling 700 - 400 =
    // 300.
    EXPECT_NEAR(Edge(items[6], 2, 0), Edge(list->viewport(), 2, 0), 0.05);
    // ...and RIGHT its left edge to the view's left edge.
    ScrollViewHelper::ScrollToChildHorizontal(*list, items[2], Align::RIGHT);
    EXPECT_NEAR(Edge(items[2], 0, 0), Edge(list->viewport(), 0, 0), 0.05);
    ScrollViewHelper::ScrollToChildHorizontal(*list, items[5], Align::CENTER);
    // The mean of the left and right edges is the centre. Scrolling 550 - 200 = 350 brings it to
    // the middle of the view.
    EXPECT_NEAR((Edge(items[5], 0, 0) + Edge(items[5], 2, 0)) / 2,
                (Edge(list->viewport(), 0, 0) + Edge(list->viewport(), 2, 0)) / 2, 0.05);
    EXPECT_NEAR(list->horizontalNormalizedPosition(), 350 / 600.0f, 1e-3);  // its centre 550 of 1000
}

TEST_F(ScrollHelperTest, ContentAsLargeAsItsViewLeavesThePositionAsItIs) {
    Engine::ScrollRect* list = List(true, 4);  // 400 of content in a 400 view
    const float before = list->verticalNormalizedPosition();
    // There are 400 - 400 = 0 units to scroll, so dividing the distance by them would give
    // infinity. The result must be 0 instead.
    EXPECT_FLOAT_EQ(ScrollViewHelper::NormalizeScrollDistance(*list, 1, 250), 0);
    for (Align align : {Align::TOP, Align::MIDDLE, Align::BOTTOM}) {
        const float p = ScrollViewHelper::GetChildScrollPositionVertical(*list, items[3], align, 17);
        // A NaN written to the scroll position would spread into the content's layout, so it is
        // ruled out explicitly, here with an offset as well.
        EXPECT_FALSE(std::isnan(p));
        EXPECT_FLOAT_EQ(p, before);
    }
    ScrollViewHelper::ScrollToChildVertical(*list, items[3], Align::BOTTOM);
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), before);
}

TEST_F(ScrollHelperTest, BoundsAndDistancesInTheViewsSpace) {
    Engine::ScrollRect* list = List(true);
    // The view's space has its origin at the view's centre and its top at 200. Item 2 covers 200
    // to 300 below the top, which is y 0 down to -100.
    const Engine::Bounds row = ScrollViewHelper::TransformBoundsTo(items[2], list->viewport());
    EXPECT_NEAR(row.min().x, -200, 1e-3);
    EXPECT_NEAR(row.max().x, 200, 1e-3);
    EXPECT_NEAR(row.min().y, -100, 1e-3);
    EXPECT_NEAR(row.max().y, 0, 1e-3);
    // A null child is allowed and gives empty bounds at the origin.
    const Engine::Bounds none = ScrollViewHelper::TransformBoundsTo(nullptr, list->viewport());
    EXPECT_TRUE(none.size() == (Engine::Vector3{0, 0, 0}));
    EXPECT_TRUE(none.center == (Engine::Vector3{0, 0, 0}));
    // Axis 1 is vertical: 150 / 600 = 0.25. Axis 0 has content exactly as wide as the view, so it
    // takes the zero case.
    EXPECT_NEAR(ScrollViewHelper::NormalizeScrollDistance(*list, 1, 150), 0.25f, 1e-5);
    EXPECT_FLOAT_EQ(ScrollViewHelper::NormalizeScrollDistance(*list, 0, 150), 0);  // no width to scroll

    // Any component of a child stands for the child's rectangle; one without a rectangle gives 0.
    auto* label = items[3]->node().AddComponent<Engine::Image>();
    // The cast picks the form that takes a component. The answer matches item 3 at TOP in the
    // vertical cases, 1 - 300 / 600.
    EXPECT_NEAR(
        ScrollViewHelper::GetChildScrollPositionVertical(*list, static_cast<Engine::Component*>(label), Align::TOP),
        0.5f, 1e-4);
    auto* loose = Engine::Node::Create("Loose")->AddComponent<Corvane::ResizeToLocators>();
    // Removed at once and not at the end of the frame, so that the rectangle is really missing
    // when the next call looks for it.
    Engine::DestroyImmediate(loose->GetComponent<Engine::RectTransform>());
    EXPECT_FLOAT_EQ(
        ScrollViewHelper::GetChildScrollPositionHorizontal(*list, static_cast<Engine::Component*>(loose), Align::LEFT),
        0);
}

// ---- the incomplete beta function -----------------------------------------------------------------------

TEST(IncompleteBetaFunction, MatchesKnownValues) {
    // The expected values come from closed forms. For whole a and b the function is a binomial
    // tail: a = 2, b = 3, x = 0.4 is the chance of at least 2 hits in 4 tries, 0.3456 + 0.1536 +
    // 0.0256 = 0.5248. For a = 5, b = 2 it is 6x^5 - 5x^6, at 0.9 giving 0.885735. A tolerance of
    // 0 demands equality.
    const struct {
        double a, b, x, expected, tolerance;
    } cases[] = {
        {2, 3, 0.4, 0.5248, 5e-5},  // to four places
        {2, 3, 0, 0, 0},            // the ends exactly
        {2, 3, 1, 1, 0},
        // Small a or b lean on log-gamma near 1, where the truncated fraction is good to about 1e-5.
        {1, 1, 0.3, 0.3, 1e-5},  // the uniform case gives x itself
        {1, 1, 0.85, 0.85, 1e-5},
        {1, 3, 0.2, 1 - 0.512, 1e-5},     // I_x(1, b) = 1 - (1 - x)^b
        {3, 1, 0.5, 0.125, 1e-5},         // I_x(a, 1) = x^a
        {2, 2, 0.5, 0.5, 1e-6},           // symmetric
        {5, 2, 0.9, 0.885735, 1e-5},      // above the switch point: by symmetry
        {0.5, 0.5, 0.25, 1.0 / 3, 1e-3},  // 2/pi asin(sqrt(x)); log-gamma at 0.5 is rougher
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Corvane::IncompleteBetaFunction::Calculate(c.a, c.b, c.x), c.expected, c.tolerance)
            << c.a << " " << c.b << " " << c.x;
}

TEST(IncompleteBetaFunction, RefusesAnXOutsideZeroToOne) {
    // NaN is listed because every ordered comparison with it is false: a test for x < 0 or x > 1
    // alone would let it through.
    for (double x : {1.5, -0.1, std::numeric_limits<double>::quiet_NaN()}) {
        try {
            Corvane::IncompleteBetaFunction::Calculate(2, 3, x);
            ADD_FAILURE() << x << " was accepted";
        } catch (const std::out_of_range& e) {
            // The text is compared as well, so rewording the message breaks this test. An
            // exception of another type is not caught here and fails the test too.
            EXPECT_STREQ(e.what(), "x must be between 0.0 and 1.0");
        }
    }
}

TEST(IncompleteBetaFunction, AFractionThatNeedsMoreThanItsTermsFails) {
    // Huge parameters at the switch point need about the square root of a terms; 201 are not enough.
    try {
        // The square root of 1e8 is 10000, far beyond 201 terms. By symmetry the true value is
        // 0.5, yet the call must throw and not return a fraction that has not settled.
        Corvane::IncompleteBetaFunction::Calculate(1e8, 1e8, 0.5);
        ADD_FAILURE() << "converged";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Needed more loops, did not converge");
    }
}

}  // namespace
}  // namespace WidgetTests
