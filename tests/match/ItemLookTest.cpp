// The look of a real item: tints, visual scale and the outline on each renderer's own material copies,
// particle materials left alone, and the recorded shared materials given back exactly, all at once.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "tests/match/MatchFixture.h"

namespace {

using Corvane::Item;
using Engine::Color;
using Engine::Renderer;

class ItemLookTest : public MatchTesting::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        item = Make("mushroom", {0, 1, 0});  // two model parts and a particle trail
        ASSERT_NE(item, nullptr);
        for (Renderer* renderer : item->node().GetComponentsInChildren<Renderer>(true)) {
            renderers.push_back(renderer);
            recorded.push_back(renderer->sharedMaterials());
        }
        ASSERT_EQ(renderers.size(), 3u);
    }
    static bool IsParticle(const Renderer* renderer) {
        const auto& shared = renderer->sharedMaterials();
        return !shared.empty() && shared[0]->shader()->name().find("/Particles/") != std::string::npos;
    }
    // Every renderer draws with exactly the materials it was made with, and has no copies.
    void ExpectAsMade() const {
        for (std::size_t i = 0; i < renderers.size(); ++i) {
            EXPECT_FALSE(renderers[i]->hasInstanceMaterials()) << i;
            EXPECT_EQ(renderers[i]->sharedMaterials(), recorded[i]) << i;
            EXPECT_EQ(renderers[i]->activeMaterials(), recorded[i]) << i;
        }
    }

    Item* item = nullptr;
    std::vector<Renderer*> renderers;
    std::vector<Renderer::MaterialList> recorded;
};

TEST_F(ItemLookTest, ATintColoursTheItemButNotItsParticles) {
    const Color tint(0.2f, 0.6f, 1.0f, 0.5f);
    item->SetColor(tint);
    EXPECT_EQ(item->color(), tint);
    int tinted = 0;
    for (Renderer* renderer : renderers) {
        const auto& own = renderer->activeMaterials();
        ASSERT_FALSE(own.empty());
        if (IsParticle(renderer)) {
            EXPECT_EQ(own[0]->GetColor("_OverlayColor"), Color(0, 0, 0, 0));
        } else {
            EXPECT_EQ(own[0]->GetColor("_OverlayColor"), tint);
            ++tinted;
        }
    }
    EXPECT_EQ(tinted, 2);
    // The shared materials are untouched: another item of the kind looks as made.
    Item* other = Make("mushroom", {2, 1, 0});
    for (Renderer* renderer : other->node().GetComponentsInChildren<Renderer>(true))
        EXPECT_EQ(renderer->activeMaterials()[0]->GetColor("_OverlayColor"),
                  IsParticle(renderer) ? Color(0, 0, 0, 0) : Color(1, 1, 1, 0));
    item->SetColor(Color(0, 0, 0, 0));
    ExpectAsMade();
}

TEST_F(ItemLookTest, AVisualScaleOfOneGivesTheRecordedMaterialsBack) {
    item->SetVisualScale(1.25f);
    for (Renderer* renderer : renderers) EXPECT_FLOAT_EQ(renderer->activeMaterials()[0]->GetFloat("_Scale"), 1.25f);
    item->SetVisualScale(1.0f);
    ExpectAsMade();
}

TEST_F(ItemLookTest, TheOutlineSwapsTheShaderOfEveryNonParticleMaterial) {
    const Engine::Shader* outline = Engine::Shader::Find("Custom/Outline (On Top)");
    item->SetOutline(true);
    for (Renderer* renderer : renderers) {
        const Engine::Shader* shader = renderer->activeMaterials()[0]->shader();
        if (IsParticle(renderer))
            EXPECT_NE(shader, outline);
        else
            EXPECT_EQ(shader, outline);
    }
    item->SetOutline(false);
    ExpectAsMade();
    item->SetOutline(false);  // nothing outlined: nothing changes
    ExpectAsMade();
}

TEST_F(ItemLookTest, AnInvisibleTintDropsTintScaleAndOutlineAtOnce) {
    item->SetOutline(true);
    item->SetColor(Color(1, 0, 0, 1));
    item->SetVisualScale(0.8f);
    item->SetColor(Color(1, 0, 0, 0));
    ExpectAsMade();
    item->SetColor(Color(0, 1, 0, 1));
    item->SetVisualScale(0.5f);
    item->SetVisualScale(1.0f);
    ExpectAsMade();
}

}  // namespace
