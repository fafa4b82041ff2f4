// The shipped visual-effect catalogue: it loads without a warning, every effect the match asks for by id is
// there with a template of particle systems or clips, pooled by its cache size, and each one finishes by
// itself except the Magic Wand cursor, which its holder clears.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestRuntime.h"
#include "ui/presentation/VisualEffectManager.h"

namespace {

using Corvane::VisualEffect;
using Corvane::VisualEffectManager;

constexpr const char* REQUESTED[] = {
    "collect",         "fanItemFlying",    "laserBeamShoot", "laserBeamExplosion", "lightningStormDestroy",
    "magicWandCursor", "magicWandConvert", "itemAppear",     "itemAppearWin",      "itemAppearLose"};

class VisualEffectCatalogueTest : public TestSupport::RuntimeTest {};

TEST_F(VisualEffectCatalogueTest, EveryRequestedEffectIsPooledAndFinishes) {
    TestSupport::LogCapture log;
    auto* effects = Engine::Node::Create("VisualEffectManager")->AddComponent<VisualEffectManager>();
    effects->Init();
    ASSERT_TRUE(effects->initialized());
    EXPECT_EQ(log.Count(Engine::LogLevel::WARNING), 0);
    for (const char* id : REQUESTED) {
        const auto* properties = effects->GetProperties(id);
        ASSERT_NE(properties, nullptr) << id;
        EXPECT_GT(properties->cacheSize, 0) << id;
        EXPECT_EQ(effects->PoolSize(id), properties->cacheSize) << id;

        VisualEffect::Handle handle = effects->Play(id, {0, 1, 0}, Engine::Quaternion::identity);
        ASSERT_TRUE(handle) << id;
        EXPECT_GT(handle->particleCount() + handle->animationCount(), 0) << id;
        EXPECT_EQ(handle->state(), VisualEffect::State::PLAYING) << id;
        RunFor(3.0);
        if (std::string(id) == "magicWandCursor") {
            EXPECT_TRUE(handle->playing()) << id << " plays until its holder clears it";
            VisualEffect::Clear(handle);
        } else {
            EXPECT_TRUE(handle->ready()) << id << " finishes by itself";
        }
    }
}

}  // namespace
