/*
 * Readies the runtime options for UI tests and builds small node trees in code. The UI component
 * types are registered while the options are made, before the builders add components of those
 * types. A tree starts with MakeCanvas, whose node is then passed as the parent of rectangles and
 * images; the image builders both go through MakeRect and add an Image to the node it made.
 */
#pragma once
// A runtime with the UI component types registered, on a 1080 x 1920 display, and a few builders for
// trees made in code.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestRuntime.h"

namespace UiTests {

class UiTest : public TestSupport::RuntimeTest {
protected:
    Engine::RuntimeOptions Options() override {
        Engine::RegisterUiComponents();
        Engine::RuntimeOptions options = TestSupport::TestResourcesOptions();
        options.application.displayWidth = 1080;
        options.application.displayHeight = 1920;
        return options;
    }

    static Engine::Node* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        Engine::Node* node = Engine::Node::Create(name);
        Engine::RectTransform::Of(*node);
        auto* canvas = node->AddComponent<Engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        // The root geometry is worked out here at once, not left for the first stepped frame.
        canvas->UpdateRootGeometry();
        return node;
    }

    static Engine::RectTransform* MakeRect(const std::string& name, Engine::Node* parent, Engine::Vector2 anchorMin,
                                           Engine::Vector2 anchorMax, Engine::Vector2 pivot,
                                           Engine::Vector2 anchoredPosition, Engine::Vector2 sizeDelta) {
        Engine::Node* node = Engine::Node::Create(name, parent);
        auto* rect = Engine::RectTransform::Of(*node);
        rect->SetAnchors(anchorMin, anchorMax);
        rect->SetPivot(pivot);
        // The size delta is added to the span of the anchors. With anchors {0, 0} to {1, 1} a zero
        // delta gives the parent's size; with both anchors at one point the delta is the whole
        // size, so {200, 50} is 200 x 50.
        rect->SetSizeDelta(sizeDelta);
        rect->SetAnchoredPosition(anchoredPosition);
        return rect;
    }

    // A full-size image covering its parent.
    static Engine::Image* MakeCover(const std::string& name, Engine::Node* parent) {
        auto* rect = MakeRect(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        return rect->node().AddComponent<Engine::Image>();
    }

    // An image of a size centred at an anchored position on a centre-anchored rectangle.
    static Engine::Image* MakeBox(const std::string& name, Engine::Node* parent, Engine::Vector2 position,
                                  Engine::Vector2 size) {
        auto* rect = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        return rect->node().AddComponent<Engine::Image>();
    }
};

}  // namespace UiTests
