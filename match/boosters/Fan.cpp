/*
 * Moves the most numerous kind of item through a timed flight, one controller per item. Use
 * chooses the items and lays out the controllers, Animate starts them, and UpdateAnimation steps
 * them until all are DONE and then drops them. Within a controller, SetState does the work of
 * entering a state and Step does the work of each frame, changing state at most once per call. An
 * item carries the boost flag from the start of its rise until its controller returns to DONE.
 */
#include "match/boosters/Fan.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/time/Time.h"
#include "foundation/Config.h"
#include "match/Board.h"
#include "match/Level.h"
#include "match/boosters/BoosterSupport.h"
#include "ui/presentation/Easing.h"
#include "ui/presentation/VisualEffectManager.h"

namespace Corvane {

namespace {
Engine::Bounds GenerationBox(Level& level) {
    const Board* board = level.board();
    return board ? board->generationBounds() : Engine::Bounds();
}
}  // namespace

// ---- one item's motion

FanItemController::FanItemController(Level& level, Item& item, int priority)
    : m_level(&level), m_item(&item), m_priority(priority) {
    SetState(State::DONE);
}

// Entering a state restarts its timer and fixes its start and target from where the item is now.
// The board's box is read afresh on each entry. If the item is gone, the state still changes, and
// the next Step ends the motion.
void FanItemController::SetState(State state) {
    m_timer = 0.0f;
    m_state = state;
    Item* item = m_item.get();
    const Engine::Bounds box = GenerationBox(*m_level);
    switch (state) {
        case State::DONE:
            if (item) item->SetManipulateByBoost(false);
            return;
        case State::PRE_DELAY:
            // Items start one after another within a column: priority 0 at once, priority 4 after
            // 0.12 s.
            m_delay = PRE_DELAY_INTERVAL * static_cast<float>(m_priority);
            if (item) {
                if (VisualEffectManager* effects = VisualEffectManager::instance.get()) {
                    effects->Play("fanItemFlying", item->transform().position(), item->transform().rotation(),
                                  Engine::Vector3::one, &item->node(), 0.0f, nullptr, true);
                }
            }
            return;
        case State::MOVE_UP:
            if (!item) return;
            m_startPosition = item->transform().position();
            // Only the height changes. Each place in the column adds 0.5 above the top of the box,
            // so priority 2 aims 1.0 above it and the items of a column do not aim for the same
            // height.
            m_targetPosition = {m_startPosition.x, box.max().y + OFFSET_Y_INTERVAL * static_cast<float>(m_priority),
                                m_startPosition.z};
            item->SetManipulateByBoost(true);
            return;
        case State::FLOATING_TIME:
            if (!item) return;
            m_startPosition = item->transform().position();
            m_targetPosition = m_startPosition - Engine::Vector3{0, FLOATING_Y_OFFSET, 0};
            return;
        case State::SLIDE_TO_BOTTOM: {
            if (!item) return;
            const float depth = box.max().z - box.min().z;
            const float z = item->transform().position().z;
            // The time shrinks with the distance to the near edge: an item a quarter of the depth
            // away gets 0.25 s of the full 1.0 s. The floor of 0.1 s also covers a flat box and an
            // item already at or past the edge, and keeps the easing from dividing by zero.
            m_slidingDuration =
                std::max(0.1f, depth > 0.0f ? (z - box.min().z) / depth * Duration(State::SLIDE_TO_BOTTOM) : 0.0f);
            m_startPosition = item->transform().position();
            // The target lies 0.1 beyond the near edge and 0.5 below the height at which the slide
            // begins.
            m_targetPosition = {m_startPosition.x, m_startPosition.y - SLIDE_TO_BOTTOM_Y_OFFSET, box.min().z - 0.1f};
            item->SetManipulateByBoost(true);
            return;
        }
        case State::POST_DELAY:
            // Gravity comes back while the boost flag is still set; the flag is cleared only after
            // this rest of 0.25 s.
            if (item && item->rigidbody()) item->rigidbody()->SetUseGravity(true);
            m_delay = STATE_DURATION[static_cast<std::size_t>(State::POST_DELAY)];
            return;
    }
}

void FanItemController::Step() {
    if (m_state == State::DONE) return;
    Item* item = m_item.get();
    if (!item) {  // gone meanwhile: nothing more to move
        m_state = State::DONE;
        return;
    }
    m_timer += Engine::Time::deltaTime();
    switch (m_state) {
        case State::PRE_DELAY:
            if (m_timer >= m_delay) SetState(State::MOVE_UP);
            return;
        case State::MOVE_UP:
            // Eased over the slide's full second but cut at 0.35 s: the rise stops about 72.5 % of the way.
            if (m_timer < Duration(State::MOVE_UP)) {
                item->transform().SetPosition(Easing::Apply(m_startPosition, m_targetPosition, m_timer,
                                                            Duration(State::SLIDE_TO_BOTTOM), Easing::Type::OUT_CUBIC));
                // The position is set by hand, so any speed the physics has built up is cleared
                // every frame; otherwise it would pull the item off its path.
                item->SetVelocity(Engine::Vector3::zero);
            } else {
                SetState(State::FLOATING_TIME);
            }
            return;
        case State::FLOATING_TIME:
            if (m_timer < Duration(State::FLOATING_TIME)) {
                // Hovering means cancelling the velocity each frame; the position itself is not
                // written in this state.
                item->SetVelocity(Engine::Vector3::zero);
            } else {
                SetState(State::SLIDE_TO_BOTTOM);
            }
            return;
        case State::SLIDE_TO_BOTTOM: {
            const auto colliders = item->colliders();
            // Measured at the near face of the first collider, not at the item's centre, so a
            // bulky item stops sooner than a small one. Without a collider only the time limit
            // ends the slide.
            const bool short_ = colliders.empty() || colliders.front()->bounds().min().z > m_targetPosition.z;
            if (m_timer < m_slidingDuration && short_) {
                item->transform().SetPosition(Easing::Apply(m_startPosition, m_targetPosition, m_timer,
                                                            m_slidingDuration, Easing::Type::OUT_CUBIC));
                item->SetVelocity(Engine::Vector3::zero);
            } else {
                SetState(State::POST_DELAY);
            }
            return;
        }
        case State::POST_DELAY:
            if (m_timer >= m_delay) {
                item->SetManipulateByBoost(false);
                SetState(State::DONE);
            }
            return;
        case State::DONE:
            return;
    }
}

void FanItemController::Release() {
    // The state goes first: entering DONE clears the item's boost flag, which needs the reference
    // that the next line drops.
    SetState(State::DONE);
    m_item = nullptr;
}

// ---- the booster

int Fan::total() const {
    return Config::instance().GetValue<int>("game.boosters.fan.chargesRequired", 0);
}

void Fan::ReleaseAll() {
    // Clearing the list alone would leave items in mid-flight marked as moved by the booster, so
    // each controller lets go of its item first.
    for (auto& controller : m_itemControllers) controller.Release();
    m_itemControllers.clear();
}

void Fan::Reset() {
    ReleaseAll();
    Booster::Reset();
}

bool Fan::InitElements() {
    // Leftover controllers are released before the search, so their items are no longer flagged by
    // an earlier run.
    ReleaseAll();
    const auto candidates = BoosterSupport::Candidates(level(), {});
    if (candidates.empty()) return false;
    // The kind with the most idle items; the one seen first among equals.
    std::vector<std::string> order;
    std::map<std::string, std::vector<Item*>, std::less<>> byId;
    for (Item* item : candidates) {
        auto [entry, made] = byId.try_emplace(item->id());
        if (made) order.push_back(item->id());
        entry->second.push_back(item);
    }
    const std::string* kind = &order.front();
    for (const std::string& id : order)
        if (byId[id].size() > byId[*kind].size()) kind = &id;
    std::vector<Item*> targets = byId[*kind];
    std::stable_sort(targets.begin(), targets.end(), [](const Item* a, const Item* b) {
        return a->transform().position().z > b->transform().position().z;
    });
    const Engine::Bounds box = GenerationBox(level());
    const float width = (box.max().x - box.min().x) * 0.25f;
    std::array<std::vector<Item*>, COLUMNS> columns;
    for (Item* item : targets) {
        const float x = item->transform().position().x - box.min().x;
        // With a box 10 wide a column is 2.5 wide, and an item 6 from the left edge falls in
        // column 2. An item exactly on the right edge computes 4 and is clamped to 3, as are items
        // outside the box to the nearest column. A box without width puts everything in column 0.
        const int column = width > 0.0f ? static_cast<int>(std::trunc(x / width)) : 0;
        columns[static_cast<std::size_t>(std::clamp(column, 0, COLUMNS - 1))].push_back(item);
    }
    std::size_t largest = 0;
    for (auto& column : columns) {
        // Nearest to the near edge first: that item gets priority 0, so it starts first and rises
        // least.
        std::stable_sort(column.begin(), column.end(), [](const Item* a, const Item* b) {
            return a->transform().position().z < b->transform().position().z;
        });
        for (std::size_t r = 0; r < column.size(); ++r)
            m_itemControllers.emplace_back(level(), *column[r], static_cast<int>(r));
        largest = std::max(largest, column.size());
    }
    // The first 2.0 s cover one item's flight and the rest covers the staggered starts: a longest
    // column of five gives 2.0 + 6 * 0.03 = 2.18 s.
    m_totalTime = 2.0f + static_cast<float>(largest + 1) * ITEMS_INTERVAL;
    return true;
}

bool Fan::Use() {
    // The order matters: InitElements replaces the current controllers, so it must not run unless
    // the booster is ready.
    if (!ready() || !InitElements()) return false;
    CompleteUse();
    return true;
}

void Fan::Animate(const Engine::Vector3& point) {
    // Controllers are built in DONE and stay still until this call. It has to come before the
    // first UpdateAnimation, which would otherwise find nothing running and release them.
    for (auto& controller : m_itemControllers) controller.SetState(FanItemController::State::PRE_DELAY);
    Booster::Animate(point);
}

bool Fan::UpdateAnimation() {
    bool running = false;
    for (auto& controller : m_itemControllers) {
        // Stepped before the test, so every controller advances even once one is known to be
        // running.
        controller.Step();
        running = running || controller.animating();
    }
    if (running) return true;
    ReleaseAll();
    return false;
}

}  // namespace Corvane
