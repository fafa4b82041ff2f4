#pragma once
// A win streak long enough for the rising-star badge (post-match screen): the player's card and name are
// lifted and the badge explained.
#include <vector>

#include "foundation/types/EnumMembers.h"
#include "tutorials/PostMatchTutorialSequence.h"

namespace Corvane {

class RisingStarTutorial final : public PostMatchTutorialSequence {
public:
    enum class Step : int { INITIAL = 0, RISING_STAR = 1 };
    static constexpr const char* WINS_REQUIRED_KEY = "risingStar.winsRequired";
    static constexpr const char* PLAYER_ELEMENT = "PlayerElement";
    static constexpr const char* PLAYER_NAME = "PlayerName";

protected:
    bool Triggers(const Screen& screen) const override;
    void ReportCurrentStep() override;
    std::vector<const char*> HighlightNames() const override { return {PLAYER_ELEMENT, PLAYER_NAME}; }
};

template <>
struct EnumMembers<RisingStarTutorial::Step> {
    using Step = RisingStarTutorial::Step;
    static constexpr EnumMember list[] = {CORVANE_ENUM_MEMBER(Step, INITIAL), CORVANE_ENUM_MEMBER(Step, RISING_STAR)};
};

}  // namespace Corvane
