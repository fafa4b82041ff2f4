#pragma once
// The farewell of the scripted opponents (main screen, level 8): the agent speaks, then the friend, over one
// dim the player taps through, then the hand at the play button.
#include <string_view>

#include "foundation/types/EnumMembers.h"
#include "tutorials/ScreenTutorialSequence.h"

namespace Corvane {

class PartingWordsTutorial final : public ScreenTutorialSequence {
public:
    enum class Step : int { INITIAL = 0, AGENT_SPEECH = 1, FRIEND_SPEECH = 2, CLICK_ON_PLAY = 3 };
    static constexpr int TRIGGER_LEVEL = 8;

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
struct EnumMembers<PartingWordsTutorial::Step> {
    using Step = PartingWordsTutorial::Step;
    static constexpr EnumMember list[] = {CORVANE_ENUM_MEMBER(Step, INITIAL), CORVANE_ENUM_MEMBER(Step, AGENT_SPEECH),
                                          CORVANE_ENUM_MEMBER(Step, FRIEND_SPEECH),
                                          CORVANE_ENUM_MEMBER(Step, CLICK_ON_PLAY)};
};

}  // namespace Corvane
