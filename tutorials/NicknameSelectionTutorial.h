#pragma once
// The player's name (main screen, level 4): a dimmed introduction, the nickname popup lifted above the dim
// (closing it, confirmed or not, moves on), a dimmed comment, then the hand at the play button.
#include <string_view>

#include "foundation/types/EnumMembers.h"
#include "tutorials/ScreenTutorialSequence.h"
#include "ui/navigation/Params.h"

namespace Corvane {

class NicknameSelectionTutorial final : public ScreenTutorialSequence {
public:
    enum class Step : int {
        INITIAL = 0,
        NICKNAME_INTRO = 1,
        NICKNAME_SELECTION_POPUP = 2,
        NICKNAME_FEEDBACK = 3,
        CLICK_ON_PLAY = 4,
    };
    static constexpr int TRIGGER_LEVEL = 4;
    static constexpr const char* POPUP_ID = "nicknameSelection";

    // Nothing before the play step; then play and settings only.
    bool IsButtonAllowed(std::string_view buttonName) const override;
    // The popup's closing, whatever the choice.
    void OnNicknameSelectionPopupClosed(bool canceled, const Params& param);

protected:
    bool Triggers(const Screen& screen) const override;
    void OnActivated() override;
    void OnStepShown() override;
    void OnStepHidden() override;
    void OnTapToContinue() override;
    bool OnSettled() override;
};

template <>
struct EnumMembers<NicknameSelectionTutorial::Step> {
    using Step = NicknameSelectionTutorial::Step;
    static constexpr EnumMember list[] = {CORVANE_ENUM_MEMBER(Step, INITIAL), CORVANE_ENUM_MEMBER(Step, NICKNAME_INTRO),
                                          CORVANE_ENUM_MEMBER(Step, NICKNAME_SELECTION_POPUP),
                                          CORVANE_ENUM_MEMBER(Step, NICKNAME_FEEDBACK),
                                          CORVANE_ENUM_MEMBER(Step, CLICK_ON_PLAY)};
};

}  // namespace Corvane
