/*
 * Runs one explanation over the post-match screen and holds back the way on meanwhile. Activation
 * looks up the screen, its continue button and the elements a subclass names; showing EXPLAIN_STEP
 * lifts those elements over the dim, and hiding it undoes this. The step hooks work on the
 * references stored by OnActivated, so it has to run first.
 */
#include "tutorials/PostMatchTutorialSequence.h"

#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "screens/PostMatchScreen.h"

namespace Corvane {

bool PostMatchTutorialSequence::IsButtonAllowed(std::string_view buttonName) const {
    (void)buttonName;
    return false;
}

void PostMatchTutorialSequence::OnActivated() {
    PostMatchScreen* screen = dynamic_cast<PostMatchScreen*>(hostScreen());
    // A null host, or one of another type, makes the cast yield null, and the scene is searched
    // instead.
    if (!screen) screen = Engine::SceneManager::FindComponentOfType<PostMatchScreen>(true);
    m_postMatchScreen = screen;
    Engine::Node* root = screen ? &screen->node() : nullptr;
    m_continueButton = FindNamed(root, CONTINUE_BUTTON);
    // Drops the elements of an earlier activation, which would otherwise be lifted along with the
    // new ones.
    m_highlights.clear();
    for (const char* name : HighlightNames()) {
        Engine::Node* element = FindNamed(root, name);
        if (!element)
            Engine::Log::Warning("Tutorial '" + Engine::Log::Printable(id()) + "' found no '" + name +
                                 "' on the post-match screen");
        m_highlights.emplace_back(element);
    }
    SetBlockClicks(true);
}

void PostMatchTutorialSequence::OnStepShown() {
    ReportCurrentStep();
    if (m_currentStep == INITIAL_STEP) {
        // The screen still animates: its way on stays out of sight until the explanation has been read.
        if (Engine::Node* button = m_continueButton.get()) button->SetActive(false);
    } else if (m_currentStep == EXPLAIN_STEP) {
        SetDimmed(true);
        const TutorialStep* current = currentStepObject();
        m_textBox = current ? current->GetVisual(TutorialVisual::Type::TEXT_BOX) : nullptr;
        // The box takes the button's place with zero offset, even if the initial step has made the
        // button inactive.
        if (TutorialVisual* box = m_textBox.get()) box->TrackUI(m_continueButton.get(), 0.0f, 0.0f);
        for (const Engine::Ref<Engine::Node>& element : m_highlights) AddSpotlight(element.get(), false);
    }
}

void PostMatchTutorialSequence::OnStepHidden() {
    // Leaving the initial step must not give the screen back, so the button stays hidden and
    // touches blocked.
    if (m_currentStep != EXPLAIN_STEP) return;
    SetDimmed(false);
    SetBlockClicks(false);
    if (Engine::Node* button = m_continueButton.get()) button->SetActive(true);
    for (const Engine::Ref<Engine::Node>& element : m_highlights) RemoveSpotlight(element.get());
}

void PostMatchTutorialSequence::OnTapToContinue() {
    if (m_currentStep == EXPLAIN_STEP) NextStep(DEFAULT_DELAY);
}

void PostMatchTutorialSequence::OnCompleted() {
    // Completed before its explanation was left (the debug page): the screen keeps its way on.
    if (Engine::Node* button = m_continueButton.get()) button->SetActive(true);
}

}  // namespace Corvane
