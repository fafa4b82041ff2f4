// What the player taps is what the window drew there: catalogue items drawn under the camera, a real SDL
// mouse click at an item's projected point, and the engine's pick through that touch finding that item.
#include <SDL.h>

#include <nlohmann/json.hpp>

#include "boot/GameComponents.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "tests/app/window/WindowTestFixture.h"

namespace WindowTests {
namespace {

class PickingTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Corvane::RegisterGameComponents();
        const auto scene = nlohmann::ordered_json::parse(*Engine::Resources::LoadText("Scenes/Main"));
        for (const auto& [name, index] : scene["settings"]["layers"].items())
            Engine::LayerMask::SetName(index.get<int>(), name);
        Engine::PhysicsSystem::Current()->ApplySceneSettings(scene["settings"]);
        Engine::Node* eye = Engine::Node::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition({0, 8, -6});
        eye->transform().LookAt({0, 0, 0});
        eye->AddComponent<Engine::Camera>();
    }
    static Engine::Node* Place(const char* prefab, Engine::Vector3 position) {
        Engine::Node* item = Engine::Resources::Instantiate(prefab, nullptr);
        item->transform().SetPosition(position);
        item->GetComponent<Engine::RigidBody>()->SetIsKinematic(true);  // lying still where it is put
        return item;
    }
};

TEST_F(PickingTest, AClickAtAnItemsProjectedPointPicksThatItem) {
    Engine::Node* apple = Place("Prefabs/Items/Apple", {-1.5f, 0.3f, 0});
    Engine::Node* block = Place("Prefabs/Items/Block", {1.5f, 0.3f, 0});
    Step(2);
    const Engine::Camera* camera = Engine::Camera::main();
    const Engine::Vector3 applePoint = camera->WorldToScreenPoint(apple->transform().position());
    const Engine::Vector3 blockPoint = camera->WorldToScreenPoint(block->transform().position());
    const Engine::RgbaImage shot = Capture();
    Keep(shot, "picking");
    // Each item's own colour where the camera projects it (the apple's red, the block's blue, lit).
    const Rgb red = PixelAt(shot, applePoint.x, applePoint.y), blue = PixelAt(shot, blockPoint.x, blockPoint.y);
    EXPECT_GT(red.r, 2 * red.g) << red.r << "," << red.g << "," << red.b;
    EXPECT_GT(blue.b, 2 * blue.r) << blue.r << "," << blue.g << "," << blue.b;

    // A real click there: window points count from the top-left.
    Click(blockPoint.x, blockPoint.y);
    Step(1);
    ASSERT_EQ(Engine::Input::touchCount(), 1);
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    EXPECT_EQ(touch.phase, Engine::TouchPhase::BEGAN);
    const Engine::Ray ray = camera->ScreenPointToRay({touch.position.x, touch.position.y, 0});
    Engine::RaycastHit hit;
    ASSERT_TRUE(Engine::Physics::Raycast(ray.origin, ray.direction, hit));
    EXPECT_EQ(hit.node->root(), block);
}

}  // namespace
}  // namespace WindowTests
