// The animated counter: the number that progress stands for (halves to even, progress clamped), written with
// thousands separators or plain, alone or through a format, and frozen while disabled.
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/ui/WidgetTestFixture.h"
#include "ui/widgets/AnimatedCounter.h"

namespace WidgetTests {
namespace {

class CounterTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        label = MakeRect("TrophyCount", MakeCanvas("Canvas"), {0, 0}, {300, 60})->node().AddComponent<Engine::Text>();
        counter = label->node().AddComponent<Corvane::AnimatedCounter>();
    }
    Engine::Text* label = nullptr;
    Corvane::AnimatedCounter* counter = nullptr;
};

TEST_F(CounterTest, TheValueIsTheNearestWholeNumberWithHalvesToEven) {
    const struct {
        int minValue, maxValue;
        float progress;
        long long value;
    } cases[] = {
        {0, 3, 0.5f, 2},       // 1.5 -> 2
        {0, 3, 0.25f, 1},      // 0.75 -> 1
        {0, 5, 0.5f, 2},       // 2.5 -> 2
        {0, 7, 0.5f, 4},       // 3.5 -> 4
        {0, 3, -2, 0},         // clamped
        {0, 3, 7, 3},          // clamped
        {10, 20, 0.04f, 10},   // 10.4
        {100, 50, 0.5f, 75},   // counting down
        {-10, 10, 0.25f, -5},  // below zero
        {0, 1000000, 1, 1000000},
    };
    for (const auto& c : cases) {
        counter->minValue = c.minValue;
        counter->maxValue = c.maxValue;
        counter->progress = c.progress;
        EXPECT_EQ(counter->CurrentValue(), c.value) << c.minValue << ".." << c.maxValue << " at " << c.progress;
    }
}

TEST_F(CounterTest, TheLabelShowsTheNumberEveryFrameInItsWritingAndFormat) {
    counter->maxValue = 20000;
    counter->progress = 0.61725f;  // 12345
    Step();
    EXPECT_EQ(label->text(), "12,345");
    counter->thousandsSeparator = false;
    Step();
    EXPECT_EQ(label->text(), "12345");
    counter->thousandsSeparator = true;
    counter->format = "{0}/20,000";  // the trophy road's running count against its tier
    counter->progress = 0.5f;
    Step();
    EXPECT_EQ(label->text(), "10,000/20,000");
    counter->format = "+{0}";
    counter->progress = 0.00005f;  // 1
    Step();
    EXPECT_EQ(label->text(), "+1");

    counter->SetEnabled(false);  // its last text stays
    counter->progress = 1;
    Step();
    EXPECT_EQ(label->text(), "+1");
}

TEST_F(CounterTest, AClipSetsTheProgressByName) {
    counter->maxValue = 3;
    counter->SetAnimatedFloat("progress", 0.5f);
    counter->SetAnimatedFloat("alpha", 0.0f);  // not one of its properties
    Step();
    EXPECT_EQ(label->text(), "2");
}

TEST_F(CounterTest, ACounterWithoutALabelDoesNothing) {
    auto* lonely = Engine::Node::Create("Lonely")->AddComponent<Corvane::AnimatedCounter>();
    lonely->progress = 0.5f;
    Step();
    EXPECT_EQ(lonely->CurrentText(), "50");
}

}  // namespace
}  // namespace WidgetTests
