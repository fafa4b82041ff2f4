#pragma once
// One physical item of the pile: a template with a rigid body and colliders, made from its catalogue
// record (ItemManager::Create, or Item::Create with a record). The item owns only its own motion, look and
// sound, as a small timed state machine driven each frame and each physics step; the pile, the bar and the
// boosters decide when it changes and tell it through the operations below. What happened to it reaches
// the rest of the match through five static events.
//
// Keep an item across frames as an Engine::Ref<Item>: it destroys its own object at the end of
// DISAPPEARING, and a Ref then reads as empty.
//
// Sections: types and constants · events · creation · operations · look · queries · lifecycle
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "foundation/Json.h"
#include "foundation/JsonView.h"
#include "foundation/types/ItemType.h"

namespace Engine {
class Shader;
}  // namespace Engine

namespace Corvane {

struct ItemProperties;

class Item final : public Engine::Component, public Engine::CollisionListener {
public:
    // ---- types and constants
    using Type = ItemType;
    enum class Match : int { SINGLE = 0, TRIPLE = 1 };
    enum class State : int {
        IDLE = 0,
        APPEARING_DELAY = 1,
        APPEARING = 2,
        SELECTED = 3,
        ATTACHING = 4,
        ATTACHING_DELAY = 5,
        ATTACHED = 6,
        FLYING = 7,
        MANIPULATE_BY_BOOST = 8,
        SHUFFLING = 9,
        DISAPPEARING_DELAY = 10,
        DISAPPEARING = 11,
        DONE = 12,
    };
    static constexpr int STATE_COUNT = 13;

    static constexpr const char* RANDOM_ID = "?";  // names no kind; only the catalogue's queries know it
    static constexpr char TAG_PREFIX = '!';        // "!fruit" in a board template: a kind tagged "fruit"
    static constexpr float SMOOTHING_FACTOR = 0.025f;
    static constexpr float SELECTED_SCALE = 1.1f;
    static constexpr Engine::Vector3 EJECTION_DIRECTION{0.0f, 0.96152395f, 0.27472112f};
    static constexpr float EJECTION_SPEED = 19.25f;
    static constexpr float FLYING_SPIN = 45.0f;
    static constexpr float SHUFFLING_DURATION_MIN = 0.75f;
    static constexpr float SHUFFLING_DURATION_MAX = 1.25f;
    static constexpr float SHUFFLE_SPEED_DEFAULT = 15.0f;
    static constexpr float LOW_GRAVITY_FACTOR = 0.9f;
    static constexpr Engine::Vector3 DEFAULT_ATTACH_ROTATION{-130.0f, 0.0f, -180.0f};  // Euler degrees
    static constexpr float BASE_ATTACH_SCALE = 0.7f;
    // A flight ends on a landing after this long, and whatever it touches after FLYING_MAX_DURATION.
    static constexpr float FLYING_LANDING_TIME = 1.0f;
    static constexpr float FLYING_MAX_DURATION = 1.5f;
    static constexpr float APPEAR_START_SIZE = 0.0001f;  // shrunk while waiting to appear
    static constexpr float APPEAR_EASE_FROM = 0.01f;
    static constexpr float DISAPPEAR_END_SIZE = 0.001f;
    static constexpr float DISAPPEAR_DRIFT_SPEED = 2.0f;  // along the item's own forward, units a second
    static constexpr float IMPACT_RELATIVE_SPEED_SQR = 5.0f;
    static constexpr float IMPACT_OWN_SPEED_SQR = 1.0f;
    static constexpr const char* OUTLINE_SHADER = "Custom/Outline (On Top)";
    static constexpr const char* OVERLAY_COLOR_PROPERTY = "_OverlayColor";
    static constexpr const char* SCALE_PROPERTY = "_Scale";
    static constexpr const char* PARTICLES_SHADER_MARK = "/Particles/";

    // Seconds each state lasts where the state has a fixed length (0 for the others).
    static constexpr std::array<float, STATE_COUNT> STATE_DURATION = {0.0f, 0.0f, 0.35f, 0.0f, 0.1f,  0.0f, 0.0f,
                                                                      1.0f, 0.0f, 0.0f,  0.0f, 0.15f, 0.0f};
    static float StateDuration(State state) { return STATE_DURATION[static_cast<std::size_t>(state)]; }
    // The visual effect and sound an item of the type appears with; "" for RESERVED (nothing plays).
    static const char* AppearVisualEffect(Type type);
    static const char* AppearSoundEffect(Type type);

    // ---- events (each passes the item, already in its new state)
    static inline Engine::Event<Item&> OnSelected;   // entering SELECTED
    static inline Engine::Event<Item&> OnAttaching;  // entering ATTACHING
    static inline Engine::Event<Item&> OnAttached;   // entering ATTACHED
    static inline Engine::Event<Item&> OnEjected;    // after Eject has launched it
    static inline Engine::Event<Item&> OnDestroyed;  // at the end of DISAPPEARING, and by Destroy

    // ---- creation
    // Instantiates the record's template under `parent` at the local origin, unrotated, scale 1, adds the
    // Item to its root and calls Init. Null (and a warning) when the template does not load.
    static Item* Create(Engine::Node* parent, const ItemProperties& properties);
    // As above, then places it from its saved form: world "position", world "rotation" and, only when the
    // node has one, "color" (SetColor). An unreadable value keeps the item where it was made.
    static Item* Create(Engine::Node* parent, const ItemProperties& properties, JsonView node);
    static bool IsSpecial(Type type) {
        return type == Type::BOOSTER || type == Type::STAR_WIN || type == Type::STAR_LOSE;
    }
    static Match GetMatch(Type) { return Match::TRIPLE; }

    // Takes the record's id and type and the parts of the tree (rigid body on the root, colliders,
    // renderers with their shared materials, particle systems), resolves the layers and enters IDLE.
    void Init(const ItemProperties& properties);

    // ---- operations (callers decide when an item may change; only Shuffle and Move look at the state)
    // The one entry of every pick, human or AI: SELECTED. The item is held where it is (gravity off, 1.1 x
    // its size) until the bar attaches it.
    void Select();
    // Only while SELECTED: the point the item is steered to.
    void Move(const Engine::Vector3& position);
    // Flies into a slot (ATTACHING) or lands in it at once (ATTACHED). The caller has already made
    // `target` the item's parent.
    void Attach(Engine::Node* target, bool immediate);
    void Attach(Engine::Node* target, const Engine::Quaternion& rotation, bool immediate);
    // Throws it back onto the pile: dynamic with gravity, the velocity, an optional random spin, layer
    // "Flying", FLYING; it regains its pile size over `scaleDuration`.
    void Launch(const Engine::Vector3& velocity, bool spin, float scaleDuration);
    // Launch up and a little backwards at EJECTION_SPEED with spin, then OnEjected.
    void Eject(float scaleDuration);
    // Only when IDLE: a random throw (SHUFFLING). With `lowGravity` a lift cancels 0.9 of gravity for
    // 1.25 s; without, the shuffle lasts a random 0.75 to 1.25 s.
    void Shuffle(bool lowGravity);
    // Grows in after `delay` seconds (APPEARING_DELAY, or APPEARING at once for 0 or less).
    void Appear(float delay);
    // Shrinks away after `delay` seconds and destroys itself (DISAPPEARING_DELAY, or DISAPPEARING).
    void Disappear(float delay);
    // MANIPULATE_BY_BOOST (gravity off, layer "Flying") while a booster moves it; IDLE when released.
    void SetManipulateByBoost(bool active);
    // OnDestroyed, then the object goes at the end of the frame. Items normally leave through Disappear.
    void Destroy();

    // ---- look (each renderer's own material copies; the recorded shared materials come back exactly)
    // Alpha other than 0 tints every non-particle material ("_OverlayColor"); alpha 0 drops every own
    // material, so tint, outline and visual scale go at once.
    void SetColor(const Engine::Color& color);
    // Scale other than 1 sets "_Scale" on every own material; 1 restores the recorded materials.
    void SetVisualScale(float scale);
    // True puts the outline shader on every non-particle material; false restores the recorded materials
    // when any own material wears the outline.
    void SetOutline(bool outline);
    Engine::Color color() const { return m_color; }

    // ---- queries
    const std::string& id() const { return m_id; }
    void SetId(std::string id) { m_id = std::move(id); }
    Type type() const { return m_type; }
    void SetType(Type type) { m_type = type; }
    State state() const { return m_state; }
    float stateTime() const { return static_cast<float>(m_timer); }
    bool idle() const { return m_state == State::IDLE; }
    // Moving on its own: every state but IDLE, SELECTED, ATTACHED and DONE.
    bool animating() const;
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool mute() const { return m_mute; }
    void SetMute(bool mute) { m_mute = mute; }
    // The size factor on the pile; setting it applies it at once.
    float scale() const { return m_scale; }
    void SetScale(float scale);
    float attachScale() const { return m_attachScale; }
    Engine::Vector3 velocity() const;
    void SetVelocity(const Engine::Vector3& velocity);
    Engine::RigidBody* rigidbody() const;
    // The colliders of the item's tree, taken at Init (every one still alive).
    std::vector<Engine::Collider*> colliders() const;
    Engine::Vector3 targetPosition() const { return m_targetPosition; }
    Engine::Node* attachTarget() const { return m_attachTarget.get(); }

    // {"id", "position", "rotation"} in the common vector and rotation texts.
    Json Serialize() const;
    // Orders items by when their objects were made (negative, zero, positive).
    int CompareTo(const Item& other) const;
    // The compactness of the item's shape: of the box around every collider, x*y*z * min / max. A flat or
    // long item scores lower than a compact one of the same volume; 0 without colliders.
    float GetVolumeFactor() const;

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    void SetState(State state);
    void SetLayer(int layer);
    void SetKinematic(bool kinematic);
    void SetGravity(bool gravity);
    void SetCollidersEnabled(bool enabled);
    void SetLocalScaleFactor(float factor);
    void PlayParticles(bool play);
    void PlaySound(const char* id) const;
    void RestoreMaterials();
    void ThrowForShuffle();
    void RemoveAntiGravity();

    State m_state = State::IDLE;
    double m_timer = 0.0;  // summed in double so n frames of 1/60 s reach n/60 s exactly
    Engine::Ref<Engine::RigidBody> m_rigidbody;
    std::vector<Engine::Ref<Engine::Collider>> m_colliders;
    std::vector<Engine::Ref<Engine::Renderer>> m_renderers;
    Engine::Vector3 m_originalScale{1, 1, 1};
    float m_scale = 1.0f;
    Engine::Vector3 m_targetPosition;
    int m_itemLayer = 0;
    int m_selectedLayer = 0;
    int m_shuffleLayer = 0;
    int m_flyingLayer = 0;
    int m_wallsLayer = 0;
    int m_ceilingLayer = 0;
    Engine::Ref<Engine::Node> m_attachTarget;
    Engine::Vector3 m_attachPosition;
    Engine::Quaternion m_attachRotation;
    float m_attachScale = BASE_ATTACH_SCALE;
    Engine::Vector3 m_animationStartPosition;
    Engine::Quaternion m_animationStartRotation;
    Engine::Vector3 m_animationStartScale{1, 1, 1};
    float m_animationDuration = 0.0f;
    float m_animationDelay = 0.0f;
    float m_shufflingDuration = 0.0f;
    Engine::Ref<Engine::ConstantForce> m_antiGravity;
    Engine::Vector3 m_smoothing;
    Engine::Color m_color{0, 0, 0, 0};
    const Engine::Shader* m_outlineShader = nullptr;
    // Each renderer's shared materials at Init, beside m_renderers (same index).
    std::vector<Engine::Renderer::MaterialList> m_originalMaterials;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_particles;
    std::string m_id;
    Type m_type = Type::NORMAL;
    bool m_interactable = true;
    bool m_mute = false;
    bool m_gone = false;  // OnDestroyed raised; the object goes at the frame's end
};

}  // namespace Corvane
