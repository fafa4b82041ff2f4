// Keys as screens and popups read them: one that a popup acted on is used up for the rest of its frame.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/support/TestRuntime.h"
#include "ui/navigation/NavigationInput.h"

namespace {

using Corvane::NavigationInput;
using Engine::KeyCode;

class NavigationInputTest : public TestSupport::RuntimeTest {};

TEST_F(NavigationInputTest, AConsumedKeyReadsAsUnpressedForTheRestOfItsFrameOnly) {
    Engine::Input::PressKey(KeyCode::ESCAPE);
    Step();
    EXPECT_TRUE(NavigationInput::KeyDown(KeyCode::ESCAPE));
    NavigationInput::ConsumeKey(KeyCode::ESCAPE);
    EXPECT_FALSE(NavigationInput::KeyDown(KeyCode::ESCAPE));
    EXPECT_TRUE(Engine::Input::GetKeyDown(KeyCode::ESCAPE));  // the key itself still went down
    EXPECT_FALSE(NavigationInput::KeyConsumed(KeyCode::RETURN));

    // The next frame is a new one: its release is there to read.
    Engine::Input::ReleaseKey(KeyCode::ESCAPE);
    Step();
    EXPECT_FALSE(NavigationInput::KeyConsumed(KeyCode::ESCAPE));
    EXPECT_TRUE(NavigationInput::KeyUp(KeyCode::ESCAPE));
    NavigationInput::ConsumeKey(KeyCode::ESCAPE);
    EXPECT_FALSE(NavigationInput::KeyUp(KeyCode::ESCAPE));
}

}  // namespace
