/*
 * Keeps the pile of items between the walls: makes it in trios from a pool of entries, refills and
 * shuffles it, turns it into stars at the end, and brings back items that got outside. Load
 * settles m_originalCount, which generation divides into trios and ReplaceCollectedItems later
 * compares with what is left. Placement draws from the generation bounds, which are derived from
 * the walls, so the walls must be set first. References in m_items can go empty, so the loops test
 * each one, and they run over a copy of the list where their body may change it.
 */
#include "match/Board.h"

// Sections: setup · pile · turn-time operations · generation · bounds check · save form

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_set>

#include "engine/core/LayerMask.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "foundation/Config.h"
#include "foundation/Utils.h"
#include "match/BonusItems.h"
#include "match/content/ItemManager.h"
#include "profile/Profile.h"

namespace Corvane {
namespace {

// The returned word becomes part of configuration keys, so changing it changes which settings are
// read.
const char* ComplexityKey(Board::Complexity complexity) {
    switch (complexity) {
        case Board::Complexity::EASY:
            return "easy";
        case Board::Complexity::NORMAL:
            return "normal";
        default:
            return "hard";
    }
}

// Applied to configured and saved counts alike, so a pile size stays within 0 and MAX_ITEMS: -5
// becomes 0.
int ClampItems(int count) {
    return std::clamp(count, 0, Board::MAX_ITEMS);
}

// A configuration key with its "{0}" filled in.
std::string KeyWith(std::string_view pattern, int value) {
    // The pattern must contain "{0}"; without it find returns npos and replace throws.
    std::string key(pattern);
    key.replace(key.find("{0}"), 3, std::to_string(value));
    return key;
}

// A concrete id of the catalogue (an empty id would be resolved again, into a random kind).
bool Known(const std::string& id) {
    const ItemManager* catalogue = ItemManager::instance.get();
    return !id.empty() && catalogue && catalogue->GetProperties(id);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// setup

void Board::Init() {
    m_itemContainer = node().FindInSubtree("Items");
    if (!m_itemContainer) Engine::Log::Warning("Board has no \"Items\" container");
    m_walls = node().GetComponentInChildren<Walls>(true);
    if (Walls* walls = m_walls.get()) {
        walls->Init();
        walls->RecalculateBounds();
        UpdateGenerationBounds();  // a pile loaded before any game area still lands between the walls
    } else {
        Engine::Log::Warning("Board has no walls");
    }
    m_itemLayerMask = Engine::LayerMask::GetMask({"Item", "Selected", "Flying"});
    // The overlap query writes into this fixed buffer, so a check needs no new array. The capacity
    // has to hold the colliders of a full pile, because an item whose colliders do not fit would
    // pass for one outside the walls.
    m_itemBoundsCheckColliders.assign(BOUNDS_CHECK_CAPACITY, nullptr);
}

void Board::OnEnable() {
    // Covers items destroyed from anywhere, so the list does not depend on the destroyer telling
    // the board.
    m_onItemDestroyed = Item::OnDestroyed.Subscribe(this, [this](Item& item) { RemoveItem(&item); });
}

void Board::OnDisable() {
    m_onItemDestroyed.Reset();
}

Engine::Bounds Board::bounds() const {
    const Walls* walls = m_walls.get();
    return walls ? walls->bounds() : Engine::Bounds();
}

void Board::UpdateGenerationBounds() {
    // Width and depth come from the walls, drawn in by the padding so items do not start inside a
    // wall; the height range is fixed. Walls from -3 to 3 with a padding of 0.5 would give -2.5 to
    // 2.5.
    const Engine::Bounds box = bounds();
    const Engine::Vector3 min = box.min();
    const Engine::Vector3 max = box.max();
    Engine::Bounds generation;
    generation.SetMinMax({min.x + BOUNDS_PADDING, GENERATION_BOTTOM, min.z + BOUNDS_PADDING},
                         {max.x - BOUNDS_PADDING, GENERATION_TOP, max.z - BOUNDS_PADDING});
    m_generationBounds = generation;
}

void Board::SetGameArea(const Engine::Rect& screenRect, Engine::Component* collector) {
    (void)collector;
    Walls* walls = m_walls.get();
    if (!walls) return;
    // Half the diagonal of the old box, read before the walls move so the two sizes can be
    // compared below.
    const float oldHalf = walls->bounds().extents.magnitude();
    walls->MatchScreenSpaceArea(screenRect);
    // Hands the moved walls to physics at once instead of at its next step, before anything is
    // measured or placed against them.
    Engine::Physics::SyncTransforms();
    UpdateGenerationBounds();
    SetScaleFromArea();
    // Only a shorter diagonal scatters the pile again, since items could then lie outside the new
    // walls. With an equal or longer one they stay where they are.
    if (walls->bounds().extents.magnitude() < oldHalf && count() > 0)
        for (const auto& ref : std::vector<Engine::Ref<Item>>(m_items))
            if (Item* item = ref.get()) PlaceItem(item->node(), ItemPlacement::RANDOM);
}

float Board::scale() const {
    const Engine::Node* container = m_itemContainer.get();
    // The container is scaled uniformly by ApplyScale, so x stands for all three axes.
    return container ? container->transform().localScale().x : 1.0f;
}

void Board::ApplyScale(float factor) {
    const float itemScale = Config::instance().GetValue<float>("game.board.itemScale", 1.0f);
    // The configured item scale is multiplied in before the clamp, so it cannot push the pile past
    // the limits.
    const float s = std::clamp(factor * itemScale, MIN_SCALE, MAX_SCALE);
    if (Engine::Node* container = m_itemContainer.get()) container->transform().SetLocalScale({s, s, s});
}

void Board::SetScale(float value) {
    ApplyScale(value);
}

float Board::ScaleForArea(float area) {
    const float itemScale = Config::instance().GetValue<float>("game.board.itemScale", 1.0f);
    // Area grows with the square of length, so the root turns an area ratio into a size ratio: a
    // quarter of DEFAULT_AREA gives 0.5 before the item scale. The max keeps a negative area from
    // making the root NaN.
    return std::clamp(std::sqrt(std::max(0.0f, area) / DEFAULT_AREA) * itemScale, MIN_SCALE, MAX_SCALE);
}

void Board::SetScaleFromArea() {
    const Walls* walls = m_walls.get();
    // Without walls the ratio is 1, leaving just the configured item scale.
    ApplyScale(std::sqrt(std::max(0.0f, walls ? walls->area() : DEFAULT_AREA) / DEFAULT_AREA));
}

void Board::DestroyPile() {
    for (const auto& ref : m_items)
        if (Item* item = ref.get()) {
            item->node().SetActive(false);  // out of physics at once; the object goes at the frame's end
            Engine::Destroy(&item->node());
        }
    // Emptied now, so when the items report their destruction later, RemoveItem finds nothing of
    // them here.
    m_items.clear();
    // The container can also hold nodes the list does not know, such as the hint copies that
    // AutoHint places beside their items. The children are copied first, so the loop does not
    // depend on a list that destruction changes.
    if (Engine::Node* container = m_itemContainer.get())
        for (Engine::Node* child : std::vector<Engine::Node*>(container->children())) {
            child->SetActive(false);
            Engine::Destroy(child);
        }
}

void Board::Load(const std::vector<std::string>& itemPool, const Engine::Rect& screenRect) {
    m_itemPool = itemPool;
    if (Walls* walls = m_walls.get()) walls->MatchScreenSpaceArea(screenRect);
    DestroyPile();
    // The mean difficulty of the plain entries the catalogue knows (tag and empty entries name no kind).
    const ItemManager* catalogue = ItemManager::instance.get();
    int sum = 0;
    int known = 0;
    for (const std::string& entry : m_itemPool) {
        if (entry.empty() || entry.front() == Item::TAG_PREFIX) continue;
        if (const ItemProperties* properties = catalogue ? catalogue->GetProperties(entry) : nullptr) {
            sum += properties->difficulty;
            ++known;
        }
    }
    // Difficulties 2, 3 and 4 give 3.0. With no known entry the result is 0 and the division by
    // zero is avoided.
    m_baseDifficulty = known > 0 ? static_cast<float>(sum) / static_cast<float>(known) : 0.0f;
    SetScaleFromArea();
    // Has to come before Generate, which takes the size of the pile from this field.
    m_originalCount = GetItemsToGenerate();
    Generate(false);
}

void Board::Reset() {
    DestroyPile();
}

// ---------------------------------------------------------------------------------------------------------
// pile

void Board::PlaceItem(Engine::Node& target, ItemPlacement placement) {
    const Engine::Vector3 min = m_generationBounds.min();
    const Engine::Vector3 max = m_generationBounds.max();
    // Only the height depends on the placement; x, z and the rotation are random in every case.
    // FLOOR uses its own constant and ignores the generation bounds.
    float height = min.y;
    switch (placement) {
        case ItemPlacement::RANDOM:
            height = Engine::Random::Range(min.y, max.y);
            break;
        case ItemPlacement::BOTTOM:
            height = min.y;
            break;
        case ItemPlacement::TOP:
            height = max.y;
            break;
        case ItemPlacement::FLOOR:
            height = FLOOR_HEIGHT;
            break;
    }
    const float x = Engine::Random::Range(min.x, max.x);
    const float z = Engine::Random::Range(min.z, max.z);
    target.transform().SetPositionAndRotation({x, height, z}, Engine::Random::rotationUniform());
}

// Lists the item without raising OnItemAdded. The AddItem overloads raise it themselves, while
// generation and loading a save stay silent.
void Board::Append(Item* item) {
    m_items.emplace_back(item);
}

Item* Board::AddItem(std::string_view id, ItemPlacement placement) {
    Item* item = ItemManager::Create(id, m_itemContainer.get());
    if (!item) return nullptr;
    PlaceItem(item->node(), placement);
    Append(item);
    // Raised last, so listeners find the item placed and listed.
    OnItemAdded.Raise(*item);
    return item;
}

Item* Board::AddItem(std::string_view id, const Engine::Vector3& position, const Engine::Quaternion& rotation,
                     const Engine::Vector3& velocity) {
    Item* item = ItemManager::Create(id, m_itemContainer.get());
    if (!item) return nullptr;
    item->transform().SetPositionAndRotation(position, rotation);
    item->SetVelocity(velocity);
    Append(item);
    OnItemAdded.Raise(*item);
    return item;
}

Item* Board::AddItem(Item* item) {
    if (!item) return nullptr;
    // The item must not be on the list yet: nothing here checks for it, and a second entry would
    // be saved twice.
    Append(item);
    item->node().SetParent(m_itemContainer.get(), true);
    OnItemAdded.Raise(*item);
    return item;
}

void Board::RemoveItem(Item* item) {
    if (!item) return;
    // Only takes the item off the list, leaving its node alone, and sweeps out empty references on
    // the way.
    std::erase_if(m_items, [item](const Engine::Ref<Item>& ref) { return ref.get() == item || !ref; });
}

// ---------------------------------------------------------------------------------------------------------
// turn-time operations

void Board::ReplaceCollectedItems() {
    const int missing = m_originalCount - count();
    // Refills in whole trios so that each kind added can be matched. With 60 at the start and 52
    // left, 8 are missing: two trios are added and the pile stays 2 short. A pile larger than the
    // original gives a negative number and also returns.
    if (missing < 3) return;
    if (m_itemPool.empty()) {
        Engine::Log::Warning("Board has no item pool to refill the pile from");
        return;
    }
    for (int trio = 0; trio < missing / 3; ++trio) {
        const std::string& entry = Utils::GetRandomElement(m_itemPool);
        // Resolved once per trio, so all three items are of the same kind even when the entry
        // could stand for several.
        const std::string id = ItemManager::ResolveID(entry);
        if (!Known(id)) {
            Engine::Log::Warning("Board: the entry '" + Engine::Log::Printable(entry) +
                                 "' resolves to no item kind; that trio is left out");
            continue;
        }
        for (int i = 0; i < 3; ++i) AddItem(id, ItemPlacement::TOP);
    }
}

void Board::Shuffle(const BonusItems* bonusItems, float assistFactor) {
    std::map<std::string, int, std::less<>> quota;
    if (bonusItems && assistFactor > 0.0f)
        for (const BonusItem& goal : bonusItems->items())
            quota[goal.id()] += static_cast<int>(std::ceil(static_cast<float>(goal.total()) * assistFactor));
    // Special items get a share of their own on top of any goal of the same id. Shares are rounded
    // up: 5 at a factor of 0.5 become 3, and 1 becomes 1. With a factor of 0 the quota stays empty
    // and every item is shuffled with false.
    if (assistFactor > 0.0f) {
        std::map<std::string, int, std::less<>> special;
        for (const auto& ref : m_items)
            if (const Item* item = ref.get(); item && Item::IsSpecial(item->type())) ++special[item->id()];
        for (const auto& [id, n] : special)
            quota[id] += static_cast<int>(std::ceil(static_cast<float>(n) * assistFactor));
    }
    for (const auto& ref : std::vector<Engine::Ref<Item>>(m_items)) {
        Item* item = ref.get();
        if (!item) continue;
        auto found = quota.find(item->id());
        // The quota goes to the items that come first in the list; once it is used up, the rest of
        // that kind get the plain shuffle.
        if (found != quota.end() && found->second > 0) {
            --found->second;
            item->Shuffle(true);
        } else {
            item->Shuffle(false);
        }
    }
}

float Board::WaveDelay(const Item& item) const {
    const float minZ = m_generationBounds.min().z;
    const float depth = m_generationBounds.max().z - minZ;
    const float localZ = item.transform().localPosition().z;
    // Turns the depth into a delay: the far end in z (along 1) starts at once and the near end
    // (along 0) waits the full duration, give or take the variance. At 0.25 without variance the
    // delay is three quarters of the duration. The item must already be placed, because its
    // position is read here.
    const float along = depth > 0.0f ? (localZ - minZ) / depth : 0.0f;
    const float t = 1.0f - along + Engine::Random::Range(-APPEAR_ANIMATION_VARIANCE, APPEAR_ANIMATION_VARIANCE);
    return std::clamp(t, 0.0f, 1.0f) * APPEAR_ANIMATION_DURATION;
}

void Board::Clear(bool victory) {
    const char* star = victory ? STAR_WIN_ID : STAR_LOSE_ID;
    // Counted before the loop, since the stars added there join the same list. A pile 4 short of
    // the minimum gets 4 extra stars.
    const int extra = count() < CLEAR_ANIMATION_MIN_STARS ? CLEAR_ANIMATION_MIN_STARS - count() : 0;
    for (const auto& ref : std::vector<Engine::Ref<Item>>(m_items)) {
        Item* item = ref.get();
        if (!item) continue;
        const float minZ = m_generationBounds.min().z;
        const float depth = m_generationBounds.max().z - minZ;
        const float along = depth > 0.0f ? (item->transform().localPosition().z - minZ) / depth : 0.0f;
        // The same wave as in WaveDelay, with the variance and duration of the clearing animation.
        const float t = 1.0f - along + Engine::Random::Range(-CLEAR_ANIMATION_VARIANCE, CLEAR_ANIMATION_VARIANCE);
        const float delay = std::clamp(t, 0.0f, 1.0f) * CLEAR_ANIMATION_DURATION;
        // The pose is taken before the item starts to disappear, so the star comes up exactly
        // where it lay.
        const Engine::Vector3 position = item->transform().position();
        const Engine::Quaternion rotation = item->transform().rotation();
        item->Disappear(delay);
        if (Item* replacement = AddItem(star, position, rotation, Engine::Vector3::zero))
            replacement->Appear(delay + CLEAR_STAR_APPEAR_OFFSET);
    }
    for (int i = 0; i < extra; ++i) {
        Item* added = AddItem(star, ItemPlacement::FLOOR);
        // The next round would ask for the same id again, so one failure ends the loop.
        if (!added) break;
        added->Appear(WaveDelay(*added));
    }
}

// ---------------------------------------------------------------------------------------------------------
// generation

int Board::GetItemsToGenerate() const {
    Config& config = Config::instance();
    const ProfilePlayer& player = Profile::instance().player();
    const int level = player.level();
    const int stageMatches = player.stats().stageLevelsPlayed;
    // Levels are stored from 0 while the keys count from 1: level 0 reads "level1" and level 4
    // reads "level5". This comes before the stage test, so for these levels the number of stage
    // matches does not matter. A missing key gives 0 and thus no pile.
    if (level <= 4)
        return ClampItems(config.GetValue<int>(KeyWith("game.board.fixedItemsAmount.level{0}", level + 1), 0));
    if (stageMatches <= 2)
        return ClampItems(
            config.GetValue<int>(KeyWith("game.board.fixedItemsAmount.stageMatch{0}", stageMatches + 1), 0));
    const int minItems = ClampItems(config.GetValue<int>("game.board.minItems", 0));
    const int maxItems = ClampItems(config.GetValue<int>("game.board.maxItems", 0));
    // The integer Range leaves out its upper bound, hence the + 1: limits of 30 and 60 can give
    // 60.
    return Engine::Random::Range(minItems, maxItems + 1);
}

void Board::Generate(bool animateAppearance) {
    Config& config = Config::instance();
    const int level = Profile::instance().player().level();
    if (config.GetValue<bool>("game.board.dynamicComplexity.enabled", false) &&
        level >= config.GetValue<int>("game.board.dynamicComplexity.minimumLevel", 0))
        GenerateWithComplexity(animateAppearance);
    else
        GenerateRandom(animateAppearance);
}

void Board::GenerateRandom(bool animateAppearance) {
    // Rounds down to whole trios: 62 items become 20 trios, or 60 items.
    const int trios = ClampItems(m_originalCount) / 3;
    if (trios == 0) return;
    if (m_itemPool.empty()) {
        Engine::Log::Warning("Board: the board template has no item entries; no pile is made");
        return;
    }
    // A copy is shuffled, because the pool's own order is saved and used again for refills.
    std::vector<std::string> pool = m_itemPool;
    Utils::Shuffle(pool);
    for (int i = 0; i < trios; ++i) {
        // Goes round the shuffled pool, so each entry has its turn before one repeats. With 5
        // entries and 12 trios, the first two come up three times and the others twice.
        const std::string& entry = pool[static_cast<std::size_t>(i) % pool.size()];
        const std::string id = ItemManager::ResolveID(entry);
        // Resolved once: an entry that names no kind leaves its trio out (it is not resolved again).
        if (!Known(id)) {
            Engine::Log::Warning("Board: the entry '" + Engine::Log::Printable(entry) +
                                 "' resolves to no item kind; its trio is left out");
            continue;
        }
        for (int k = 0; k < 3; ++k) CreateItem(id, animateAppearance);
    }
}

void Board::GenerateWithComplexity(bool animateAppearance) {
    Config& config = Config::instance();
    const std::vector<Complexity> complexities = {Complexity::EASY, Complexity::NORMAL, Complexity::HARD};
    // Each complexity's configured chance is its weight in the draw, and the result selects the
    // set of limits read below.
    m_currentComplexity = Utils::GetRandomElementByWeight(complexities, [&](Complexity complexity) {
        return config.GetValue<float>(
            std::string("game.board.dynamicComplexity.") + ComplexityKey(complexity) + ".chance", 0.0f);
    });
    const std::string prefix = std::string("game.board.dynamicComplexity.") + ComplexityKey(m_currentComplexity);
    const float thresholdMin = config.GetValue<float>(prefix + ".thresholdMin", 0.0f);
    const float thresholdMax = config.GetValue<float>(prefix + ".thresholdMax", 0.0f);
    const int repeatsMin = config.GetValue<int>(prefix + ".repeatsMin", 0);
    const int repeatsMax = config.GetValue<int>(prefix + ".repeatsMax", 0);

    // This is the number of trios, and the sums and repeats below count trios, not items.
    const int n = ClampItems(m_originalCount) / 3;
    if (n == 0) return;
    // Every entry resolved once for the whole pile; entries that name no kind are left out of the draw.
    const ItemManager* catalogue = ItemManager::instance.get();
    std::vector<std::string> resolved;
    for (const std::string& entry : m_itemPool) {
        std::string id = ItemManager::ResolveID(entry);
        if (catalogue && catalogue->GetProperties(id))
            resolved.push_back(std::move(id));
        else
            Engine::Log::Warning("Board: the entry '" + Engine::Log::Printable(entry) + "' resolves to no item kind");
    }
    if (resolved.empty()) {
        Engine::Log::Warning("Board: no entry of the board template names an item kind; no pile is made");
        return;
    }
    // Needs no null test: resolved has entries only when the catalogue exists and knows each of
    // them.
    auto difficulty = [catalogue](const std::string& id) { return catalogue->GetProperties(id)->difficulty; };
    const float d = m_baseDifficulty;
    std::vector<std::string> drawn(static_cast<std::size_t>(n));
    std::map<std::string, int> occurrences;
    // Refills drawn and occurrences in place and returns the sum of the difficulties, so after the
    // loop drawn still holds the accepted set.
    auto draw = [&] {
        int sum = 0;
        occurrences.clear();
        for (std::string& id : drawn) {
            id = Utils::GetRandomElement(resolved);
            sum += difficulty(id);
            ++occurrences[id];
        }
        return sum;
    };
    bool accepted = false;
    for (int attempt = 0; attempt < COMPLEXITY_TRIES && !accepted; ++attempt) {
        const float sum = static_cast<float>(draw());
        // Starts at the highest possible count and only looks at kinds that were drawn: for A, A,
        // B the fewest is 1 and the most 2, and a kind that was not drawn does not bring the
        // fewest to 0.
        int fewest = n;
        int most = 0;
        for (const auto& [id, times] : occurrences) {
            fewest = std::min(fewest, times);
            most = std::max(most, times);
        }
        // The thresholds are percentages around the mean difficulty. With a mean of 4, limits of
        // -10 and 20 and 20 trios, a sum from 72 to 96 passes. The repeat limits must hold as
        // well.
        accepted = (d + thresholdMin * d / 100.0f) * static_cast<float>(n) <= sum &&
                   (d + thresholdMax * d / 100.0f) * static_cast<float>(n) >= sum && fewest >= repeatsMin &&
                   most <= repeatsMax;
    }
    if (!accepted) draw();  // the fallback: one more draw, taken untested
    for (const std::string& id : drawn)
        for (int k = 0; k < 3; ++k) CreateItem(id, animateAppearance);
}

Item* Board::CreateItem(std::string_view id, bool animateAppearance) {
    Item* item = ItemManager::Create(id, m_itemContainer.get());
    if (!item) return nullptr;
    if (animateAppearance) {
        // Placed before Appear, because WaveDelay reads the position to time the wave.
        PlaceItem(item->node(), ItemPlacement::TOP);
        item->Appear(WaveDelay(*item));
    } else {
        PlaceItem(item->node(), ItemPlacement::BOTTOM);
    }
    Append(item);
    return item;
}

// ---------------------------------------------------------------------------------------------------------
// bounds check

void Board::FixedUpdate() {
    CheckItemBounds();
}

void Board::CheckItemBounds() {
    // Measured in unscaled time, so slowing or speeding up the game does not change the interval
    // between checks.
    const double now = Engine::Time::unscaledTime();
    if (now - m_lastItemBoundsCheck < ITEM_BOUNDS_CHECK_INTERVAL || m_items.empty()) return;
    m_lastItemBoundsCheck = now;
    const Walls* walls = m_walls.get();
    if (!walls || m_itemBoundsCheckColliders.empty()) return;
    const Engine::Bounds box = walls->bounds();
    // The mask also takes in selected and flying items, so one that has changed layer within the
    // walls is not mistaken for a lost one. The extents are half sizes.
    const int found = Engine::Physics::OverlapBox(box.center, box.extents, m_itemBoundsCheckColliders.data(),
                                                  static_cast<int>(m_itemBoundsCheckColliders.size()), m_itemLayerMask);
    // Items are counted, not colliders: an item of several colliders is one item.
    std::unordered_set<const Item*> inside;
    for (int i = 0; i < found; ++i)
        if (Engine::Collider* collider = m_itemBoundsCheckColliders[static_cast<std::size_t>(i)])
            if (const Item* owner = collider->GetComponentInParent<Item>()) inside.insert(owner);
    std::size_t listed = 0;
    // Empty references are left out, otherwise a destroyed item would look like one missing from
    // the box.
    for (const auto& ref : m_items) listed += ref ? 1 : 0;
    if (inside.size() >= listed) return;
    for (const auto& ref : std::vector<Engine::Ref<Item>>(m_items)) {
        Item* item = ref.get();
        // Items being animated or switched off can be absent from the overlap for good reason, and
        // moving them would break their animation, so they are passed over.
        if (!item || inside.contains(item) || item->animating() || !item->node().activeInHierarchy()) continue;
        PlaceItem(item->node(), ItemPlacement::RANDOM);
    }
}

// ---------------------------------------------------------------------------------------------------------
// save form

Json Board::Serialize() const {
    Json json = Json::object();
    json["items"] = Json::array();
    // Empty references are skipped, so the save lists only items that still exist.
    for (const auto& ref : m_items)
        if (const Item* item = ref.get()) json["items"].push_back(item->Serialize());
    if (!m_itemPool.empty()) json["itemPool"] = m_itemPool;
    json["originalCount"] = m_originalCount;
    return json;
}

void Board::Deserialize(JsonView json) {
    DestroyPile();
    const ItemManager* catalogue = ItemManager::instance.get();
    for (JsonView entry : json["items"].Elements()) {
        const ItemProperties* properties = catalogue ? catalogue->GetProperties(entry["id"].Text()) : nullptr;
        // A saved kind the catalogue no longer knows is dropped. The original count stays as
        // saved, so the next refill treats such items as missing: 57 loaded of 60 brings one trio.
        if (!properties) continue;
        if (Item* item = Item::Create(m_itemContainer.get(), *properties, entry)) Append(item);
    }
    m_itemPool.clear();
    for (JsonView entry : json["itemPool"].Elements()) m_itemPool.push_back(entry.Text());
    // Clamped like the configured counts, since the number comes from a save and later decides how
    // much is refilled.
    m_originalCount = ClampItems(json["originalCount"].AsInt());
}

}  // namespace Corvane
