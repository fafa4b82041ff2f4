#pragma once
// A runtime for the widget tests: the engine's UI and the widget component types registered, a 1080 x 1920
// display, frames of 1/64 s (exact in binary, so thresholds of whole seconds fall on frame edges) unless a
// test asks for another frame time, and helpers for touches and trees made in code.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestRuntime.h"
#include "ui/widgets/WidgetComponents.h"

namespace WidgetTests {

class WidgetTest : public TestSupport::RuntimeTest {
protected:
    Engine::RuntimeOptions Options() override {
        Engine::RegisterUiComponents();
        Corvane::RegisterWidgetComponents();
        Engine::RuntimeOptions options = BaseOptions();
        options.application.displayWidth = 1080;
        options.application.displayHeight = 1920;
        options.frameTime = frameTime;
        return options;
    }
    // The resources folder and the rest; the test resources unless a fixture says otherwise.
    virtual Engine::RuntimeOptions BaseOptions() {
        Engine::RuntimeOptions options = TestSupport::TestResourcesOptions();
        return options;
    }

    static Engine::Node* MakeCanvas(const std::string& name) {
        Engine::Node* node = Engine::Node::Create(name);
        Engine::RectTransform::Of(*node);
        node->AddComponent<Engine::Canvas>()->UpdateRootGeometry();
        return node;
    }
    // A rectangle of a size at an anchored position on a centre anchor.
    static Engine::RectTransform* MakeRect(const std::string& name, Engine::Node* parent, Engine::Vector2 position,
                                           Engine::Vector2 size) {
        Engine::Node* node = Engine::Node::Create(name, parent);
        auto* rect = Engine::RectTransform::Of(*node);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }
    static Engine::Image* MakeBox(const std::string& name, Engine::Node* parent, Engine::Vector2 position,
                                  Engine::Vector2 size) {
        return MakeRect(name, parent, position, size)->node().AddComponent<Engine::Image>();
    }

    // The screen point of an anchored position on the root canvas (its centre is the display's).
    static Engine::Vector2 Screen(Engine::Vector2 anchored) { return {540 + anchored.x, 960 + anchored.y}; }

    // A finger goes down / moves / lifts; the UI sees it on the next frame, which this steps.
    void Down(Engine::Vector2 point, int finger = 1) {
        Engine::Input::TouchBegin(finger, point);
        Step();
    }
    void Move(Engine::Vector2 point, int finger = 1) {
        Engine::Input::TouchMove(finger, point);
        Step();
    }
    void Up(Engine::Vector2 point, int finger = 1) {
        Engine::Input::TouchEnd(finger, point);
        Step();
    }
    void Tap(Engine::Vector2 point, int finger = 1) {
        Down(point, finger);
        Up(point, finger);
    }
    // Frames until `seconds` of frame time have passed (whole frames).
    void Frames(double seconds) { Step(static_cast<int>(seconds / frameTime + 0.5)); }

    double frameTime = 1.0 / 64.0;
};

}  // namespace WidgetTests
