#pragma once
// Out of boosters before the free booster box is open (main screen): a dimmed word of comfort, three
// Lightning Storm boosters, and back to waiting. The sequence never completes on its own, so it comes
// again whenever the player is out of boosters on the main screen.
#include <string_view>

#include "foundation/types/EnumMembers.h"
#include "tutorials/ScreenTutorialSequence.h"

namespace Corvane {

class ZeroBoostersTutorial final : public ScreenTutorialSequence {
public:
    enum class Step : int { INITIAL = 0, ZERO_BOOSTERS = 1, FINAL = 2 };
    static constexpr int GRANTED_BOOSTERS = 3;

    // No screen button while active.
    bool IsButtonAllowed(std::string_view buttonName) const override;

    // Boosters open, the box not, and no booster of any kind left.
    static bool TriggerHolds();

protected:
    bool Triggers(const Screen& screen) const override;
    void OnActivated() override;
    void OnStepShown() override;
    void OnStepHidden() override;
    void OnTapToContinue() override;
    bool OnSettled() override;
};

template <>
struct EnumMembers<ZeroBoostersTutorial::Step> {
    using Step = ZeroBoostersTutorial::Step;
    static constexpr EnumMember list[] = {CORVANE_ENUM_MEMBER(Step, INITIAL), CORVANE_ENUM_MEMBER(Step, ZERO_BOOSTERS),
                                          CORVANE_ENUM_MEMBER(Step, FINAL)};
};

}  // namespace Corvane
