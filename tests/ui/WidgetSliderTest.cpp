// The range slider: values, limits and whole numbers placed on the track, the three kinds of drag, drags
// handed on to an enclosing list, and equal limits that leave the values alone.
#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/ui/WidgetTestFixture.h"
#include "ui/widgets/MinMaxSlider.h"

namespace WidgetTests {
namespace {

using Corvane::MinMaxSlider;
using DragState = MinMaxSlider::DragState;

// The track is 800 wide, centred on the screen: x 140 to 940 at y 960 on the screen.
class WidgetSliderTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        canvas = MakeCanvas("Canvas");
        Build(canvas);
    }
    void Build(Engine::Node* parent) {
        Engine::Image* track = MakeBox("Range", parent, {0, 0}, {800, 40});
        slider = track->node().AddComponent<MinMaxSlider>();
        slider->minHandle = MakeBox("MinHandle", &track->node(), {0, 0}, {40, 60})->rectTransform();
        slider->maxHandle = MakeBox("MaxHandle", &track->node(), {0, 0}, {40, 60})->rectTransform();
        slider->middleGraphic = MakeRect("Band", &track->node(), {0, 0}, {0, 0});
        slider->minText = MakeRect("MinText", &track->node(), {0, -60}, {100, 40})->node().AddComponent<Engine::Text>();
        slider->maxText = MakeRect("MaxText", &track->node(), {0, 60}, {100, 40})->node().AddComponent<Engine::Text>();
        slider->onValueChanged.AddListener([this](float min, float max) { told.emplace_back(min, max); });
        Step();
        slider->SetValuesWithoutNotify(25, 75);
    }
    float HandleX(const Engine::Ref<Engine::RectTransform>& handle) const { return handle->transform().position().x; }
    void Drag(float fromX, float toX, float dy = 0, int steps = 4) {
        Down({fromX, 960});
        for (int i = 1; i <= steps; ++i) Move({fromX + (toX - fromX) * i / steps, 960 + dy * i / steps});
        Up({toX, 960 + dy});
    }

    Engine::Node* canvas = nullptr;
    MinMaxSlider* slider = nullptr;
    std::vector<std::pair<float, float>> told;
};

TEST_F(WidgetSliderTest, ValuesPlaceTheHandlesLabelsAndBandAndNotifyUnlessAskedNotTo) {
    EXPECT_TRUE(told.empty());
    EXPECT_FLOAT_EQ(HandleX(slider->minHandle), 340);
    EXPECT_FLOAT_EQ(HandleX(slider->maxHandle), 740);
    EXPECT_FLOAT_EQ(slider->minHandle->transform().position().y, 960);
    EXPECT_EQ(slider->minText->text(), "25");
    EXPECT_EQ(slider->maxText->text(), "75");
    EXPECT_FLOAT_EQ(slider->middleGraphic->offsetMin().x, 200);  // from the track's left edge
    EXPECT_FLOAT_EQ(slider->middleGraphic->offsetMax().x, -200);
    EXPECT_EQ(slider->Values().ToString(), "Values(min:25, max:75) | Limits(min:0, max:100)");
    EXPECT_EQ(MinMaxSlider::MinMaxValues::DEFUALT.ToString(), slider->Values().ToString());

    slider->SetValues(10.5f, 90);
    EXPECT_EQ(told, (std::vector<std::pair<float, float>>{{10.5f, 90}}));
    EXPECT_FLOAT_EQ(HandleX(slider->minHandle), 224);
    EXPECT_EQ(slider->minText->text(), "10");  // halves to even
    slider->SetValues({20, 40, -100, 100});
    EXPECT_FLOAT_EQ(HandleX(slider->minHandle), 140 + 800 * 0.6f);
    EXPECT_EQ(told.size(), 2u);
}

TEST_F(WidgetSliderTest, WholeNumbersRoundValuesAndLimitsHalvesToEven) {
    slider->wholeNumbers = true;
    slider->SetValues(2.5f, 3.5f);
    EXPECT_FLOAT_EQ(slider->minValue, 2);
    EXPECT_FLOAT_EQ(slider->maxValue, 4);
    slider->SetLimits(0.5f, 10.5f);
    EXPECT_FLOAT_EQ(slider->minLimit, 0);
    EXPECT_FLOAT_EQ(slider->maxLimit, 10);
}

TEST_F(WidgetSliderTest, NewLimitsMoveNothingUntilValuesAreSetAndOutsideValuesPinToTheEnds) {
    slider->SetLimits(40, 60);
    EXPECT_FLOAT_EQ(HandleX(slider->minHandle), 340);
    EXPECT_FLOAT_EQ(slider->minValue, 25);
    slider->SetValuesWithoutNotify(25, 75);
    EXPECT_FLOAT_EQ(slider->minValue, 25);  // kept, though outside
    EXPECT_FLOAT_EQ(slider->maxValue, 75);
    EXPECT_FLOAT_EQ(HandleX(slider->minHandle), 140);
    EXPECT_FLOAT_EQ(HandleX(slider->maxHandle), 940);
    EXPECT_TRUE(told.empty());
}

TEST_F(WidgetSliderTest, DraggingAtOrLeftOfTheMinHandleMovesItUpToTheMaxHandle) {
    Drag(345, 445);  // within the min handle
    EXPECT_EQ(slider->dragState, DragState::MIN);
    EXPECT_NEAR(slider->minValue, 38.125f, 1e-3);  // the handle follows the pointer, not the grab offset
    EXPECT_FLOAT_EQ(slider->maxValue, 75);
    EXPECT_FALSE(told.empty());
    EXPECT_EQ(slider->minHandle->node().GetSiblingIndex(), slider->minHandle->node().parent()->childCount() - 1);

    Drag(200, 900);  // left of it: grabs it, and it stops at the max handle
    EXPECT_FLOAT_EQ(slider->minValue, 75);
    EXPECT_FLOAT_EQ(slider->maxValue, 75);
}

TEST_F(WidgetSliderTest, DraggingRightOfTheMaxHandleMovesItToTheTracksEnd) {
    Drag(800, 1000);
    EXPECT_EQ(slider->dragState, DragState::MAX);
    EXPECT_FLOAT_EQ(slider->minValue, 25);
    EXPECT_FLOAT_EQ(slider->maxValue, 100);
}

TEST_F(WidgetSliderTest, DraggingBetweenTheHandlesMovesBothEachStoppingAtAnEnd) {
    // Both move by the pointer's way from where the drag began (past the drag threshold, after the first
    // 25 of these 100 units).
    Drag(540, 640);
    EXPECT_EQ(slider->dragState, DragState::BOTH);
    EXPECT_NEAR(slider->minValue, 25 + 75 / 8.0f, 1e-3);
    EXPECT_NEAR(slider->maxValue, 75 + 75 / 8.0f, 1e-3);
    Drag(540, 800);  // the max handle stops at 1, the min one goes on
    EXPECT_NEAR(slider->minValue, 34.375f + 195 / 8.0f, 1e-3);
    EXPECT_FLOAT_EQ(slider->maxValue, 100);
}

TEST_F(WidgetSliderTest, WithWholeNumbersTheHandlesSnapWhileDragging) {
    slider->wholeNumbers = true;
    Down({345, 960});
    Move({360, 960});
    Move({371, 960});  // 28.875 -> 29
    EXPECT_FLOAT_EQ(slider->minValue, 29);
    EXPECT_FLOAT_EQ(HandleX(slider->minHandle), 140 + 8 * 29);
    Up({371, 960});
}

TEST_F(WidgetSliderTest, BothHandlesAtAnEndLeaveTheOneThatCanMoveAwayOnTop) {
    Drag(900, 0);  // the max handle to the far left, where it meets the min handle...
    slider->SetValuesWithoutNotify(0, 0);
    Drag(160, 170);  // ...and a drag on both at 0
    const int last = slider->minHandle->node().parent()->childCount() - 1;
    EXPECT_EQ(slider->maxHandle->node().GetSiblingIndex(), last);
    slider->SetValuesWithoutNotify(100, 100);
    Drag(920, 930);
    EXPECT_EQ(slider->minHandle->node().GetSiblingIndex(), last);
}

TEST_F(WidgetSliderTest, EqualLimitsKeepTheValuesAndTheHandlesAtTheStart) {
    slider->SetValues(5, 5, 10, 10, true);
    EXPECT_FLOAT_EQ(HandleX(slider->minHandle), 140);
    EXPECT_FLOAT_EQ(HandleX(slider->maxHandle), 140);
    EXPECT_FALSE(std::isnan(slider->middleGraphic->offsetMin().x));
    told.clear();
    Drag(540, 700);
    EXPECT_FLOAT_EQ(slider->minValue, 5);
    EXPECT_FLOAT_EQ(slider->maxValue, 5);
    EXPECT_TRUE(told.empty());
}

// A mostly vertical drag over a slider inside a scrolling list scrolls the list.
class WidgetSliderInListTest : public WidgetSliderTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        canvas = MakeCanvas("Canvas");
        Engine::Image* view = MakeBox("List", canvas, {0, 0}, {1000, 600});
        list = view->node().AddComponent<Engine::ScrollRect>();
        list->SetHorizontal(false);
        list->SetInertia(false);
        list->SetMovementType(Engine::ScrollRect::MovementType::UNRESTRICTED);
        Engine::RectTransform* content = MakeRect("Content", &view->node(), {0, 0}, {1000, 2000});
        list->SetContent(content);
        Build(&content->node());
    }
    Engine::ScrollRect* list = nullptr;
};

TEST_F(WidgetSliderInListTest, AVerticalDragIsHandedOnAndChangesNoValue) {
    const Engine::Vector2 start = list->content()->anchoredPosition();
    const float before = start.y;
    Drag(540, 560, 200);
    EXPECT_TRUE(slider->passDragEvents);
    EXPECT_FLOAT_EQ(slider->minValue, 25);
    EXPECT_FLOAT_EQ(slider->maxValue, 75);
    EXPECT_TRUE(told.empty());
    EXPECT_NEAR(list->content()->anchoredPosition().y - before, 200, 1);
    EXPECT_FALSE(list->dragging());  // the end of the drag reached the list too

    list->content()->SetAnchoredPosition(start);
    Drag(540, 640);  // a sideways drag stays with the slider
    EXPECT_FALSE(slider->passDragEvents);
    EXPECT_NEAR(slider->minValue, 25 + 75 / 8.0f, 1e-3);
    EXPECT_FLOAT_EQ(list->content()->anchoredPosition().y, before);
}

}  // namespace
}  // namespace WidgetTests
