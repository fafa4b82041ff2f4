#pragma once
// Magic Time: for a configured number of seconds the combo meter stands at its maximum and every trio
// scores times a configured factor, while the owner plays on (input, clock and combo meter keep running,
// and the booster keeps charging). The raised meter applies from the use; the factor and the countdown
// from the cue. When the time is up the meter gets back the multiplier it had at the use.
//
// The factor is never below 1 (a missing key scores normally, never 0), and the loop sound ends with the
// effect also when the effect is too short for its closing sound.
#include "match/boosters/Booster.h"
#include "ui/presentation/SoundEffect.h"

namespace Corvane {

class MagicTime final : public Booster {
public:
    static constexpr float END_SOUND_TIME = 0.5f;  // seconds before the end at which "magicTimeEnd" plays

    MagicTime(Level& level, Player& player) : Booster(level, player) {}
    ~MagicTime() override;

    void Reset() override;
    bool Use() override;

    Type type() const override { return Type::MAGIC_TIME; }
    int total() const override;
    bool inputEnabled() const override { return true; }
    float timeRemaining() const override { return m_timeRemaining; }
    int scoreMultiplier() const override;

    int originalComboMultiplier() const { return m_originalComboMultiplier; }

protected:
    bool UpdateAnimation() override;

private:
    void EndLoop();

    float m_timeRemaining = 0.0f;
    int m_originalComboMultiplier = 1;
    SoundEffect::Handle m_loopingSound;
};

}  // namespace Corvane
