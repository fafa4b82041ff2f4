// The pile and the five-slot bar drawn in the window: a real SDL click at an item's projected point, turned
// into a pick by the match's touch picking and selected, sends that item into the bar, and the picture shows the items
// and the bar.
#include <SDL.h>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "foundation/Config.h"
#include "match/Board.h"
#include "match/BonusItems.h"
#include "match/Collector.h"
#include "match/Item.h"
#include "match/MatchComponents.h"
#include "match/Selection.h"
#include "match/content/ItemManager.h"
#include "tests/app/window/WindowTestFixture.h"
#include "ui/presentation/SoundEffectManager.h"
#include "ui/presentation/VisualEffectManager.h"

namespace WindowTests {
namespace {

using Corvane::Item;

// Builds a small playing scene by hand, without the game's own start: layers and physics from the
// main scene's settings, then the managers, a camera, the bar and a pile of seven items. One click
// then travels the whole path, from an item's position projected to the window, through SDL to a
// touch, through Selection to an item, and from there to the collector. The last part samples the
// captured picture. The order matters, since each stage uses what the one before has set up.
TEST_F(WindowTest, AClickOnAPileItemSendsItIntoTheDrawnBar) {
    Corvane::RegisterMatchComponents();
    ASSERT_TRUE(Corvane::Config::instance().Load());
    const auto scene = nlohmann::ordered_json::parse(*Engine::Resources::LoadText("Scenes/Main"));
    for (const auto& [name, index] : scene["settings"]["layers"].items())
        Engine::LayerMask::SetName(index.get<int>(), name);
    Engine::PhysicsSystem::Current()->ApplySceneSettings(scene["settings"]);
    Engine::Node::Create("Listener")->AddComponent<Engine::AudioListener>();
    Engine::Node::Create("SoundEffectManager")->AddComponent<Corvane::SoundEffectManager>()->Init();
    Engine::Node::Create("VisualEffectManager")->AddComponent<Corvane::VisualEffectManager>()->Init();
    auto* catalogue = Engine::Node::Create("ItemManager")->AddComponent<Corvane::ItemManager>();
    catalogue->Init();
    ASSERT_TRUE(catalogue->initialized());

    Engine::Node* eye = Engine::Node::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0, 19, -9});
    eye->transform().SetEulerAngles({62, 0, 0});
    eye->AddComponent<Engine::Camera>()->SetFieldOfView(40);
    Engine::Node* bar = Engine::Resources::Instantiate("Prefabs/Game/Collector");
    ASSERT_NE(bar, nullptr);
    auto* collector = bar->GetComponent<Corvane::Collector>();
    Engine::Node* pile = Engine::Resources::Instantiate("Prefabs/Game/Board");
    ASSERT_NE(pile, nullptr);
    auto* board = pile->GetComponent<Corvane::Board>();
    board->Init();
    board->SetGameArea(Engine::Rect(0, 120, 360, 420));
    Corvane::BonusItems bonus;
    // The selection further down gets this same bonus object and this collector, so both sides
    // work on one state.
    collector->Init(board, &bonus);
    std::vector<Item*> items;
    for (const char* id : {"apple", "banana", "apple", "pear", "apple", "orange", "plum"}) {
        Item* item = board->AddItem(id, Corvane::Board::ItemPlacement::FLOOR);
        ASSERT_NE(item, nullptr) << id;
        items.push_back(item);
    }
    // The projected point below is taken once, so the items must have stopped moving or the click
    // would land where the target no longer is.
    Step(90);  // the pile comes to rest

    const Engine::Camera* camera = Engine::Camera::main();
    Item* target = items[1];
    const Engine::Vector3 point = camera->WorldToScreenPoint(target->transform().position());
    // A point outside the window would make the click meaningless, so a bad projection fails here
    // and not later as a missed pick.
    ASSERT_GT(point.x, 0);
    ASSERT_LT(point.x, WIDTH);
    ASSERT_GT(point.y, 0);
    ASSERT_LT(point.y, HEIGHT);
    Click(point.x, point.y);
    // One step lets the queued click reach the input as a touch; GetTouch(0) is read only after
    // the count is known to be 1.
    Step(1);
    ASSERT_EQ(Engine::Input::touchCount(), 1);
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    Corvane::Selection selection(&bonus, collector);
    // Another item may lie over the aimed one, so the test only asks for some item and follows
    // picked, not target, from here on.
    Item* picked = selection.GetItemAt({touch.position.x, touch.position.y});
    ASSERT_NE(picked, nullptr);
    picked->Select();
    Step(60);
    // Both states pass: after 60 steps the item may still be on its way or already in its slot.
    EXPECT_TRUE(picked->state() == Item::State::ATTACHING || picked->state() == Item::State::ATTACHED)
        << static_cast<int>(picked->state());
    // Five slots less the one taken leaves 4, and this must hold even while the item is still
    // ATTACHING.
    EXPECT_EQ(collector->free(), 4);

    const Engine::RgbaImage shot = Capture();
    Keep(shot, "collector");
    int coloured = 0, distinct = 0;
    Rgb previous = PixelAt(shot, 0, 0);
    for (int y = 0; y < HEIGHT; y += 4)
        for (int x = 0; x < WIDTH; x += 4) {
            // Every fourth pixel in both directions is enough to judge the picture and keeps the
            // scan short.
            const Rgb p = PixelAt(shot, static_cast<float>(x), static_cast<float>(y));
            // Red must be over twice the green and over 80: red 90 with green 40 counts, red 90
            // with green 45 does not. Blue plays no part.
            if (p.r > 2 * p.g && p.r > 80) ++coloured;  // apple red
            // Counts changes from one sample to the next, not different colours: A, B, A, B gives
            // 3. The previous sample carries over from the end of one row to the start of the
            // next.
            if (!Near(p, previous, 12)) ++distinct;
            previous = p;
        }
    EXPECT_GT(coloured, 10);
    // An evenly filled window gives 0 changes, so this fails when nothing is drawn.
    EXPECT_GT(distinct, 200);
    // The bar's slot where the picked item went is drawn: something other than the clear colour there.
    const Engine::Vector3 slotPoint = camera->WorldToScreenPoint(collector->slot(0)->transform().position());
    EXPECT_FALSE(Near(PixelAt(shot, slotPoint.x, slotPoint.y), PixelAt(shot, 1, HEIGHT - 2), 4));
}

}  // namespace
}  // namespace WindowTests
