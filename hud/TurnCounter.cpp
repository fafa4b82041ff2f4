/*
 * Builds a row of turn elements for each of the two participants under that participant's
 * container, then at match start activates one per round. Init has to run before the start event,
 * or there are no elements to switch.
 */
#include "hud/TurnCounter.h"

#include "engine/core/Node.h"
#include "foundation/Utils.h"
#include "match/Level.h"

namespace Corvane {

void TurnCounter::Init() {
    for (int p = 0; p < 2; ++p) {
        auto& row = m_elements[static_cast<std::size_t>(p)];
        row.clear();
        Engine::Node* container = Utils::FindObject(&node(), "Turns" + std::to_string(p));
        if (!container) continue;
        for (int t = 0; t < MAX_ELEMENTS_PER_PLAYER; ++t)
            if (TurnCounterElement* element = TurnCounterElement::Create(*container, p, t)) row.emplace_back(element);
    }
}

TurnCounterElement* TurnCounter::element(int playerIndex, int turnIndex) const {
    if (playerIndex < 0 || playerIndex > 1) return nullptr;
    // The search goes by the element's own turn index, since a failed Create shifts the row:
    // without element 1, element 2 sits at position 1.
    for (const auto& ref : m_elements[static_cast<std::size_t>(playerIndex)])
        if (TurnCounterElement* e = ref.get(); e && e->turnIndex() == turnIndex) return e;
    return nullptr;
}

void TurnCounter::OnLevelStarted(Level& level) {
    // With three rounds in total, indices 0 to 2 are switched on and higher ones off, which also
    // clears what a longer match left showing.
    for (const auto& row : m_elements)
        for (const auto& ref : row)
            if (TurnCounterElement* e = ref.get()) e->node().SetActive(e->turnIndex() < level.totalRounds);
}

void TurnCounter::OnEnable() {
    m_onStarted = Level::OnStarted.Subscribe(this, [this](Level& level) { OnLevelStarted(level); });
}

void TurnCounter::OnDisable() {
    m_onStarted = {};
}

}  // namespace Corvane
