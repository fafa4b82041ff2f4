#pragma once
// The first booster choice (pre-match screen, level 2): the Lightning Storm tile's own play button is
// lifted above a transparent background that catches every other touch, and the hand points at it; its tap
// starts the match. Without such a button on show (no Lightning Storm tile, none in stock or another
// booster selected) the sequence blocks nothing and waits for the next showing of the screen.
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/types/EnumMembers.h"
#include "screens/PreMatchBoosterElement.h"
#include "screens/PreMatchScreen.h"
#include "tutorials/ScreenTutorialSequence.h"

namespace Corvane {

class BoosterSelectionTutorial final : public ScreenTutorialSequence {
public:
    enum class Step : int { INITIAL = 0, CLICK_ON_PLAY = 1 };
    static constexpr int TRIGGER_LEVEL = 2;
    static constexpr float HAND_OFFSET_X = 85.0f;
    static constexpr float HAND_OFFSET_Y = 0.0f;

    // No screen button while active: the lifted tile button is no screen button.
    bool IsButtonAllowed(std::string_view buttonName) const override;

    PreMatchScreen* preMatchScreen() const { return m_preMatchScreen.get(); }
    PreMatchBoosterElement* boosterElement() const { return m_boosterElement.get(); }

protected:
    bool Triggers(const Screen& screen) const override;
    void OnActivated() override;
    void OnStepShown() override;
    void OnStepHidden() override;
    bool OnSettled() override;
    float SettleDelay() const override { return 0.0f; }

private:
    void OnScreenHidden(Screen& screen);
    bool PlayButtonShown() const;

    Engine::Ref<PreMatchScreen> m_preMatchScreen;
    Engine::Ref<PreMatchBoosterElement> m_boosterElement;
    Engine::Subscription m_onScreenHidden;
};

template <>
struct EnumMembers<BoosterSelectionTutorial::Step> {
    using Step = BoosterSelectionTutorial::Step;
    static constexpr EnumMember list[] = {CORVANE_ENUM_MEMBER(Step, INITIAL), CORVANE_ENUM_MEMBER(Step, CLICK_ON_PLAY)};
};

}  // namespace Corvane
