#pragma once
// Turns moments of the game into custom events of the install-attribution SDK: matches started and ended,
// the first victories, turns, ratings, the first two purchases, changes of the skill group, every ad shown, tapped
// or rewarded, tutorial steps, the terms screen and the arrival of the conversion data (whose campaign it
// keeps for the debug page). It listens only while enabled; what happens meanwhile is not sent later.
//
// Sections: shared values · match · store · segmentation · ads · screens and tutorials · conversion data
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "foundation/types/SkillSegment.h"
#include "sdk/attribution/InstallAttribution.h"
#include "services/TutorialStepEvents.h"

namespace Sdk {
struct Product;
}

namespace Corvane {

class AnalyticsParams;
class Level;

class AttributionEventReporter final : public Engine::Component {
public:
    static constexpr const char* AD_SOURCE = "ironSource";
    static constexpr const char* MEDIA_SOURCE_SEARCH_ADS = "apple search ads";

    // The "campaign" of the last conversion data heard while listening ("" when it had none); none before.
    static const std::optional<std::string>& campaign();
    static void SetCampaign(std::optional<std::string> value);

    // The player's boosters that are unlocked and in stock, summed over the booster types.
    static int GetBoosterBalance();
    // The product's price in US dollars; 0 without a product or a currency code.
    static float ConvertProductPriceToUSD(const Sdk::Product* product);

    void OnConversionDataReceived(const std::string& data);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Send(const std::string& name, const Sdk::AttributionEventValues& values = {});
    static Sdk::AttributionEventValues MatchValues(const Level& level, bool capitalisedStatus);
    static int MatchesWon();

    void OnLevelStarted(Level& level);
    void OnLevelEnded(Level& level);
    void OnVictory(Level& level);
    void OnTurnEnded(Level& level);
    void OnPurchaseComplete(bool success, const Sdk::Product* product);
    void OnSkillSegmentChanged(SkillSegment segment);
    void OnStepShownReported(const std::string& stepName, const TutorialSequenceProperties& sequence, int reportNumber);

    bool m_appleSearchAdsReported = false;
    int m_turnsBegun = 0;  // by both players, in the current match
    Engine::SubscriptionSet m_subscriptions;
};

}  // namespace Corvane
