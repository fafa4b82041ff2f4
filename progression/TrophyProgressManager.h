#pragma once
// The trophy road ("JSON/TrophyProgress.json"): a ladder of tiers, each needing a number of trophies and
// paying a reward of the reward catalogue. Trophies won in a match wait as pending until the main screen's
// widget moves them into the progress; at most one tier is passed per move and trophies beyond the
// requirement are dropped. After the last tier the last one repeats. At start-up the rewards of passed tiers
// the profile never received are granted again.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"
#include "foundation/Json.h"
#include "foundation/JsonView.h"
#include "foundation/ManagerBase.h"

namespace Corvane {

class Level;

struct TrophyProgressTier {
    // Trophies needed to complete the tier, counted from 0 within it.
    int trophiesRequired = 0;
    // A reward id of the reward catalogue.
    std::string reward;

    static TrophyProgressTier Deserialize(JsonView json);
    Json Serialize() const;
};

class TrophyProgressManager final : public ManagerBase {
public:
    static constexpr const char* PATH = "JSON/TrophyProgress.json";

    // The first trophy road that woke keeps the place.
    static inline Engine::InstanceSlot<TrophyProgressManager> instance;

    // Loads the tiers and schedules the missed-reward repair after every manager has started.
    void Init() override;
    // Reads {"tiers": [...]}; false when it has no usable tier (the tiers read before a fault stay).
    bool LoadTiers(JsonView document);

    // The tier at the index clamped into the road; none while no tier is loaded.
    const TrophyProgressTier* GetTier(int index) const;
    const TrophyProgressTier* GetCurrentTier() const;
    const std::vector<TrophyProgressTier>& tiers() const { return m_tiers; }

    // A finished match's trophy change: a gain queues as pending and saves; 0 or less does nothing.
    void HandleLevelEnded(int trophiesDelta);
    // Moves the pending trophies into the progress and passes at most one tier, then saves.
    void ApplyPending();
    // Grants again the rewards of passed tiers the profile shows were never received.
    void HandleMissedRewards();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<TrophyProgressTier> m_tiers;
    Engine::Subscription m_levelEnded;
    Engine::Subscription m_managersInitialized;
};

}  // namespace Corvane
