// The scene as the window draws it: a camera's view of meshes with their materials' colour, overlay
// colour and visual scale, convex hulls for shapes that only carry a hull collider, the outlined look
// drawn over what stands in front, and particles as billboards.
#include <memory>

#include "engine/core/Node.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Shader.h"
#include "tests/app/window/WindowTestFixture.h"

namespace WindowTests {
namespace {

using Engine::Color;
using Engine::Vector3;

class SceneDrawingTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Ten units back, looking along +z: a unit at the origin is about 55 pixels on the 640-pixel height.
        Engine::Node* eye = Engine::Node::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition({0, 0, -10});
        eye->AddComponent<Engine::Camera>();
    }
    static std::shared_ptr<Engine::Material> MakeMaterial(const char* shader, Color color) {
        auto material = std::make_shared<Engine::Material>(Engine::Shader::Find(shader));
        material->SetColor(color);
        material->SetColor("_OverlayColor", Color(1, 1, 1, 0));
        material->SetFloat("_Scale", 1.0f);
        return material;
    }
    static Engine::MeshRenderer* MakeShape(const char* name, const char* shape, Vector3 position, Color color) {
        Engine::Node* node = Engine::Node::Create(name);
        node->transform().SetPosition(position);
        node->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Mesh::CreatePrimitive(shape));
        auto* renderer = node->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterial(MakeMaterial("Standard", color));
        return renderer;
    }
    // Lit red: red clearly above green and blue.
    static bool Reddish(const Rgb& p) { return p.r > 90 && p.g < p.r / 3 && p.b < p.r / 3; }
    static bool Greenish(const Rgb& p) { return p.g > 90 && p.r < p.g / 3 && p.b < p.g / 3; }
};

TEST_F(SceneDrawingTest, MeshesShowTheirColourOverlayAndVisualScale) {
    Engine::MeshRenderer* cube = MakeShape("Cube", "Cube", {0, 0, 0}, Color(1, 0, 0, 1));
    Step(1);
    Engine::RgbaImage shot = Capture();
    Keep(shot, "scene-cube");
    EXPECT_TRUE(Reddish(PixelAt(shot, 180, 320)));
    EXPECT_TRUE(PixelIs(shot, 240, 320, {0, 0, 0}));  // beyond the cube's edge (about 28 pixels out)

    // The overlay colour lays over the item at its alpha, and "_Scale" grows the shape in place.
    cube->material()->SetColor("_OverlayColor", Color(0, 1, 0, 1));
    cube->material()->SetFloat("_Scale", 3.0f);
    Step(1);
    shot = Capture();
    Keep(shot, "scene-cube-overlay");
    EXPECT_TRUE(Greenish(PixelAt(shot, 180, 320)));
    EXPECT_TRUE(Greenish(PixelAt(shot, 240, 320)));

    // Back to the shared material: the tint and the scale are gone.
    cube->DestroyInstanceMaterials();
    Step(1);
    shot = Capture();
    EXPECT_TRUE(Reddish(PixelAt(shot, 180, 320)));
    EXPECT_TRUE(PixelIs(shot, 240, 320, {0, 0, 0}));
}

TEST_F(SceneDrawingTest, AHullColliderWithoutAMeshDrawsAsItsHull) {
    Engine::Node* node = Engine::Node::Create("Gem");
    node->AddComponent<Engine::MeshCollider>()->SetPoints(
        {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}});
    node->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(MakeMaterial("Standard", Color(1, 0, 0, 1)));
    Step(1);
    const Engine::RgbaImage shot = Capture();
    Keep(shot, "scene-hull");
    EXPECT_TRUE(Reddish(PixelAt(shot, 180, 320)));
    EXPECT_TRUE(Reddish(PixelAt(shot, 180, 350)));    // half a unit up, inside the octahedron
    EXPECT_TRUE(PixelIs(shot, 215, 355, {0, 0, 0}));  // off its sloping side
}

TEST_F(SceneDrawingTest, TheOutlinedLookShowsOverWhatStandsInFront) {
    Engine::MeshRenderer* hidden = MakeShape("Hinted", "Sphere", {0, 0, 2}, Color(1, 0, 0, 1));
    MakeShape("Wall", "Cube", {0, 0, 0}, Color(0, 0, 1, 1))->node().transform().SetLocalScale({3, 3, 0.2f});
    Step(1);
    Engine::RgbaImage shot = Capture();
    EXPECT_FALSE(Reddish(PixelAt(shot, 180, 320)));  // behind the wall

    hidden->material()->SetShader(Engine::Shader::Find("Custom/Outline (On Top)"));
    Step(1);
    shot = Capture();
    Keep(shot, "scene-outline");
    EXPECT_TRUE(Reddish(PixelAt(shot, 180, 320)));
    // A band of the outline colour just outside the sphere's edge (its radius is about 23 pixels there).
    int outline = 0;
    for (int x = 200; x < 215; ++x) {
        const Rgb p = PixelAt(shot, static_cast<float>(x), 320);
        if (p.r > 200 && p.g > 170 && p.b < 120) ++outline;
    }
    EXPECT_GT(outline, 0);
}

TEST_F(SceneDrawingTest, ParticleSystemsDrawWhileAliveAndNotAfter) {
    Engine::Node* node = Engine::Node::Create("Sparks");
    auto* system = node->AddComponent<Engine::ParticleSystem>();
    system->main().startColor = Color(0, 1, 0, 1);
    system->main().startSize = 1.0f;
    system->main().startSpeed = 0.5f;
    system->main().startLifetime = 1.0f;
    system->emission().rateOverTime = 30.0f;
    node->AddComponent<Engine::ParticleSystemRenderer>();
    system->Play();
    Step(30);
    auto lit = [](const Engine::RgbaImage& image) {
        int count = 0;
        for (std::size_t i = 0; i < image.pixels.size(); i += 4) count += image.pixels[i + 1] > 30 ? 1 : 0;
        return count;
    };
    Engine::RgbaImage shot = Capture();
    Keep(shot, "scene-particles");
    EXPECT_GT(lit(shot), 200);
    system->Stop(true, Engine::ParticleSystemStopBehavior::STOP_EMITTING_AND_CLEAR);
    Step(1);
    EXPECT_EQ(lit(Capture()), 0);
}

}  // namespace
}  // namespace WindowTests
