/*
 * Waits out idle turn time, then chooses three items of one kind and shows an enlarged outlined
 * copy over each. The handlers set up in OnEnable start or stop the wait, and Update carries the
 * state from DELAY through ACTIVE to DONE on a single timer. TrySelectItems turns the choice of
 * GetItems into hidden copies, which ShowItem reveals in turn. Stop forgets the chosen trio while
 * StartCountdown keeps it, so a handler that wants a fresh choice calls Stop first. Init has to
 * set the level before any event can match it.
 */
#include "match/AutoHint.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"
#include "foundation/Config.h"
#include "match/Board.h"
#include "match/Collector.h"
#include "match/Item.h"
#include "match/Level.h"
#include "match/Selection.h"
#include "match/boosters/Booster.h"
#include "match/content/ItemManager.h"
#include "profile/Profile.h"

namespace Corvane {

namespace {

Config& config() {
    return Config::instance();
}

int PlayerLevel() {
    return Profile::instance().player().level();
}

// Tells particle materials by a mark in the shader's name; they keep their own shader in the
// outlined copy.
bool IsParticleShader(const Engine::Shader* shader) {
    return shader && shader->name().find(Item::PARTICLES_SHADER_MARK) != std::string::npos;
}

}  // namespace

// ---- the outlined copy

AutoHint::HintItem::HintItem(Item& orig) : m_origItem(&orig) {
    const ItemManager* catalogue = ItemManager::instance.get();
    const ItemProperties* properties = catalogue ? catalogue->GetProperties(orig.id()) : nullptr;
    // Without a catalogue entry the hint has no copy. The other methods test for that and do
    // nothing, while the hint keeps its place in the list and in the timing.
    if (!properties) return;
    // Sharing the original's parent lets the local position, rotation and scale be taken over
    // without conversion.
    Engine::Node* copy = Engine::Resources::Instantiate(properties->prefab, orig.node().parent());
    if (!copy) return;
    m_copy = copy;
    Engine::Transform& pose = copy->transform();
    const Engine::Transform& origPose = orig.transform();
    pose.SetLocalPosition(origPose.localPosition());
    pose.SetLocalRotation(origPose.localRotation());
    pose.SetLocalScale(origPose.localScale() * ITEMS_SCALE);
    // Only a picture: nothing of it may touch the pile or be picked.
    for (Engine::Collider* collider : copy->GetComponentsInChildren<Engine::Collider>(true))
        Engine::DestroyImmediate(collider);
    // Removed at once, like the colliders: an ordinary Destroy would leave the body in place until
    // the end of the frame.
    for (Engine::RigidBody* body : copy->GetComponentsInChildren<Engine::RigidBody>(true))
        Engine::DestroyImmediate(body);
    const Engine::Shader* outline = Engine::Shader::Find(Item::OUTLINE_SHADER);
    for (Engine::Renderer* renderer : copy->GetComponentsInChildren<Engine::Renderer>(true)) {
        for (const auto& material : renderer->materials()) {
            if (material && !IsParticleShader(material->shader())) material->SetShader(outline);
        }
    }
    copy->SetActive(false);
}

void AutoHint::HintItem::UpdateItem() {
    Engine::Node* copy = m_copy.get();
    const Item* orig = m_origItem.get();
    // A hidden copy is not moved, so whoever shows one has to activate it before calling this.
    if (!copy || !copy->activeSelf() || !orig) return;
    Engine::Transform& pose = copy->transform();
    const Engine::Transform& origPose = orig->transform();
    pose.SetLocalPosition(origPose.localPosition());
    pose.SetLocalRotation(origPose.localRotation());
    pose.SetLocalScale(origPose.localScale() * ITEMS_SCALE);
}

void AutoHint::HintItem::Destroy() {
    if (Engine::Node* copy = m_copy.get()) Engine::Destroy(copy);
    // Dropping the reference makes a second Destroy do nothing.
    m_copy = nullptr;
}

void AutoHint::HintItem::SetActive(bool active) {
    if (Engine::Node* copy = m_copy.get()) copy->SetActive(active);
}

// ---- setup

void AutoHint::Init(Level& level) {
    m_level = &level;
    m_lastSelectedItems.clear();
    m_hintItems.clear();
    m_itemLayer = Engine::LayerMask::NameToLayer("Item");
}

void AutoHint::Reset() {
    Stop();
}

// Either condition is enough, so a false flag does not switch hints off for a player who has
// reached the level. With minimumLevel 5 they start at stored level 4; with the key missing the
// bound is -1.
bool AutoHint::IsEnabled() const {
    return config().GetValue<bool>("game.autoHint.enabled", false) ||
           PlayerLevel() >= config().GetValue<int>("game.autoHint.minimumLevel", 0) - 1;
}

float AutoHint::GetDelay() const {
    const int level = PlayerLevel();
    if (level >= 0 && level <= 3) {
        // "game.autoHint.delayForLevel{0}" with {0} = the player level + 1.
        const std::string key = "game.autoHint.delayForLevel" + std::to_string(level + 1);
        // A missing key means a delay of 0, so the hint is tried at the next update.
        return config().GetValue<float>(key, 0.0f);
    }
    return config().GetValue<float>("game.autoHint.delay", 0.0f);
}

// Outside the local player's turn this returns without touching anything. During a shown hint it
// takes the copies away and starts a new wait, but the trio stays remembered. The delay is read
// again on each start, so a change of level or configuration takes effect here.
void AutoHint::StartCountdown() {
    if (!IsEnabled() || !m_isUserTurn) return;
    m_state = State::DELAY;
    m_timer = 0.0f;
    m_delay = GetDelay();
    DestroyCopies();
}

void AutoHint::Stop() {
    m_lastSelectedItems.clear();
    m_timer = 0.0f;
    m_state = State::DONE;
    DestroyCopies();
}

// HintItem has no destructor that removes its node, so each copy has to be destroyed before the
// list is cleared; clearing alone would leave the copies in the scene.
void AutoHint::DestroyCopies() {
    for (HintItem& hint : m_hintItems) hint.Destroy();
    m_hintItems.clear();
}

// Skips references whose item is gone, so the result can be shorter than the remembered list.
std::vector<Item*> AutoHint::lastSelectedItems() const {
    std::vector<Item*> items;
    for (const auto& item : m_lastSelectedItems) {
        if (item) items.push_back(item.get());
    }
    return items;
}

// ---- choosing the items

bool AutoHint::IsValidItem(const Item* item) const {
    if (!item || Item::IsSpecial(item->type()) || !item->interactable()) return false;
    const Board* board = m_level ? m_level->board() : nullptr;
    if (!board) return false;
    int same = 0;
    for (const auto& other : board->items()) {
        // The item counts itself while it is on the pile, so the third match settles it: three of
        // a kind pass, two do not.
        if (other && other->id() == item->id() && ++same > 2) return true;
    }
    return false;
}

bool AutoHint::IsTopItem(const Item& item) const {
    // The cast sphere is twice as wide as the one used for selection. For an item at height 1 it
    // starts at 9 and can travel down to -11, and the item is on top when the first thing hit
    // belongs to it. Another item lying over it is hit first and rules it out.
    const float radius = Selection::sphereCastRadius() * SELECTION_RADIUS_FACTOR;
    const Engine::Vector3 origin = item.transform().position() + Engine::Vector3(0.0f, TOP_CAST_HEIGHT, 0.0f);
    // Layer 8 gives the mask 256. An unknown layer is negative and gives an empty mask, since
    // shifting by a negative count is undefined.
    const std::uint32_t mask = m_itemLayer >= 0 ? (1u << m_itemLayer) : 0u;
    Engine::RaycastHit hit;
    if (!Engine::Physics::SphereCast(origin, radius, Engine::Vector3(0.0f, -1.0f, 0.0f), hit, TOP_CAST_LENGTH, mask))
        return false;
    return hit.node && hit.node->GetComponentInParent<Item>() == &item;
}

std::vector<Item*> AutoHint::GetItems() const {
    // The same hint again while its three items still qualify.
    if (m_lastSelectedItems.size() == 3 &&
        std::all_of(m_lastSelectedItems.begin(), m_lastSelectedItems.end(),
                    [this](const Engine::Ref<Item>& item) { return IsValidItem(item.get()); })) {
        return lastSelectedItems();
    }
    const Board* board = m_level ? m_level->board() : nullptr;
    if (!board) return {};

    // The pile's valid items in its list order, and the kinds in the order they first appear.
    std::map<std::string, int> countById;
    for (const auto& item : board->items()) {
        // Items that cannot be touched count here too, as in IsValidItem, so a kind can pass the
        // test of three with fewer than three candidates.
        if (item) countById[item->id()] += 1;
    }
    std::vector<Item*> candidates;
    for (const auto& ref : board->items()) {
        Item* item = ref.get();
        if (item && !Item::IsSpecial(item->type()) && item->interactable() && countById[item->id()] > 2)
            candidates.push_back(item);
    }
    if (candidates.empty()) return {};

    struct Group {
        std::string id;
        float volumeFactor = 0.0f;  // of the kind's first candidate
        std::vector<Item*> top;     // its candidates lying on top, in list order
    };
    std::vector<Group> groups;
    std::map<std::string, std::size_t> groupOf;
    for (Item* item : candidates) {
        // The map holds an index into groups, not a pointer, because adding a group can move the
        // others in memory. The size passed in is the index the new group is about to get.
        auto [at, added] = groupOf.try_emplace(item->id(), groups.size());
        if (added) groups.push_back({item->id(), item->GetVolumeFactor(), {}});
        if (IsTopItem(*item)) groups[at->second].top.push_back(item);
    }
    std::erase_if(groups, [](const Group& group) { return group.top.size() < 3; });
    if (!groups.empty()) {
        // The most compact kind first; kinds of equal compactness keep the order they first appear in.
        std::stable_sort(groups.begin(), groups.end(),
                         [](const Group& a, const Group& b) { return a.volumeFactor > b.volumeFactor; });
        const std::vector<Item*>& top = groups.front().top;
        return {top[0], top[1], top[2]};
    }

    // No kind shows three on top: the kind of the highest item, with its three lowest items.
    const Item* highest = candidates.front();
    for (const Item* item : candidates) {
        // The strict comparison keeps the earlier item in the list when two are equally high.
        if (item->transform().position().y > highest->transform().position().y) highest = item;
    }
    std::vector<Item*> kind;
    for (Item* item : candidates) {
        if (item->id() == highest->id()) kind.push_back(item);
    }
    // Reached with too few when a kind has three on the pile but, say, one of them is not
    // interactable.
    if (kind.size() < 3) return {};
    std::stable_sort(kind.begin(), kind.end(), [](const Item* a, const Item* b) {
        return a->transform().position().y < b->transform().position().y;
    });
    return {kind[0], kind[1], kind[2]};
}

bool AutoHint::TrySelectItems() {
    if (!m_level || !m_level->CanShowAutoHint()) return false;
    const std::vector<Item*> items = GetItems();
    if (items.size() != 3) return false;
    DestroyCopies();
    // Cleared only now, because GetItems reads the remembered trio to decide whether it can be
    // repeated.
    m_lastSelectedItems.clear();
    for (Item* item : items) {
        m_hintItems.emplace_back(*item);
        m_lastSelectedItems.emplace_back(item);
    }
    // Raised once both lists are filled, so a listener that asks for the copies or the items finds
    // all three.
    OnActivated.Raise(items);
    return true;
}

bool AutoHint::ShowItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_hintItems.size()) || m_hintItems.size() < 3) return false;
    HintItem& hint = m_hintItems[static_cast<std::size_t>(index)];
    // The item may have been taken since it was chosen. Failing here makes Update end the whole
    // hint, not just this item's part.
    if (!IsValidItem(hint.origItem())) return false;
    hint.SetActive(true);
    hint.UpdateItem();
    return true;
}

// ---- lifecycle

void AutoHint::Update() {
    // The timer also runs on in DONE, which does no harm because StartCountdown sets it to zero.
    if (m_level && m_level->timerTicking) m_timer += Engine::Time::deltaTime();
    switch (m_state) {
        case State::DELAY:
            if (m_timer >= m_delay) {
                // From here the timer measures the hint itself. The state becomes ACTIVE before
                // the selection, so a failed selection can still end in the DONE that Stop sets.
                m_timer = 0.0f;
                m_state = State::ACTIVE;
                DestroyCopies();
                m_highlightIndex = 0;
                if (!TrySelectItems()) Stop();
            }
            break;
        case State::ACTIVE:
            if (!m_hintItems.empty()) {
                // At most one copy appears per update, so after a long frame the late ones follow
                // on the next updates. Once the index reaches three, nothing more is shown.
                if (m_highlightIndex < static_cast<int>(m_hintItems.size()) &&
                    m_timer >= INTERVAL_BETWEEN_ITEMS * static_cast<float>(m_highlightIndex)) {
                    if (!ShowItem(m_highlightIndex)) {
                        Stop();
                        break;
                    }
                    ++m_highlightIndex;
                }
                for (HintItem& hint : m_hintItems) hint.UpdateItem();
            }
            if (m_timer >= HIGHLIGHT_DURATION) Stop();
            break;
        case State::DONE:
            break;
    }
}

void AutoHint::OnEnable() {
    m_subscriptions.Add(Level::OnTurnStarted.Subscribe(this, [this](Level& level) {
        if (!Mine(level)) return;
        const Player* local = level.player(Level::LOCAL_PLAYER_INDEX);
        // The seat must also hold a human: when a computer player sits in the local seat, no hints
        // come.
        m_isUserTurn =
            level.currentPlayerIndex == Level::LOCAL_PLAYER_INDEX && local && local->type() == Player::Type::HUMAN;
        StartCountdown();
    }));
    m_subscriptions.Add(Level::OnTurnEnded.Subscribe(this, [this](Level& level) {
        if (!Mine(level)) return;
        m_isUserTurn = false;
        Stop();
    }));
    for (auto* event : {&Level::OnEnded, &Level::OnCompleted, &Level::OnCleared}) {
        m_subscriptions.Add(event->Subscribe(this, [this](Level& level) {
            if (Mine(level)) Stop();
        }));
    }
    m_subscriptions.Add(Level::OnRegenerate.Subscribe(this, [this](Level& level) {
        if (!Mine(level)) return;
        // StartCountdown alone would keep the old trio, and would do nothing outside the player's
        // turn; Stop clears trio and copies in both cases.
        Stop();
        StartCountdown();
    }));
    m_subscriptions.Add(Collector::OnFull.Subscribe(this, [this](Collector& collector) {
        if (!m_level || m_level->collector() != &collector) return;
        Stop();
        StartCountdown();
    }));
    m_subscriptions.Add(Collector::OnAdded.Subscribe(this, [this](Collector& collector, Item& item) {
        if (!m_level || m_level->collector() != &collector) return;
        // Taking a hinted item leaves two remembered, so the next hint is chosen anew. Taking any
        // other item leaves the trio whole, and it can be shown again.
        std::erase_if(m_lastSelectedItems, [&item](const Engine::Ref<Item>& hinted) { return hinted.get() == &item; });
        StartCountdown();
    }));
    m_subscriptions.Add(Booster::OnUsed.Subscribe(this, [this](Booster& booster) {
        if (&booster.level() == m_level.get()) StartCountdown();
    }));
}

void AutoHint::OnDisable() {
    m_subscriptions.Clear();
}

}  // namespace Corvane
