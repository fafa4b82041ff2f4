#pragma once
// Places every player in three segments kept in the profile: where the install came from (a paid campaign
// kind, organic, tiered organic, payer), a skill group and a habit. The segments go with every remote
// configuration fetch, which fetches again when one changes, and into analytics and the attribution events.
// It also records the install's origin channel and campaign from the attribution data, the player's
// country (lower case) and the rewarded videos watched to the end.
//
// Every change is saved at once; the three events are raised only when a segment really changed.
//
// Sections: types and tables · start · rules · setters · handlers
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"
#include "foundation/ManagerBase.h"
#include "foundation/types/HabitSegment.h"
#include "foundation/types/SkillSegment.h"
#include "foundation/types/SourceSegment.h"

namespace Corvane {

class SegmentationManager final : public ManagerBase {
public:
    using SourceSegment = Corvane::SourceSegment;
    using SkillSegment = Corvane::SkillSegment;
    using HabitSegment = Corvane::HabitSegment;

    // ---- types and tables
    struct CampaignSegment {
        std::string_view campaign;
        SourceSegment segment;
    };
    // Whole campaign texts (normalised) that name their segment.
    static constexpr std::array<CampaignSegment, 9> CROSS_PROMO_SEGMENTS = {{
        {"pay", SourceSegment::ROI},
        {"roi", SourceSegment::ROI},
        {"net", SourceSegment::NET},
        {"cpi", SourceSegment::CPI},
        {"vid", SourceSegment::ROI},
        {"org", SourceSegment::ORG},
        {"hyb", SourceSegment::ROI},
        {"tor", SourceSegment::TOR},
        {"cpb", SourceSegment::ROI},
    }};
    // Organic installs from these countries (upper case) are tiered organic.
    static constexpr std::array<std::string_view, 117> TIERED_ORGANIC_COUNTRIES = {
        "AF", "AI", "AM", "AO", "AR", "AS", "AW", "AZ", "BB", "BD", "BF", "BH", "BI", "BJ", "BN", "BO", "BT",
        "BW", "BZ", "CF", "CG", "CK", "CM", "CU", "CV", "DJ", "DM", "DO", "DZ", "EC", "EH", "ER", "ET", "FJ",
        "FM", "GA", "GD", "GE", "GF", "GH", "GL", "GM", "GN", "GP", "GQ", "GT", "GW", "GY", "HN", "HT", "IN",
        "IR", "JM", "JO", "KG", "KH", "KI", "KM", "KZ", "LA", "LB", "LK", "LR", "LS", "LY", "MA", "MG", "ML",
        "MM", "MN", "MP", "MQ", "MR", "MS", "MU", "MW", "MZ", "NA", "NC", "NE", "NG", "NI", "NP", "OM", "PG",
        "PK", "PS", "RW", "SB", "SC", "SD", "SL", "SN", "SO", "SR", "SS", "SV", "SY", "SZ", "TD", "TG", "TJ",
        "TL", "TM", "TN", "TO", "TZ", "UG", "UZ", "VE", "VN", "VU", "WS", "YE", "YT", "ZM", "ZW"};
    // A configuration resource per source segment and per skill group (index 0: none). Nothing loads them.
    static constexpr std::array<std::string_view, 9> SOURCE_SEGMENT_CONFIGS = {
        "",
        "JSON/Config/Android/Segments/Source/CPI.json",
        "JSON/Config/Android/Segments/Source/CPE.json",
        "JSON/Config/Android/Segments/Source/CPB.json",
        "JSON/Config/Android/Segments/Source/NET.json",
        "JSON/Config/Android/Segments/Source/ROI.json",
        "JSON/Config/Android/Segments/Source/ORG.json",
        "JSON/Config/Android/Segments/Source/TOR.json",
        "JSON/Config/Android/Segments/Source/PAY.json"};
    static constexpr std::array<std::string_view, 6> SKILL_SEGMENT_CONFIGS = {
        "",
        "JSON/Config/Android/Segments/Skill/Group1.json",
        "JSON/Config/Android/Segments/Skill/Group2.json",
        "JSON/Config/Android/Segments/Skill/Group3.json",
        "JSON/Config/Android/Segments/Skill/Group4.json",
        "JSON/Config/Android/Segments/Skill/Group5.json"};

    static inline Engine::InstanceSlot<SegmentationManager> instance;
    static inline Engine::Event<SourceSegment> OnSourceSegmentChanged;
    static inline Engine::Event<SkillSegment> OnSkillSegmentChanged;
    static inline Engine::Event<HabitSegment> OnHabitSegmentChanged;

    // ---- start
    void Init() override;

    // ---- rules
    // The segment the stored campaign, country and purchases give.
    static SourceSegment ComputeSourceSegment();
    // The group of a duration against the configured thresholds (strictly below).
    static SkillSegment ComputeSkillSegment(float duration);
    // "habit1".."habit5" in any case, blanks, "_" and "-" aside; anything else UNKNOWN.
    static HabitSegment ParseHabit(std::string_view text);
    void RunSourceRule();
    void RunSkillRule();
    void RunHabitRule();

    // ---- setters (the debug page uses them too)
    // Stores and saves; raises when it changed.
    void SetSourceSegment(SourceSegment segment);
    // Stores (with `overrideMetrics`, also a duration that gives this group again) and saves; raises when
    // it changed.
    void SetSkillSegment(SkillSegment segment, bool overrideMetrics);
    // The source segment forgotten (in memory), then the source and habit rules again.
    void Reset();

    // ---- handlers
    // The install's conversion data: origin channel and campaign, then the source rule. Unreadable data
    // changes nothing.
    void OnAttributionData(const std::string& data);
    // Stored lower case, then the source rule.
    void OnCountryFound(const std::string& country);

protected:
    void Awake() override;

private:
    Engine::SubscriptionSet m_subscriptions;
    Engine::Subscription m_onConversionData;
};

}  // namespace Corvane
