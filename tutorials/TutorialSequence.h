#pragma once
// The base of every tutorial sequence: a scene object made from a template under the tutorial manager that
// waits for its trigger, shows its steps one after another over a dimming background, and records itself
// as completed in the profile.
//
//     WAITING_FOR_ACTIVATION --Activate(delay)--> STEP_DELAY --delay passed--> STEP --NextStep--> ...
//     ... after the last step --> DONE (Complete). Reset returns a started sequence to waiting.
//
// A concrete sequence declares `enum class Step` (INITIAL = 0, ... in template order, with an EnumMembers
// table), subscribes to its trigger in StartListening (the handler tests its condition and calls
// Activate(DEFAULT_DELAY)), reports each non-empty step at the start of OnStepShown with ReportStep<Step>(),
// and calls NextStep from its tap, event or per-frame rules. Whatever a step subscribes to or changes when
// it is shown, it undoes in OnStepHidden: a step that is showing when the sequence is reset or completed
// from outside (the debug page, the AI batch) passes through OnStepHidden too, so its handlers never
// outlive it.
//
// The template holds: the concrete sequence component; a TutorialBackground among its children; "Spotlight"
// and "SpotlightFront", drawn in front of the background, into which screen elements are lifted to show
// undimmed and take touches; and the step objects "Step00", "Step01", ... (a gap ends the list, at most 99).
//
// Sections: types and constants · events · set-up · flow · hooks · spotlights · queries
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "foundation/types/EnumMembers.h"
#include "match/Level.h"
#include "services/TutorialStepEvents.h"
#include "tutorials/TutorialBackground.h"
#include "tutorials/TutorialStep.h"

namespace Corvane {

class TutorialSequence : public Engine::Component {
public:
    // ---- types and constants
    enum class State : int { WAITING_FOR_ACTIVATION = 0, STEP_DELAY = 1, STEP = 2, DONE = 3 };
    using Type = TutorialSequenceType;

    static constexpr float DEFAULT_DELAY = 0.25f;
    static constexpr float TAP_TO_CONTINUE_MIN_TIME = 0.5f;
    static constexpr int MAX_STEPS = 99;
    static constexpr const char* SPOTLIGHT = "Spotlight";
    static constexpr const char* SPOTLIGHT_FRONT = "SpotlightFront";
    static constexpr const char* FTUE_STEP_EVENT = "ftueStep";

    // ---- events
    static inline Engine::Event<TutorialSequence&> OnStarted;  // at the end of Activate
    static inline Engine::Event<TutorialSequence&> OnEnded;    // at the end of Complete
    // After each step's "ftueStep" report: the step's name, the sequence's properties, the step's number.
    static inline auto& OnStepShownReported = TutorialStepEvents::OnStepShownReported;

    // ---- set-up
    // Keeps the properties, finds the level, the background, the two spotlight containers and the steps,
    // and starts waiting for the trigger. False (with a warning) for a template that lacks the background
    // or a spotlight container: such a sequence cannot run.
    virtual bool Init(const TutorialSequenceProperties& properties);

    // ---- flow
    // Ends the sequence for good: the current step's clean-up, OnCompleted (a failure in it is ignored),
    // spotlights returned, steps hidden, the id recorded in the profile and saved, the object deactivated,
    // DONE, OnEnded. Nothing in DONE.
    virtual void Complete();
    // Back to waiting for the trigger (nothing while waiting or done).
    virtual void Reset();
    // Starts the sequence: stops listening, shows the background and the spotlight containers, OnActivated,
    // and the first step after `delay` seconds; then OnStarted.
    void Activate(float delay);
    // Hides the current step and shows the next one after `delay` seconds (at once for 0); completes the
    // sequence after the last one.
    void NextStep(float delay);

    // Whether a screen button may act while this sequence is active.
    virtual bool IsButtonAllowed(std::string_view buttonName) const;
    // Counted as running: STEP_DELAY and STEP.
    virtual bool active() const;

    // ---- spotlights
    // Lifts an element above the dim (into "SpotlightFront" when `front`), keeping it where it shows; an
    // element already lifted into that container keeps its first remembered place.
    void AddSpotlight(Engine::Node* element, bool front);
    // Puts a lifted element back where it came from.
    void RemoveSpotlight(Engine::Node* element);
    void RemoveAllSpotlights();
    // Whether touch picking takes the items of the level's pile.
    void SetItemInteractable(bool interactable);

    // ---- queries
    const std::string& id() const { return m_properties.id; }
    const TutorialSequenceProperties& properties() const { return m_properties; }
    Type type() const { return m_properties.type; }
    State state() const { return m_state; }
    float timer() const { return static_cast<float>(m_timer); }
    int currentStep() const { return m_currentStep; }
    int reportedStepCount() const { return m_reportedStepCount; }
    const std::vector<TutorialStep*>& steps() const { return m_steps; }
    TutorialStep* step(int index) const;
    TutorialStep* currentStepObject() const { return step(m_currentStep); }
    TutorialBackground* background() const { return m_background.get(); }
    Level* level() const { return m_level.get(); }
    Engine::Node* spotlightContainer(bool front) const {
        return front ? m_spotlightFrontContainer.get() : m_spotlightContainer.get();
    }
    // Whether an element is lifted into either container.
    bool InSpotlight(const Engine::Node* element) const;

    // The name a step member reports under: "COLLECT_THREE_ITEMS" -> "Collect Three Items".
    static std::string StepReportName(std::string_view memberName);

protected:
    // ---- hooks
    virtual void StartListening() = 0;
    virtual void StopListening() = 0;
    virtual void OnActivated() {}
    virtual void OnCompleted() {}
    // The current step has entered STEP.
    virtual void OnStepShown() {}
    // The current step has started to disappear (still `currentStep`).
    virtual void OnStepHidden() {}
    // A press on the background: accepted 0.5 s into a step, in STEP, with neither the busy cover nor the
    // offline notice showing; an accepted tap calls OnTapToContinue.
    virtual void OnBackgroundClicked();
    virtual void OnTapToContinue() {}
    // The per-frame operation (step-delay timing); an override runs this first.
    void Update() override;
    // "ftueStep" analytics, then OnStepShownReported; counts the report.
    virtual void ReportStepEvent(const std::string& stepName);
    virtual void SetState(State state);

    // Reports the current step under its member's name, unless the step is empty.
    template <ReflectedEnum Step>
    void ReportStep() {
        const TutorialStep* current = currentStepObject();
        if (!current || current->empty()) return;
        ReportStepEvent(StepReportName(EnumName(static_cast<Step>(m_currentStep))));
    }

    State m_state = State::WAITING_FOR_ACTIVATION;
    double m_timer = 0.0;  // unscaled seconds since the last state change, summed in double
    float m_delay = 0.0f;
    TutorialSequenceProperties m_properties;
    Engine::Ref<Level> m_level;
    Engine::Ref<TutorialBackground> m_background;
    std::vector<TutorialStep*> m_steps;  // children of the sequence, living as long as it
    int m_currentStep = -1;
    int m_reportedStepCount = 0;

private:
    struct LiftedElement {
        Engine::Ref<Engine::Node> element;
        Engine::Ref<Engine::Node> parent;
        // Where it stood among the parent's children: back before the sibling that followed it while that
        // one is still there, else at its old index, so a lifted bar never ends up drawn over the overlays
        // that followed it.
        Engine::Ref<Engine::Node> nextSibling;
        int siblingIndex = 0;
    };
    using SpotlightMap = std::vector<LiftedElement>;

    void Restore(const LiftedElement& lifted);
    void UndoCurrentStep();
    static LiftedElement* FindLifted(SpotlightMap& map, const Engine::Node* element);

    Engine::Ref<Engine::Node> m_spotlightContainer;
    SpotlightMap m_spotlightOriginalParent;
    Engine::Ref<Engine::Node> m_spotlightFrontContainer;
    SpotlightMap m_spotlightFrontOriginalParent;
};

}  // namespace Corvane
