// Visual effects on a catalogue of the test's own: pools by id with their cache sizes, growth only when a
// request may create, delays on scaled time (held at time scale 0), the return to the pool when finished
// (callback first) or when the target goes, following a target, clearing through handles (a stale handle
// never ends the instance's next play), Stop, Clear, ClearCache, and a template that does not load.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestRuntime.h"
#include "tests/ui/PresentationResources.h"
#include "ui/presentation/VisualEffectManager.h"

namespace {

using Corvane::VisualEffect;
using Corvane::VisualEffectManager;
using State = VisualEffect::State;

// Plays effects from templates the fixture writes itself and follows each instance from its pool
// through delay and play and back again. Options writes the catalogue and templates, Start creates
// a manager that fills its pools from them, and Play or PlayAt returns a handle to the instance
// taken. Many cases also keep the raw pointer, which stays usable after the play because the pool
// keeps the instance until ClearCache. Three of the ids share one template but have pools of their
// own, and the timed checks follow from the durations and lifetimes in the templates below.
constexpr const char* CATALOGUE = R"({"effects": {
  "triple": {"path": "Prefabs/Fx/Short", "cacheSize": 3},
  "lazy": {"path": "Prefabs/Fx/Short", "cacheSize": 0},
  "single": {"path": "Prefabs/Fx/Short"},
  "looping": {"path": "Prefabs/Fx/Looping", "cacheSize": 1},
  "clip": {"path": "Prefabs/Fx/Clip", "cacheSize": 1},
  "broken": {"path": "Prefabs/Fx/Missing.json", "cacheSize": 1}
}})";

// Emits for 0.3 s, its particles live 0.2 s more: alive for 0.5 s after it plays.
constexpr const char* SHORT = R"({"name": "Short", "position": [5, 5, 5], "children": [
  {"name": "Sparks", "components": [{"type": "ParticleSystem", "duration": 0.3, "loop": false,
    "startLifetime": 0.2, "playOnAwake": false}]}]})";
// Particles live 0.3 s, so that is how long the effect lasts once emission is stopped. With
// playOnAwake off, only the effect starts the system.
constexpr const char* LOOPING = R"({"name": "Looping", "children": [
  {"name": "Glow", "components": [{"type": "ParticleSystem", "duration": 1, "loop": true,
    "startLifetime": 0.3, "playOnAwake": false}]}]})";
// Has no particle system, so the 0.4 s clip alone decides when the effect is finished.
constexpr const char* CLIP = R"({"name": "Clip", "components": [{"type": "Animation", "clip": "Flash",
  "playAutomatically": false, "clips": [{"name": "Flash", "length": 0.4}]}]})";

class VisualEffectTest : public TestSupport::RuntimeTest {
protected:
    Engine::RuntimeOptions Options() override {
        // Catalogue paths leave out the .json that the template files carry here. Nothing is
        // written for Missing.json, which is what makes "broken" the entry that fails to load.
        resources.Write("JSON/VisualEffects.json", CATALOGUE);
        resources.Write("Prefabs/Fx/Short.json", SHORT);
        resources.Write("Prefabs/Fx/Looping.json", LOOPING);
        resources.Write("Prefabs/Fx/Clip.json", CLIP);
        return resources.Options();
    }
    VisualEffectManager& Start() {
        auto* manager = Engine::Node::Create("VisualEffectManager")->AddComponent<VisualEffectManager>();
        // Init reads the catalogue and fills the pools, so it has to run before any request. The
        // node owns the manager; callers only borrow the reference.
        manager->Init();
        return *manager;
    }
    VisualEffect::Handle PlayAt(VisualEffectManager& effects, const char* id, const Engine::Vector3& pos,
                                float delay = 0.0f, bool create = true) {
        // Passes scale one, no target and no callback; cases that need one of these call Play
        // directly.
        return effects.Play(id, pos, Engine::Quaternion::identity, Engine::Vector3::one, nullptr, delay, nullptr,
                            create);
    }

    TestSupport::PresentationResources resources;
};

TEST_F(VisualEffectTest, PoolsAreFilledByCacheSize) {
    TestSupport::LogCapture log;
    VisualEffectManager& effects = Start();
    ASSERT_TRUE(effects.initialized());
    EXPECT_EQ(VisualEffectManager::instance.get(), &effects);
    EXPECT_EQ(effects.PoolSize("triple"), 3);
    EXPECT_EQ(effects.PoolSize("lazy"), 0);
    EXPECT_EQ(effects.PoolSize("single"), 1);  // no "cacheSize": one
    EXPECT_EQ(effects.GetProperties("single")->cacheSize, 1);
    // Triple 3, single, looping, clip and broken 1 each, lazy 0: seven in all. The entry whose
    // template fails to load still gets its instance.
    EXPECT_EQ(effects.count(), 3 + 1 + 1 + 1 + 1);
    // Instances wait idle and hidden below the manager, named after their template.
    Engine::Node* first = effects.node().GetChild(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Prefabs/Fx/Short");
    EXPECT_FALSE(first->activeSelf());
    auto* effect = first->GetComponent<VisualEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->ready());
    // The particle system sits on a child of the template, so the count covers what is below the
    // instance too.
    EXPECT_EQ(effect->particleCount(), 1);
    // The template's content sits at the instance's origin.
    EXPECT_EQ(first->GetChild(0)->transform().localPosition().x, 0.0f);
    // The template that does not load is named in a warning.
    EXPECT_TRUE(log.Contains("Prefabs/Fx/Missing.json", Engine::LogLevel::WARNING));
}

TEST_F(VisualEffectTest, ABusyPoolGrowsOnlyWhenTheRequestMayCreate) {
    VisualEffectManager& effects = Start();
    std::vector<VisualEffect::Handle> handles;
    // No frame runs between the requests, so all three instances are busy when the next one comes.
    for (int i = 0; i < 3; ++i) handles.push_back(PlayAt(effects, "triple", {0, 0, 0}));
    EXPECT_FALSE(PlayAt(effects, "triple", {0, 0, 0}, 0.0f, false));
    EXPECT_EQ(effects.PoolSize("triple"), 3);
    VisualEffect::Handle fourth = PlayAt(effects, "triple", {0, 0, 0});
    EXPECT_TRUE(fourth);
    EXPECT_EQ(effects.PoolSize("triple"), 4);
    // The fourth play got a new instance; none of the running ones was taken over to serve it.
    for (const auto& handle : handles) EXPECT_TRUE(handle->playing());

    // A cache size of 0 makes no pool until a request may create one.
    EXPECT_FALSE(PlayAt(effects, "lazy", {0, 0, 0}, 0.0f, false));
    EXPECT_TRUE(PlayAt(effects, "lazy", {0, 0, 0}));
    EXPECT_EQ(effects.PoolSize("lazy"), 1);
    // An id the catalogue does not list gives an empty handle and no instance.
    EXPECT_FALSE(effects.Play("unknown", {0, 0, 0}, Engine::Quaternion::identity));
    EXPECT_FALSE(effects.Play("", {0, 0, 0}, Engine::Quaternion::identity));
    // Cache honours its maximum and its count.
    EXPECT_EQ(effects.Cache("triple", 5, false, 4), nullptr);
    EXPECT_NE(effects.Cache("triple", 2, false, 5), nullptr);
    EXPECT_EQ(effects.PoolSize("triple"), 5);
    // A count of 0 makes nothing and returns null, although this pool already has instances.
    EXPECT_EQ(effects.Cache("triple", 0), nullptr);
}

TEST_F(VisualEffectTest, AFinishedEffectCallsBackThenReturnsToItsPool) {
    VisualEffectManager& effects = Start();
    std::vector<State> statesSeen;
    VisualEffect::Handle handle = effects.Play(
        "single", {1, 2, 3}, Engine::Quaternion::Euler(0, 90, 0), {0, 0, 0}, nullptr, 0.0f,
        [&](VisualEffect& effect) { statesSeen.push_back(effect.state()); }, false);
    ASSERT_TRUE(handle);
    VisualEffect* effect = handle.get();
    EXPECT_EQ(effect->state(), State::PLAYING);
    EXPECT_TRUE(effect->node().activeSelf());
    EXPECT_EQ(effect->transform().position().y, 2.0f);
    EXPECT_EQ(effect->transform().localScale().x, 1.0f);  // a zero scale plays at 1
    // Emission ended at 0.3 s but the last particles live until 0.5 s, so the effect is still
    // playing at 0.4 s and over by 0.6 s.
    RunFor(0.4);
    EXPECT_EQ(effect->state(), State::PLAYING);
    RunFor(0.2);
    EXPECT_EQ(statesSeen, (std::vector<State>{State::PLAYING}));  // once, before it went back
    EXPECT_TRUE(effect->ready());
    EXPECT_FALSE(effect->node().activeSelf());
    // The same instance serves the next request.
    EXPECT_EQ(PlayAt(effects, "single", {0, 0, 0}, 0.0f, false).get(), effect);
}

TEST_F(VisualEffectTest, AnimationOnlyEffectsFinishWithTheirClip) {
    VisualEffectManager& effects = Start();
    VisualEffect::Handle handle = PlayAt(effects, "clip", {0, 0, 0});
    VisualEffect* effect = handle.get();
    // 0.3 s is inside the 0.4 s clip; the next wait brings the total to 0.5 s, past its end.
    RunFor(0.3);
    EXPECT_EQ(effect->state(), State::PLAYING);
    RunFor(0.2);
    EXPECT_TRUE(effect->ready());
}

TEST_F(VisualEffectTest, DelaysRunOnScaledTimeWithTheContentHidden) {
    VisualEffectManager& effects = Start();
    runtime().clock().SetTimeScale(0.0f);
    VisualEffect::Handle handle = PlayAt(effects, "single", {0, 0, 0}, 0.5f);
    VisualEffect* effect = handle.get();
    EXPECT_EQ(effect->state(), State::DELAY);
    // A delayed effect already counts as playing and its own node is active; only the child with
    // the content is hidden.
    EXPECT_TRUE(effect->playing());
    EXPECT_TRUE(effect->node().activeSelf());
    EXPECT_FALSE(effect->node().GetChild(0)->activeSelf());
    RunFor(2.0);
    EXPECT_EQ(effect->state(), State::DELAY);  // a paused game holds it
    runtime().clock().SetTimeScale(1.0f);
    // Counted from when time runs again: 0.45 s is just short of the 0.5 s delay and 0.55 s is
    // past it. The two paused seconds add nothing.
    RunFor(0.45);
    EXPECT_EQ(effect->state(), State::DELAY);
    RunFor(0.1);
    EXPECT_EQ(effect->state(), State::PLAYING);
    EXPECT_TRUE(effect->node().GetChild(0)->activeSelf());
    auto* sparks = effect->node().GetComponentInChildren<Engine::ParticleSystem>();
    EXPECT_TRUE(sparks->isPlaying());
}

TEST_F(VisualEffectTest, ATargetIsFollowedAndItsLossEndsTheEffectWithoutCallback) {
    VisualEffectManager& effects = Start();
    Engine::Node* item = Engine::Node::Create("Item");
    item->transform().SetPosition({2, 0, 0});
    // The effect's scale is multiplied by its target's: 2 x 0.5 = 1 on x and 2 x 1 = 2 on y.
    item->transform().SetLocalScale({2, 2, 2});
    int callbacks = 0;
    VisualEffect::Handle handle = effects.Play(
        "looping", {9, 9, 9}, Engine::Quaternion::identity, {0.5f, 1, 1}, item, 0.0f,
        [&](VisualEffect&) { ++callbacks; }, false);
    VisualEffect* effect = handle.get();
    EXPECT_EQ(effect->transform().position().x, 2.0f);  // at the target, not at pos
    EXPECT_EQ(effect->transform().localScale().x, 1.0f);
    EXPECT_EQ(effect->transform().localScale().y, 2.0f);
    item->transform().SetPosition({4, 1, 0});
    item->transform().SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    // The effect takes over the target's new position and rotation when a frame runs, not when the
    // target moves.
    Step();
    EXPECT_EQ(effect->transform().position().x, 4.0f);
    EXPECT_NEAR(Engine::Quaternion::Angle(effect->transform().rotation(), item->transform().rotation()), 0.0f, 0.01f);
    // A target that is merely switched off counts as gone, just like the destroyed one further
    // down.
    item->SetActive(false);
    Step();
    EXPECT_TRUE(effect->ready());
    EXPECT_EQ(callbacks, 0);

    Engine::Node* other = Engine::Node::Create("Other");
    VisualEffect::Handle again = effects.Play(
        "looping", other, 0.0f, [&](VisualEffect&) { ++callbacks; }, false);
    // The pool holds one instance and the request may not create, so getting this one again proves
    // that losing the target returned it.
    ASSERT_EQ(again.get(), effect);
    Engine::Destroy(other);
    Step(2);
    EXPECT_TRUE(effect->ready());
    EXPECT_EQ(callbacks, 0);
}

TEST_F(VisualEffectTest, ClearThroughAStaleHandleLeavesTheNextPlayAlone) {
    VisualEffectManager& effects = Start();
    VisualEffect::Handle cursor = PlayAt(effects, "looping", {0, 0, 0});
    VisualEffect* effect = cursor.get();
    // Clear empties the handle it is given, so a copy is needed to still have one from the first
    // play.
    VisualEffect::Handle kept = cursor;
    VisualEffect::Clear(cursor);
    EXPECT_FALSE(cursor);
    EXPECT_TRUE(effect->ready());
    VisualEffect::Clear(cursor);  // an empty handle: nothing happens

    VisualEffect::Handle next = PlayAt(effects, "looping", {0, 0, 0}, 0.0f, false);
    ASSERT_EQ(next.get(), effect);
    // The instance is alive and playing, but for a later request. A handle belongs to one play, so
    // the old copy is empty, where a raw pointer could not tell the two plays apart.
    EXPECT_FALSE(kept);
    VisualEffect::Clear(kept);
    EXPECT_EQ(effect->state(), State::PLAYING);
}

TEST_F(VisualEffectTest, StopEndsEmissionAndTheEffectFinishesByItself) {
    VisualEffectManager& effects = Start();
    VisualEffect::Handle loop = PlayAt(effects, "looping", {0, 0, 0});
    RunFor(3.0);
    EXPECT_EQ(loop->state(), State::PLAYING);  // looping: never finishes by itself
    // Stops by id and lets the particles already out live on for up to 0.3 s: still playing after
    // 0.2 s, back in the pool after 0.4 s.
    effects.Stop("looping");
    RunFor(0.2);
    EXPECT_EQ(loop->state(), State::PLAYING);  // the particles out still live
    RunFor(0.2);
    EXPECT_TRUE(loop->ready());
    EXPECT_EQ(effects.PoolSize("looping"), 1);
}

TEST_F(VisualEffectTest, ClearAndClearCache) {
    VisualEffectManager& effects = Start();
    int callbacks = 0;
    VisualEffect::Handle delayed = effects.Play(
        "triple", {}, Engine::Quaternion::identity, Engine::Vector3::one, nullptr, 1.0f,
        [&](VisualEffect&) { ++callbacks; }, true);
    VisualEffect::Handle playing = PlayAt(effects, "single", {0, 0, 0});
    VisualEffect* delayedEffect = delayed.get();
    // Ends both plays at once, one still in its delay and one playing. The wait that follows runs
    // past the 1 s delay to show that the cleared play neither starts nor calls back later.
    effects.Clear();
    EXPECT_TRUE(delayedEffect->ready());
    EXPECT_TRUE(playing.get()->ready());
    RunFor(1.5);
    EXPECT_EQ(callbacks, 0);

    // This reference turns empty when its node is destroyed, which shows that ClearCache destroys
    // the instances and does not just forget them. `delayedEffect` must not be used after that
    // call.
    Engine::Ref<Engine::Node> instance = &delayedEffect->node();
    effects.ClearCache();
    EXPECT_FALSE(instance);
    EXPECT_EQ(effects.count(), 0);
    EXPECT_FALSE(PlayAt(effects, "triple", {0, 0, 0}, 0.0f, false));
    // A pool made on request starts with the one instance needed, not with the catalogue's cache
    // size of 3.
    EXPECT_TRUE(PlayAt(effects, "triple", {0, 0, 0}));
    EXPECT_EQ(effects.count(), 1);
}

TEST_F(VisualEffectTest, AnEffectWithoutContentPlaysUntilCleared) {
    VisualEffectManager& effects = Start();
    // The instance has neither particles nor clips, so nothing in it can finish and it holds its
    // place until somebody clears it.
    VisualEffect::Handle handle = PlayAt(effects, "broken", {0, 0, 0});
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->particleCount() + handle->animationCount(), 0);
    RunFor(2.0);
    EXPECT_EQ(handle->state(), State::PLAYING);
    VisualEffect::Clear(handle);
    // Clearing returns the empty instance to its pool; it is not thrown away.
    EXPECT_EQ(effects.PoolSize("broken"), 1);
}

TEST_F(VisualEffectTest, AViewsOwnEffectPlaysWithoutTheManager) {
    Engine::Node* view = Engine::Node::Create("BoosterBar");
    Engine::Node* feedback = Engine::Node::Create("BonusFeedback", view);
    Engine::Node* sparks = Engine::Node::Create("Sparks", feedback);
    auto* particles = sparks->AddComponent<Engine::ParticleSystem>();
    particles->main().loop = false;
    particles->main().duration = 0.2f;
    particles->main().startLifetime = 0.1f;
    auto* effect = feedback->AddComponent<VisualEffect>();
    // Without a manager the view calls Init itself, here once the particles are in place below the
    // effect. It leaves the effect ready and its node hidden until Play.
    effect->Init();
    EXPECT_TRUE(effect->ready());
    EXPECT_FALSE(feedback->activeSelf());
    bool finished = false;
    effect->Play(0.0f, [&](VisualEffect&) { finished = true; });
    EXPECT_TRUE(particles->isPlaying());
    // Emission of 0.2 s plus a lifetime of 0.1 s ends at 0.3 s, within this wait.
    RunFor(0.4);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(effect->ready());
}

// Test resources carry no visual-effect catalogue.
class VisualEffectWithoutCatalogueTest : public TestSupport::RuntimeTest {
protected:
    Engine::RuntimeOptions Options() override {
        Engine::RuntimeOptions options = TestSupport::TestResourcesOptions();
        return options;
    }
};

TEST_F(VisualEffectWithoutCatalogueTest, StartEndsQuietlyAndNothingPlays) {
    TestSupport::LogCapture log;
    auto* effects = Engine::Node::Create("VisualEffectManager")->AddComponent<VisualEffectManager>();
    effects->Init();
    EXPECT_FALSE(effects->initialized());
    // A catalogue that is absent altogether is not worth a warning, unlike a listed template that
    // fails to load.
    EXPECT_EQ(log.Count(Engine::LogLevel::WARNING), 0);
    // Requests stay possible on a manager that did not initialize: Play gives an empty handle,
    // Cache gives null, and no instance is made.
    EXPECT_FALSE(effects->Play("collect", {0, 0, 0}, Engine::Quaternion::identity));
    EXPECT_EQ(effects->Cache("collect", 2), nullptr);
    EXPECT_EQ(effects->count(), 0);
}

}  // namespace
