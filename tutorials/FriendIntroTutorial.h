#pragma once
// The friend's welcome on the main screen at level 1: a dimmed speech the player taps away, then the hand
// at the play button, which now opens the match with its opponent search and the combo meter.
#include <string_view>

#include "foundation/types/EnumMembers.h"
#include "tutorials/ScreenTutorialSequence.h"

namespace Corvane {

class FriendIntroTutorial final : public ScreenTutorialSequence {
public:
    enum class Step : int { INITIAL = 0, FRIEND_INTRO = 1, CLICK_ON_PLAY = 2 };
    static constexpr int TRIGGER_LEVEL = 1;
    static constexpr float SETTLE_DELAY = 0.75f;

    // Nothing before the play step; then play and settings only.
    bool IsButtonAllowed(std::string_view buttonName) const override;

protected:
    bool Triggers(const Screen& screen) const override;
    void OnActivated() override;
    void OnCompleted() override;
    void OnStepShown() override;
    void OnStepHidden() override;
    void OnTapToContinue() override;
    bool OnSettled() override;
    float SettleDelay() const override { return SETTLE_DELAY; }
};

template <>
struct EnumMembers<FriendIntroTutorial::Step> {
    using Step = FriendIntroTutorial::Step;
    static constexpr EnumMember list[] = {CORVANE_ENUM_MEMBER(Step, INITIAL), CORVANE_ENUM_MEMBER(Step, FRIEND_INTRO),
                                          CORVANE_ENUM_MEMBER(Step, CLICK_ON_PLAY)};
};

}  // namespace Corvane
