// The fixture the whole-game tests start from: the shipped game booted to a screen.
#include "tests/support/GameFixture.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "boot/Loader.h"
#include "ui/navigation/Screen.h"
#include "ui/navigation/ScreenManager.h"

namespace {

class GameFixtureTest : public TestSupport::GameFixture {};

TEST_F(GameFixtureTest, BootsTheShippedGameToItsFirstScreenAndRefusesAnUnknownOne) {
    ASSERT_TRUE(BootTo("splash"));
    EXPECT_EQ(CurrentScreen(), "splash");
    EXPECT_EQ(game().Find<Corvane::Loader>(), nullptr);  // the loader has removed itself
    Corvane::Screen* splash = game().Find<Corvane::ScreenManager>()->GetCurrentScreen();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->node().activeInHierarchy());

    bool reached = true;
    EXPECT_NONFATAL_FAILURE(reached = BootTo("noSuchScreen"), "no screen 'noSuchScreen' is registered");
    EXPECT_FALSE(reached);
    EXPECT_EQ(CurrentScreen(), "splash");
}

}  // namespace
