#pragma once
// Before the last scripted match (main screen, level 7): a dimmed speech the player taps away, then the
// hand at the play button.
#include <string_view>

#include "foundation/types/EnumMembers.h"
#include "tutorials/ScreenTutorialSequence.h"

namespace Corvane {

class FinalMatchTutorial final : public ScreenTutorialSequence {
public:
    enum class Step : int { INITIAL = 0, FINAL_MATCH_INTRO = 1, CLICK_ON_PLAY = 2 };
    static constexpr int TRIGGER_LEVEL = 7;

    // Nothing before the play step; then play and settings only.
    bool IsButtonAllowed(std::string_view buttonName) const override;

protected:
    bool Triggers(const Screen& screen) const override;
    void OnActivated() override;
    void OnStepShown() override;
    void OnStepHidden() override;
    void OnTapToContinue() override;
    bool OnSettled() override;
};

template <>
struct EnumMembers<FinalMatchTutorial::Step> {
    using Step = FinalMatchTutorial::Step;
    static constexpr EnumMember list[] = {CORVANE_ENUM_MEMBER(Step, INITIAL),
                                          CORVANE_ENUM_MEMBER(Step, FINAL_MATCH_INTRO),
                                          CORVANE_ENUM_MEMBER(Step, CLICK_ON_PLAY)};
};

}  // namespace Corvane
