#pragma once
// The base of the two tutorials that comment on a finished match on the post-match screen: one explaining
// step over the dim, standing where the continue button is, with the screen elements it talks about lifted
// above the dim. The background catches every touch from activation until the step is tapped away, no
// screen button is allowed, and the continue button is hidden while the screen still animates, so the
// player cannot leave meanwhile.
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "screens/PostMatchScreen.h"
#include "tutorials/ScreenTutorialSequence.h"

namespace Corvane {

class PostMatchTutorialSequence : public ScreenTutorialSequence {
public:
    static constexpr const char* CONTINUE_BUTTON = "ContinueButton";
    static constexpr int INITIAL_STEP = 0;
    static constexpr int EXPLAIN_STEP = 1;

    // No screen button while active.
    bool IsButtonAllowed(std::string_view buttonName) const override;

    PostMatchScreen* postMatchScreen() const { return m_postMatchScreen.get(); }
    Engine::Node* continueButton() const { return m_continueButton.get(); }

protected:
    void OnActivated() override;
    void OnCompleted() override;
    void OnStepShown() override;
    void OnStepHidden() override;
    void OnTapToContinue() override;
    // The explaining step's report, under the sequence's own step names.
    virtual void ReportCurrentStep() = 0;
    // The elements under the post-match screen the explaining step lifts, in lifting order.
    virtual std::vector<const char*> HighlightNames() const = 0;

    Engine::Ref<PostMatchScreen> m_postMatchScreen;
    Engine::Ref<Engine::Node> m_continueButton;
    Engine::Ref<TutorialVisual> m_textBox;
    std::vector<Engine::Ref<Engine::Node>> m_highlights;
};

}  // namespace Corvane
