#pragma once
// The free booster box (main screen, level 6): the box button is lifted above the dim with the hand at its
// lower-left corner, and the sequence ends once the box overlay opens. A box that is not ready (the
// feature locked, on cooldown, the trusted clock not synchronised), or stops being ready while the step
// shows, ends the sequence at once: the player is never held on a button that cannot open.
#include <string_view>

#include "engine/core/Event.h"
#include "foundation/types/EnumMembers.h"
#include "tutorials/ScreenTutorialSequence.h"

namespace Corvane {

class FreeBoosterBoxTutorial final : public ScreenTutorialSequence {
public:
    enum class Step : int { INITIAL = 0, FREE_BOOSTER_BOX = 1 };
    static constexpr int TRIGGER_LEVEL = 6;
    static constexpr const char* FREE_BOOSTER_BOX_BUTTON = "FreeBoosterBoxButton";
    // The hand stands this far below the button's lower-left corner.
    static constexpr float HAND_DROP = 64.0f;

    // Nothing before the box step; then the box button only.
    bool IsButtonAllowed(std::string_view buttonName) const override;

    Engine::Node* freeBoosterBoxButton() const { return m_freeBoosterBoxButton.get(); }

protected:
    bool Triggers(const Screen& screen) const override;
    void OnActivated() override;
    void OnStepShown() override;
    void OnStepHidden() override;
    void OnTapToContinue() override {}
    bool OnSettled() override;
    // The readiness watch (from the frame after the box step became current), then the settling test.
    void Update() override;

private:
    void OnFreeBoosterBoxOverlayShown();

    Engine::Ref<Engine::Node> m_freeBoosterBoxButton;
    Engine::Subscription m_onOverlayShown;
};

template <>
struct EnumMembers<FreeBoosterBoxTutorial::Step> {
    using Step = FreeBoosterBoxTutorial::Step;
    static constexpr EnumMember list[] = {CORVANE_ENUM_MEMBER(Step, INITIAL),
                                          CORVANE_ENUM_MEMBER(Step, FREE_BOOSTER_BOX)};
};

}  // namespace Corvane
