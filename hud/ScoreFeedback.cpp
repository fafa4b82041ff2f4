/*
 * Takes an idle pop-up from the current participant's pool for each match event and shows it near
 * that participant's score text. The score counter serves twice: its text gives the position, and
 * its Animate method is what a pop-up calls back on its cue. Until Init has run the pools are
 * empty and OnMatch shows nothing.
 */
#include "hud/ScoreFeedback.h"

#include "engine/core/Node.h"
#include "hud/ScoreCounter.h"
#include "match/Level.h"

namespace Corvane {

void ScoreFeedback::Init(ScoreCounter& scoreCounter) {
    m_scoreCounter = &scoreCounter;
    // The callbacks capture this reference and not the component, and test it at each cue before
    // using the counter.
    Engine::Ref<ScoreCounter> counter = &scoreCounter;
    for (int p = 0; p < 2; ++p) {
        auto& pool = m_elements[static_cast<std::size_t>(p)];
        pool.clear();
        for (int i = 0; i < POOL_SIZE; ++i) {
            ScoreFeedbackElement* element = ScoreFeedbackElement::Create(node(), p, [counter](int index) {
                if (ScoreCounter* c = counter.get()) c->Animate(index);
            });
            if (element) pool.emplace_back(element);
        }
    }
}

void ScoreFeedback::OnMatch(Level& level, const std::vector<Item*>&, int score, bool) {
    const int index = level.currentPlayerIndex;
    if (index < 0 || index > 1) return;
    ScoreFeedbackElement* free = nullptr;
    // A pop-up that is still active is still playing, so it is passed over.
    for (const auto& ref : m_elements[static_cast<std::size_t>(index)])
        if (ScoreFeedbackElement* element = ref.get(); element && !element->node().activeSelf()) {
            free = element;
            break;
        }
    if (!free) return;  // all busy: the counter catches up at the next cue
    // This component's own position is used when the counter or its text is missing.
    Engine::Vector3 position = transform().position();
    if (ScoreCounter* counter = m_scoreCounter.get())
        if (Engine::Text* text = counter->score(index)) position = text->transform().position();
    free->Show(score, position + OFFSETS[static_cast<std::size_t>(index)]);
}

void ScoreFeedback::OnEnable() {
    m_onMatch = Level::OnMatch.Subscribe(this, [this](Level& level, const std::vector<Item*>& items, int score,
                                                      bool isBonus) { OnMatch(level, items, score, isBonus); });
}

void ScoreFeedback::OnDisable() {
    m_onMatch = {};
}

}  // namespace Corvane
