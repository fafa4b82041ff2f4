// Rectangles placed by anchors, pivot and offsets, and kept in step with their node's Transform.
#include <gtest/gtest.h>

#include <cmath>
#include "engine/core/Resources.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace UiTests {
namespace {

using Engine::Node;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

// Takes the lower-left and upper-right corners in world units and checks all four, which works
// just for rectangles that are not turned. Depth is not compared. The label names the failing case
// in the output.
void ExpectCorners(const RectTransform& rect, Vector2 min, Vector2 max, const std::string& label) {
    auto c = rect.GetWorldCorners();
    // Bottom-left, top-left, top-right, bottom-right.
    EXPECT_NEAR(c[0].x, min.x, 1e-3) << label;
    EXPECT_NEAR(c[0].y, min.y, 1e-3) << label;
    EXPECT_NEAR(c[1].x, min.x, 1e-3) << label;
    EXPECT_NEAR(c[1].y, max.y, 1e-3) << label;
    EXPECT_NEAR(c[2].x, max.x, 1e-3) << label;
    EXPECT_NEAR(c[2].y, max.y, 1e-3) << label;
    EXPECT_NEAR(c[3].x, max.x, 1e-3) << label;
    EXPECT_NEAR(c[3].y, min.y, 1e-3) << label;
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class RectTransformTest : public UiTest {};

struct PlacementCase {
    const char* label;
    // In the order in which MakeRect takes them, after the name and the parent.
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Expected lower-left and upper-right corners on the display, not relative to the panel.
    Vector2 worldMin, worldMax;
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangleInItsParent) {
    Node* canvas = MakeCanvas("Canvas");
    // A 400 x 300 panel in the middle of the 1080 x 1920 display: x 340..740, y 810..1110.
    RectTransform* panel = MakeRect("Panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
    const PlacementCase cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935}, {590, 985}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {350, 830}, {450, 880}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {630, 1040}, {730, 1090}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {350, 830}, {730, 1090}},
        {"stretched across, top pivot", {0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0, 15}, {-100, 60}, {390, 915}, {690, 975}},
        {"anchored to a middle area", {0.25f, 0.25f}, {0.75f, 0.75f}, {0, 0}, {5, 5}, {0, 0}, {445, 890}, {645, 1040}},
    };
    for (const auto& c : cases) {
        // The children pile up in the panel, which does no harm because each is placed against the
        // panel alone. For the middle area, the anchors start at 340 + 0.25 * 400 = 440 and 810 +
        // 0.25 * 300 = 885. The offset of 5 makes that 445, 890, and the size is the anchored 200
        // x 150 with nothing added.
        RectTransform* child =
            MakeRect(c.label, &panel->node(), c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
        ExpectCorners(*child, c.worldMin, c.worldMax, c.label);
        Engine::Rect r = child->rect();
        EXPECT_NEAR(r.width, c.worldMax.x - c.worldMin.x, 1e-3) << c.label;
        EXPECT_NEAR(r.height, c.worldMax.y - c.worldMin.y, 1e-3) << c.label;
        // The rect is relative to the pivot.
        EXPECT_NEAR(r.x, -c.pivot.x * r.width, 1e-3) << c.label;
        // For a top-right pivot and a size of 100 x 50, the rect starts at -100, -50.
        EXPECT_NEAR(r.y, -c.pivot.y * r.height, 1e-3) << c.label;
    }
}

TEST_F(RectTransformTest, OffsetsAreTheCornersRelativeToTheAnchors) {
    Node* canvas = MakeCanvas("Canvas");
    RectTransform* rect = MakeRect("Stretched", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The minimum offset runs from the lower-left anchor to the lower-left corner, the maximum
    // offset from the upper-right anchor to the upper-right corner. A negative maximum therefore
    // pulls the rectangle inwards.
    rect->SetOffsetMin({10, 20});
    rect->SetOffsetMax({-30, -40});
    EXPECT_TRUE(rect->offsetMin() == (Vector2{10, 20}));
    EXPECT_TRUE(rect->offsetMax() == (Vector2{-30, -40}));
    // The size delta is the maximum offset less the minimum: -30 - 10 = -40 and -40 - 20 = -60.
    EXPECT_TRUE(rect->sizeDelta() == (Vector2{-40, -60}));
    // With the pivot in the middle, this is the mean of both offsets: (10 - 30) / 2 and (20 - 40)
    // / 2.
    EXPECT_TRUE(rect->anchoredPosition() == (Vector2{-10, -10}));
    ExpectCorners(*rect, {10, 20}, {1050, 1880}, "offsets");

    // Setting the size keeps the pivot where it is.
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::HORIZONTAL, 500);
    EXPECT_NEAR(rect->rect().width, 500, 1e-3);
    // The pivot is at x 540 - 10 = 530, and 250 to either side gives 280 and 780. The vertical
    // extent must not change.
    ExpectCorners(*rect, {280, 20}, {780, 1880}, "width 500");
}

TEST_F(RectTransformTest, AStretchedChildOfAScaledCanvasFollowsTheScaleFactor) {
    Node* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::SCALE_WITH_SCREEN_SIZE);
    // Half the display on both axes, so width and height both ask for a factor of 2 and the match
    // weight does not affect the result.
    scaler->SetReferenceResolution({540, 960});
    scaler->SetMatchWidthOrHeight(0.5f);
    // Lets a frame pass, so that the scaler has set the canvas size before it is read.
    Step();
    auto* canvasRect = canvas->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(canvas->GetComponent<Engine::Canvas>()->scaleFactor(), 2.0f);
    EXPECT_NEAR(canvasRect->rect().width, 540, 1e-3);
    EXPECT_NEAR(canvasRect->rect().height, 960, 1e-3);

    RectTransform* stretched = MakeRect("Stretched", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    stretched->SetOffsetMin({10, 20});
    stretched->SetOffsetMax({-30, -40});
    // Canvas units are two display pixels.
    ExpectCorners(*stretched, {20, 40}, {1020, 1840}, "stretched");
    // The rect stays in canvas units: 540 - 10 - 30 = 500, though it covers 1000 display pixels.
    EXPECT_NEAR(stretched->rect().width, 500, 1e-3);

    RectTransform* corner = MakeRect("Corner", canvas, {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {100, 50});
    // The inset of 5 becomes 10 pixels and the 100 x 50 size becomes 200 x 100, measured from the
    // display corner at 1080, 1920.
    ExpectCorners(*corner, {870, 1810}, {1070, 1910}, "top-right corner");
}

TEST_F(RectTransformTest, ResizingAParentMovesTheChildrenThatFollowIt) {
    Node* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect("Panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
    RectTransform* fill = MakeRect("Fill", &panel->node(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectTransform* pin = MakeRect("Pin", &fill->node(), {1, 0}, {1, 0}, {1, 0}, {0, 0}, {10, 10});
    // No frame passes before the checks, so the new size has to reach the children as soon as they
    // are read.
    panel->SetSizeDelta({600, 300});
    ExpectCorners(*fill, {240, 810}, {840, 1110}, "fill");
    // The pin is anchored to the stretched fill's bottom-right corner, two levels down.
    ExpectCorners(*pin, {830, 810}, {840, 820}, "pin");
    // The pin's pivot is its bottom-right corner, so its Transform must be there too; correct
    // corners alone would not show a stale Transform.
    EXPECT_NEAR(pin->transform().position().x, 840, 1e-3);
}

TEST_F(RectTransformTest, MovingTheTransformDirectlyIsTakenAsTheNewAnchoredPosition) {
    Node* canvas = MakeCanvas("Canvas");
    RectTransform* rect = MakeRect("Box", canvas, {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50});
    // The anchors are at the canvas's lower-left corner and the scale is 1, so the anchored
    // position equals the display position.
    rect->transform().SetPosition({300, 400, 0});
    EXPECT_TRUE(rect->anchoredPosition() == (Vector2{300, 400}));
    // Later edits start from there.
    rect->SetSizeDelta({80, 80});
    // Grows about the new place: 300 and 400, with 40 to either side. Going back to the old
    // anchored position would give 60 to 140.
    ExpectCorners(*rect, {260, 360}, {340, 440}, "after a size change");
}

TEST_F(RectTransformTest, ReparentingKeepsTheScreenPlace) {
    Node* canvas = MakeCanvas("Canvas");
    RectTransform* left = MakeRect("Left", canvas, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {300, 0});
    RectTransform* right = MakeRect("Right", canvas, {1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {300, 0});
    RectTransform* item = MakeRect("Item", &left->node(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40});
    Vector3 before = item->transform().position();
    // Called without the second argument, the move keeps the world position; the anchored position
    // has to change to make up for it.
    item->node().SetParent(&right->node());
    EXPECT_TRUE(item->transform().position() == before);
    ExpectCorners(*item, {130, 940}, {170, 980}, "after the move");
    // Relative to the right column's centre (x 930), the item sits 780 to the left.
    EXPECT_TRUE(item->anchoredPosition() == (Vector2{-780, 0}));
    // A node that changes parent goes to the end of its new siblings.
    EXPECT_EQ(item->node().GetSiblingIndex(), right->node().childCount() - 1);
}

TEST_F(RectTransformTest, EdgeInsetsAnchorToOneSideOfTheParent) {
    Node* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect("Panel", canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {500, 400});
    RectTransform* row = MakeRect("Row", &panel->node(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    // Counted down from the panel's top at 400: the upper edge is at 400 - 30 = 370, the lower at
    // 370 - 80 = 290.
    row->SetInsetAndSizeFromParentEdge(RectTransform::Edge::TOP, 30, 80);
    row->SetInsetAndSizeFromParentEdge(RectTransform::Edge::LEFT, 20, 200);
    ExpectCorners(*row, {20, 290}, {220, 370}, "top-left row");
    // Replaces the left inset: the right edge is at 500 - 20 = 480, the left at 280. The vertical
    // placement from the first call stays.
    row->SetInsetAndSizeFromParentEdge(RectTransform::Edge::RIGHT, 20, 200);
    ExpectCorners(*row, {280, 290}, {480, 370}, "right row");
}

TEST_F(RectTransformTest, ScreenPointsMeetATiltedRectangleInItsPlane) {
    Node* canvas = MakeCanvas("Canvas");
    RectTransform* card = MakeRect("Card", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    // Turned by 60 degrees, the half width of 100 looks like 100 * cos(60) = 50, so the card seems
    // to end at x 540 + 50 = 590.
    card->transform().SetLocalRotation(Engine::Quaternion::Euler(0, 60, 0));

    Vector3 world;
    ASSERT_TRUE(Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*card, {590, 960}, world));
    // The hit keeps the x of the screen point; just the depth comes from the tilt.
    EXPECT_NEAR(world.x, 590, 1e-3);
    // 50 to the right of the centre on a plane turned 60 degrees about the vertical: 50 * tan(60) deep.
    EXPECT_NEAR(std::fabs(world.z), 50 * std::tan(60 * Engine::Mathf::Deg2Rad), 1e-2);
    Vector2 local;
    ASSERT_TRUE(Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*card, {590, 960}, local));
    EXPECT_NEAR(local.x, 100, 1e-2);  // foreshortened: half the width from the centre
    EXPECT_TRUE(Engine::RectTransformUtility::RectangleContainsScreenPoint(*card, {590, 960}));
    // Ten pixels further out is 60 / cos(60) = 120 along the card, past its half width of 100.
    EXPECT_FALSE(Engine::RectTransformUtility::RectangleContainsScreenPoint(*card, {600, 960}));

    card->transform().SetLocalRotation(Engine::Quaternion::Euler(0, 90, 0));
    // Seen edge-on, the card's plane runs along the line of sight, so there is no single point
    // where they meet and the call reports failure.
    EXPECT_FALSE(Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*card, {590, 960}, world));
}

TEST_F(RectTransformTest, TemplateFieldsPlaceTheNodesOnceTheyAreUnderACanvas) {
    Node* canvas = MakeCanvas("Canvas");
    // The anchors, offsets and sizes checked below come from this template, so an edit to it has
    // to be matched here.
    Node* panel = Engine::Resources::Instantiate("Prefabs/UiTest/Panel", canvas);
    // Each lookup stops the test when it finds nothing, since the lines after it read through the
    // pointer.
    ASSERT_NE(panel, nullptr);
    auto* rect = panel->GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    ExpectCorners(*rect, {40, 60}, {1040, 1860}, "panel");
    Node* title = panel->FindInSubtree("Title");
    ASSERT_NE(title, nullptr);
    // Top edge, 20 below the panel's top, full width less 2 x 10.
    ExpectCorners(*title->GetComponent<RectTransform>(), {50, 1740}, {1030, 1840}, "title");
    // "position" of a UI node counts as its anchored position.
    Node* badge = panel->FindInSubtree("Badge");
    ASSERT_NE(badge, nullptr);
    // A 30 x 30 square around 580, 1000, which is 40 right and up of the panel's centre at 540,
    // 960.
    ExpectCorners(*badge->GetComponent<RectTransform>(), {565, 985}, {595, 1015}, "badge");
    // The same for a node whose file lists only a graphic (its rectangle has the default 100 x 100): 40
    // right and up of its reference point, the middle of the title, whose pivot is its top edge.
    Node* dot = panel->FindInSubtree("Dot");
    ASSERT_NE(dot, nullptr);
    // The title's middle is 540, 1790, so the dot's centre is 580, 1830. Counted from the title's
    // pivot at its top edge, the dot would sit 50 higher.
    ExpectCorners(*dot->GetComponent<RectTransform>(), {530, 1780}, {630, 1880}, "dot");
}

}  // namespace
}  // namespace UiTests
