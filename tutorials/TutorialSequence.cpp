/*
 * Runs a tutorial as a small state machine whose states share one timer and one step index.
 * Activate and NextStep move it forward, Update ends the delays, and SetState does the work of
 * entering a state, while derived sequences act through the hooks called along the way. Screen
 * elements borrowed for a spotlight are recorded with their old place, and both completing and
 * resetting put them back. Complete writes the profile before it announces the end.
 */
#include "tutorials/TutorialSequence.h"

#include <cstdio>
#include <exception>

#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/JSONUtils.h"
#include "foundation/OnlineTimeManager.h"
#include "foundation/Utils.h"
#include "match/Board.h"
#include "match/Item.h"
#include "match/Level.h"
#include "profile/Profile.h"
#include "ui/navigation/BusyOverlay.h"
#include "ui/navigation/ConnectionErrorOverlay.h"

namespace Corvane {

// ---- set-up ------------------------------------------------------------------------------------------------

bool TutorialSequence::Init(const TutorialSequenceProperties& properties) {
    // A copy, so the sequence does not depend on the caller's entry staying where it is.
    m_properties = properties;
    m_level = Engine::SceneManager::FindComponentOfType<Level>(true);

    m_background = GetComponentInChildren<TutorialBackground>(true);
    m_spotlightContainer = node().FindInSubtree(SPOTLIGHT);
    m_spotlightFrontContainer = node().FindInSubtree(SPOTLIGHT_FRONT);
    if (!m_background || !m_spotlightContainer || !m_spotlightFrontContainer) {
        Engine::Log::Warning("Tutorial sequence '" + Engine::Log::Printable(m_properties.id) +
                             "' lacks its background or a spotlight container: it cannot run");
        return false;
    }
    m_background->Init([this] { OnBackgroundClicked(); });
    m_spotlightContainer->SetActive(false);
    m_spotlightOriginalParent.clear();
    m_spotlightFrontContainer->SetActive(false);
    m_spotlightFrontOriginalParent.clear();

    m_steps.clear();
    // Steps are taken until the first missing number: Step00, Step01 and Step03 give two steps.
    // The highest index is 98, so a name is six characters plus the terminator and fits the
    // buffer.
    for (int index = 0; index < MAX_STEPS; ++index) {
        char name[8];
        std::snprintf(name, sizeof(name), "Step%02d", index);
        Engine::Node* object = node().FindInSubtree(name);
        if (!object) break;
        TutorialStep* step = object->GetComponent<TutorialStep>();
        if (!step) step = object->AddComponent<TutorialStep>();
        step->Init(index);
        m_steps.push_back(step);
    }
    // Comes last because entering this state hides the steps, resets the background and starts
    // listening, all of which need the fields set above.
    SetState(State::WAITING_FOR_ACTIVATION);
    return true;
}

// ---- flow --------------------------------------------------------------------------------------------------

void TutorialSequence::SetState(State state) {
    m_state = state;
    // Each state change restarts the clock, so both the step delay and the minimum time before a
    // tap are measured from entering the state.
    m_timer = 0.0;
    switch (state) {
        case State::WAITING_FOR_ACTIVATION:
            // With -1 there is no current step, so the first NextStep hides nothing and moves on
            // to index 0.
            m_currentStep = -1;
            m_reportedStepCount = 0;
            if (TutorialBackground* background = m_background.get()) {
                background->Reset();
                background->node().SetActive(false);
            }
            RemoveAllSpotlights();
            for (TutorialStep* step : m_steps) step->node().SetActive(false);
            // Listening starts only after the index and the visuals are back to their initial
            // state, so a trigger finds a clean start.
            StartListening();
            break;
        case State::STEP:
            if (TutorialStep* step = currentStepObject()) step->SetState(TutorialStep::State::APPEARING);
            OnStepShown();
            break;
        case State::STEP_DELAY:
        case State::DONE:
            break;
    }
}

void TutorialSequence::Activate(float delay) {
    // The trigger is dropped first, so firing again cannot start a sequence that is already
    // running.
    StopListening();
    if (TutorialBackground* background = m_background.get()) background->node().SetActive(true);
    if (Engine::Node* container = m_spotlightContainer.get()) container->SetActive(true);
    if (Engine::Node* container = m_spotlightFrontContainer.get()) container->SetActive(true);
    OnActivated();
    NextStep(delay);
    // After a positive delay is set the state is already STEP_DELAY, so a listener that asks
    // active() gets true.
    OnStarted.Raise(*this);
}

void TutorialSequence::NextStep(float delay) {
    if (TutorialStep* current = currentStepObject()) {
        // The old step is hidden before the index moves, so OnStepHidden still sees it as the
        // current one.
        current->SetState(TutorialStep::State::DISAPPEARING);
        OnStepHidden();
    }
    m_currentStep += 1;
    // A positive delay is waited out even after the last step. With three steps, NextStep(0.25)
    // from index 2 sets the index to 3 and enters STEP_DELAY; a quarter of a second later Update
    // finds 3 is not below 3 and completes.
    if (delay > 0.0f) {
        m_delay = delay;
        SetState(State::STEP_DELAY);
    } else if (m_currentStep < static_cast<int>(m_steps.size())) {
        SetState(State::STEP);
    } else {
        Complete();
    }
}

void TutorialSequence::Update() {
    m_timer += Engine::Time::unscaledDeltaTime();
    if (m_state == State::STEP_DELAY && m_timer >= m_delay) {
        if (m_currentStep < static_cast<int>(m_steps.size()))
            SetState(State::STEP);
        else
            Complete();
    }
}

// Nothing is needed in STEP_DELAY: NextStep has already hidden the previous step, and the index
// points at one not yet shown.
void TutorialSequence::UndoCurrentStep() {
    // A step that is showing when the sequence is reset or completed from outside never went through
    // NextStep: its clean-up runs here, so no handler of it outlives it.
    if (m_state == State::STEP && currentStepObject()) OnStepHidden();
}

void TutorialSequence::Complete() {
    if (m_state == State::DONE) return;
    // Only a waiting sequence is still listening, as Activate has already stopped it for one that
    // started.
    if (m_state == State::WAITING_FOR_ACTIVATION) StopListening();
    UndoCurrentStep();
    try {
        OnCompleted();
    } catch (const std::exception& error) {
        Engine::Log::Warning("Tutorial sequence '" + Engine::Log::Printable(id()) +
                             "' failed while completing: " + Engine::Log::Printable(error.what()));
    } catch (...) {
        Engine::Log::Warning("Tutorial sequence '" + Engine::Log::Printable(id()) + "' failed while completing");
    }
    // Lifted elements sit inside this sequence's containers, so they must leave before the node is
    // deactivated or they would vanish with it.
    RemoveAllSpotlights();
    for (TutorialStep* step : m_steps) step->node().SetActive(false);
    Profile& profile = Profile::instance();
    profile.tutorials().Complete(id());
    profile.Save();
    node().SetActive(false);
    // DONE is set before OnEnded goes out, so listeners asking active() no longer count this
    // sequence.
    SetState(State::DONE);
    OnEnded.Raise(*this);
}

void TutorialSequence::Reset() {
    if (m_state == State::WAITING_FOR_ACTIVATION || m_state == State::DONE) return;
    UndoCurrentStep();
    SetState(State::WAITING_FOR_ACTIVATION);
}

bool TutorialSequence::IsButtonAllowed(std::string_view buttonName) const {
    (void)buttonName;
    return true;
}

bool TutorialSequence::active() const {
    return m_state == State::STEP_DELAY || m_state == State::STEP;
}

TutorialStep* TutorialSequence::step(int index) const {
    // Out of range is an ordinary case here: the index is -1 while waiting and equals the step
    // count after the last step, and callers test for null.
    if (index < 0 || index >= static_cast<int>(m_steps.size())) return nullptr;
    return m_steps[static_cast<std::size_t>(index)];
}

// ---- hooks -------------------------------------------------------------------------------------------------

void TutorialSequence::OnBackgroundClicked() {
    // A press 0.3 s into a step is dropped and one at 0.6 s counts, so a tap meant for the
    // previous step does not skip this one.
    if (m_timer < TAP_TO_CONTINUE_MIN_TIME || m_state != State::STEP) return;
    if (const BusyOverlay* busy = BusyOverlay::instance.get(); busy && busy->showing()) return;
    if (const ConnectionErrorOverlay* offline = ConnectionErrorOverlay::instance.get(); offline && offline->showing())
        return;
    OnTapToContinue();
}

void TutorialSequence::ReportStepEvent(const std::string& stepName) {
    // Numbers reports, not step indexes: the first is "00", and steps that ReportStep passes over
    // as empty leave no gap.
    char number[16];
    std::snprintf(number, sizeof(number), "%02d", m_reportedStepCount);
    if (AnalyticsManager* analytics = AnalyticsManager::instance.get()) {
        AnalyticsParams parameters;
        parameters.Set("ftueType", JSONUtils::EnumToKey(m_properties.type));
        parameters.Set("ftueSequenceName", m_properties.name);
        parameters.Set("ftueStepName", std::string(number) + " " + stepName);
        const OnlineTimeManager* clock = OnlineTimeManager::instance.get();
        parameters.Set("isConnected", clock && clock->ready());
        analytics->ReportEvent(FTUE_STEP_EVENT, &parameters);
    }
    OnStepShownReported.Raise(stepName, m_properties, m_reportedStepCount);
    // Counted after the event, so listeners get the same number as the analytics, and counted even
    // when there is no analytics manager.
    m_reportedStepCount += 1;
}

std::string TutorialSequence::StepReportName(std::string_view memberName) {
    std::string words(memberName);
    // Lower-cases first, so COLLECT_THREE_ITEMS becomes "collect three items" before the title
    // casing.
    for (char& c : words) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c == '_') c = ' ';
    }
    return Utils::ToTitleCase(words);
}

// ---- spotlights --------------------------------------------------------------------------------------------

TutorialSequence::LiftedElement* TutorialSequence::FindLifted(SpotlightMap& map, const Engine::Node* element) {
    for (LiftedElement& lifted : map)
        if (lifted.element.get() == element) return &lifted;
    return nullptr;
}

bool TutorialSequence::InSpotlight(const Engine::Node* element) const {
    for (const SpotlightMap* map : {&m_spotlightOriginalParent, &m_spotlightFrontOriginalParent})
        for (const LiftedElement& lifted : *map)
            if (element && lifted.element.get() == element) return true;
    return false;
}

void TutorialSequence::AddSpotlight(Engine::Node* element, bool front) {
    Engine::Node* container = spotlightContainer(front);
    SpotlightMap& map = front ? m_spotlightFrontOriginalParent : m_spotlightOriginalParent;
    if (!element || !container || FindLifted(map, element)) return;
    LiftedElement lifted;
    // The place is recorded before SetParent, which changes both parent and index. A last child
    // has no following sibling, so only its index is remembered.
    lifted.element = element;
    lifted.parent = element->parent();
    lifted.siblingIndex = element->GetSiblingIndex();
    if (Engine::Node* parent = element->parent(); parent && lifted.siblingIndex + 1 < parent->childCount())
        lifted.nextSibling = parent->GetChild(lifted.siblingIndex + 1);
    map.push_back(lifted);
    element->SetParent(container, true);
}

void TutorialSequence::Restore(const LiftedElement& lifted) {
    Engine::Node* element = lifted.element.get();
    if (!element) return;
    Engine::Node* parent = lifted.parent.get();
    element->SetParent(parent, true);
    // Without a parent, because it had none or it is gone, there is no sibling order to restore.
    if (!parent) return;
    Engine::Node* next = lifted.nextSibling.get();
    if (next && next->parent() == parent)
        element->SetSiblingIndex(next->GetSiblingIndex());
    else
        element->SetSiblingIndex(std::min(lifted.siblingIndex, parent->childCount() - 1));
}

void TutorialSequence::RemoveSpotlight(Engine::Node* element) {
    if (!element) return;
    for (SpotlightMap* map : {&m_spotlightOriginalParent, &m_spotlightFrontOriginalParent}) {
        for (auto it = map->begin(); it != map->end(); ++it) {
            if (it->element.get() != element) continue;
            // Copied before the erase, which destroys the record the iterator points to.
            const LiftedElement lifted = *it;
            map->erase(it);
            Restore(lifted);
            return;
        }
    }
}

void TutorialSequence::RemoveAllSpotlights() {
    for (SpotlightMap* map : {&m_spotlightOriginalParent, &m_spotlightFrontOriginalParent}) {
        // The records are moved out first, so both lookups and the list itself see the container
        // as empty while its elements go back.
        const SpotlightMap lifted = std::move(*map);
        map->clear();
        // The last lifted goes back first. Lift C and then B from A, B, C, D and both remember D
        // as the next sibling. Backwards, B goes before D, then C before D, giving A, B, C, D;
        // forwards would give A, C, B, D.
        for (auto it = lifted.rbegin(); it != lifted.rend(); ++it) Restore(*it);
    }
}

void TutorialSequence::SetItemInteractable(bool interactable) {
    const Level* level = m_level.get();
    const Board* board = level ? level->board() : nullptr;
    // Without a level or a board there are no items to switch, and empty Refs in the pile are
    // skipped below.
    if (!board) return;
    for (const Engine::Ref<Item>& item : board->items())
        if (Item* live = item.get()) live->SetInteractable(interactable);
}

}  // namespace Corvane
