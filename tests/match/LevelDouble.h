#pragma once
// A stand-in for the match controller's scoring in the collector and combo tests, which run the bar and
// the meter without a loaded match: it scores each trio the bar reports (points x the multiplier in force
// before the trio, as the controller does) and raises the level's scored-trio event for an unloaded level
// on its node (which itself ignores trios while no match is loaded), empties a full bar, and starts the
// bar's wave when the multiplier rises.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "foundation/Config.h"
#include "match/BonusItems.h"
#include "match/Collector.h"
#include "match/Combo.h"
#include "match/Level.h"
#include "match/LevelEvents.h"

namespace MatchTesting {

using namespace Corvane;

class LevelDouble final : public Engine::Component {
public:
    static inline auto& OnMatch = LevelEvents::OnMatch;

    void Init(Collector* collector, Combo* combo, BonusItems* bonusItems) {
        if (!m_level) m_level = node().AddComponent<Level>();
        m_collector = collector;
        m_combo = combo;
        m_bonusItems = bonusItems;
        m_subscriptions.Clear();
        m_subscriptions.Add(Collector::OnMatchEnded.Subscribe(
            this, [this](Collector&, const std::vector<Item*>& items) { Match(items); }));
        m_subscriptions.Add(Collector::OnFull.Subscribe(this, [this](Collector& bar) {
            ++fullBars;
            bar.Eject();
        }));
        m_subscriptions.Add(Combo::OnMultiplierChanged.Subscribe(this, [this](Combo&, int oldValue, int newValue) {
            if (oldValue < newValue && m_collector) m_collector->PlayWaveEffect();
        }));
    }

    // One trio of the current player: points x multiplier, then the scored-trio event.
    void Match(const std::vector<Item*>& items) {
        if (items.size() != 3 || !items[0]) return;
        const bool isBonus = m_bonusItems && m_bonusItems->Contains(items[0]->id(), false);
        if (isBonus)
            for (Item* item : items) m_bonusItems->Submit(item);
        const int points = Config::instance().GetValue<int>(
            isBonus ? "game.level.pointsPerBonusMatch" : "game.level.pointsPerNormalMatch", 0);
        const int multiplier = m_combo ? m_combo->multiplier() : 1;
        const int added = points * multiplier;
        score += added;
        scores.push_back(added);
        multipliers.push_back(multiplier);
        OnMatch.Raise(*m_level, items, added, isBonus);
    }

    int score = 0;
    int fullBars = 0;
    std::vector<int> scores;       // points of each trio, in order
    std::vector<int> multipliers;  // the multiplier each trio was scored with

protected:
    void OnDisable() override { m_subscriptions.Clear(); }

private:
    Level* m_level = nullptr;
    Collector* m_collector = nullptr;
    Combo* m_combo = nullptr;
    BonusItems* m_bonusItems = nullptr;
    Engine::SubscriptionSet m_subscriptions;
};

}  // namespace MatchTesting
