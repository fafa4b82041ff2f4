/*
 * Use chooses the trios and fixes their flight order, Animate starts the cursor and measures the
 * route, and UpdateAnimation flies one segment after another, turning each item into a star on
 * arrival. m_items and m_lastPositions run in parallel by index, so the route stays defined when
 * an item is gone. StartTurn and EndTurn frame the record of replaced ids, from which EndTurn can
 * turn stars back.
 */
#include "match/boosters/MagicWand.h"

#include <algorithm>
#include <cmath>

#include "foundation/Config.h"
#include "foundation/Utils.h"
#include "match/Board.h"
#include "match/Level.h"
#include "match/boosters/BoosterSupport.h"

namespace Corvane {

namespace {
float Distance(const Engine::Vector3& a, const Engine::Vector3& b) {
    return (a - b).magnitude();
}
// Compares addresses only, so an item that still exists but has left the pile is told apart from
// one lying on it.
bool OnBoard(const Board& board, const Item* item) {
    for (const auto& ref : board.items())
        if (ref.get() == item) return true;
    return false;
}
}  // namespace

MagicWand::~MagicWand() {
    EndCursor();
}

int MagicWand::total() const {
    return Config::instance().GetValue<int>("game.boosters.magicWand.chargesRequired", 0);
}

bool MagicWand::ready() const {
    if (state() != State::INACTIVE || current < total()) return false;
    return BoosterSupport::Candidates(level(), {.skipOpenGoals = true, .requireInteractable = true}).size() > 2;
}

float MagicWand::timeRemaining() const {
    if (!animating()) return 0.0f;
    // The current segment counts for no more than its planned length, so a late frame takes off
    // nothing extra. The outer limit is needed because segments are measured again in flight and
    // their sum can exceed the total set at the start.
    return std::max(0.0f, m_animationTotalDuration - m_flown - std::min(timer(), m_animationSegmentDuration));
}

void MagicWand::EndCursor() {
    VisualEffect::Clear(m_cursorVisual);
}

void MagicWand::Reset() {
    EndCursor();
    Booster::Reset();
}

// The index must lie within m_items. For an item that is gone, the place where it was last seen
// stands in.
Engine::Vector3 MagicWand::PositionOf(int index) const {
    const auto at = static_cast<std::size_t>(index);
    if (const Item* item = m_items[at].get()) return item->transform().position();
    return m_lastPositions[at];
}

bool MagicWand::Use() {
    if (!ready()) return false;
    const Board* board = level().board();
    if (!board) return false;
    auto trios = BoosterSupport::Trios(
        BoosterSupport::Candidates(level(), {.skipOpenGoals = true, .requireInteractable = true}));
    // Whole trios are shuffled, so the choice is random while the items of a trio stay together.
    Utils::Shuffle(trios);
    // The division rounds down to whole trios: a count of 8 gives 2 trios, or fewer if the pile
    // has fewer.
    const auto take =
        std::min(static_cast<std::size_t>(BoosterSupport::ItemsToTake("game.boosters.magicWand.itemsToConvert") / 3),
                 trios.size());
    std::vector<Item*> chosen;
    for (std::size_t t = 0; t < take; ++t) chosen.insert(chosen.end(), trios[t].begin(), trios[t].end());
    const Engine::Bounds box = board->bounds();
    const Engine::Vector3 topLeft{box.min().x, 0.0f, box.max().z};
    std::stable_sort(chosen.begin(), chosen.end(), [&](const Item* a, const Item* b) {
        return Distance(a->transform().position(), topLeft) > Distance(b->transform().position(), topLeft);
    });
    m_animationEnd = {box.max().x + ANIMATION_END_OFFSET.x, 0.0f, box.min().z + ANIMATION_END_OFFSET.z};
    // Leaves before m_items changes and before CompleteUse, so a use without a full trio does not
    // go through.
    if (chosen.size() <= 2) return false;
    m_items.assign(chosen.begin(), chosen.end());
    m_lastPositions.clear();
    for (const Item* item : chosen) m_lastPositions.push_back(item->transform().position());
    CompleteUse();
    m_animationIndex = -1;
    m_flown = 0.0f;
    BoosterSupport::PlaySound("magicWandIn");
    return true;
}

void MagicWand::Animate(const Engine::Vector3& point) {
    if (state() != State::OVERLAY) return;
    m_animationStart = point;
    EndCursor();
    m_cursorVisual = BoosterSupport::PlayEffect("magicWandCursor", point, Engine::Quaternion::identity);
    const int n = static_cast<int>(m_items.size());
    // A route over n items has n + 1 segments, the last one leading to m_animationEnd. Three items
    // with legs of 25, 5, 10 and 10 units take 1 + 0.2 + 0.4 + 0.4 = 2 s at 25 units per second.
    m_animationSegmentDuration = n > 0 ? Distance(m_animationStart, PositionOf(0)) / ANIMATION_SPEED : 0.0f;
    m_animationTotalDuration = m_animationSegmentDuration;
    for (int k = 0; k + 1 < n; ++k)
        m_animationTotalDuration += Distance(PositionOf(k), PositionOf(k + 1)) / ANIMATION_SPEED;
    if (n > 0) m_animationTotalDuration += Distance(PositionOf(n - 1), m_animationEnd) / ANIMATION_SPEED;
    m_flown = 0.0f;
    Booster::Animate(point);
}

bool MagicWand::UpdateAnimation() {
    const int n = static_cast<int>(m_items.size());
    // Items can move during the flight, so positions are refreshed on each step while the item
    // exists; PositionOf falls back on the last one.
    for (int k = 0; k < n; ++k) {
        if (const Item* item = m_items[static_cast<std::size_t>(k)].get())
            m_lastPositions[static_cast<std::size_t>(k)] = item->transform().position();
    }
    // m_animationIndex is the item reached last, -1 before the first. The cursor flies from p1 to
    // p2, while p0 and p3 shape the curve, and the end points are repeated where no neighbour
    // exists. With 3 items, index -1 gives start, start, item 0, item 1, and index 2 gives item 1,
    // item 2, end, end.
    const int i = m_animationIndex;
    const Engine::Vector3 p0 = i <= 0 ? m_animationStart : PositionOf(i - 1);
    const Engine::Vector3 p1 = i < 0 ? m_animationStart : PositionOf(i);
    const Engine::Vector3 p2 = i > n - 2 ? m_animationEnd : PositionOf(i + 1);
    const Engine::Vector3 p3 = i > n - 3 ? m_animationEnd : PositionOf(i + 2);
    // A segment of no length counts as finished, which also avoids dividing by zero.
    const float t =
        m_animationSegmentDuration > 0.0f ? std::clamp(timer() / m_animationSegmentDuration, 0.0f, 1.0f) : 1.0f;
    if (VisualEffect* cursor = m_cursorVisual.get())
        cursor->transform().SetPosition(Utils::CatmullRom(p0, p1, p2, p3, t));
    if (timer() < m_animationSegmentDuration) return true;

    // Adds the planned length, not the timer, so m_flown stays in step with the segment lengths
    // used by timeRemaining.
    m_flown += m_animationSegmentDuration;
    SetTimer(0.0f);
    m_animationIndex = i + 1;
    const int next = m_animationIndex;
    // Index n is the end point beyond the last item: nothing is converted there and the effect is
    // over.
    if (next >= n) {
        EndCursor();
        return false;
    }
    // The next segment is measured from where the items lie now, not from where they lay when
    // Animate ran.
    m_animationSegmentDuration =
        Distance(PositionOf(next), next + 1 < n ? PositionOf(next + 1) : m_animationEnd) / ANIMATION_SPEED;

    // The cursor reached item `next`: a star takes its place, if it is still lying on the pile.
    const Engine::Vector3 position = PositionOf(next);
    Board* board = level().board();
    Item* item = m_items[static_cast<std::size_t>(next)].get();
    if (board && item && OnBoard(*board, item)) {
        // Rotation and id are copied before the item leaves the board, because the star needs the
        // first and the record the second.
        const Engine::Quaternion rotation = item->transform().rotation();
        const std::string former = item->id();
        board->RemoveItem(item);
        item->Disappear(0.0f);
        Item* star = board->AddItem(ITEM_ID, position, rotation, Engine::Vector3::zero);
        // The star takes over the slot, so the following segments and their curves start from
        // where the star lies.
        m_items[static_cast<std::size_t>(next)] = star;
        if (star && m_recording) m_originalItems.emplace_back(star, former);
    }
    BoosterSupport::PlaySound(next < n - 1 ? "magicWandFlight" : "magicWandFlightOut");
    BoosterSupport::PlayHaptic(Haptics::Type::SOFT_IMPACT);
    BoosterSupport::PlayEffect("magicWandConvert", position, Engine::Quaternion::identity);
    return true;
}

void MagicWand::StartTurn() {
    m_originalItems.clear();
    m_recording = true;
    Booster::StartTurn();
}

void MagicWand::EndTurn() {
    Board* board = level().board();
    // Stars are turned back only if StartTurn opened a record for this turn; the record is dropped
    // below in either case.
    if (m_recording && board && Config::instance().GetValue<bool>("game.boosters.magicWand.restoreItems", false)) {
        // The stars are collected first, since the loop further down removes and adds board items
        // and must not do so while walking the board's own list.
        std::vector<Item*> stars;
        for (const auto& ref : board->items())
            if (ref && ref->id() == ITEM_ID) stars.push_back(ref.get());
        if (!stars.empty()) {
            Utils::Shuffle(stars);
            std::vector<std::string> ids;
            for (const auto& [star, former] : m_originalItems) ids.push_back(former);
            std::sort(ids.begin(), ids.end());  // ordinal: the same order on every device
            // The shorter list sets the limit. If 6 items were converted and 3 stars were matched
            // away, the 3 stars left take the first 3 sorted ids, whichever items they replaced.
            for (std::size_t k = 0; k < std::min(stars.size(), ids.size()); ++k) {
                Item* star = stars[k];
                // Position, rotation and velocity are read before the star goes, so the restored
                // item carries on its movement.
                const Engine::Vector3 position = star->transform().position();
                const Engine::Quaternion rotation = star->transform().rotation();
                const Engine::Vector3 velocity = star->velocity();
                board->RemoveItem(star);
                star->Disappear(0.0f);
                board->AddItem(ids[k], position, rotation, velocity);
                BoosterSupport::PlayEffect("magicWandConvert", position, Engine::Quaternion::identity);
            }
        }
    }
    m_originalItems.clear();
    m_recording = false;
    Booster::EndTurn();
}

}  // namespace Corvane
