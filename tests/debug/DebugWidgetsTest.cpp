// The rows of a debug page: names, ends, what each shows and what each writes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/DebugButtonControl.h"
#include "debug/DebugEntryControl.h"
#include "debug/DebugHeaderControl.h"
#include "debug/DebugLabelControl.h"
#include "debug/DebugRadioButtonsControl.h"
#include "debug/DebugSearchControl.h"
#include "debug/DebugSpacerControl.h"
#include "debug/DebugTextInputControl.h"
#include "debug/DebugToggleGroupControl.h"
#include "debug/DebugToggleSwitchControl.h"
#include "engine/platform/Application.h"
#include "engine/ui/RectTransform.h"
#include "tests/debug/RowsFixture.h"
#include "tests/support/LogCapture.h"

namespace DebugTest {
namespace {

using namespace Corvane;
using TestSupport::UiDriver;

std::string EndsOf(Engine::Node& row) {
    auto on = [&](const char* name) { return row.FindInSubtree(name)->activeSelf(); };
    std::string ends;
    ends += on("BackgroundTopRound") ? "R" : on("BackgroundTopFlat") ? "F" : "?";
    ends += on("BackgroundBottomRound") ? "R" : on("BackgroundBottomFlat") ? "F" : "?";
    // Exactly one of each pair shows.
    if (on("BackgroundTopRound") == on("BackgroundTopFlat")) ends += "!";
    if (on("BackgroundBottomRound") == on("BackgroundBottomFlat")) ends += "!";
    return ends;
}

class WidgetsTest : public RowsFixture {};

TEST_F(WidgetsTest, RowsAreNamedAfterTheirTitlesAndTakeTheEndsTheyAreGiven) {
    struct Made {
        Engine::Node* node;
        std::string name;
        std::string ends;
    };
    std::vector<Made> made;
    ASSERT_TRUE(ShowRows([&](Engine::Transform* parent) {
        auto add = [&](DebugControl* row, std::string name, std::string ends) {
            ASSERT_NE(row, nullptr) << name;
            made.push_back({&row->node(), std::move(name), std::move(ends)});
        };
        add(DebugHeaderControl::Create(parent, "Wallet"), "Wallet", "");
        add(DebugLabelControl::Create(parent, "Coins", "12", true, false), "Coins", "RF");
        add(DebugLabelControl::Create(parent, "", "only text", false, true), "only text", "FR");
        add(DebugButtonControl::Create(
                parent, "Add coins", [] {}, true, true),
            "Add coins", "RR");
        add(DebugEntryControl::Create(parent, "Shop", "\uF07A", DebugEntryControl::Color::BLUE, {}, false, false),
            "Shop", "FF");
        add(DebugToggleSwitchControl::Create(
                parent, "Sound", [] { return true; }, [](bool) {}, true, false),
            "Sound", "RF");
        add(DebugTextInputControl::Create(parent, "Name", "nick", {}, {}, DebugTextInputControl::Style::NORMAL, false,
                                          true),
            "Name", "FR");
        add(DebugTextInputControl::Create(parent, "", "typed", "", {}, {}, {}, DebugTextInputControl::Style::URL, false,
                                          false),
            "typed", "FF");
        add(DebugSearchControl::Create(parent, {}, {}), "DebugSearchControl", "");
        add(DebugToggleGroupControl::Create(parent, {"a"}, {DebugData(1)}, {}, {}, true, true),
            "DebugToggleGroupControl", "");
        add(DebugRadioButtonsControl::Create(parent, "Mode", {"x"}, {DebugData(1)}, {}, {}, false, true),
            "DebugRadioButtonsControl", "FR");
        Engine::Node* spacer = DebugSpacerControl::Create(parent);
        ASSERT_NE(spacer, nullptr);
        EXPECT_EQ(spacer->GetComponent<DebugControl>(), nullptr);  // the spacer is only content
        made.push_back({spacer, "Spacer", ""});
    }));
    for (const Made& m : made) {
        EXPECT_EQ(m.node->name(), m.name);
        if (!m.ends.empty()) {
            EXPECT_EQ(EndsOf(*m.node), m.ends) << m.name;
        }
    }
    // Every row but the spacer is found by the page, in order.
    EXPECT_EQ(page().controls().size(), made.size() - 1);
}

TEST_F(WidgetsTest, AMissingTemplateOrChildIsAWarningAndNoRow) {
    TestSupport::LogCapture log;
    DebugLabelControl* label = nullptr;
    ASSERT_TRUE(ShowRows([&](Engine::Transform* parent) {
        Engine::Node* broken = DebugControl::Instantiate(DebugLabelControl::PREFAB_PATH, parent, "Broken");
        ASSERT_NE(broken, nullptr);
        DebugControl::Discard(*broken);
        label = DebugLabelControl::Create(nullptr, "Nowhere", "x", true, true);
    }));
    EXPECT_EQ(label, nullptr);
    EXPECT_EQ(page().contentContainer()->node().childCount(), 0);
    EXPECT_TRUE(log.Contains("has no parent", Engine::LogLevel::WARNING));
    EXPECT_EQ(DebugControl::Instantiate("Prefabs/UI/Debug/Controls/NoSuchRow", page().contentContainer(), "x"),
              nullptr);
    EXPECT_TRUE(log.Contains("NoSuchRow", Engine::LogLevel::WARNING));
}

TEST_F(WidgetsTest, AHeaderShowsItsTextInCapitals) {
    DebugHeaderControl* header = nullptr;
    ASSERT_TRUE(
        ShowRows([&](Engine::Transform* parent) { header = DebugHeaderControl::Create(parent, "daily größe"); }));
    EXPECT_EQ(header->text()->text(), "DAILY GRÖßE");
}

TEST_F(WidgetsTest, ALongTitleIsCutExceptOnATitleOnlyRowAndTheValueGetsWhatIsLeft) {
    // Titles measured at 600 and 700 units by the row's own title text.
    std::string wide, wider;
    std::vector<DebugLabelControl*> rows;
    ASSERT_TRUE(ShowRows([&](Engine::Transform* parent) {
        DebugLabelControl* probe = DebugLabelControl::Create(parent, "probe", "", true, true);
        Engine::Text& title = *probe->titleText();
        auto measuring = [&](float width) {
            std::string text;
            while (title.GetPreferredWidth(text + "m") <= width) text += "m";
            while (title.GetPreferredWidth(text + "i") <= width) text += "i";
            return text;
        };
        wide = measuring(600.0f);
        wider = measuring(700.0f);
        rows.push_back(DebugLabelControl::Create(parent, wide, "value", true, false));
        rows.push_back(DebugLabelControl::Create(parent, wide, DebugLabelControl::Style::CAPTION, false, false));
        rows.push_back(DebugLabelControl::Create(
            parent, wider, [] { return std::string("v"); }, false, false));
        rows.push_back(DebugLabelControl::Create(parent, "Short", "value", false, true));
    }));
    Step(2);
    const float wideWidth = rows[0]->titleText()->GetPreferredWidth(wide);
    ASSERT_GT(wideWidth, 590.0f);
    ASSERT_LE(wideWidth, 600.0f);
    struct Case {
        std::size_t row;
        bool cut;
        float valueWidth;
    };
    for (const Case& c : std::vector<Case>{{0, true, 620.0f - wideWidth},
                                           {1, false, 620.0f - wideWidth},
                                           {2, true, 0.0f},
                                           {3, false, 620.0f - rows[3]->titleText()->preferredWidth()}}) {
        SCOPED_TRACE(c.row);
        const std::string shown = rows[c.row]->titleText()->text();
        EXPECT_EQ(shown.ends_with("\u2026"), c.cut);
        if (c.cut) {
            EXPECT_LE(rows[c.row]->titleText()->preferredWidth(), 520.0f);
        }
        Engine::RectTransform& value = *Engine::RectTransform::Of(rows[c.row]->valueText()->node());
        EXPECT_NEAR(value.sizeDelta().x, c.valueWidth, 0.01f);
        EXPECT_NEAR(value.sizeDelta().y, 100.0f, 0.01f);
        EXPECT_NEAR(rows[c.row]->valueText()->node().GetComponent<TextWidthLimit>()->maxWidth(), c.valueWidth, 0.01f);
    }
    EXPECT_EQ(rows[1]->titleText()->color().ToColor32(), (Engine::Color32{152, 152, 160, 255}));
    EXPECT_EQ(rows[0]->titleText()->color().ToColor32(), (Engine::Color32{255, 255, 255, 255}));
}

TEST_F(WidgetsTest, ALongPressCopiesWhatTheRowShowsThenAndFlashesTheToast) {
    int coins = 5;
    ASSERT_TRUE(ShowRows([&](Engine::Transform* parent) {
        DebugLabelControl::Create(
            parent, "Coins", [&] { return std::to_string(coins); }, true, false);
        DebugLabelControl::Create(parent, "Version", "1.2.3", false, false);
        DebugLabelControl::Create(parent, "Only the title", DebugLabelControl::Style::NORMAL, false, true);
    }));
    coins = 42;
    Step();
    EXPECT_EQ(UiDriver::TextOf("Coins/Value"), "42");  // live every frame
    struct Case {
        const char* row;
        std::string copied;
    };
    for (const Case& c :
         std::vector<Case>{{"Coins", "43"}, {"Version", "1.2.3"}, {"Only the title", "Only the title"}}) {
        SCOPED_TRACE(c.row);
        coins = 43;
        ASSERT_TRUE(UiDriver::Hold(c.row, 1.2));
        coins = 44;
        EXPECT_EQ(Engine::Application::systemCopyBuffer(), c.copied);
        Engine::Node* toast = UiDriver::Find(std::string(c.row) + "/Toast");
        EXPECT_TRUE(toast->activeSelf());
        EXPECT_TRUE(toast->GetComponent<Tweener>()->playing());
    }
    EXPECT_EQ(DebugLabelControl::FormatDate(Engine::DateTime::MinValue), "-");
    EXPECT_EQ(DebugLabelControl::FormatDate(Engine::DateTime(2026, 3, 7, 9, 5, 59)), "2026-03-07, 09:05");
}

TEST_F(WidgetsTest, ACriticalButtonIsRedAtRestAndHoveredOnlyAndFollowsItsEnabledState) {
    DebugButtonControl *normal = nullptr, *critical = nullptr;
    bool enabled = true;
    int taps = 0;
    ASSERT_TRUE(ShowRows([&](Engine::Transform* parent) {
        normal = DebugButtonControl::Create(
            parent, "Save", [&] { ++taps; }, true, false);
        critical = DebugButtonControl::Create(
            parent, "Delete", [&] { ++taps; }, [&] { return enabled; }, DebugButtonControl::Style::CRITICAL, false,
            true);
    }));
    const auto& n = normal->button()->colors();
    const auto& c = critical->button()->colors();
    EXPECT_EQ(n.normalColor.ToColor32(), (Engine::Color32{8, 132, 252, 255}));
    EXPECT_EQ(c.normalColor.ToColor32(), (Engine::Color32{255, 55, 95, 255}));
    EXPECT_EQ(c.highlightedColor.ToColor32(), (Engine::Color32{255, 55, 95, 255}));
    // The template's own pressed, selected and disabled tints.
    EXPECT_EQ(c.pressedColor.ToColor32(), (Engine::Color32{0x5E, 0x5E, 0x66, 0xFF}));
    EXPECT_EQ(c.selectedColor.ToColor32(), (Engine::Color32{8, 132, 252, 255}));
    EXPECT_EQ(c.disabledColor.ToColor32(), (Engine::Color32{0x5E, 0x5E, 0x66, 0x80}));
    EXPECT_EQ(critical->text()->text(), "Delete");

    ASSERT_TRUE(UiDriver::Tap("Delete"));
    EXPECT_EQ(taps, 1);
    enabled = false;
    Step();
    EXPECT_FALSE(critical->button()->interactable());
    EXPECT_FALSE(UiDriver::TryTap("Delete"));
    EXPECT_EQ(taps, 1);
    ASSERT_TRUE(UiDriver::Tap("Save"));
    EXPECT_EQ(taps, 2);
}

TEST_F(WidgetsTest, TheSearchReportsTheTrimmedTextAndShowsResetForAnyText) {
    std::vector<std::string> changed, submitted;
    ASSERT_TRUE(ShowRows([&](Engine::Transform* parent) {
        DebugSearchControl::Create(
            parent, [&](const std::string& t) { changed.push_back(t); },
            [&](const std::string& t) { submitted.push_back(t); });
    }));
    EXPECT_FALSE(UiDriver::Find("SearchResetButton")->activeSelf());
    ASSERT_TRUE(UiDriver::Type("SearchInputField", "  "));
    EXPECT_EQ(changed.back(), "");
    EXPECT_TRUE(UiDriver::Find("SearchResetButton")->activeSelf());
    ASSERT_TRUE(UiDriver::Type("SearchInputField", "ab "));
    EXPECT_EQ(changed.back(), "ab");
    ASSERT_TRUE(UiDriver::Submit("SearchInputField"));
    EXPECT_EQ(submitted, (std::vector<std::string>{"ab"}));
    ASSERT_TRUE(UiDriver::Tap("SearchResetButton"));
    EXPECT_EQ(changed.back(), "");
    EXPECT_EQ(UiDriver::TextOf("SearchInputField"), "");
    EXPECT_FALSE(UiDriver::Find("SearchResetButton")->activeSelf());
}

TEST_F(WidgetsTest, ASwitchShowsTheValueAndWritesThePlayersChoiceOnceItHasMoved) {
    bool sound = true;
    bool enabled = true;
    std::vector<bool> written;
    DebugToggleSwitchControl* row = nullptr;
    ASSERT_TRUE(ShowRows([&](Engine::Transform* parent) {
        row = DebugToggleSwitchControl::Create(
            parent, "Sound", [&] { return sound; },
            [&](bool on) {
                written.push_back(on);
                sound = on;
            },
            [&] { return enabled; }, true, true);
    }));
    EXPECT_TRUE(row->toggle()->isOn());
    ASSERT_TRUE(UiDriver::Tap("Sound/Toggle"));
    RunFor(0.5);
    EXPECT_EQ(written, (std::vector<bool>{false}));
    sound = true;
    page().Refresh();
    EXPECT_TRUE(row->toggle()->isOn());
    EXPECT_EQ(written.size(), 1u);  // a refresh writes nothing
    enabled = false;
    Step();
    EXPECT_FALSE(row->toggle()->interactable());
}

TEST_F(WidgetsTest, AToggleGroupChoosesByEqualityAndReportsEveryChoice) {
    int level = 7;  // equal to no choice's data
    std::vector<int> written;
    DebugToggleGroupControl *group = nullptr, *broken = nullptr;
    ASSERT_TRUE(ShowRows([&](Engine::Transform* parent) {
        group = DebugToggleGroupControl::Create(
            parent, {"Low", "Middle", "High"}, {DebugData(1), DebugData(2), DebugData(3)},
            [&] { return DebugData(level); },
            [&](const DebugData& d) {
                written.push_back(*d.get<int>());
                level = *d.get<int>();
            },
            true, true);
        broken =
            DebugToggleGroupControl::Create(parent, {"a", "b", "c"}, {DebugData(1), DebugData(2)}, {}, {}, true, true);
    }));
    ASSERT_EQ(group->choices().size(), 3u);
    for (const auto& choice : group->choices()) EXPECT_FALSE(choice.toggle->isOn());
    EXPECT_EQ(EndsOf(*group->choices()[0].node), "RF");
    EXPECT_EQ(EndsOf(*group->choices()[1].node), "FF");
    EXPECT_EQ(EndsOf(*group->choices()[2].node), "FR");
    EXPECT_NEAR(Engine::RectTransform::Of(group->node())->rect().height, 300.0f, 0.01f);

    const std::string middle = group->choices()[1].node->Path();
    ASSERT_TRUE(UiDriver::Tap(middle));
    EXPECT_EQ(written, (std::vector<int>{2}));
    EXPECT_TRUE(group->choices()[1].toggle->isOn());
    ASSERT_TRUE(UiDriver::Tap(group->choices()[2].node->Path()));
    EXPECT_EQ(written, (std::vector<int>{2, 3}));
    // Tapping the chosen one keeps it chosen and reports it again.
    ASSERT_TRUE(UiDriver::Tap(group->choices()[2].node->Path()));
    EXPECT_EQ(written, (std::vector<int>{2, 3, 3}));
    EXPECT_TRUE(group->choices()[2].toggle->isOn());
    EXPECT_TRUE(group->GetSelectedData() == DebugData(3));
    EXPECT_FALSE(group->GetSelectedData() == DebugData(3L));  // another type is another value

    EXPECT_TRUE(broken->choices().empty());
    EXPECT_NEAR(Engine::RectTransform::Of(broken->node())->rect().height, 0.0f, 0.01f);
    EXPECT_FALSE(broken->GetSelectedData().has());
}

TEST_F(WidgetsTest, RadioButtonsLeaveTheChosenOneUntappable) {
    std::string mode = "b";
    std::vector<std::string> written;
    DebugRadioButtonsControl* radio = nullptr;
    ASSERT_TRUE(ShowRows([&](Engine::Transform* parent) {
        radio = DebugRadioButtonsControl::Create(
            parent, "Mode", {"A", "B", "C"}, {DebugData("a"), DebugData("b"), DebugData("c")},
            [&] { return DebugData(mode); },
            [&](const DebugData& d) {
                written.push_back(*d.get<std::string>());
                mode = *d.get<std::string>();
            },
            true, true);
    }));
    ASSERT_EQ(radio->buttons().size(), 3u);
    auto interactable = [&] {
        std::string s;
        for (const auto& b : radio->buttons()) s += b.button->interactable() ? "1" : "0";
        return s;
    };
    EXPECT_EQ(interactable(), "101");
    ASSERT_TRUE(UiDriver::Tap(radio->buttons()[2].button->node().Path()));
    EXPECT_EQ(written, (std::vector<std::string>{"c"}));
    EXPECT_EQ(interactable(), "110");
    Engine::Node* model = UiDriver::Find("DebugRadioButtonsControl/Container/Button");
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->activeSelf());  // the model button
}

TEST_F(WidgetsTest, ATextFieldWritesOnSubmitOnlyAndFollowsTheValueWhenNotEdited) {
    std::string name = "Ada";
    std::vector<std::string> written;
    DebugTextInputControl* row = nullptr;
    ASSERT_TRUE(ShowRows([&](Engine::Transform* parent) {
        row = DebugTextInputControl::Create(
            parent, "Nickname", "your name", [&] { return name; }, [&](const std::string& t) { written.push_back(t); },
            DebugTextInputControl::Style::EMAIL, true, true);
    }));
    EXPECT_EQ(UiDriver::TextOf("Nickname/InputField"), "Ada");
    EXPECT_EQ(UiDriver::TextOf("Nickname/InputField/Placeholder"), "your name");
    EXPECT_EQ(row->inputField()->keyboardType(), Engine::InputField::KeyboardType::EMAIL_ADDRESS);
    ASSERT_TRUE(UiDriver::Type("Nickname/InputField", "m"));
    name = "Bob";
    Step();
    EXPECT_EQ(UiDriver::TextOf("Nickname/InputField"), "Adam");  // being edited: left alone
    EXPECT_TRUE(written.empty());
    ASSERT_TRUE(UiDriver::Submit("Nickname/InputField"));
    EXPECT_EQ(written, (std::vector<std::string>{"Adam"}));
    Step();
    EXPECT_EQ(UiDriver::TextOf("Nickname/InputField"), "Bob");
}

TEST_F(WidgetsTest, AnEntrysEndsCanBeChangedAtOnce) {
    DebugEntryControl* entry = nullptr;
    int taps = 0;
    ASSERT_TRUE(ShowRows([&](Engine::Transform* parent) {
        entry = DebugEntryControl::Create(
            parent, "Shop", "\uF07A", DebugEntryControl::Color::GRAY, [&] { ++taps; }, true, true);
    }));
    EXPECT_EQ(EndsOf(entry->node()), "RR");
    entry->SetIsTop(false);
    EXPECT_EQ(EndsOf(entry->node()), "FR");
    entry->SetIsBottom(false);
    EXPECT_EQ(EndsOf(entry->node()), "FF");
    ASSERT_TRUE(UiDriver::Tap("Shop"));
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace DebugTest
