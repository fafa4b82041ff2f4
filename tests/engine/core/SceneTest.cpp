// Templates and scenes built from JSON files.
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::Node;
using Engine::SceneManager;

// The component that the test templates and scenes refer to by its registered name. Its field
// defaults matter, because a test checks that they survive when the file leaves a key out.
class TestSpinner : public Engine::Component {
public:
    float speed = 10.0f;
    std::string label;
    bool awoken = false;
    bool sawSiblingChildren = false;

    // Read leaves its target alone when the key is missing, so a speed that is not given stays at
    // 10.
    void LoadFields(const Engine::Fields& fields) override {
        fields.Read("speed", speed);
        fields.Read("label", label);
    }

protected:
    void Awake() override {
        awoken = true;
        // The whole tree exists when anything in it wakes.
        sawSiblingChildren = node().childCount() == 0 || node().GetChild(node().childCount() - 1) != nullptr;
    }
};

class SceneTest : public TestSupport::RuntimeTest {
protected:
    // The component type is registered here, ahead of the test bodies, because building a template
    // needs to turn the name "TestSpinner" into a component.
    Engine::RuntimeOptions Options() override {
        Engine::ComponentRegistry::Register<TestSpinner>("TestSpinner");
        Engine::RuntimeOptions options = TestSupport::TestResourcesOptions();
        return options;
    }
};

TEST_F(SceneTest, InstantiatesATemplateWithItsFieldsPoseAndChildren) {
    // The layer gets its name before the template is built, and the crate is then expected on
    // layer 8.
    Engine::LayerMask::SetName(8, "Item");
    Node* parent = Node::Create("Parent");
    // The offset parent separates local from world position: x comes out as 5 from the parent
    // alone, and y as 1 from the template's own pose.
    parent->transform().SetLocalPosition({5, 0, 0});
    Node* crate = Engine::Resources::Instantiate("Prefabs/Test/Crate", parent);
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->parent(), parent);
    EXPECT_EQ(crate->layer(), 8);
    EXPECT_NEAR(crate->transform().position().x, 5, 1e-6);
    EXPECT_NEAR(crate->transform().position().y, 1, 1e-6);

    auto* spinner = crate->GetComponent<TestSpinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_FLOAT_EQ(spinner->speed, 90.0f);
    EXPECT_EQ(spinner->label, "crate");
    EXPECT_TRUE(spinner->awoken);

    Node* lid = crate->FindInSubtree("Lid");
    // A fatal check, because the lines below dereference the node.
    ASSERT_NE(lid, nullptr);
    auto* lidSpinner = lid->GetComponent<TestSpinner>();
    EXPECT_FALSE(lidSpinner->enabled());
    EXPECT_FLOAT_EQ(lidSpinner->speed, 10.0f);              // missing keys keep their defaults
    EXPECT_NEAR(lid->transform().position().y, 2.0, 1e-6);  // 1 + 0.5 scaled by 2
    // The search by name finds Sticker although it is inactive.
    EXPECT_FALSE(crate->FindInSubtree("Sticker")->activeSelf());
}

TEST_F(SceneTest, NestedTemplatesTakeTheEntrysOverridesAndSkipMissingOnes) {
    // The capture has to exist before the template is built, since the warning is logged during
    // that call.
    TestSupport::LogCapture log;
    Node* pallet = Engine::Resources::Instantiate("Prefabs/Test/Pallet");
    ASSERT_NE(pallet, nullptr);
    // An entry whose template is missing is dropped with a warning, and the remaining two are
    // still built.
    ASSERT_EQ(pallet->childCount(), 2);
    // The name and position come from the entry in the outer template, while the children, such as
    // Lid, still come from the nested one.
    EXPECT_EQ(pallet->GetChild(0)->name(), "Left");
    EXPECT_NEAR(pallet->GetChild(1)->transform().localPosition().x, 1, 1e-6);
    EXPECT_NE(pallet->GetChild(1)->FindInSubtree("Lid"), nullptr);
    EXPECT_TRUE(log.Contains("Prefabs/Test/Missing", Engine::LogLevel::WARNING));

    EXPECT_EQ(Engine::Resources::Instantiate("Prefabs/Test/Nowhere"), nullptr);
    // A template that nests without end still gives a node: the nesting is cut off at a limit and
    // a warning is logged.
    Node* loop = Engine::Resources::Instantiate("Prefabs/Test/Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(log.Contains("nest too deep", Engine::LogLevel::WARNING));
}

TEST_F(SceneTest, AdditiveLoadReportsProgressAndKeepsBootObjects) {
    Engine::Scene* boot = SceneManager::LoadScene("TestBoot");
    ASSERT_NE(boot, nullptr);
    Node* loader = boot->roots().front();
    // A Ref tests false once its node is destroyed, so it can be asked after the load whether the
    // boot object is still there. A raw pointer could not tell.
    Engine::Ref<Node> loaderRef = loader;

    auto op = SceneManager::LoadSceneAsync("TestMain", Engine::LoadSceneMode::ADDITIVE);
    std::vector<float> progress;
    int frames = 0;
    // The frame bound keeps a load that never finishes from looping for ever; the check after the
    // loop then fails.
    while (!op->isDone() && frames < 10) {
        // Progress is read before each step, while the load is still unfinished, so every recorded
        // value should be below 1. The full 1.0 is checked on the operation afterwards.
        progress.push_back(op->progress());
        Step();
        ++frames;
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_GE(frames, 3);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LT(progress.back(), 1.0f);
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);

    EXPECT_TRUE(loaderRef);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    // An additive load adds its scene without making it the active one.
    EXPECT_EQ(SceneManager::GetActiveScene(), boot);
    Engine::Scene* main = SceneManager::GetSceneByName("TestMain");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(Engine::LayerMask::NameToLayer("Wall"), 9);
    EXPECT_EQ(main->roots().size(), 2u);
    EXPECT_EQ(main->roots()[1]->GetComponent<TestSpinner>()->label, "canvas");
}

TEST_F(SceneTest, SingleLoadReplacesScenesButNotDontDestroyOnLoadObjects) {
    SceneManager::LoadScene("TestBoot");
    Node* keeper = Node::Create("Keeper");
    // This takes the keeper out of the active scene, which the single load below replaces. The
    // loader stays behind and is destroyed with it.
    SceneManager::DontDestroyOnLoad(keeper);
    Engine::Ref<Node> keeperRef = keeper;
    Engine::Ref<Node> loader = SceneManager::GetActiveScene()->roots().front();

    SceneManager::LoadScene("TestMain");
    EXPECT_FALSE(loader);
    EXPECT_TRUE(keeperRef);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "TestMain");

    TestSupport::LogCapture log;
    // A scene that cannot be found gives a null result and a logged error.
    EXPECT_EQ(SceneManager::LoadScene("NoSuchScene"), nullptr);
    EXPECT_TRUE(log.Contains("NoSuchScene", Engine::LogLevel::ERROR));
}

}  // namespace
