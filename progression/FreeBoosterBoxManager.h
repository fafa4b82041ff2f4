#pragma once
// The free booster box: three boosters for free, then closed for a configured cooldown on the trusted
// clock. Each of the three draws picks a rarity by configured weights, grouped by the best rarity the
// player has unlocked, and then an unlocked booster of exactly that rarity (none when there is none). The
// draws are granted through the reward catalogue, one booster reward per type drawn. The feature appears
// with a FREE_BOOSTER_BOX reward (its gate); the main screen's box button opens it.
#include <array>
#include <optional>
#include <string>

#include "engine/core/InstanceSlot.h"
#include "foundation/FeatureManagerBase.h"
#include "foundation/types/BoosterRarity.h"
#include "foundation/types/BoosterType.h"

namespace Corvane {

class FreeBoosterBoxManager final : public FeatureManagerBase {
public:
    static constexpr int NUM_OF_GIFT_BOOSTERS = 3;
    using Draws = std::array<BoosterType, NUM_OF_GIFT_BOOSTERS>;

    // The first one that woke keeps the place.
    static inline Engine::InstanceSlot<FreeBoosterBoxManager> instance;

    // "freeBoosterBox.enabled" (nothing in the game reads it).
    bool isEnabled() const override;
    // The gate FREE_BOOSTER_BOX is open.
    bool isUnlocked() const override;
    // While unlocked and online: until the box can be opened again, negative once it can (not clamped);
    // the largest span otherwise.
    Engine::TimeSpan timeRemaining() const override;
    // Unlocked, online, and never opened or the cooldown over.
    bool rewardsPending() const override;

    void Init() override;
    // Opens the box: starts the cooldown, draws three boosters, grants those drawn, saves, and returns the
    // three draws in order (NONE for a draw that found nothing). None when the box cannot be opened now.
    std::optional<Draws> Claim();

    // One draw (see the header comment): NONE when no booster of the drawn rarity is unlocked.
    static BoosterType Draw();
    // The best rarity among the unlocked boosters the catalogue knows; BRONZE when there is none.
    static BoosterRarity BestUnlockedRarity();
    // "bronzeUnlocked", "silverUnlocked" or "goldUnlocked".
    static std::string WeightGroup(BoosterRarity best);

protected:
    void Awake() override;
};

}  // namespace Corvane
