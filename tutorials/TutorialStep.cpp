/*
 * Runs one tutorial step as a unit: Init gathers the visuals once, SetState passes a change on to
 * them, and Update polls them to learn when the change has finished. Init must come first, since
 * later calls work on the list it fills.
 */
#include "tutorials/TutorialStep.h"

#include "engine/core/Node.h"

namespace Corvane {

void TutorialStep::Init(int index) {
    m_index = index;
    m_visuals = node().GetComponentsInChildren<TutorialVisual>(true);
    for (TutorialVisual* visual : m_visuals) visual->Init();
    m_state = State::HIDDEN;
    node().SetActive(false);
}

void TutorialStep::SetState(State state) {
    m_state = state;
    switch (state) {
        case State::HIDDEN:
            node().SetActive(false);
            break;
        case State::APPEARING:
            // The step's node goes active before the visuals, because Show reads whether they are
            // active in the hierarchy.
            node().SetActive(true);
            for (TutorialVisual* visual : m_visuals) visual->Show();
            break;
        case State::DISAPPEARING:
            // The node stays active while the hide animations play; Update switches it off
            // afterwards.
            for (TutorialVisual* visual : m_visuals) visual->Hide();
            break;
        case State::VISIBLE:
            break;
    }
}

bool TutorialStep::AnyVisualAnimating() const {
    for (const TutorialVisual* visual : m_visuals)
        if (visual->animating()) return true;
    return false;
}

void TutorialStep::Update() {
    if (m_state == State::APPEARING && !AnyVisualAnimating()) {
        // With no visuals, the first Update gets here at once.
        m_state = State::VISIBLE;
    } else if (m_state == State::DISAPPEARING && !AnyVisualAnimating()) {
        SetState(State::HIDDEN);
    }
}

TutorialVisual* TutorialStep::GetVisual(TutorialVisual::Type type) const {
    for (TutorialVisual* visual : m_visuals)
        if (visual->type() == type) return visual;
    return nullptr;
}

std::vector<TutorialVisual*> TutorialStep::GetVisuals(TutorialVisual::Type type) const {
    std::vector<TutorialVisual*> found;
    for (TutorialVisual* visual : m_visuals)
        if (visual->type() == type) found.push_back(visual);
    return found;
}

}  // namespace Corvane
