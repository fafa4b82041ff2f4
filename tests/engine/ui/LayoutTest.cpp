// Layout groups, layout elements and content size fitters.
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace UiTests {
namespace {

using Engine::Node;
using Engine::RectTransform;
using Engine::Vector2;

class LayoutTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
        // A 400 x 600 container with its top-left corner at (100, 1500).
        container = MakeRect("Container", canvas, {0, 0}, {0, 0}, {0, 1}, {100, 1500}, {400, 600});
    }
    RectTransform* Child(const std::string& name, float preferredWidth, float preferredHeight) {
        RectTransform* r =
            MakeRect(name, &container->node(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
        auto* e = r->node().AddComponent<Engine::LayoutElement>();
        e->SetPreferredWidth(preferredWidth);
        e->SetPreferredHeight(preferredHeight);
        return r;
    }
    // The child's rectangle as (left, top) insets inside the container, and its size.
    static Engine::Rect Placed(const RectTransform& child) {
        auto c = child.GetWorldCorners();
        return Engine::Rect(c[1].x - 100, 1500 - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y);
    }
    static void ExpectPlaced(const RectTransform& child, float left, float top, float width, float height) {
        Engine::Rect r = Placed(child);
        EXPECT_NEAR(r.x, left, 1e-3) << child.name();
        EXPECT_NEAR(r.y, top, 1e-3) << child.name();
        EXPECT_NEAR(r.width, width, 1e-3) << child.name();
        EXPECT_NEAR(r.height, height, 1e-3) << child.name();
    }
    Node* canvas = nullptr;
    RectTransform* container = nullptr;
};

TEST_F(LayoutTest, TheFramePassFollowsChildrenThatComeGoOrMoveAndCanvasesEnabledLater) {
    auto* group = container->node().AddComponent<Engine::VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    RectTransform* a = Child("A", 100, 50);
    Step();
    ExpectPlaced(*a, 0, 0, 400, 50);

    // A child made, one brought in from outside any canvas, and one switched off: the next frame sees it.
    RectTransform* b = Child("B", 100, 60);
    Node* outside = Node::Create("Outside");
    RectTransform* c = MakeRect("C", outside, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    c->node().AddComponent<Engine::LayoutElement>()->SetPreferredHeight(70);
    Step();
    c->node().SetParent(&container->node(), false);
    a->node().SetActive(false);
    Step();
    ExpectPlaced(*b, 0, 0, 400, 60);
    ExpectPlaced(*c, 0, 60, 400, 70);

    // A second canvas enabled after the first frames lays out its own group too; a disabled one does not.
    Node* second = MakeCanvas("Second");
    auto* secondCanvas = second->GetComponent<Engine::Canvas>();
    secondCanvas->SetEnabled(false);
    RectTransform* box = MakeRect("Box", second, {0, 0}, {0, 0}, {0, 1}, {100, 1500}, {400, 600});
    box->node().AddComponent<Engine::VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
    RectTransform* row = MakeRect("Row", &box->node(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    row->node().AddComponent<Engine::LayoutElement>()->SetPreferredHeight(30);
    Step();
    ExpectPlaced(*row, 195, 295, 10, 10);  // untouched: still its own 10 x 10 at the box's centre
    secondCanvas->SetEnabled(true);
    Step();
    ExpectPlaced(*row, 0, 0, 400, 30);
}

TEST_F(LayoutTest, AVerticalGroupStacksItsChildrenInsideThePadding) {
    auto* group = container->node().AddComponent<Engine::VerticalLayoutGroup>();
    group->SetPadding({10, 20, 30, 40});
    group->SetSpacing(5);
    group->SetChildForceExpandHeight(false);
    RectTransform* a = Child("A", 100, 50);
    RectTransform* b = Child("B", 100, 60);
    RectTransform* hidden = Child("Hidden", 100, 500);
    hidden->node().SetActive(false);
    RectTransform* c = Child("C", 100, 70);
    RectTransform* free = Child("Free", 100, 500);
    free->node().GetComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    Step();
    // Width: the inner width (force-expanded); heights: preferred; from the top inset down.
    ExpectPlaced(*a, 10, 30, 370, 50);
    ExpectPlaced(*b, 10, 85, 370, 60);
    ExpectPlaced(*c, 10, 150, 370, 70);
    EXPECT_NEAR(Engine::LayoutUtility::GetPreferredHeight(*container), 30 + 50 + 5 + 60 + 5 + 70 + 40, 1e-3);
    EXPECT_NEAR(Engine::LayoutUtility::GetPreferredWidth(*container), 10 + 100 + 20, 1e-3);

    // A fitter sizes the container to what the group needs.
    auto* fitter = container->node().AddComponent<Engine::ContentSizeFitter>();
    fitter->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PREFERRED_SIZE);
    Step();
    EXPECT_NEAR(container->rect().height, 260, 1e-3);
    ExpectPlaced(*c, 10, 150, 370, 70);
}

TEST_F(LayoutTest, ForceExpandSharesTheRoomLeftAmongTheChildren) {
    auto* group = container->node().AddComponent<Engine::VerticalLayoutGroup>();
    RectTransform* a = Child("A", 100, 100);
    RectTransform* b = Child("B", 100, 100);
    RectTransform* c = Child("C", 100, 100);
    c->node().GetComponent<Engine::LayoutElement>()->SetFlexibleHeight(3);
    Step();
    // 300 of 600 left over; flexible 1, 1 and 3 share it.
    ExpectPlaced(*a, 0, 0, 400, 160);
    ExpectPlaced(*b, 0, 160, 400, 160);
    ExpectPlaced(*c, 0, 320, 400, 280);

    group->SetChildForceExpandHeight(false);
    c->node().GetComponent<Engine::LayoutElement>()->SetFlexibleHeight(-1);
    group->SetChildAlignment(Engine::TextAnchor::LOWER_CENTER);
    group->SetChildControlWidth(false);
    group->SetChildForceExpandWidth(false);
    for (RectTransform* r : {a, b, c}) r->SetSizeDelta({10, r->sizeDelta().y});
    Step();
    // Not flexible: the block of three sits at the bottom; each keeps its own 10 width, centred.
    ExpectPlaced(*a, 195, 300, 10, 100);
    ExpectPlaced(*c, 195, 500, 10, 100);
}

TEST_F(LayoutTest, AHorizontalGroupGivesLabelsTheirMeasuredWidths) {
    auto* group = container->node().AddComponent<Engine::HorizontalLayoutGroup>();
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetSpacing(10);
    RectTransform* first = MakeRect("First", &container->node(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* t1 = first->node().AddComponent<Engine::Text>();
    t1->SetFontSize(20);
    t1->SetText("Hello");  // 45.2 wide, 24 tall
    RectTransform* second = MakeRect("Second", &container->node(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* t2 = second->node().AddComponent<Engine::Text>();
    t2->SetFontSize(20);
    t2->SetText("<b>Hi</b>");  // (0.66 + 0.28) x 20 x 1.06 wide
    Step();
    ExpectPlaced(*first, 0, 0, 45.2f, 24);
    ExpectPlaced(*second, 55.2f, 0, 0.94f * 20 * 1.06f, 24);
}

TEST_F(LayoutTest, AGridFillsRowsOfItsColumnCount) {
    auto* grid = container->node().AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize({100, 80});
    grid->SetSpacing({10, 20});
    grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FIXED_COLUMN_COUNT);
    grid->SetConstraintCount(3);
    grid->SetPadding({5, 0, 40, 0});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(Child("Cell" + std::to_string(i), 1, 1));
    Step();
    for (int i = 0; i < 7; ++i) ExpectPlaced(*cells[i], 5 + (i % 3) * 110.0f, 40 + (i / 3) * 100.0f, 100, 80);
    EXPECT_NEAR(grid->preferredHeight(), 40 + 3 * 100 - 20, 1e-3);
    EXPECT_NEAR(grid->preferredWidth(), 5 + 3 * 110 - 10, 1e-3);

    grid->SetStartCorner(Engine::GridLayoutGroup::Corner::UPPER_RIGHT);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
    ExpectPlaced(*cells[0], 5 + 2 * 110.0f, 40, 100, 80);

    // Without a fixed count, as many columns as fit: (400 - 5 + 10) / 110 = 3.
    grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FLEXIBLE);
    grid->SetStartCorner(Engine::GridLayoutGroup::Corner::UPPER_LEFT);
    container->SetSizeDelta({200, 600});
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
    ExpectPlaced(*cells[1], 5, 140, 100, 80);  // one column fits in 200
}

TEST_F(LayoutTest, ANewChildJoinsTheLayoutOnTheNextFrame) {
    container->node().AddComponent<Engine::VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
    Child("A", 100, 50);
    Step();
    RectTransform* b = Child("B", 100, 50);
    Step();
    ExpectPlaced(*b, 0, 50, 400, 50);
    Engine::DestroyImmediate(container->node().GetChild(0));
    Step();
    ExpectPlaced(*b, 0, 0, 400, 50);
}

// The canvas pass lays out only what a change marked; every kind of change below must still reach the
// layout on the next frame, after frames in which nothing changed.
TEST_F(LayoutTest, ASteadyFrameLaysOutNothingAndEachChangeReachesTheLayoutOnTheNextFrame) {
    // Stretched over the canvas (1080 x 1920 less 680 x 1320), its top-left corner where it was.
    container->SetAnchors({0, 0}, {1, 1});
    container->SetSizeDelta({-680, -1320});
    container->SetAnchoredPosition({100, -420});
    auto* group = container->node().AddComponent<Engine::VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    RectTransform* a = Child("A", 100, 50);
    RectTransform* b = Child("B", 100, 60);
    Node* labelNode = Node::Create("Label", &container->node());
    auto* label = labelNode->AddComponent<Engine::Text>();
    label->SetFontSize(20);
    label->SetText("x");
    // A second, untouched group in its own corner of the canvas.
    RectTransform* other = MakeRect("Other", canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 200});
    other->node().AddComponent<Engine::VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
    RectTransform* otherRow =
        MakeRect("OtherRow", &other->node(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    otherRow->node().AddComponent<Engine::LayoutElement>()->SetPreferredHeight(20);
    Step(3);

    Engine::UiSystem& ui = *Engine::UiSystem::Current();
    const std::uint64_t settled = ui.layoutRuns();
    Step(5);
    EXPECT_EQ(ui.layoutRuns(), settled) << "nothing changed, nothing is laid out";
    ExpectPlaced(*a, 0, 0, 400, 50);
    ExpectPlaced(*b, 0, 50, 400, 60);

    struct Case {
        const char* change;
        std::function<void()> make;
        std::function<void()> check;
    };
    const float labelHeight = Engine::LayoutUtility::GetPreferredHeight(*label->rectTransform());
    ASSERT_GT(labelHeight, 0);
    const std::vector<Case> cases = {
        {"a layout element's preferred height",
         [&] { a->node().GetComponent<Engine::LayoutElement>()->SetPreferredHeight(80); },
         [&] { ExpectPlaced(*b, 0, 80, 400, 60); }},
        {"the group's spacing", [&] { group->SetSpacing(10); }, [&] { ExpectPlaced(*b, 0, 90, 400, 60); }},
        {"the group's padding",
         [&] {
             group->SetPadding(Engine::RectOffset{5, 5, 20, 0});
         },
         [&] { ExpectPlaced(*a, 5, 20, 390, 80); }},
        {"a child moved by a script",
         [&] {
             a->transform().SetLocalPosition({-300, 0, 0});
         },
         [&] { ExpectPlaced(*a, 5, 20, 390, 80); }},
        {"a child's size set by a script",
         [&] {
             b->SetSizeDelta({30, 30});
         },
         [&] { ExpectPlaced(*b, 5, 110, 390, 60); }},
        {"a text that grows a line", [&] { label->SetText("x\ny"); },
         [&] {
             Engine::Rect placed = Placed(*label->rectTransform());
             EXPECT_GT(placed.height, labelHeight * 1.5f);
         }},
        {"a layout element switched off", [&] { a->node().GetComponent<Engine::LayoutElement>()->SetEnabled(false); },
         [&] { ExpectPlaced(*b, 5, 30, 390, 60); }},  // A falls back to its content's height: none
        {"the display growing taller",
         [&] {
             Engine::ApplicationSettings settings = Engine::Application::settings();
             settings.displayHeight = 2320;
             settings.displayWidth = 1480;
             Engine::Application::Configure(settings);
         },
         [&] { EXPECT_NEAR(Placed(*b).width, 790, 1e-3); }},  // 1480 - 680 less the padding
        {"the group switched off and its child resized",
         [&] {
             group->SetEnabled(false);
             b->SetSizeDelta({30, 30});
         },
         [&] { EXPECT_NEAR(Placed(*b).width, 30, 1e-3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        Step();
        c.check();
        ExpectPlaced(*otherRow, -100, 1500 - 200, 200, 20);  // the other group's place, in the container's terms
    }
    // After the changes the pass settles again.
    Step(2);
    const std::uint64_t after = ui.layoutRuns();
    Step(5);
    EXPECT_EQ(ui.layoutRuns(), after);
}

TEST_F(LayoutTest, AChangeLaysOutOnlyTheGroupsAboveIt) {
    auto* group = container->node().AddComponent<Engine::VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    RectTransform* a = Child("A", 100, 50);
    RectTransform* other = MakeRect("Other", canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 200});
    other->node().AddComponent<Engine::VerticalLayoutGroup>();
    RectTransform* otherRow =
        MakeRect("OtherRow", &other->node(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    Step(3);
    Engine::UiSystem& ui = *Engine::UiSystem::Current();
    const std::uint64_t before = ui.layoutRuns();

    // The container's layout, then one run that finds nothing moved; the other group is left alone.
    a->node().GetComponent<Engine::LayoutElement>()->SetPreferredHeight(70);
    Step();
    ExpectPlaced(*a, 0, 0, 400, 70);
    EXPECT_EQ(ui.layoutRuns() - before, 2u);
    // A row moved by hand is put back by its group, and the container is not laid out.
    otherRow->transform().SetLocalPosition({0, 0, 0});
    Step();
    EXPECT_EQ(ui.layoutRuns() - before, 4u);
    ExpectPlaced(*otherRow, -100, 1300, 200, 200);
}

}  // namespace
}  // namespace UiTests
