#pragma once
// After a lost match once boosters are open (post-match screen): the booster the player spent is lifted
// and explained.
#include <vector>

#include "foundation/types/EnumMembers.h"
#include "foundation/types/LevelResult.h"
#include "tutorials/PostMatchTutorialSequence.h"

namespace Corvane {

class MatchLostTutorial final : public PostMatchTutorialSequence {
public:
    enum class Step : int { INITIAL = 0, MATCH_LOST = 1 };
    static constexpr const char* LOST_BOOSTER_CONTAINER = "LostBoosterContainer";

    // The results that count as lost here: the opponent won, the player quit or lost the connection.
    static bool IsLoss(LevelResult result);

protected:
    bool Triggers(const Screen& screen) const override;
    void ReportCurrentStep() override;
    std::vector<const char*> HighlightNames() const override { return {LOST_BOOSTER_CONTAINER}; }
};

template <>
struct EnumMembers<MatchLostTutorial::Step> {
    using Step = MatchLostTutorial::Step;
    static constexpr EnumMember list[] = {CORVANE_ENUM_MEMBER(Step, INITIAL), CORVANE_ENUM_MEMBER(Step, MATCH_LOST)};
};

}  // namespace Corvane
