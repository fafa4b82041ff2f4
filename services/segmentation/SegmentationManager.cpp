/*
 * Works out a player's source, skill and habit segments from profile data and configuration, and
 * stores them in the profile. Init looks for a missing country and origin, runs the rules that
 * apply and then subscribes to the events that feed later changes. Country and attribution answers
 * may come at once or much later; both handlers store their part and run the source rule again.
 * The rules end in a setter or, for the habit, in its own compare, save and raise. Listeners are
 * called after the save, so they find the new segment in the profile.
 */
#include "services/segmentation/SegmentationManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Node.h"
#include "engine/platform/TextCase.h"
#include "foundation/Config.h"
#include "foundation/JsonView.h"
#include "match/Level.h"
#include "profile/Profile.h"
#include "progression/StoreManager.h"
#include "services/ads/AdvertisingManager.h"
#include "services/attribution/AttributionInitializer.h"
#include "services/segmentation/UserCountryFinder.h"

namespace Corvane {

namespace {

constexpr const char* TRACKING_MAXIMUM_LEVEL = "segmentation.skill.durationTrackingMaximumLevel";
constexpr const char* PLAYER_HABIT = "segmentation.playerHabit";

ProfileSegmentation& Section() {
    return Profile::instance().segmentation();
}

// Text made only of blanks becomes an empty string, which the source rule treats as no campaign.
std::string Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::string Lower(std::string_view text) {
    return Engine::TextCase::ToLowerInvariant(text);
}

// The duration below which a player is in `group` (2..5).
int Threshold(int group) {
    // A missing key gives 0, and no duration of zero or more lies below that, so the group is then
    // passed over.
    Config& config = Config::instance();
    switch (group) {
        case 5:
            return config.GetValue<int>("segmentation.skill.durationThresholdGroup5", 0);
        case 4:
            return config.GetValue<int>("segmentation.skill.durationThresholdGroup4", 0);
        case 3:
            return config.GetValue<int>("segmentation.skill.durationThresholdGroup3", 0);
        case 2:
            return config.GetValue<int>("segmentation.skill.durationThresholdGroup2", 0);
        default:
            return 0;
    }
}

}  // namespace

void SegmentationManager::Awake() {
    // The latest manager to wake takes the slot, even when another already holds it.
    instance = this;
}

// ---- start

void SegmentationManager::Init() {
    ProfileSegmentation& section = Section();
    if (section.countryCode().empty()) {
        // The segmentation's own finder: no locale guess, only a real answer counts here.
        UserCountryFinder* finder = node().AddComponent<UserCountryFinder>();
        finder->SetUseDeviceLocaleWhenOffline(false);
        // The answer may come after this manager is gone, so the callback holds a Ref and checks
        // it rather than using a bare pointer.
        finder->GetCountry([self = Engine::Ref<SegmentationManager>(this)](const std::string& country) {
            if (SegmentationManager* manager = self.get()) manager->OnCountryFound(country);
        });
    }
    if (section.originChannel().empty()) {
        // The conversion data may have arrived before this manager started; it is then used
        // directly, since waiting for the event could miss it. Once a channel is stored, neither
        // happens.
        if (!AttributionInitializer::conversionData().empty()) {
            OnAttributionData(AttributionInitializer::conversionData());
        } else {
            m_onConversionData = AttributionInitializer::OnCoversionDataReceived.Subscribe(
                this, [this](const std::string& data) { OnAttributionData(data); });
        }
    }
    // Still UNKNOWN only if the handlers above have not settled it. A source already known is not
    // worked out again at start.
    if (Section().sourceSegment() == SourceSegment::UNKNOWN) RunSourceRule();
    // Judges the stored duration against the present thresholds, so changed configuration can move
    // a player who already has a group. An UNKNOWN group is left as it is.
    if (Section().skillSegment() != SkillSegment::UNKNOWN &&
        Profile::instance().player().level() >= Config::instance().GetValue<int>(TRACKING_MAXIMUM_LEVEL, 0)) {
        RunSkillRule();
    }
    RunHabitRule();

    m_subscriptions.Add(AdvertisingManager::OnRewardedVideoShown.Subscribe(this, [](bool completed) {
        if (!completed) return;
        ProfileSegmentation& segmentation = Section();
        segmentation.SetRewardedVideosWatched(segmentation.rewardedVideosWatched() + 1);
        Profile::instance().Save();
    }));
    m_subscriptions.Add(StoreManager::OnPurchaseComplete.Subscribe(
        this, [this](bool success, const Sdk::Product* product, const StoreManager::Context*) {
            if (!success || !product) return;
            // Set directly, without asking the source rule, so it does not depend on the purchase
            // being in the profile's history yet.
            SetSourceSegment(SourceSegment::PAY);
            Profile::instance().Save();
        }));
    m_subscriptions.Add(Config::OnEntryChanged.Subscribe(this, [this](const std::string& key) {
        // Looks for "habit" anywhere in the key, in any case, which covers
        // "segmentation.playerHabit". Another key with that word does no harm, as the rule reads
        // its own key and acts only on a change.
        if (Lower(key).find("habit") != std::string::npos) RunHabitRule();
    }));
    // How long the first matches take is not measured yet; the end of a match is followed for when it is.
    m_subscriptions.Add(Level::OnEnded.Subscribe(this, [](Level&) {}));
    m_initialized = true;
}

// ---- rules

SegmentationManager::SourceSegment SegmentationManager::ComputeSourceSegment() {
    const ProfileSegmentation& section = Section();
    const std::string campaign = Lower(Trimmed(section.originCampaign()));
    // Comes before the UNKNOWN test, so a payer with neither campaign nor country is still PAY.
    if (!Profile::instance().purchases().history().empty()) return SourceSegment::PAY;
    if (campaign.empty() && section.countryCode().empty()) return SourceSegment::UNKNOWN;
    if (!campaign.empty()) {
        // A whole-text match is tried before the markers, and the two can differ: the campaign
        // "cpb" gives ROI here, while "x_cpb_y" gives CPB below.
        for (const CampaignSegment& row : CROSS_PROMO_SEGMENTS)
            if (row.campaign == campaign) return row.segment;
    }
    static constexpr CampaignSegment MARKERS[] = {{"_cpi_", SourceSegment::CPI},
                                                  {"_cpe_", SourceSegment::CPE},
                                                  {"_cpb_", SourceSegment::CPB},
                                                  {"_net_", SourceSegment::NET},
                                                  {"_roi_", SourceSegment::ROI}};
    // The first marker in the list wins, wherever it stands in the text: "x_roi_y_cpi_z" gives
    // CPI. A campaign that matches nothing falls through to the country test.
    for (const CampaignSegment& marker : MARKERS)
        if (campaign.find(marker.campaign) != std::string::npos) return marker.segment;
    if (section.countryCode().empty()) return SourceSegment::ORG;
    // The profile holds the country in lower case and the table in upper case; without this, "in"
    // would not match "IN".
    const std::string country = Engine::TextCase::ToUpperInvariant(section.countryCode());
    const bool tiered = std::find(TIERED_ORGANIC_COUNTRIES.begin(), TIERED_ORGANIC_COUNTRIES.end(), country) !=
                        TIERED_ORGANIC_COUNTRIES.end();
    return tiered ? SourceSegment::TOR : SourceSegment::ORG;
}

SegmentationManager::SkillSegment SegmentationManager::ComputeSkillSegment(float duration) {
    // Runs from the shortest durations up, which relies on the thresholds growing from group 5 to
    // group 2. With 100, 200, 300 and 400 for groups 5 to 2, a duration of 150 gives group 4, and
    // 400 gives group 1 because the comparison is strict.
    for (int group = 5; group >= 2; --group)
        if (duration < static_cast<float>(Threshold(group))) return static_cast<SkillSegment>(group);
    return SkillSegment::GROUP_1;
}

SegmentationManager::HabitSegment SegmentationManager::ParseHabit(std::string_view text) {
    std::string normalised;
    for (const char c : Lower(Trimmed(text)))
        if (c != ' ' && c != '_' && c != '-') normalised += c;
    // The length test guards the read of normalised[5] and rejects "habit12". "Habit_3" becomes
    // "habit3" and gives 3; the cast relies on the enum numbering its habits 1 to 5.
    if (normalised.size() == 6 && normalised.starts_with("habit") && normalised[5] >= '1' && normalised[5] <= '5')
        return static_cast<HabitSegment>(normalised[5] - '0');
    return HabitSegment::UNKNOWN;
}

void SegmentationManager::RunSourceRule() {
    SetSourceSegment(ComputeSourceSegment());
}

void SegmentationManager::RunSkillRule() {
    SetSkillSegment(ComputeSkillSegment(Section().initialLevelsDuration()), false);
}

void SegmentationManager::RunHabitRule() {
    const std::string habit = Config::instance().GetValue(PLAYER_HABIT, "");
    // An absent setting keeps the stored habit, whereas text that cannot be parsed replaces it
    // with UNKNOWN.
    if (habit.empty()) return;
    const HabitSegment segment = ParseHabit(habit);
    ProfileSegmentation& section = Section();
    const HabitSegment before = section.habitSegment();
    section.SetHabitSegment(segment);
    if (segment == before) return;
    Profile::instance().Save();
    OnHabitSegmentChanged.Raise(segment);
}

// ---- setters

void SegmentationManager::SetSourceSegment(SourceSegment segment) {
    ProfileSegmentation& section = Section();
    const SourceSegment before = section.sourceSegment();
    section.SetSourceSegment(segment);
    // Saves even when the segment is unchanged. OnAttributionData and OnCountryFound rely on this,
    // since they change the profile without saving it themselves.
    Profile::instance().Save();
    if (segment != before) OnSourceSegmentChanged.Raise(segment);
}

void SegmentationManager::SetSkillSegment(SkillSegment segment, bool overrideMetrics) {
    ProfileSegmentation& section = Section();
    const SkillSegment before = section.skillSegment();
    section.SetSkillSegment(segment);
    if (overrideMetrics && segment != SkillSegment::UNKNOWN) {
        const int group = static_cast<int>(segment);
        // Picks a duration just inside the group, so a later RunSkillRule finds it again. With
        // thresholds of 300 for group 3 and 400 for group 2, group 3 stores 299 and group 1 stores
        // 401. This needs neighbouring thresholds at least one apart.
        section.SetInitialLevelsDuration(group == 1 ? static_cast<float>(Threshold(2) + 1)
                                                    : static_cast<float>(Threshold(group) - 1));
    }
    Profile::instance().Save();
    if (segment != before) OnSkillSegmentChanged.Raise(segment);
}

void SegmentationManager::Reset() {
    // Goes past SetSourceSegment, so forgetting raises no event of its own. The rule then compares
    // against UNKNOWN, so listeners are told of any known result, even the same segment as before.
    // The skill group is not touched.
    Section().SetSourceSegment(SourceSegment::UNKNOWN);
    RunSourceRule();
    RunHabitRule();
}

// ---- handlers

void SegmentationManager::OnAttributionData(const std::string& data) {
    if (data.empty()) return;
    const std::optional<Json> document = JsonView::Parse(data);
    if (!document) return;
    try {
        const JsonView view(*document);
        const bool object = document->is_object();
        const auto present = [&](const char* key) { return object && view.Has(key); };
        // This default is not empty, so once it is stored Init stops looking for conversion data.
        std::string channel = "unknown";
        // The order matters: the Facebook flag beats a media source, and the organic status counts
        // only when no media source is given.
        if (present("is_fb") && Lower(view["is_fb"].Text()) == "true") {
            channel = "facebook";
        } else if (present("media_source")) {
            channel = view["media_source"].Text();
        } else if (present("af_status") && Lower(view["af_status"].Text()) == "organic") {
            channel = "organic";
        }
        ProfileSegmentation& section = Section();
        section.SetOriginChannel(channel);
        // Data without a campaign clears the stored one, so the rule does not judge a new channel
        // by an old campaign.
        section.SetOriginCampaign(present("campaign") ? view["campaign"].Text() : std::string());
        RunSourceRule();
    } catch (const std::exception&) {
        // Data we cannot read leaves the origin for the next start to try again.
    }
}

void SegmentationManager::OnCountryFound(const std::string& country) {
    // The rule runs whatever the source was before, so a late answer can still turn ORG into TOR.
    Section().SetCountryCode(Lower(country));
    RunSourceRule();
}

}  // namespace Corvane
