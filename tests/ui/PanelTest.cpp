// Panels: the owner's handler gets every click of the panel's buttons by name, once per registration,
// inactive buttons included; input is refused while a popup is open or the busy overlay is up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/NavigationTestFixture.h"
#include "ui/navigation/Panel.h"

namespace NavigationTests {
namespace {

using TestSupport::UiDriver;
using Lines = std::vector<std::string>;

class PanelTest : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        StartNavigation();
        screens->SetScreen("main");
        Step();
        panel = screens->GetScreen("main")->node().FindInSubtree("StorePanel")->GetComponent<Corvane::Panel>();
        ASSERT_NE(panel, nullptr);
    }
    Corvane::Panel* panel = nullptr;
};

TEST_F(PanelTest, EveryRegistrationBindsEveryButtonOnce) {
    Lines clicks;
    panel->RegisterButtons([&](const std::string& name) { clicks.push_back("first " + name); });
    panel->RegisterButtons([&](const std::string& name) { clicks.push_back("second " + name); });
    ASSERT_TRUE(UiDriver::Tap("StorePanel/BuyButton"));
    EXPECT_EQ(clicks, (Lines{"first BuyButton", "second BuyButton"}));

    // Inactive when registered, bound all the same.
    clicks.clear();
    panel->node().FindInSubtree("MoreButton")->SetActive(true);
    ASSERT_TRUE(UiDriver::Tap("StorePanel/MoreButton"));
    EXPECT_EQ(clicks, (Lines{"first MoreButton", "second MoreButton"}));

    // Buttons made later are not bound.
    clicks.clear();
    Engine::Node* late = Engine::Resources::InstantiateJson(
        Corvane::Json::parse(R"({"name": "LateButton", "components": [{"type": "RectTransform",
            "anchoredPosition": [0, 120], "sizeDelta": [300, 100]}, {"type": "Image"}, {"type": "Button"}]})"),
        &panel->node());
    ASSERT_NE(late, nullptr);
    ASSERT_TRUE(UiDriver::Tap("StorePanel/LateButton"));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PanelTest, InputWaitsForTheLastPopupToCloseAndTheBusyOverlayToGo) {
    EXPECT_TRUE(panel->IsInputEnabled());
    popups->Show("a");
    popups->Show("c");
    EXPECT_FALSE(panel->IsInputEnabled());
    popups->Back();
    EXPECT_FALSE(panel->IsInputEnabled());  // one still open
    Corvane::BusyOverlay::instance->Show();
    popups->Back();
    EXPECT_FALSE(panel->IsInputEnabled());  // busy
    Corvane::BusyOverlay::instance->Hide();
    EXPECT_TRUE(panel->IsInputEnabled());
}

}  // namespace
}  // namespace NavigationTests
