#pragma once
// A profile total on screen (coins, trophies): the number on the child "Count" with grouped thousands,
// following the profile every frame while idle, or counting up to a new total over a short time and then
// calling back once. The coin and trophy counters differ only in the total they read.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/widgets/TextGroup.h"

namespace Corvane {

class ProfileCounter : public Engine::Component {
public:
    enum class State : int { IDLE = 0, INCREMENTING = 1 };
    using Callback = std::function<void()>;

    static constexpr float DEFAULT_ANIMATION_DURATION = 0.68f;
    static constexpr const char* COUNT = "Count";

    // Binds the text group on "Count".
    void Init();
    // Writes the profile's total when it differs from what is shown.
    void Refresh();
    // Shows `count` (grouped thousands) and keeps it as displayed; nothing without a text group.
    void Set(int count);

    bool autoUpdate() const { return m_autoUpdate; }
    // True refreshes at once.
    void SetAutoUpdate(bool value);

    // Counts from the shown value up by `countToAdd` over `duration` seconds of unscaled time, then calls
    // `callback` once. A duration of 0 or less shows the end value at once (and still calls back once).
    void AnimateCounting(int countToAdd, Callback callback = {}, float duration = DEFAULT_ANIMATION_DURATION);

    State state() const { return m_state; }
    // -1 until the first write.
    int displayedValue() const { return m_displayedValue; }

protected:
    virtual int ProfileValue() const = 0;
    void Update() override;

private:
    void FinishCounting();

    Engine::Ref<TextGroup> m_text;
    int m_displayedValue = -1;
    bool m_autoUpdate = true;
    State m_state = State::IDLE;
    float m_timer = 0.0f;
    int m_animationStartDisplayedValue = 0;
    int m_animationAmountToAdd = 0;
    float m_animationDuration = DEFAULT_ANIMATION_DURATION;
    Callback m_animationFinishedCallback;
};

// The player's coins.
class CoinCounter final : public ProfileCounter {
protected:
    int ProfileValue() const override;
};

// The player's trophies.
class TrophyCounter final : public ProfileCounter {
protected:
    int ProfileValue() const override;
};

}  // namespace Corvane
