// The window's drawing cost on Mesa's software renderer: a settled pile of 120 catalogue items under the
// camera, with a HUD-like canvas over it (a bar of five slots holding item portraits, labels, buttons),
// drawn and presented each iteration. Reports the median and 99th percentile of a frame's drawing.
//
// Needs a display: run under xvfb-run (LIBGL_ALWAYS_SOFTWARE=1 keeps it on the software renderer).
// $TESSAVALE_WINDOW_SHOTS names a folder to keep a picture of the scene in.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boot/GameComponents.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/host/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/ResourceFiles.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/window/PngFile.h"
#include "engine/window/WindowHost.h"
#include "tests/support/TempFolder.h"

namespace {

// The drop grid in BuildScene takes 20 items a layer, so 120 make six layers, the highest starting
// at y = 1.0 + 0.9 * 5 = 5.5. The walls end at y = 7, and a count above 140 would start items over
// them.
constexpr int ITEMS = 120;

// Both anchors are the same point, so the rect does not stretch with its parent and the size delta
// is its whole size. Returns the rect so that callers can chain on to its node and add a
// component.
Engine::RectTransform* Rect(const char* name, Engine::Node* parent, Engine::Vector2 anchor, Engine::Vector2 position,
                            Engine::Vector2 size) {
    Engine::Node* node = Engine::Node::Create(name, parent);
    auto* rect = Engine::RectTransform::Of(*node);
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// The box is 600 wide and 1.6 times the font size high (52 gives 83.2), with the text centred in
// it.
Engine::Text* Label(const char* name, Engine::Node* parent, Engine::Vector2 anchor, Engine::Vector2 position,
                    const char* text, float size) {
    auto* label = Rect(name, parent, anchor, position, {600, size * 1.6f})->node().AddComponent<Engine::Text>();
    label->SetFontSize(size);
    label->SetAlignment(Engine::TextAnchor::MIDDLE_CENTER);
    label->SetText(text);
    return label;
}

// Gets a collider and no rigid body, so that it stays in place while the pile lands on it.
void StaticBox(const char* name, Engine::Vector3 position, Engine::Vector3 size) {
    Engine::Node* node = Engine::Node::Create(name);
    node->transform().SetPosition(position);
    node->AddComponent<Engine::BoxCollider>()->SetSize(size);
}

// Needs a live Runtime and the registered game components. Appends one portrait per normal
// catalogue item; the HUD reads portraits[0] and portraits[4], so the catalogue must hold at least
// five such items.
void BuildScene(std::vector<std::string>& portraits) {
    // Layer names and physics settings go in before any collider or item is made. If the scene
    // text cannot be loaded, the engine's current settings stay.
    if (auto scene = Engine::ResourceFiles::LoadText("Scenes/Main")) {
        const auto json = nlohmann::ordered_json::parse(*scene);
        for (const auto& [name, index] : json["settings"]["layers"].items())
            Engine::LayerMask::SetName(index.get<int>(), name);
        Engine::PhysicsSystem::Current()->ApplySceneSettings(json["settings"]);
    }
    // A box of a phone's shape that the pile settles in.
    StaticBox("Floor", {0, -0.5f, 0}, {8, 1, 11});
    // The inner faces stand at x = -3 and 3 and z = -4.5 and 4.5, with the floor's top at y = 0;
    // the items' starting points below must stay within them.
    StaticBox("Left", {-3.5f, 3, 0}, {1, 8, 11});
    StaticBox("Right", {3.5f, 3, 0}, {1, 8, 11});
    StaticBox("Near", {0, 3, -5}, {8, 8, 1});
    StaticBox("Far", {0, 3, 5}, {8, 8, 1});

    const auto catalogue = nlohmann::ordered_json::parse(*Engine::ResourceFiles::LoadText("JSON/Items"));
    std::vector<std::string> prefabs;
    // A record without a type counts as not normal. Both lists grow together, so one index means
    // the same item in each.
    for (const auto& record : catalogue["items"])
        if (record.value("type", "") == "normal") {
            prefabs.push_back(record["prefab"].get<std::string>());
            portraits.push_back(record["portrait"].get<std::string>());
        }
    for (int i = 0; i < ITEMS; ++i) {
        // Three items in a row share a prefab: 0 to 2 take the first, 3 to 5 the second, and the
        // list starts over when it runs out.
        Engine::Node* item = Engine::Resources::Instantiate(prefabs[(i / 3) % prefabs.size()], nullptr);
        // Five columns, four rows, then the next layer, with odd items shifted by 0.3 in z. Item
        // 47 is column 2, row 1, layer 2: x = 0, y = 2.8, z = -2.4 + 0.3 = -2.1.
        item->transform().SetPosition(
            {-2.2f + 1.1f * static_cast<float>(i % 5), 1.0f + 0.9f * static_cast<float>(i / 20),
             -3.6f + 1.2f * static_cast<float>((i / 5) % 4) + 0.3f * static_cast<float>(i % 2)});
        // Angles follow from the index alone, so each run starts from the same poses: item 100
        // gets 100 and 260 degrees.
        item->transform().SetEulerAngles({static_cast<float>(i * 37 % 360), static_cast<float>(i * 71 % 360), 0});
    }

    Engine::Node* eye = Engine::Node::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0, 13, -5.5f});
    eye->transform().LookAt({0, 0, -0.6f});
    eye->AddComponent<Engine::Camera>()->SetFieldOfView(50);

    Engine::Node* canvas = Engine::Node::Create("HUD");
    Engine::RectTransform::Of(*canvas);
    canvas->AddComponent<Engine::Canvas>();
    auto* scaler = canvas->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::SCALE_WITH_SCREEN_SIZE);
    // The 540 by 960 window is half of this on both axes, so the 1040 wide top bar covers 520
    // pixels.
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(1.0f);
    auto panel = Engine::Sprite::Create("Panel", 64, 64, Engine::Vector4{16, 16, 16, 16});
    auto* top = Rect("TopBar", canvas, {0.5f, 1}, {0, -90}, {1040, 150})->node().AddComponent<Engine::Image>();
    top->SetSprite(panel);
    top->SetType(Engine::Image::Type::SLICED);
    top->SetColor(Engine::Color(0.07f, 0.11f, 0.2f, 0.85f));
    Label("You", &top->node(), {0, 0.5f}, {230, 0}, "<b>You</b>  1 240", 52);
    Label("Timer", &top->node(), {0.5f, 0.5f}, {0, 0}, "<color=#F2C94C>0:27</color>", 64);
    Label("Rival", &top->node(), {1, 0.5f}, {-230, 0}, "Rival  <b>980</b>", 52);
    auto* bar = Rect("Bar", canvas, {0.5f, 0}, {0, 230}, {1000, 220})->node().AddComponent<Engine::Image>();
    bar->SetSprite(panel);
    bar->SetType(Engine::Image::Type::SLICED);
    bar->SetColor(Engine::Color(0.93f, 0.88f, 0.78f, 1));
    for (int slot = 0; slot < 5; ++slot) {
        // Centres run from -380 to 380 in steps of 190, which leaves gaps of 20 between the 170
        // wide slots.
        auto* back = Rect("Slot", &bar->node(), {0.5f, 0.5f}, {-380.0f + 190.0f * slot, 0}, {170, 170})
                         ->node()
                         .AddComponent<Engine::Image>();
        back->SetSprite(panel);
        back->SetType(Engine::Image::Type::SLICED);
        back->SetColor(Engine::Color(0.78f, 0.71f, 0.6f, 1));
        if (slot < 3) {
            auto* portrait =
                Rect("Item", &back->node(), {0.5f, 0.5f}, {0, 0}, {150, 150})->node().AddComponent<Engine::RawImage>();
            // Slots 0 and 1 show the same portrait and slot 2 another one; the last two slots stay
            // empty.
            portrait->SetTexture(portraits[slot == 2 ? 4 : 0]);
        }
    }
    auto* combo = Rect("Combo", canvas, {0, 0}, {150, 420}, {220, 40})->node().AddComponent<Engine::Image>();
    combo->SetType(Engine::Image::Type::FILLED);
    combo->SetFillMethod(Engine::Image::FillMethod::HORIZONTAL);
    combo->SetFillAmount(0.6f);
    combo->SetColor(Engine::Color(0.3f, 0.85f, 0.4f, 1));
    Label("ComboLabel", canvas, {0, 0}, {150, 480}, "Combo x2", 40);
}

void BM_DrawMatchFrame(benchmark::State& state) {
    Engine::WindowOptions window;
    window.width = 540;
    window.height = 960;
    window.hidden = true;
    // Waiting for the display's refresh would otherwise pace the loop.
    window.vsync = false;
    window.audio = false;
    std::string error;
    auto host = Engine::WindowHost::Open(window, error);
    // Nothing but the window has been attempted yet, so there is no runtime to shut down here.
    if (!host) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Declared before the runtime, so the folder outlives it.
    TestSupport::TempFolder folder;
    Engine::RuntimeOptions options;
    options.dataFolder = folder.path();
    // The display settings come from the open window, which is why the window is opened before the
    // runtime is built.
    options.application = host->DisplaySettings(options.application);
    Engine::Runtime runtime(options);
    Corvane::RegisterGameComponents();
    std::vector<std::string> portraits;
    BuildScene(portraits);
    runtime.RunFor(5.0);  // the pile settles headless, then the window hosts it
    host->Attach(runtime);
    // Drawn outside the loop, so the first frame's cost stays out of the samples and Capture has a
    // picture to read.
    host->StepFrame(1.0 / 60.0);
    if (const char* shots = std::getenv("TESSAVALE_WINDOW_SHOTS"); shots && *shots)
        Engine::PngFile::Write(std::string(shots) + "/item-pile.png", host->Capture());

    std::vector<double> frames;
    for (auto _ : state) {
        host->StepFrame(1.0 / 60.0);
        // The counters use the host's own drawing time; the benchmark's reported time covers the
        // whole StepFrame.
        frames.push_back(host->lastDrawMilliseconds());
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["median_ms"] = frames[frames.size() / 2];
        // With 600 samples this is index 594 of the sorted list, leaving five slower frames above
        // it; the median is index 300.
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
        state.counters["draw_calls"] = host->lastDrawCalls();
    }
    runtime.Shutdown();
}
// A fixed count keeps the library from rerunning the function, with its five simulated seconds of
// settling, to find one.
BENCHMARK(BM_DrawMatchFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
