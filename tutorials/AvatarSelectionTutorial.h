#pragma once
// The player's picture (main screen, at the build's avatar tutorial level): a dimmed introduction, the
// avatar popup without its close button lifted above the dim, the new avatar highlighted on the main
// screen, then the hand at the play button, with every main-screen button live again.
#include <string_view>

#include "engine/core/Ref.h"
#include "foundation/types/EnumMembers.h"
#include "screens/PlayerAvatar.h"
#include "tutorials/ScreenTutorialSequence.h"
#include "ui/navigation/Params.h"

namespace Corvane {

class AvatarSelectionTutorial final : public ScreenTutorialSequence {
public:
    enum class Step : int {
        INITIAL = 0,
        AVATAR_INTRO = 1,
        AVATAR_SELECTION_POPUP = 2,
        AVATAR_FEEDBACK = 3,
        CLICK_ON_PLAY = 4,
    };
    static constexpr const char* POPUP_ID = "avatarSelection";
    static constexpr const char* CLOSE_ALLOWED = "closeAllowed";
    static constexpr float SETTLE_DELAY = 0.75f;
    // The build setting that names the level.
    static constexpr const char* LEVEL_SETTING = "avatarTutorialLevel";
    // Used when the setting is missing or no whole number.
    static constexpr int DEFAULT_LEVEL = 5;

    // The level at which the sequence starts (read from the build settings once).
    int triggerLevel() const;

    // Nothing before the play step; then every button.
    bool IsButtonAllowed(std::string_view buttonName) const override;
    void OnAvatarSelectionPopupClosed(bool canceled, const Params& param);

    PlayerAvatar* playerAvatar() const { return m_playerAvatar.get(); }

protected:
    bool Triggers(const Screen& screen) const override;
    void OnActivated() override;
    void OnCompleted() override;
    void OnStepShown() override;
    void OnStepHidden() override;
    void OnTapToContinue() override;
    bool OnSettled() override;
    float SettleDelay() const override { return SETTLE_DELAY; }

private:
    Engine::Ref<PlayerAvatar> m_playerAvatar;
    mutable int m_triggerLevel = -1;
};

template <>
struct EnumMembers<AvatarSelectionTutorial::Step> {
    using Step = AvatarSelectionTutorial::Step;
    static constexpr EnumMember list[] = {CORVANE_ENUM_MEMBER(Step, INITIAL), CORVANE_ENUM_MEMBER(Step, AVATAR_INTRO),
                                          CORVANE_ENUM_MEMBER(Step, AVATAR_SELECTION_POPUP),
                                          CORVANE_ENUM_MEMBER(Step, AVATAR_FEEDBACK),
                                          CORVANE_ENUM_MEMBER(Step, CLICK_ON_PLAY)};
};

}  // namespace Corvane
