// Shared and own materials of renderers, materials from files and templates, shaders by name.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Shader.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::Color;
using Engine::Material;
using Engine::MeshRenderer;
using Engine::Node;

// Test fixture whose nodes, materials and shaders come from the runtime set up by RuntimeTest,
// with the options below deciding which components and resources it knows.
class MaterialTest : public TestSupport::RuntimeTest {
protected:
    // Registers the component types because the templates below name them as strings, such as
    // "MeshRenderer". TestRed is not registered by any test here, so it has to come from the
    // resources these options select.
    Engine::RuntimeOptions Options() override {
        Engine::RegisterRenderComponents();
        Engine::RuntimeOptions options = TestSupport::TestResourcesOptions();
        return options;
    }
};

TEST_F(MaterialTest, OwnCopiesChangeOneRendererAndDestroyingThemRestoresTheSharedLook) {
    auto shared = std::make_shared<Material>("Wood", Engine::Shader::Find("Custom/Item"));
    // This overlay is the baseline: the checks after the tint compare with it to prove that
    // writing to the own copy never reached the shared material.
    shared->SetColor("_OverlayColor", Color(1, 1, 1, 0));
    Material::Register(shared);
    auto* a = Node::Create("A")->AddComponent<MeshRenderer>();
    auto* b = Node::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(Material::Find("Wood"));
    b->SetSharedMaterial(Material::Find("Wood"));
    ASSERT_EQ(a->sharedMaterial(), shared);

    // The first call to material() clones the shared material and marks the name with "
    // (Instance)". Later calls return that same clone, so successive edits add up on one object.
    std::shared_ptr<Material> own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Wood (Instance)");
    EXPECT_EQ(a->material(), own);  // made once
    own->SetColor("_OverlayColor", Color::red);
    own->SetFloat("_Scale", 1.1f);

    // activeMaterials() reports the own copy once it exists, while sharedMaterial() keeps
    // reporting what was assigned. Code that wants the current look has to read the former.
    EXPECT_EQ(a->activeMaterials()[0], own);
    EXPECT_EQ(a->sharedMaterial(), shared);  // the assigned material is still the shared one
    EXPECT_EQ(shared->GetColor("_OverlayColor"), Color(1, 1, 1, 0));
    EXPECT_FALSE(shared->HasProperty("_Scale"));
    EXPECT_EQ(b->activeMaterials()[0], shared);

    // Dropping the copy puts the shared material back in use without assigning it again. The local
    // pointer still keeps the old copy alive, but the renderer no longer refers to it, so the next
    // material() call has to clone afresh.
    a->DestroyInstanceMaterials();
    EXPECT_FALSE(a->hasInstanceMaterials());
    EXPECT_EQ(a->activeMaterials()[0], shared);
    // A fresh copy starts from the shared material, without the old tint.
    EXPECT_EQ(a->material()->GetColor("_OverlayColor"), Color(1, 1, 1, 0));
}

TEST_F(MaterialTest, TemplatesNameFileMaterialsOrDescribeThemInline) {
    TestSupport::LogCapture log;
    // The three slots cover a material named by file, one described inline and a name that
    // resolves to nothing.
    Node* node = Engine::Resources::InstantiateJson(nlohmann::ordered_json::parse(R"({
        "name": "Item",
        "components": [{"type": "MeshRenderer", "materials": ["TestRed", {"shader": "Custom/Item", "color": "#00FF00"},
                                                              "NoSuchMaterial"]}],
        "children": [{"name": "Sparks", "components": [
            {"type": "ParticleSystemRenderer", "material": {"shader": "Legacy Shaders/Particles/Additive"}}]}]
    })"));
    ASSERT_NE(node, nullptr);
    auto* renderer = node->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The unresolved name still takes up a slot, so the size is 3 and not 2. Slot indexes
    // therefore keep matching the order in the template, and code walking the list has to expect
    // null entries.
    ASSERT_EQ(renderer->sharedMaterials().size(), 3u);

    std::shared_ptr<Material> red = renderer->sharedMaterials()[0];
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red, Material::Find("TestRed"));  // read once, then shared
    EXPECT_EQ(red->shader()->name(), "Custom/Item");
    EXPECT_EQ(red->color(), Color::red);
    EXPECT_EQ(red->GetColor("_OverlayColor"), Color(1, 1, 1, 0));
    EXPECT_FLOAT_EQ(red->GetFloat("_Scale"), 1.0f);
    EXPECT_EQ(red->mainTexture(), "Textures/Wood");
    EXPECT_EQ(red->mainTextureOffset(), Engine::Vector2(0.25f, 0));
    EXPECT_EQ(red->mainTextureScale(), Engine::Vector2(2, 2));
    EXPECT_EQ(renderer->sharedMaterials()[1]->color(), Color::green);
    EXPECT_EQ(renderer->sharedMaterials()[2], nullptr);
    EXPECT_TRUE(log.Contains("NoSuchMaterial", Engine::LogLevel::WARNING));

    // Renderers of a tree, particle ones included, told apart by their shader names.
    auto renderers = node->GetComponentsInChildren<Engine::Renderer>(true);
    // One renderer sits on the root and one on the child. The argument true and the base type
    // Renderer let one query find both kinds, and the index 1 below relies on the parent being
    // listed before its child.
    ASSERT_EQ(renderers.size(), 2u);
    EXPECT_NE(renderers[1]->sharedMaterial()->shader()->name().find("/Particles/"), std::string::npos);
}

TEST_F(MaterialTest, ShadersAreOneObjectPerNameAndUnknownNamesStillResolve) {
    TestSupport::LogCapture log;
    const Engine::Shader* outline = Engine::Shader::Find("Custom/Outline (On Top)");
    ASSERT_NE(outline, nullptr);
    // Repeated lookups give the same address, so shaders can be compared by pointer.
    EXPECT_EQ(outline, Engine::Shader::Find("Custom/Outline (On Top)"));
    EXPECT_FALSE(log.Contains("Custom/Outline"));

    // An unknown name still gives a usable object that carries the name. It is logged at DEBUG
    // only, so callers cannot detect a missing shader by testing for null.
    const Engine::Shader* odd = Engine::Shader::Find("Custom/Never Shipped");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->name(), "Custom/Never Shipped");
    EXPECT_TRUE(log.Contains("Custom/Never Shipped", Engine::LogLevel::DEBUG));
    EXPECT_FALSE(log.Contains("Custom/Never Shipped", Engine::LogLevel::WARNING));
    EXPECT_EQ(Engine::Shader::Find(""), nullptr);

    // Swapping the shader of an own copy leaves the shared material alone.
    auto* renderer = Node::Create("Hint")->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(Material::Find("TestRed"));
    // material() clones first and SetShader then acts on the clone. Calling SetShader on
    // sharedMaterial() instead would change every renderer that uses TestRed.
    renderer->material()->SetShader(outline);
    EXPECT_EQ(renderer->sharedMaterial()->shader()->name(), "Custom/Item");
    EXPECT_EQ(renderer->material()->renderQueue(), 4000);
}

}  // namespace
