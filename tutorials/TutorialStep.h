#pragma once
// One step of a tutorial sequence: the visuals below the step object (inactive ones included), which
// appear together and hide together. A step without visuals is an empty step: it keeps its place in the
// sequence's order, shows nothing and is not reported.
//
// States: HIDDEN (object inactive) -> Show -> APPEARING -> (no visual animating) VISIBLE -> Hide ->
// DISAPPEARING -> (no visual animating) HIDDEN. Hide from APPEARING goes straight to DISAPPEARING.
#include <vector>

#include "engine/core/Component.h"
#include "tutorials/TutorialVisual.h"

namespace Corvane {

class TutorialStep final : public Engine::Component {
public:
    enum class State : int { HIDDEN = 0, APPEARING = 1, VISIBLE = 2, DISAPPEARING = 3 };

    // Takes the index, collects and initialises the visuals, and deactivates the step object.
    void Init(int index);
    void Show() { SetState(State::APPEARING); }
    void Hide() { SetState(State::DISAPPEARING); }
    void SetState(State state);

    // The first visual of a kind, or null.
    TutorialVisual* GetVisual(TutorialVisual::Type type) const;
    std::vector<TutorialVisual*> GetVisuals(TutorialVisual::Type type) const;

    State state() const { return m_state; }
    int index() const { return m_index; }
    const std::vector<TutorialVisual*>& visuals() const { return m_visuals; }
    bool empty() const { return m_visuals.empty(); }

protected:
    void Update() override;

private:
    bool AnyVisualAnimating() const;

    State m_state = State::HIDDEN;
    int m_index = 0;
    // Visuals are children of the step and live as long as it.
    std::vector<TutorialVisual*> m_visuals;
};

}  // namespace Corvane
