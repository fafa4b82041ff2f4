// Particle-system timelines and legacy clips on scaled time; mesh bounds.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/render/Animation.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::Node;
using Engine::ParticleSystem;

class PlaybackTest : public TestSupport::RuntimeTest {
protected:
    Engine::RuntimeOptions Options() override {
        Engine::RegisterRenderComponents();
        return {};
    }
    // A burst that emits for 1 s after a 0.2 s delay; its particles live 0.5 s.
    ParticleSystem* Burst(Node* parent = nullptr) {
        Node* node = Engine::Resources::InstantiateJson(nlohmann::ordered_json::parse(R"({
            "name": "Burst",
            "components": [{"type": "ParticleSystem", "duration": 1, "loop": false, "startDelay": 0.2,
                            "startLifetime": 0.5, "rateOverTime": 10, "playOnAwake": false}]
        })"),
                                                        parent);
        return node->GetComponent<ParticleSystem>();
    }
};

TEST_F(PlaybackTest, AParticleSystemIsAliveForItsDelayDurationAndParticleLifetimeOnScaledTime) {
    ParticleSystem* system = Burst();
    EXPECT_FALSE(system->IsAlive());
    system->Play();
    RunFor(1.0);
    EXPECT_TRUE(system->isEmitting());
    EXPECT_NEAR(system->particleCount(), 5, 1);  // 0.5 s of particles at 10 a second are out
    RunFor(0.3);                                 // 1.3 s: emission is over, the last particles live on
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->IsAlive());
    EXPECT_TRUE(system->isPlaying());

    runtime().clock().SetTimeScale(0);  // a paused game holds the effect
    RunFor(5.0);
    EXPECT_TRUE(system->IsAlive());
    runtime().clock().SetTimeScale(1);
    RunFor(0.35);  // 1.65 s
    EXPECT_TRUE(system->IsAlive());
    RunFor(0.1);  // 1.75 s: past delay + duration + lifetime
    EXPECT_FALSE(system->IsAlive());
    EXPECT_TRUE(system->isStopped());
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(PlaybackTest, StoppingEmissionLetsParticlesDieWhileClearingEndsAtOnce) {
    Node* root = Node::Create("Effect");
    ParticleSystem* outer = Burst(root);
    ParticleSystem* inner = Burst(&outer->node());
    outer->main().loop = true;
    inner->main().loop = true;

    outer->Play();  // with its child
    RunFor(0.5);
    EXPECT_TRUE(inner->isEmitting());
    outer->Stop(false);  // the child keeps emitting
    EXPECT_FALSE(outer->isPlaying());
    EXPECT_TRUE(inner->isEmitting());
    outer->Stop();  // now both
    EXPECT_TRUE(outer->IsAlive());
    RunFor(0.4);
    EXPECT_TRUE(outer->IsAlive(false));
    RunFor(0.2);  // 0.6 s after the stop: the particles have died
    EXPECT_FALSE(outer->IsAlive());

    outer->Play();
    RunFor(0.5);
    outer->Stop();
    outer->Clear();
    EXPECT_FALSE(outer->IsAlive());
    EXPECT_EQ(inner->particleCount(), 0);

    // A system whose node is deactivated stops; while inactive it cannot play.
    outer->Play();
    RunFor(0.5);
    inner->node().SetActive(false);
    EXPECT_FALSE(inner->IsAlive());
    EXPECT_FALSE(outer->IsAlive(false) && !outer->isEmitting());
    outer->Stop(true, Engine::ParticleSystemStopBehavior::STOP_EMITTING_AND_CLEAR);
    EXPECT_FALSE(outer->IsAlive());
}

TEST_F(PlaybackTest, LegacyClipsPlayForTheirLengthUnlessTheyLoop) {
    TestSupport::LogCapture log;
    Node* node = Engine::Resources::InstantiateJson(nlohmann::ordered_json::parse(R"({
        "name": "Flash",
        "components": [{"type": "Animation", "playAutomatically": false, "clip": "Pop",
                        "clips": [{"name": "Pop", "length": 0.5}, {"name": "Glow", "length": 0.25, "wrapMode": "loop"}]}]
    })"));
    auto* animation = node->GetComponent<Engine::Animation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_FALSE(animation->isPlaying());

    EXPECT_TRUE(animation->Play());
    RunFor(0.45);
    EXPECT_TRUE(animation->IsPlaying("Pop"));
    runtime().clock().SetTimeScale(0);
    RunFor(2.0);
    EXPECT_TRUE(animation->isPlaying());
    runtime().clock().SetTimeScale(1);
    RunFor(0.1);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(animation->GetState("Pop")->time, 0.0f);

    // Rewind puts a playing clip back to its start: it plays its whole length again.
    animation->Play("Pop");
    RunFor(0.4);
    animation->Rewind();
    RunFor(0.4);
    EXPECT_TRUE(animation->isPlaying());

    // Playing another clip stops the first; a looping clip plays on.
    animation->Play("Glow");
    EXPECT_FALSE(animation->IsPlaying("Pop"));
    RunFor(1.0);
    EXPECT_TRUE(animation->IsPlaying("Glow"));
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());

    EXPECT_FALSE(animation->Play("Missing"));
    EXPECT_TRUE(log.Contains("Missing", Engine::LogLevel::WARNING));
}

TEST_F(PlaybackTest, MeshesKeepTheirBoundsAndRenderersReportThemInTheWorld) {
    TestSupport::LogCapture log;
    Node* node = Node::Create("Panel");
    node->transform().SetPosition({1, 2, 3});
    node->transform().SetLocalScale({2, 2, 2});
    auto* filter = node->AddComponent<Engine::MeshFilter>();
    auto* renderer = node->AddComponent<Engine::MeshRenderer>();

    auto mesh = std::make_shared<Engine::Mesh>("Panel");
    mesh->SetVertices({{-1, 0, -0.5f}, {1, 0, -0.5f}, {1, 0, 0.5f}, {-1, 0, 0.5f}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 3, 2, 0, 2, 1});
    mesh->RecalculateNormals();
    filter->SetSharedMesh(mesh);
    EXPECT_EQ(mesh->bounds().size(), Engine::Vector3(2, 0, 1));
    EXPECT_NEAR(mesh->normals()[0].y, 1.0f, 1e-6f);  // facing up
    EXPECT_EQ(renderer->bounds().center, Engine::Vector3(1, 2, 3));
    EXPECT_EQ(renderer->bounds().size(), Engine::Vector3(4, 0, 2));

    mesh->SetTriangles({0, 1, 9});  // refused: index 9 is no vertex
    EXPECT_EQ(mesh->triangles().size(), 6u);
    EXPECT_TRUE(log.Contains("triangle index 9", Engine::LogLevel::WARNING));

    // Editing the filter's own mesh leaves the shared one as it was.
    filter->mesh()->SetVertices({{0, 0, 0}});
    EXPECT_EQ(mesh->vertexCount(), 4);
    EXPECT_EQ(Engine::Mesh::CreatePrimitive("Cube")->bounds().size(), Engine::Vector3(1, 1, 1));
    EXPECT_EQ(Engine::Mesh::CreatePrimitive("Capsule")->bounds().size(), Engine::Vector3(1, 2, 1));
    EXPECT_EQ(Engine::Mesh::CreatePrimitive("Teapot"), nullptr);

    // The built-in solids wind their triangles so that recomputed normals point outwards.
    for (const char* shape : {"Cube", "Sphere", "Capsule", "Cylinder"}) {
        auto solid = Engine::Mesh::CreatePrimitive(shape);
        solid->RecalculateNormals();
        for (int i = 0; i < solid->vertexCount(); ++i)
            ASSERT_GT(Engine::Vector3::Dot(solid->normals()[i], solid->vertices()[i]), 0.0f)
                << shape << " vertex " << i;
    }
    auto quad = Engine::Mesh::CreatePrimitive("Quad");
    quad->RecalculateNormals();
    EXPECT_NEAR(quad->normals()[0].z, -1.0f, 1e-6f);
}

}  // namespace
