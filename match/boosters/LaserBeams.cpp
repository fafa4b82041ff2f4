/*
 * Picks the trios whose outer items stand closest to a right angle around the middle one, then
 * fires at them one after another from a fixed pool. LaserBeams::Use ranks the trios and hands
 * each chosen one to an element with its own start delay; UpdateAnimation steps the pool until
 * every element is HIDDEN. An element takes its items off the board when it fires, scores them
 * 0.25 s later and clears its beams after a further 0.75 s. Reset undoes whatever has not been
 * scored, depending on the state it finds.
 */
#include "match/boosters/LaserBeams.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>

#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "foundation/Config.h"
#include "foundation/Utils.h"
#include "match/Board.h"
#include "match/Level.h"
#include "match/boosters/BoosterSupport.h"

namespace Corvane {

// ---- one trio

LaserBeamsElement::LaserBeamsElement() : m_wallLayer(Engine::LayerMask::NameToLayer("Wall")) {}

void LaserBeamsElement::SetState(State state) {
    m_state = state;
    m_timer = 0.0f;
}

// The items are locked at once, even when the delay is long, so the player cannot pick them before
// the beams arrive.
void LaserBeamsElement::Setup(Level& level, const std::array<Item*, 3>& items, float delay) {
    m_level = &level;
    BoosterSupport::HoldTrio(m_items, items);
    m_delay = delay;
    SetState(State::PRE_DELAY);
}

// The ray starts at the middle item and runs along the line through the outer one until it meets a
// wall; the effect is placed at that wall. No beam is shown when there is no direction, no wall
// layer or no hit, but the trio is destroyed all the same.
void LaserBeamsElement::Beam(int beam, const Item& from, const Item& to, float delay) {
    const Engine::Vector3 target = to.transform().position();
    const Engine::Vector3 d = from.transform().position() - target;
    // Two items in practically the same place define no line, so the direction becomes zero and
    // the beam is skipped below.
    Engine::Vector3 direction = d.magnitude() <= 1e-5f ? Engine::Vector3::zero : d.normalized();
    // The beams come from the far side: they always point toward growing depth.
    if (from.transform().position().z < target.z) direction = direction * -1.0f;
    // A negative layer has to be stopped here, because it would be an invalid shift count in the
    // mask below.
    if (direction.sqrMagnitude() == 0.0f || m_wallLayer < 0) return;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(target, direction, hit, Engine::Physics::INFINITE_DISTANCE, 1u << m_wallLayer)) {
        return;
    }
    // The yaw is measured from +z toward +x: a direction along +z gives 0 and one along +x gives
    // 90. The effect is then turned by 90 degrees less.
    const float yaw = std::atan2(direction.x, direction.z) * 180.0f / std::numbers::pi_v<float>;
    const auto at = static_cast<std::size_t>(beam);
    m_beamHits[at] = hit.point;
    m_beamEffects[at] = BoosterSupport::PlayEffect("laserBeamShoot", hit.point + Engine::Vector3{0, 1, 0},
                                                   Engine::Quaternion::Euler(0, yaw - 90.0f, 0), delay);
}

void LaserBeamsElement::ClearBeams() {
    for (auto& effect : m_beamEffects) VisualEffect::Clear(effect);
}

void LaserBeamsElement::Step() {
    if (m_state == State::HIDDEN) return;
    m_timer += Engine::Time::deltaTime();
    switch (m_state) {
        case State::PRE_DELAY: {
            if (m_timer < m_delay) return;
            BoosterSupport::PlaySound("laserBeamsShoot");
            BoosterSupport::PlayHaptic(Haptics::Type::MEDIUM_IMPACT);
            Item* first = m_items[0].get();
            Item* middle = m_items[1].get();
            Item* last = m_items[2].get();
            if (first && middle) Beam(0, *first, *middle, 0.0f);
            if (last && middle) Beam(1, *last, *middle, VISUAL_EFFECT_INTERVAL);
            for (const auto& ref : m_items) {
                // Off the board from the moment of firing, so a candidate search during the next
                // 0.25 s neither offers nor counts these items.
                if (Item* item = ref.get(); item && m_level->board()) m_level->board()->RemoveItem(item);
            }
            SetState(State::ITEM_DISAPPEAR_DELAY);
            return;
        }
        case State::ITEM_DISAPPEAR_DELAY: {
            if (m_timer < ITEM_DISAPPEAR_DELAY_DURATION) return;
            const auto refs = m_items;  // the match may end the turn and reset this element
            std::vector<Item*> fired;
            for (const auto& ref : refs) {
                if (Item* item = ref.get()) fired.push_back(item);
            }
            // The state changes before the match is scored. If Match leads to a Reset of this
            // element, Reset then sees POST_DELAY and does not put scored items back on the board.
            SetState(State::POST_DELAY);
            m_level->Match(fired);
            // Runs over the local copy, since m_items may be empty after Match. The copy also
            // skips items that are gone by now.
            for (const auto& ref : refs) {
                Item* item = ref.get();
                if (!item) continue;
                BoosterSupport::PlayEffect("laserBeamExplosion", item->transform().position(),
                                           Engine::Quaternion::identity);
                item->Disappear(0.0f);
            }
            return;
        }
        case State::POST_DELAY:
            if (m_timer < POST_DELAY_DURATION) return;
            ClearBeams();
            m_items = {};
            SetState(State::HIDDEN);
            return;
        case State::HIDDEN:
            return;
    }
}

// Safe to call in any state for the items' sake: waiting ones are unlocked, fired ones are
// unlocked and returned, and scored ones are left alone. The state must be read before it is set
// to HIDDEN at the end.
void LaserBeamsElement::Reset() {
    for (const auto& ref : m_items) {
        Item* item = ref.get();
        if (!item) continue;
        if (m_state == State::PRE_DELAY) {
            item->SetInteractable(true);
        } else if (m_state == State::ITEM_DISAPPEAR_DELAY) {
            // Fired at but not scored yet: back on the pile rather than lost between board and bar.
            item->SetInteractable(true);
            if (Board* board = m_level->board()) board->AddItem(item);
        }
    }
    ClearBeams();
    m_items = {};
    SetState(State::HIDDEN);
}

// ---- the booster

int LaserBeams::total() const {
    return Config::instance().GetValue<int>("game.boosters.laserBeams.chargesRequired", 0);
}

bool LaserBeams::ready() const {
    if (state() != State::INACTIVE || current < total()) return false;
    // Counts items of all kinds together, so three of them need not form a trio; Use checks again
    // once the trios are built.
    return BoosterSupport::Candidates(level(), {.skipOpenGoals = true, .requireInteractable = true}).size() > 2;
}

void LaserBeams::Reset() {
    // Elements give back their items before the base class resets its own state.
    for (auto& element : m_elements) element.Reset();
    Booster::Reset();
}

// Lower is better. Arms along +x and +z meet at 90 degrees and score 0; arms along -x and +x meet
// at 180 and score 90. If an outer item sits on the middle one, the angle stays 0 and the score is
// 90, the worst a trio can get.
float LaserBeams::Crossness(const std::vector<Item*>& trio) {
    if (trio.size() != 3) return std::numeric_limits<float>::max();
    const Engine::Vector3 p1 = trio[1]->transform().position();
    const Engine::Vector3 a = trio[0]->transform().position() - p1;
    const Engine::Vector3 b = trio[2]->transform().position() - p1;
    const double lengths = std::sqrt(static_cast<double>(a.sqrMagnitude()) * static_cast<double>(b.sqrMagnitude()));
    double angle = 0.0;
    if (lengths >= 1e-15) {
        // Rounding can push the quotient slightly past 1, where acos would return NaN and upset
        // the sorting.
        const double cosine = std::clamp(static_cast<double>(Engine::Vector3::Dot(a, b)) / lengths, -1.0, 1.0);
        angle = std::acos(cosine) * 180.0 / std::numbers::pi;
    }
    return static_cast<float>(std::abs(90.0 - angle));
}

bool LaserBeams::Use() {
    if (!ready()) return false;
    const auto candidates = BoosterSupport::Candidates(level(), {.skipOpenGoals = true, .requireInteractable = true});
    // Groups by kind in order of first appearance, each of its first nine items in board order.
    std::vector<std::vector<Item*>> groups;
    std::map<std::string, std::size_t, std::less<>> groupOf;
    for (Item* item : candidates) {
        auto [entry, made] = groupOf.try_emplace(item->id(), groups.size());
        if (made) groups.emplace_back();
        auto& group = groups[entry->second];
        // The cap limits the work: nine items give 84 combinations, and twenty would give 1140.
        if (static_cast<int>(group.size()) < GROUP_LIMIT) group.push_back(item);
    }
    struct Trio {
        std::vector<Item*> items;
        float crossness;
    };
    std::vector<Trio> trios;
    for (const auto& group : groups) {
        std::vector<int> indices(group.size());
        for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
        for (const auto& combination : Utils::GetCombinations(indices, 3)) {
            std::vector<Item*> items;
            for (int i : combination) items.push_back(group[static_cast<std::size_t>(i)]);
            // Ordering by x decides which item is the middle one, the corner of the angle in
            // Crossness and the point both beams pass through.
            std::stable_sort(items.begin(), items.end(), [](const Item* a, const Item* b) {
                return a->transform().position().x < b->transform().position().x;
            });
            trios.push_back({items, Crossness(items)});
        }
    }
    if (trios.empty()) return false;
    // Stable, so equally crossed trios keep their order on every platform.
    std::stable_sort(trios.begin(), trios.end(),
                     [](const Trio& a, const Trio& b) { return a.crossness < b.crossness; });
    // Items become trios here: a rounded count of 9 asks for three.
    const int wanted = BoosterSupport::ItemsToTake("game.boosters.laserBeams.itemsToDestroy") / 3;
    // These pointers refer into trios, which must not grow or be sorted again while they are in
    // use.
    std::vector<const Trio*> chosen;
    std::vector<const Item*> taken;
    for (const Trio& trio : trios) {
        if (static_cast<int>(chosen.size()) >= std::min(wanted, POOL_SIZE)) break;
        // Combinations of one kind overlap, so a trio sharing any item with a better one already
        // chosen is passed over. Taking the best first does not promise the largest possible
        // number of trios.
        const bool free = std::none_of(trio.items.begin(), trio.items.end(), [&](const Item* item) {
            return std::find(taken.begin(), taken.end(), item) != taken.end();
        });
        if (!free) continue;
        chosen.push_back(&trio);
        taken.insert(taken.end(), trio.items.begin(), trio.items.end());
    }
    if (chosen.empty()) return false;  // nothing would be destroyed: the charge stays
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const auto& items = chosen[i]->items;
        // The best trio fires at once, the second after 0.75 s and the third after 1.5 s.
        m_elements[i].Setup(level(), {items[0], items[1], items[2]}, static_cast<float>(i) * ACTIVATION_INTERVAL);
    }
    // Three trios last 1.0 + 2 * 0.75 = 2.5 s. The subtraction is unsigned and relies on the
    // refusal of an empty choice above.
    m_totalTime = LaserBeamsElement::TOTAL_DURATION + static_cast<float>(chosen.size() - 1) * ACTIVATION_INTERVAL;
    CompleteUse();
    return true;
}

bool LaserBeams::UpdateAnimation() {
    // The whole pool is stepped each time; unused elements are HIDDEN and return at once.
    return BoosterSupport::StepPool(m_elements);
}

}  // namespace Corvane
