/*
 * Runs an item as a physics body under one state machine. The operations store what a phase needs
 * (target, start pose, delay or duration) and then call SetState, which zeroes the timer, does the
 * entry work and raises that state's event. From there Update moves the timed phases on by calling
 * SetState again, FixedUpdate pulls a selected item toward its target, and OnCollisionEnter can
 * end a flight. Init has to come first, since the states rely on the layers, components and base
 * scale it records. The look methods change per-renderer material copies and go back to the shared
 * lists Init kept.
 */
#include "match/Item.h"

// Sections: tables · creation · operations · look · queries · state machine · frame and step · collisions

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/core/LayerMask.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/math/Bounds.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"
#include "foundation/DataError.h"
#include "foundation/JSONUtils.h"
#include "match/content/ItemProperties.h"
#include "ui/presentation/Easing.h"
#include "ui/presentation/Haptics.h"
#include "ui/presentation/HapticsManager.h"
#include "ui/presentation/SoundEffectManager.h"
#include "ui/presentation/VisualEffectManager.h"

namespace Corvane {
namespace {

constexpr const char* SOUND_SELECT = "itemSelect";
constexpr const char* SOUND_COLLECT = "itemCollect";
constexpr const char* SOUND_IMPACT = "impact";
constexpr float LOW_GRAVITY_SHUFFLE_DURATION = 1.25f;
constexpr int SHUFFLE_SPIN_MIN = -30;
constexpr int SHUFFLE_SPIN_MAX = 30;  // excluded

// The mark may stand anywhere in the shader's name. A null shader counts as not being a particle
// shader, so callers that go on to use the shader still need their own null check.
bool IsParticleShader(const Engine::Shader* shader) {
    return shader && shader->name().find(Item::PARTICLES_SHADER_MARK) != std::string::npos;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// tables

const char* Item::AppearVisualEffect(Type type) {
    switch (type) {
        case Type::NORMAL:
        case Type::BOOSTER:
            return "itemAppear";
        case Type::STAR_WIN:
            return "itemAppearWin";
        case Type::STAR_LOSE:
            return "itemAppearLose";
        default:
            return "";
    }
}

const char* Item::AppearSoundEffect(Type type) {
    switch (type) {
        case Type::NORMAL:
        case Type::BOOSTER:
        case Type::STAR_WIN:
        case Type::STAR_LOSE:
            return "matchOverStar";
        default:
            return "";
    }
}

// ---------------------------------------------------------------------------------------------------------
// creation

Item* Item::Create(Engine::Node* parent, const ItemProperties& properties) {
    Engine::Node* root = Engine::Resources::Instantiate(properties.prefab, parent);
    if (!root) {
        Engine::Log::Warning("item '" + properties.id + "' has no template at '" + properties.prefab + "'");
        return nullptr;
    }
    Engine::Transform& transform = root->transform();
    // The root is made neutral before Init, because Init records the local scale as the base of
    // every later size. A scale set on the template's root is dropped here.
    transform.SetLocalScale(Engine::Vector3::one);
    transform.SetLocalPosition(Engine::Vector3::zero);
    transform.SetLocalRotation(Engine::Quaternion::identity);
    Item* item = root->AddComponent<Item>();
    item->Init(properties);
    return item;
}

// Builds the item first and applies the saved pose afterwards, so unreadable data costs only the
// pose and the caller still gets an item. The position is applied before the rotation is decoded:
// if the rotation is the unreadable part, the saved position stays in force.
Item* Item::Create(Engine::Node* parent, const ItemProperties& properties, JsonView node) {
    Item* item = Create(parent, properties);
    if (!item) return nullptr;
    try {
        Engine::Transform& transform = item->transform();
        transform.SetPosition(JSONUtils::DecodeVector3(node["position"], transform.position()));
        transform.SetRotation(JSONUtils::DecodeQuaternion(node["rotation"]));
        // Optional: Serialize writes no colour, so a node that came from it takes the path without
        // one.
        if (node.Has("color")) item->SetColor(JSONUtils::DecodeColor(node["color"]));
    } catch (const DataError& error) {
        Engine::Log::Warning("item '" + properties.id + "' has an unreadable saved pose: " + error.what());
    }
    return item;
}

// Caches the parts that the states work on. Each list is cleared before it is filled, so a second
// call does not double it. SetState(IDLE) has to stay last: it uses the scale, the item layer, the
// body and the colliders gathered above it.
void Item::Init(const ItemProperties& properties) {
    m_id = properties.id;
    m_type = properties.type;
    m_rigidbody = node().GetComponent<Engine::RigidBody>();
    m_colliders.clear();
    for (Engine::Collider* collider : node().GetComponentsInChildren<Engine::Collider>(true))
        m_colliders.emplace_back(collider);
    m_renderers.clear();
    m_originalMaterials.clear();
    // m_renderers and m_originalMaterials are parallel: entry i of one belongs to entry i of the
    // other. SetOutline and RestoreMaterials index both with the same i, so the two must be filled
    // together.
    for (Engine::Renderer* renderer : node().GetComponentsInChildren<Engine::Renderer>(true)) {
        m_renderers.emplace_back(renderer);
        m_originalMaterials.push_back(renderer->sharedMaterials());
    }
    m_particles.clear();
    for (Engine::ParticleSystem* particles : node().GetComponentsInChildren<Engine::ParticleSystem>(true))
        m_particles.emplace_back(particles);
    m_originalScale = transform().localScale();
    m_scale = 1.0f;
    // A complete factor on the original scale, not a multiplier of m_scale: an attached item has
    // this size whatever SetScale was given.
    m_attachScale = properties.scale * BASE_ATTACH_SCALE;
    m_itemLayer = Engine::LayerMask::NameToLayer("Item");
    m_selectedLayer = Engine::LayerMask::NameToLayer("Selected");
    m_shuffleLayer = Engine::LayerMask::NameToLayer("Shuffle");
    m_flyingLayer = Engine::LayerMask::NameToLayer("Flying");
    m_wallsLayer = Engine::LayerMask::NameToLayer("Wall");
    m_ceilingLayer = Engine::LayerMask::NameToLayer("Ceiling");
    m_outlineShader = Engine::Shader::Find(OUTLINE_SHADER);
    m_mute = false;
    SetState(State::IDLE);
}

// ---------------------------------------------------------------------------------------------------------
// operations

void Item::Select() {
    SetState(State::SELECTED);
}

// Only stores the target; FixedUpdate moves the body there. Outside SELECTED the call is ignored,
// and entering SELECTED overwrites the target, so a Move has to follow the Select.
void Item::Move(const Engine::Vector3& position) {
    if (m_state == State::SELECTED) m_targetPosition = position;
}

void Item::Attach(Engine::Node* target, bool immediate) {
    Attach(target, Engine::Quaternion::Euler(DEFAULT_ATTACH_ROTATION), immediate);
}

// The target's world position is read once, here, so the flight does not follow a target that
// moves afterwards. With a null target the item stays where it is and only turns and resizes. An
// immediate attach skips ATTACHING altogether, and with it the collect sound, the stopping of the
// particles and OnAttaching.
void Item::Attach(Engine::Node* target, const Engine::Quaternion& rotation, bool immediate) {
    m_attachTarget = target;
    m_attachPosition = target ? target->transform().position() : transform().position();
    m_attachRotation = rotation;
    m_animationStartPosition = transform().position();
    m_animationStartRotation = transform().rotation();
    SetState(immediate ? State::ATTACHED : State::ATTACHING);
}

// Used for every flight. The body stops being kinematic before it gets its velocity, because a
// kinematic body is not driven by velocity. The current scale is captured so that the flight can
// ease from it to the normal size within scaleDuration; Update reads both in FLYING.
void Item::Launch(const Engine::Vector3& velocity, bool spin, float scaleDuration) {
    m_animationStartPosition = transform().position();
    m_animationStartRotation = transform().rotation();
    m_animationStartScale = transform().localScale();
    m_animationDuration = scaleDuration;
    SetKinematic(false);
    SetGravity(true);
    SetVelocity(velocity);
    if (spin)
        if (Engine::RigidBody* body = rigidbody())
            body->SetAngularVelocity(Engine::Random::onUnitSphere() * FLYING_SPIN);
    SetLayer(m_flyingLayer);
    SetState(State::FLYING);
}

// The event comes after the launch, so listeners find the item already in FLYING with its velocity
// set.
void Item::Eject(float scaleDuration) {
    Launch(EJECTION_DIRECTION * EJECTION_SPEED, true, scaleDuration);
    OnEjected.Raise(*this);
}

// Items in another state are left alone, so a shuffle cannot tear one off the bar or cut a flight
// short. The duration and the counterforce are set before SetState, which throws the item. The
// low-gravity branch has a fixed duration and takes no random draw, so it uses one draw fewer than
// the normal branch.
void Item::Shuffle(bool lowGravity) {
    if (m_state != State::IDLE) return;
    if (lowGravity) {
        if (!m_antiGravity) m_antiGravity = node().AddComponent<Engine::ConstantForce>();
        // A force, so it is scaled by the mass: whatever the body weighs, a tenth of gravity remains.
        const float mass = rigidbody() ? rigidbody()->mass() : 1.0f;
        m_antiGravity->SetForce(Engine::Physics::gravity() * (-LOW_GRAVITY_FACTOR * mass));
        m_shufflingDuration = LOW_GRAVITY_SHUFFLE_DURATION;
    } else {
        m_shufflingDuration = Engine::Random::Range(SHUFFLING_DURATION_MIN, SHUFFLING_DURATION_MAX);
    }
    SetState(State::SHUFFLING);
}

// A delay of zero or less starts the animation at once, without passing through APPEARING_DELAY.
void Item::Appear(float delay) {
    m_animationDelay = delay;
    SetState(delay > 0.0f ? State::APPEARING_DELAY : State::APPEARING);
}

// Same choice by delay as in Appear. During the delay the item keeps its physics and its
// colliders; they are switched off when DISAPPEARING itself begins. The end of that phase destroys
// the item.
void Item::Disappear(float delay) {
    m_animationDelay = delay;
    SetState(delay > 0.0f ? State::DISAPPEARING_DELAY : State::DISAPPEARING);
}

// Switching off goes to IDLE whatever state the item is in, so it also ends a phase unrelated to
// the boost.
void Item::SetManipulateByBoost(bool active) {
    SetState(active ? State::MANIPULATE_BY_BOOST : State::IDLE);
}

// Runs once. The flag is set before the event, so a listener that calls Destroy again returns at
// once, and Update, FixedUpdate and collisions do nothing from then on. Listeners still get an
// item whose node has not been handed over for destruction.
void Item::Destroy() {
    if (m_gone) return;
    m_gone = true;
    OnDestroyed.Raise(*this);
    Engine::Destroy(&node());
}

// ---------------------------------------------------------------------------------------------------------
// look

void Item::SetColor(const Engine::Color& color) {
    m_color = color;
    // Alpha 0 means no overlay. Going back to the shared materials drops the copies as a whole, so
    // an outline or visual scale set on them goes too.
    if (color.a == 0.0f) {
        RestoreMaterials();
        return;
    }
    for (auto& ref : m_renderers) {
        Engine::Renderer* renderer = ref.get();
        if (!renderer) continue;
        for (const auto& material : renderer->materials())
            if (material && material->shader() && !IsParticleShader(material->shader()))
                material->SetColor(OVERLAY_COLOR_PROPERTY, color);
    }
}

// Sets a shader property and leaves the transform alone, so colliders and m_scale do not change.
// Exactly 1 restores the shared materials, which also removes an overlay colour or an outline.
void Item::SetVisualScale(float scale) {
    if (scale == 1.0f) {
        RestoreMaterials();
        return;
    }
    for (auto& ref : m_renderers) {
        Engine::Renderer* renderer = ref.get();
        if (!renderer) continue;
        for (const auto& material : renderer->materials())
            if (material) material->SetFloat(SCALE_PROPERTY, scale);
    }
}

void Item::SetOutline(bool outline) {
    for (std::size_t i = 0; i < m_renderers.size(); ++i) {
        Engine::Renderer* renderer = m_renderers[i].get();
        if (!renderer) continue;
        if (outline) {
            // Taken as a copy before materials() is called, so the test for particle shaders below
            // looks at the list as it was before this renderer's own materials were requested.
            const Engine::Renderer::MaterialList shared = renderer->sharedMaterials();
            // A renderer of particles only keeps drawing with its shared materials (no copies to undo).
            const bool any = std::any_of(shared.begin(), shared.end(), [](const auto& material) {
                return material && !IsParticleShader(material->shader());
            });
            if (!any) continue;
            const Engine::Renderer::MaterialList& own = renderer->materials();
            for (std::size_t slot = 0; slot < own.size() && slot < shared.size(); ++slot)
                if (own[slot] && shared[slot] && !IsParticleShader(shared[slot]->shader()))
                    own[slot]->SetShader(m_outlineShader);
        } else if (renderer->hasInstanceMaterials()) {
            // The outline is recognised by its shader on the active copies. A renderer with copies
            // but no outline, for example one that is only tinted, keeps them; an outlined one
            // loses its copies together with their tint.
            const auto& own = renderer->activeMaterials();
            const bool outlined = std::any_of(own.begin(), own.end(), [&](const auto& material) {
                return material && material->shader() == m_outlineShader;
            });
            if (outlined) {
                renderer->DestroyInstanceMaterials();
                renderer->SetSharedMaterials(m_originalMaterials[i]);
            }
        }
    }
}

// Destroys the copies and puts back the list recorded by Init under the same index. Renderers that
// no longer exist are skipped without shifting the index, which keeps the pairs matched.
void Item::RestoreMaterials() {
    for (std::size_t i = 0; i < m_renderers.size(); ++i) {
        Engine::Renderer* renderer = m_renderers[i].get();
        if (!renderer) continue;
        renderer->DestroyInstanceMaterials();
        renderer->SetSharedMaterials(m_originalMaterials[i]);
    }
}

// ---------------------------------------------------------------------------------------------------------
// queries

bool Item::animating() const {
    // Only the resting states are listed, so SHUFFLING, FLYING and both delay states count as
    // animating, and so would a newly added state until it is listed here. OnCollisionEnter relies
    // on this to keep animated items silent.
    switch (m_state) {
        case State::IDLE:
        case State::SELECTED:
        case State::ATTACHED:
        case State::DONE:
            return false;
        default:
            return true;
    }
}

// Stores the factor as the item's normal size as well as applying it. SetLocalScaleFactor only
// applies one, which is why animations use that and IDLE can return to m_scale.
void Item::SetScale(float scale) {
    m_scale = scale;
    transform().SetLocalScale(m_originalScale * scale);
}

Engine::RigidBody* Item::rigidbody() const {
    return m_rigidbody.get();
}

Engine::Vector3 Item::velocity() const {
    const Engine::RigidBody* body = rigidbody();
    return body ? body->velocity() : Engine::Vector3::zero;
}

void Item::SetVelocity(const Engine::Vector3& velocity) {
    if (Engine::RigidBody* body = rigidbody()) body->SetVelocity(velocity);
}

// Leaves out colliders that have been destroyed since Init, so the result can be shorter than the
// cached list or empty.
std::vector<Engine::Collider*> Item::colliders() const {
    std::vector<Engine::Collider*> out;
    out.reserve(m_colliders.size());
    for (const auto& ref : m_colliders)
        if (Engine::Collider* collider = ref.get()) out.push_back(collider);
    return out;
}

// Holds the id and the world pose only; state, scale and colour are not kept.
Json Item::Serialize() const {
    Json json = Json::object();
    json["id"] = m_id;
    json["position"] = JSONUtils::EncodeVector3(transform().position());
    json["rotation"] = JSONUtils::EncodeQuaternion(transform().rotation());
    return json;
}

// Orders items by creation: negative when this one is older, 0 only for equal serials.
int Item::CompareTo(const Item& other) const {
    const std::uint64_t mine = node().creationSerial();
    const std::uint64_t theirs = other.node().creationSerial();
    return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}

float Item::GetVolumeFactor() const {
    // The volume of the box around all colliders, reduced by how uneven its sides are. A box of 2
    // x 2 x 2 gives 8 * 2 / 2 = 8, while a flat one of 4 x 4 x 0.5 has the same volume but gives 8
    // * 0.5 / 4 = 1. The bounds are joined in world axes, so the result can change as the item
    // turns. No colliders, or a box without extent, gives 0.
    const std::vector<Engine::Collider*> all = colliders();
    if (all.empty()) return 0.0f;
    Engine::Bounds box = all.front()->bounds();
    for (std::size_t i = 1; i < all.size(); ++i) box.Encapsulate(all[i]->bounds());
    const Engine::Vector3 size = box.size();
    const float largest = std::max({size.x, size.y, size.z});
    if (!(largest > 0.0f)) return 0.0f;
    const float smallest = std::min({size.x, size.y, size.z});
    return size.x * size.y * size.z * smallest / largest;
}

// ---------------------------------------------------------------------------------------------------------
// state machine

void Item::SetLayer(int layer) {
    // The layer goes onto each collider's own node, which may be a child; the root changes only if
    // it carries a collider itself.
    for (const auto& ref : m_colliders)
        if (Engine::Collider* collider = ref.get()) collider->node().SetLayer(layer);
}

void Item::SetKinematic(bool kinematic) {
    if (Engine::RigidBody* body = rigidbody()) body->SetIsKinematic(kinematic);
}

void Item::SetGravity(bool gravity) {
    if (Engine::RigidBody* body = rigidbody()) body->SetUseGravity(gravity);
}

void Item::SetCollidersEnabled(bool enabled) {
    for (const auto& ref : m_colliders)
        if (Engine::Collider* collider = ref.get()) collider->SetEnabled(enabled);
}

void Item::SetLocalScaleFactor(float factor) {
    transform().SetLocalScale(m_originalScale * factor);
}

void Item::PlayParticles(bool play) {
    for (const auto& ref : m_particles) {
        Engine::ParticleSystem* particles = ref.get();
        if (!particles) continue;
        if (play)
            particles->Play();
        else
            particles->Stop();
    }
}

void Item::PlaySound(const char* id) const {
    if (SoundEffectManager* sounds = SoundEffectManager::instance.get()) sounds->Play(id);
}

// Destroyed immediately, so that the counterforce does not act on an item that is back to normal
// gravity. Harmless to call without one, as each entry into IDLE does.
void Item::RemoveAntiGravity() {
    if (Engine::ConstantForce* force = m_antiGravity.get()) Engine::DestroyImmediate(force);
    m_antiGravity = nullptr;
}

void Item::ThrowForShuffle() {
    // The draws come in this order: heading, climb, reach, then the spin's axis and rate.
    const float heading = Engine::Random::value();
    const float climb = Engine::Random::Range(1.0f, 2.0f);
    const float reach = Engine::Random::Range(0.1f, 1.0f);
    // Climb is at least 1 and reach at most 1, so the throw is never flatter than 45 degrees: 1
    // and 1 give 45, 2 and 0.1 almost straight up. Normalising makes the speed the same for every
    // throw; the draws change only its direction. The heading then turns it about the vertical,
    // 0.25 meaning 90 degrees.
    Engine::Vector3 direction(0.0f, climb, reach);
    const float length = direction.magnitude();
    direction = length > 1e-5f ? direction / length : Engine::Vector3::zero;
    SetVelocity(Engine::Quaternion::AngleAxis(heading * 360.0f, Engine::Vector3::up) * direction *
                SHUFFLE_SPEED_DEFAULT);
    const Engine::Vector3 axis = Engine::Random::onUnitSphere();
    const int rate = Engine::Random::Range(SHUFFLE_SPIN_MIN, SHUFFLE_SPIN_MAX);
    if (Engine::RigidBody* body = rigidbody()) body->SetAngularVelocity(axis * static_cast<float>(rate));
}

// The one place where the state changes. State and timer are set before the entry work, so
// listeners see the new state. Where an event is raised it is the last step of its case, so a
// listener may move the item to another state without the rest of this entry overwriting it.
void Item::SetState(State state) {
    m_state = state;
    m_timer = 0.0;
    switch (state) {
        // Back to normal size, gravity and layer, with the shuffle's counterforce gone. The
        // kinematic flag is not touched, so a phase that set it has to release it first, as Launch
        // and the end of APPEARING do.
        case State::IDLE:
            SetLocalScaleFactor(m_scale);
            SetGravity(true);
            m_interactable = true;
            RemoveAntiGravity();
            SetLayer(m_itemLayer);
            break;
        // The item hangs at its start size, without gravity and kinematic, so it neither falls nor
        // gets pushed before its turn comes.
        case State::APPEARING_DELAY:
            m_interactable = false;
            SetLocalScaleFactor(APPEAR_START_SIZE);
            SetGravity(false);
            SetKinematic(true);
            break;
        // Physics is on from the start of this phase, so the item falls while it grows. It stays
        // on the shuffle layer until IDLE puts it on the item layer.
        case State::APPEARING:
            m_interactable = false;
            SetLocalScaleFactor(APPEAR_START_SIZE);
            SetLayer(m_shuffleLayer);
            m_animationStartPosition = transform().position();
            SetGravity(true);
            SetKinematic(false);
            // The appear effect and sound are the pile's, not the item's own: they play even when muted.
            if (VisualEffectManager* effects = VisualEffectManager::instance.get())
                effects->Play(AppearVisualEffect(m_type), transform().position(), Engine::Quaternion::identity);
            PlaySound(AppearSoundEffect(m_type));
            break;
        case State::SELECTED:
            if (!m_mute) PlaySound(SOUND_SELECT);
            if (HapticsManager* haptics = HapticsManager::instance.get()) haptics->Play(Haptics::Type::SELECTION);
            SetLocalScaleFactor(m_scale * SELECTED_SCALE);
            SetGravity(false);
            // Held where it was picked until the bar takes it (a queued item waits here, not at the origin).
            m_targetPosition = rigidbody() ? rigidbody()->position() : transform().position();
            // Cleared so that the speed left from an earlier selection does not carry into this
            // one.
            m_smoothing = Engine::Vector3::zero;
            OnSelected.Raise(*this);
            break;
        case State::ATTACHING:
            if (!m_mute) PlaySound(SOUND_COLLECT);
            SetLayer(m_selectedLayer);
            SetKinematic(true);
            PlayParticles(false);
            OnAttaching.Raise(*this);
            break;
        case State::ATTACHING_DELAY:
            transform().SetPositionAndRotation(m_attachPosition, m_attachRotation);
            SetLocalScaleFactor(m_attachScale);
            break;
        // Sets layer, kinematic flag, pose and size again although ATTACHING may have done so,
        // because an immediate attach arrives here directly.
        case State::ATTACHED:
            SetLayer(m_selectedLayer);
            SetKinematic(true);
            transform().SetPositionAndRotation(m_attachPosition, m_attachRotation);
            SetLocalScaleFactor(m_attachScale);
            OnAttached.Raise(*this);
            break;
        case State::FLYING:
            PlayParticles(true);
            break;
        case State::MANIPULATE_BY_BOOST:
            SetGravity(false);
            SetLayer(m_flyingLayer);
            break;
        case State::SHUFFLING:
            SetLayer(m_shuffleLayer);
            SetKinematic(false);
            ThrowForShuffle();
            break;
        case State::DISAPPEARING_DELAY:
            break;
        // Colliders go off and the body becomes kinematic, so the shrinking item no longer holds
        // up or pushes its neighbours and moves only by the drift in Update.
        case State::DISAPPEARING:
            m_animationStartPosition = transform().position();
            SetGravity(false);
            SetKinematic(true);
            SetCollidersEnabled(false);
            break;
        case State::DONE:
            break;
    }
}

// ---------------------------------------------------------------------------------------------------------
// frame and step

void Item::Update() {
    if (m_gone) return;
    const float dt = Engine::Time::deltaTime();
    // Advanced before the tests below and zeroed by SetState, so time beyond a phase's end is not
    // carried over: with a delay of 0.5 and frames of 0.3, the delay ends at 0.6 and the next
    // phase starts from 0, not 0.1.
    m_timer += dt;
    const float timer = static_cast<float>(m_timer);
    switch (m_state) {
        case State::APPEARING_DELAY:
            if (m_timer >= m_animationDelay) SetState(State::APPEARING);
            break;
        case State::APPEARING: {
            const float duration = StateDuration(State::APPEARING);
            const float size = Easing::Apply(APPEAR_EASE_FROM, 1.0f, timer, duration, Easing::Type::OUT_BACK, 2.0f);
            SetLocalScaleFactor(m_scale * size);
            if (m_timer >= duration) {
                SetKinematic(false);
                SetState(State::IDLE);
            }
            break;
        }
        // Moves and turns from the pose stored by Attach to the stored target pose. The size
        // starts from the selected size, so an item coming from SELECTED does not jump. Afterwards
        // it goes straight to ATTACHED unless ATTACHING_DELAY has a duration.
        case State::ATTACHING: {
            const float duration = StateDuration(State::ATTACHING);
            const Engine::Vector3 position = Easing::Apply(m_animationStartPosition, m_attachPosition, timer, duration,
                                                           Easing::Type::IN_OUT_QUADRATIC, 1.0f);
            const Engine::Quaternion rotation = Easing::Apply(m_animationStartRotation, m_attachRotation, timer,
                                                              duration, Easing::Type::IN_OUT_QUADRATIC, 1.0f);
            transform().SetPositionAndRotation(position, rotation);
            const float size =
                Easing::Apply(m_scale * SELECTED_SCALE, m_attachScale, timer, duration, Easing::Type::OUT_CUBIC, 1.0f);
            SetLocalScaleFactor(size);
            if (m_timer >= duration) {
                if (StateDuration(State::ATTACHING_DELAY) > 0.0f) {
                    SetState(State::ATTACHING_DELAY);
                } else {
                    Engine::Vector3 local = transform().localPosition();
                    transform().SetLocalPosition({local.x, 0.0f, local.z});
                    SetState(State::ATTACHED);
                }
            }
            break;
        }
        case State::ATTACHING_DELAY:
            if (m_timer >= StateDuration(State::ATTACHING_DELAY)) SetState(State::ATTACHED);
            break;
        case State::ATTACHED: {
            // Rests on its locator.
            const Engine::Vector3 local = transform().localPosition();
            // Only y is held at 0. The local x and z are left alone so that the collector slot can
            // slide the item sideways.
            if (local.y != 0.0f) transform().SetLocalPosition({local.x, 0.0f, local.z});
            break;
        }
        case State::FLYING: {
            const float size = Easing::Apply(m_animationStartScale.x, m_scale, timer, m_animationDuration,
                                             Easing::Type::OUT_CUBIC, 1.0f);
            SetLocalScaleFactor(size);
            // The way out for a flight whose landing contact never comes or came too early to
            // count; OnCollisionEnter normally ends it sooner. IDLE then sets the normal size even
            // if the easing had not finished.
            if (m_timer > FLYING_MAX_DURATION) SetState(State::IDLE);
            break;
        }
        case State::SHUFFLING:
            if (m_timer >= m_shufflingDuration) SetState(State::IDLE);
            break;
        case State::DISAPPEARING_DELAY:
            if (m_timer >= m_animationDelay) SetState(State::DISAPPEARING);
            break;
        case State::DISAPPEARING: {
            const float duration = StateDuration(State::DISAPPEARING);
            const float size = Easing::Apply(1.0f, DISAPPEAR_END_SIZE, timer, duration, Easing::Type::IN_BACK, 0.75f);
            SetLocalScaleFactor(m_scale * size);
            // The drift follows the item's own z axis, so its direction in the world depends on
            // how the item is turned.
            transform().Translate(Engine::Vector3(0.0f, 0.0f, DISAPPEAR_DRIFT_SPEED * dt), Engine::Space::SELF);
            if (m_timer >= duration) Destroy();
            break;
        }
        default:
            break;
    }
}

// Runs in the physics step because it moves the body through MovePosition. Each step covers part
// of the way to m_targetPosition, and m_smoothing carries the speed from one step to the next.
// Without a body a selected item stays where it is.
void Item::FixedUpdate() {
    if (m_state != State::SELECTED || m_gone) return;
    Engine::RigidBody* body = rigidbody();
    if (!body) return;
    const Engine::Vector3 next =
        Engine::Vector3::SmoothDamp(body->position(), m_targetPosition, m_smoothing, SMOOTHING_FACTOR,
                                    std::numeric_limits<float>::infinity(), Engine::Time::fixedDeltaTime());
    body->MovePosition(next);
}

// ---------------------------------------------------------------------------------------------------------
// collisions

void Item::OnCollisionEnter(const Engine::Collision& collision) {
    if (m_gone) return;
    if (!animating()) {
        // Both limits are squared speeds, which saves the square roots. The item's own speed has
        // to pass too, so one lying still makes no sound when another hits it.
        if (collision.relativeVelocity.sqrMagnitude() > IMPACT_RELATIVE_SPEED_SQR &&
            velocity().sqrMagnitude() > IMPACT_OWN_SPEED_SQR && !m_mute)
            PlaySound(SOUND_IMPACT);
    }
    // Walls and the ceiling only deflect a flight, and contacts before FLYING_LANDING_TIME are
    // ignored, so touching something right after launch does not end it. FLYING counts as
    // animating, so the landing contact itself plays no impact sound.
    if (m_state == State::FLYING && m_timer >= FLYING_LANDING_TIME && collision.layer != m_wallsLayer &&
        collision.layer != m_ceilingLayer)
        SetState(State::IDLE);
}

}  // namespace Corvane
