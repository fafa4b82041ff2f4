#pragma once
// The input-restored wave: each time the local player may act again (first in a turn, and again after a
// booster or anything else took input away), a colour wave sweeps the pile with the "inputRestored"
// sound. The wave holds the turn clock while it runs. It waits while a popup shows and never plays during
// a tutorial.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "match/BoardScanAnimation.h"

namespace Corvane {

class Level;
class Player;

class InputRestoredFeedback final : public Engine::Component {
public:
    void Init(Level& level);
    // Back to the start: the wave reset, the edge detector cleared (the match screen calls it as it leaves).
    void Reset();

    void OnSwitchedPlayer(Level& level, Player& player);
    void OnLevelComplete(Level& level);
    void OnLevelStarted(Level& level);

    BoardScanAnimation* scanAnimation() const { return m_scanAnimation.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ResetScan();

    Engine::Ref<Level> m_level;
    Engine::Ref<BoardScanAnimation> m_scanAnimation;
    bool m_inputWasEnabled = false;
    Engine::SubscriptionSet m_subscriptions;
};

}  // namespace Corvane
