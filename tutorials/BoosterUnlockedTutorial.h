#pragma once
// Boosters arrive (main screen, level 2): the booster, pre-match and bonus-item features open and the hand
// points at play, which now leads to the pre-match screen. Nothing is dimmed; only the button filter
// holds the player to play and settings.
#include <string_view>

#include "foundation/types/EnumMembers.h"
#include "tutorials/ScreenTutorialSequence.h"

namespace Corvane {

class BoosterUnlockedTutorial final : public ScreenTutorialSequence {
public:
    enum class Step : int { INITIAL = 0, CLICK_ON_PLAY = 1 };
    static constexpr int TRIGGER_LEVEL = 2;

    // Nothing before the play step; then play and settings only.
    bool IsButtonAllowed(std::string_view buttonName) const override;

protected:
    bool Triggers(const Screen& screen) const override;
    void OnActivated() override;
    void OnCompleted() override;
    void OnStepShown() override;
    void OnStepHidden() override;
    void OnTapToContinue() override {}
    bool OnSettled() override;
    float SettleDelay() const override { return 0.0f; }
};

template <>
struct EnumMembers<BoosterUnlockedTutorial::Step> {
    using Step = BoosterUnlockedTutorial::Step;
    static constexpr EnumMember list[] = {CORVANE_ENUM_MEMBER(Step, INITIAL), CORVANE_ENUM_MEMBER(Step, CLICK_ON_PLAY)};
};

}  // namespace Corvane
