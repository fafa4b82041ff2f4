// SDL's events reaching the game through the window host: a mouse click presses a button where it is
// drawn, a finger on a touch screen is a touch, the back key and Return are keys, and a resized window
// is a new display size and dpi for the layout.
#include <SDL.h>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/window/WindowTestFixture.h"

namespace WindowTests {
namespace {

class WindowInputTest : public WindowTest {
protected:
    Uint32 windowId() { return SDL_GetWindowID(host().window()); }
    void Key(SDL_Keycode key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.windowID = windowId();
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
};

TEST_F(WindowInputTest, AMouseClickPressesTheButtonUnderIt) {
    Engine::Node* canvas = Engine::Node::Create("Canvas");
    Engine::RectTransform::Of(*canvas);
    canvas->AddComponent<Engine::Canvas>();
    Engine::Node* node = Engine::Node::Create("Play", canvas);
    auto* rect = Engine::RectTransform::Of(*node);
    rect->SetSizeDelta({120, 60});
    rect->SetAnchoredPosition({0, -100});  // centred at (180, 220) on the screen
    node->AddComponent<Engine::Image>();
    auto* button = node->AddComponent<Engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Step(1);

    Click(60, 560);  // far from the button
    Step(3);
    EXPECT_EQ(clicks, 0);
    // Down and up arrive between two frames, as a quick click does: the press still lasts a frame, for
    // the mouse button as for the touch it makes.
    Click(180, 220);
    Step(1);
    EXPECT_TRUE(Engine::Input::GetMouseButtonDown(0));
    EXPECT_EQ(Engine::Input::touchCount(), 1);
    Step(1);
    EXPECT_TRUE(Engine::Input::GetMouseButtonUp(0));
    Step(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowInputTest, FingersAreTouchesAndTheMouseTouchesToo) {
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.touchId = 1;
    down.tfinger.fingerId = 4242;
    down.tfinger.x = 0.25f;
    down.tfinger.y = 0.75f;  // from the top
    SDL_PushEvent(&down);
    Step(1);
    ASSERT_EQ(Engine::Input::touchCount(), 1);
    EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::BEGAN);
    EXPECT_EQ(Engine::Input::GetTouch(0).fingerId, 0);
    EXPECT_FLOAT_EQ(Engine::Input::GetTouch(0).position.x, 90.0f);
    EXPECT_FLOAT_EQ(Engine::Input::GetTouch(0).position.y, 160.0f);

    SDL_Event up = down;
    up.type = SDL_FINGERUP;
    SDL_PushEvent(&up);
    Step(1);
    EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::ENDED);
    Step(1);
    EXPECT_EQ(Engine::Input::touchCount(), 0);

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = windowId();
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 100;
    press.button.y = 40;
    SDL_PushEvent(&press);
    Step(1);
    ASSERT_EQ(Engine::Input::touchCount(), 1);
    EXPECT_FLOAT_EQ(Engine::Input::GetTouch(0).position.y, 600.0f);
    EXPECT_TRUE(Engine::Input::GetMouseButtonDown(0));
}

TEST_F(WindowInputTest, EscapeIsTheBackKeyAndReturnIsReturn) {
    Key(SDLK_ESCAPE, true);
    Step(1);
    EXPECT_TRUE(Engine::Input::GetKeyDown(Engine::KeyCode::ESCAPE));
    Key(SDLK_ESCAPE, false);
    Key(SDLK_RETURN, true);
    Step(1);
    EXPECT_TRUE(Engine::Input::GetKeyUp(Engine::KeyCode::ESCAPE));
    EXPECT_TRUE(Engine::Input::GetKeyDown(Engine::KeyCode::RETURN));
}

TEST_F(WindowInputTest, AResizedWindowIsANewDisplaySizeAndDpi) {
    EXPECT_EQ(Engine::Application::displayWidth(), 360);
    EXPECT_EQ(Engine::Application::displayHeight(), 640);
    // 360 x 640 is a third of the 1080 x 1920 phone at 420 dpi.
    EXPECT_FLOAT_EQ(Engine::Application::dpi(), 140.0f);
    SDL_SetWindowSize(host().window(), 540, 720);
    Step(2);
    EXPECT_EQ(Engine::Application::displayWidth(), 540);
    EXPECT_EQ(Engine::Application::displayHeight(), 720);
    EXPECT_FLOAT_EQ(Engine::Application::dpi(), 157.5f);  // the height is the tighter fit: 720 / 1920
    EXPECT_EQ(host().Capture().width, 540);
}

}  // namespace
}  // namespace WindowTests
