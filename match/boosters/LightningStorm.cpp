/*
 * Use picks the items, cuts them into trios and gives each trio to one element of a fixed pool,
 * with a delay that grows by the trio's index. UpdateAnimation passes the pool to StepPool, and
 * each element runs on its own timer: wait, strike, let the items disappear, linger, then go back
 * to HIDDEN. Items are kept as references that are tested before use, since one may vanish between
 * the choice and the strike. Reset may come in any phase, and the phase decides what happens to
 * the items still held.
 */
#include "match/boosters/LightningStorm.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "foundation/Config.h"
#include "match/Board.h"
#include "match/Level.h"
#include "match/boosters/BoosterSupport.h"

namespace Corvane {

// ---- one strike

void LightningStormElement::SetState(State state) {
    // Each phase measures its time from its own start, so time past the end of the previous phase
    // is dropped, not carried over.
    m_state = state;
    m_timer = 0.0f;
}

bool LightningStormElement::holdsItems() const {
    return std::any_of(m_items.begin(), m_items.end(), [](const Engine::Ref<Item>& item) { return bool(item); });
}

void LightningStormElement::Setup(Level& level, const std::array<Item*, 3>& items, float delay) {
    m_level = &level;
    BoosterSupport::HoldTrio(m_items, items);
    m_delay = delay;
    SetState(State::PRE_DELAY);
}

void LightningStormElement::Step() {
    // An idle pool slot returns before the timer moves.
    if (m_state == State::HIDDEN) return;
    m_timer += Engine::Time::deltaTime();
    switch (m_state) {
        case State::PRE_DELAY: {
            // The first trio has delay 0 and so strikes on its first Step, while trio 3 waits
            // until its timer reaches 0.3 s.
            if (m_timer < m_delay) return;
            BoosterSupport::PlaySound("lightningBoltFire");
            BoosterSupport::PlayHaptic(Haptics::Type::MEDIUM_IMPACT);
            std::vector<Item*> struck;
            for (const auto& ref : m_items) {
                Item* item = ref.get();
                if (!item) continue;  // gone meanwhile: nothing to strike
                BoosterSupport::PlayEffect("lightningStormDestroy", item->transform().position(),
                                           item->transform().rotation());
                item->SetColor(COLOR);
                if (Board* board = m_level->board()) board->RemoveItem(item);
                struck.push_back(item);
            }
            // The state moves on before Match runs, so a Reset that came out of Match would
            // already see this trio as struck and would not make its items pickable again.
            SetState(State::ITEM_DISAPPEAR_DELAY);
            m_level->Match(struck);
            return;
        }
        case State::ITEM_DISAPPEAR_DELAY:
            // With a duration of 0 this test passes at once, yet the items still disappear one
            // Step after the strike, because the strike returns first.
            if (m_timer < ITEM_DISAPPEAR_DELAY_DURATION) return;
            for (const auto& ref : m_items) {
                if (Item* item = ref.get()) item->Disappear(0.0f);
            }
            SetState(State::POST_DELAY);
            return;
        case State::POST_DELAY:
            if (m_timer < POST_DELAY_DURATION) return;
            // Dropping the references makes holdsItems false, and the slot is free for a later
            // Setup.
            m_items = {};
            SetState(State::HIDDEN);
            return;
        case State::HIDDEN:
            return;
    }
}

// Only the first two phases need work on the items. In POST_DELAY they have already been told to
// disappear, so letting go of the references is enough.
void LightningStormElement::Reset() {
    if (holdsItems()) {
        for (const auto& ref : m_items) {
            Item* item = ref.get();
            if (!item) continue;
            // A struck trio has left the board and scored: it goes as it would have.
            if (m_state == State::ITEM_DISAPPEAR_DELAY) {
                item->Disappear(0.0f);
            } else if (m_state == State::PRE_DELAY) {
                item->SetInteractable(true);
            }
        }
    }
    m_items = {};
    SetState(State::HIDDEN);
}

// ---- the booster

int LightningStorm::total() const {
    return Config::instance().GetValue<int>("game.boosters.lightningStorm.chargesRequired", 0);
}

bool LightningStorm::ready() const {
    // The count ignores kinds, so Use still checks for itself that at least one whole trio came
    // out.
    if (state() != State::INACTIVE || current < total()) return false;
    return BoosterSupport::Candidates(level(), {}).size() > 2;
}

void LightningStorm::Reset() {
    for (auto& element : m_elements) element.Reset();
    Booster::Reset();
}

// Height decides the order of the targets only; the items taken for a target follow the order of
// `candidates`. With three a, three b and max 4, a top target of kind a brings 3 items, further a
// targets add none, and the first b target brings the total to 6, where the loop stops.
std::vector<Item*> LightningStorm::GetTopItems(const std::vector<Item*>& candidates, int max) {
    std::vector<Item*> byHeight = candidates;
    std::stable_sort(byHeight.begin(), byHeight.end(), [](const Item* a, const Item* b) {
        return a->transform().position().y > b->transform().position().y;
    });
    std::vector<Item*> result;
    for (const Item* target : byHeight) {
        int taken = 0;
        for (Item* candidate : candidates) {
            // The limit of three per target keeps items of one kind side by side in groups of
            // three, which Use relies on when it cuts the result by index.
            if (taken == 3) break;
            if (candidate->id() != target->id()) continue;
            if (std::find(result.begin(), result.end(), candidate) != result.end()) continue;
            result.push_back(candidate);
            ++taken;
        }
        if (static_cast<int>(result.size()) >= max) break;
    }
    return result;
}

bool LightningStorm::Use() {
    if (!ready()) return false;
    std::vector<Item*> others;
    std::vector<Item*> goals;
    for (const auto& trio : BoosterSupport::Trios(BoosterSupport::Candidates(level(), {}))) {
        for (Item* item : trio) (BoosterSupport::IsOpenGoal(level(), item->id()) ? goals : others).push_back(item);
    }
    const int wanted = BoosterSupport::ItemsToTake("game.boosters.lightningStorm.itemsToDestroy");
    std::vector<Item*> chosen = GetTopItems(others, wanted);
    // Goal kinds only fill the gap: with 9 wanted and 6 found among the others, 3 are asked of the
    // goals.
    if (static_cast<int>(chosen.size()) < wanted && !goals.empty()) {
        const auto more = GetTopItems(goals, wanted - static_cast<int>(chosen.size()));
        chosen.insert(chosen.end(), more.begin(), more.end());
    }
    // One element serves one trio, so the pool size also caps the strikes; items beyond the last
    // trio taken are left alone.
    const int trios = std::min(static_cast<int>(chosen.size()) / 3, POOL_SIZE);
    if (trios == 0) return false;
    for (int i = 0; i < trios; ++i) {
        // Trio i occupies places 3i to 3i + 2: i = 2 takes items 6, 7 and 8 and starts after 0.2
        // s.
        const auto at = static_cast<std::size_t>(i) * 3;
        m_elements[static_cast<std::size_t>(i)].Setup(level(), {chosen[at], chosen[at + 1], chosen[at + 2]},
                                                      static_cast<float>(i) * ACTIVATION_INTERVAL);
    }
    // The last trio starts (trios - 1) intervals late and then needs its own full duration: 5
    // trios give 0.25 + 0.4 = 0.65 s.
    m_totalTime = LightningStormElement::TOTAL_DURATION + static_cast<float>(trios - 1) * ACTIVATION_INTERVAL;
    CompleteUse();
    BoosterSupport::PlaySound("lightningBoosterIn");
    return true;
}

bool LightningStorm::UpdateAnimation() {
    return BoosterSupport::StepPool(m_elements);
}

}  // namespace Corvane
