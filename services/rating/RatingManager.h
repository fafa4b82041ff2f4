#pragma once
// When the game may ask the player to rate it, and what the answer does. The "rateUs" popup calls Rate
// with the chosen score or Postpone; whoever opens that popup asks HandleRatingPrompt first. A player is
// asked at most twice: once from the minimum level on, and once more after a low first score and enough
// further levels; never twice on one calendar day, and only after enough victories in this run. A good
// score opens the game's store page.
#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"
#include "foundation/ManagerBase.h"

namespace Corvane {

class Level;

class RatingManager final : public ManagerBase {
public:
    // The first that woke; a later one leaves it alone.
    static inline Engine::InstanceSlot<RatingManager> instance;
    static inline Engine::Event<int> OnUserRated;
    static inline Engine::Event<> OnUserPostponed;

    void Init() override;

    // True when the prompt should show now; it has then been counted (and saved) as shown.
    bool HandleRatingPrompt();
    bool CheckFirstRating() const;
    bool CheckSecondRating() const;
    // Records the score (saved) and raises OnUserRated; a score at or above the feedback threshold opens the
    // store page. True when the page opened; an empty or unopenable address opens nothing and leaves the
    // resume interstitial armed.
    bool Rate(int score);
    void Postpone();

    // Matches won in this run.
    int victoryCount() const { return m_victoryCount; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_victoryCount = 0;
    Engine::Subscription m_onLevelEnded;
};

}  // namespace Corvane
