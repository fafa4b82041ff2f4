/*
 * Builds a small match world in a fixed order: the runtime, component types and configuration,
 * then the scene's layers and physics, then the managers, and last the floor and the node that
 * items are made under. The helpers drive that world by making items, stepping frames until a body
 * rests, and reading the managers' pooled voices and child nodes to tell what is playing. The
 * event log ties static item events to one recorder, so its entries come from whichever item
 * raises them.
 */
#include "tests/match/MatchFixture.h"

#include <optional>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "foundation/Config.h"
#include "foundation/JsonView.h"
#include "match/MatchComponents.h"
#include "ui/presentation/SoundEffect.h"
#include "ui/presentation/VisualEffect.h"

namespace MatchTesting {

using Corvane::Item;

// A failed ASSERT returns from this method alone, so an overriding SetUp that calls it still runs
// its own remaining lines.
void MatchTest::SetUp() {
    RuntimeTest::SetUp();
    Corvane::RegisterMatchComponents();
    ASSERT_TRUE(Corvane::Config::instance().Load());

    // The match scene's layers and physics, as the main scene brings them.
    auto text = Engine::Resources::LoadText("Scenes/Main");
    ASSERT_TRUE(text.has_value());
    const auto scene = nlohmann::ordered_json::parse(*text);
    const auto& settings = scene.at("settings");
    // The names must be in place before MakeStaticBox below, which finds its layer by name.
    for (auto& [name, index] : settings.at("layers").items()) Engine::LayerMask::SetName(index.get<int>(), name);
    Engine::PhysicsSystem::Current()->ApplySceneSettings(settings);

    Engine::Node::Create("Listener")->AddComponent<Engine::AudioListener>();
    m_sounds = Engine::Node::Create("SoundEffectManager")->AddComponent<Corvane::SoundEffectManager>();
    m_sounds->Init();
    // Each manager is checked straight after Init, so a catalogue that did not load stops the
    // setup here and not later in some helper.
    ASSERT_TRUE(m_sounds->initialized());
    m_effects = Engine::Node::Create("VisualEffectManager")->AddComponent<Corvane::VisualEffectManager>();
    m_effects->Init();
    ASSERT_TRUE(m_effects->initialized());
    m_catalogue = Engine::Node::Create("ItemManager")->AddComponent<Corvane::ItemManager>();
    m_catalogue->Init();
    ASSERT_TRUE(m_catalogue->initialized());

    // The position is the box's centre: one unit high and centred at -0.5, its top lies at -0.5 +
    // 0.5 = 0.
    MakeStaticBox("Floor", {0, -0.5f, 0}, {40, 1, 40}, "Default");
    m_container = Engine::Node::Create("Items");
}

// Null when the manager makes no item for the id, so callers check the result before using it.
Item* MatchTest::Make(std::string_view id, const Engine::Vector3& position) {
    Item* item = Corvane::ItemManager::Create(id, container());
    if (item) item->transform().SetPosition(position);
    return item;
}

// Time counts from the call, and the answer is when the rest began, not when it was confirmed: a
// body still from 0.60 s on is confirmed at about 0.85 s and gives 0.60. The limit is tested
// before each step, so a limit of 0 steps nothing and gives -1.
double MatchTest::SettleTime(Item& item, double maxSeconds) {
    // At rest: asleep, or slower than 0.05 units and 0.1 radians a second for a quarter of a second.
    Engine::Ref<Item> ref = &item;
    const double start = Engine::Time::timeAsDouble();
    double restingSince = -1;
    while (Engine::Time::timeAsDouble() - start < maxSeconds) {
        Step();
        // A step may destroy the item or its body, so both are looked up again through the Ref
        // after every frame; losing either gives -1, like running out of time.
        if (!ref || !ref->rigidbody()) return -1;
        const Engine::RigidBody& body = *ref->rigidbody();
        const double now = Engine::Time::timeAsDouble() - start;
        // Sleep needs no quarter second of proof; a stillness already being timed still supplies
        // the earlier moment.
        if (body.IsSleeping()) return restingSince >= 0 ? restingSince : now;
        const bool still = body.velocity().magnitude() < 0.05f && body.angularVelocity().magnitude() < 0.1f;
        if (!still) {
            // One frame of movement discards the stillness so far, so a brief pause at the top of
            // a bounce does not count as rest.
            restingSince = -1;
        } else {
            if (restingSince < 0) restingSince = now;
            // The small tolerance accepts a quarter second that floating-point subtraction leaves
            // a hair short.
            if (now - restingSince >= 0.25 - 1e-9) return restingSince;
        }
    }
    return -1;
}

// Voices are matched by clip, not by id, so a clip shared by two sound ids counts for both. An
// unknown id gives 0.
int MatchTest::PlayingCount(std::string_view soundId) const {
    const Corvane::SoundEffectProperties* properties = m_sounds->GetProperties(soundId);
    if (!properties) return 0;
    int count = 0;
    for (int i = 0; i < m_sounds->poolSize(); ++i) {
        const Corvane::SoundEffect* voice = m_sounds->GetPooled(i);
        if (!voice || voice->state() != Corvane::SoundEffect::State::PLAYING || !voice->source()) continue;
        for (const auto& clip : properties->clips())
            if (clip && voice->source()->clip() == clip) ++count;
    }
    return count;
}

bool MatchTest::Playing(std::string_view soundId) const {
    return PlayingCount(soundId) > 0;
}

// Instances are recognised among the manager's children by node name, which has to equal the
// effect's path; one that is ready again is idle and does not count.
bool MatchTest::EffectPlaying(std::string_view effectId) const {
    for (Engine::Node* child : m_effects->node().children()) {
        if (child->name() != m_effects->GetProperties(effectId)->path) continue;
        const auto* effect = child->GetComponent<Corvane::VisualEffect>();
        if (effect && !effect->ready()) return true;
    }
    return false;
}

// The game area between the top bar and the collector on a 1080 x 1920 screen.
const Engine::Rect MatchTest::GAME_AREA(0, 360, 1080, 1260);

// The camera is placed and tagged before the board exists, so it is already in the scene when Init
// and SetGameArea run. Null when the prefab cannot be instantiated.
Corvane::Board* MatchTest::MakeBoard() {
    Engine::Node* eye = Engine::Node::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0, 19, -9});
    eye->transform().SetEulerAngles({62, 0, 0});
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(40);
    Engine::Node* root = Engine::Resources::Instantiate("Prefabs/Game/Board");
    if (!root) return nullptr;
    auto* board = root->GetComponent<Corvane::Board>();
    board->Init();
    board->SetGameArea(GAME_AREA);
    return board;
}

// No rigid body is added, which is what keeps the box static.
Engine::Node* MatchTest::MakeStaticBox(const std::string& name, const Engine::Vector3& position,
                                       const Engine::Vector3& size, std::string_view layer) {
    Engine::Node* node = Engine::Node::Create(name);
    node->SetLayer(Engine::LayerMask::NameToLayer(layer));
    node->transform().SetPosition(position);
    node->AddComponent<Engine::BoxCollider>()->SetSize(size);
    return node;
}

// The names are indexed by the state's numeric value, so they must stay in the order of
// Item::State, and a new state needs its name at the same position.
const char* StateName(Item::State state) {
    static const char* const names[] = {
        "IDLE",     "APPEARING_DELAY", "APPEARING",           "SELECTED",  "ATTACHING",          "ATTACHING_DELAY",
        "ATTACHED", "FLYING",          "MANIPULATE_BY_BOOST", "SHUFFLING", "DISAPPEARING_DELAY", "DISAPPEARING",
        "DONE"};
    return names[static_cast<int>(state)];
}

ItemEventLog::ItemEventLog() {
    const auto describe = [](const Item& item) { return item.id() + " " + StateName(item.state()); };
    m_recorder.Record("selected", Item::OnSelected, describe)
        .Record("attaching", Item::OnAttaching, describe)
        .Record("attached", Item::OnAttached, describe)
        .Record("ejected", Item::OnEjected, describe)
        .Record("destroyed", Item::OnDestroyed, describe);
}

}  // namespace MatchTesting
