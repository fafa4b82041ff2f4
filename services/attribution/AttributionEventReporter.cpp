/*
 * Turns signals from matches, the store, ratings, ads, the splash screen and tutorials into named
 * install-attribution events. OnEnable subscribes to all the sources and OnDisable drops them
 * together; in between, each handler builds its values from the profile at the moment of the
 * signal and sends them at once. Event values are texts, so numbers are formatted here. Two things
 * carry over between signals: the count of turns begun in the match, and the campaign, which is
 * shared through static accessors and not tied to one reporter.
 */
#include "services/attribution/AttributionEventReporter.h"

#include <charconv>
#include <cstdio>
#include <exception>

#include "engine/platform/RuntimeScope.h"
#include "engine/platform/TextCase.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/Config.h"
#include "foundation/CurrencyConverter.h"
#include "foundation/Decimal.h"
#include "foundation/JSONUtils.h"
#include "foundation/JsonView.h"
#include "foundation/types/BoosterType.h"
#include "match/AIPlayer.h"
#include "match/Level.h"
#include "profile/Profile.h"
#include "progression/StoreManager.h"
#include "sdk/ads/AdMediation.h"
#include "services/SplashScreenEvents.h"
#include "services/attribution/AttributionInitializer.h"
#include "services/rating/RatingManager.h"
#include "services/segmentation/SegmentationManager.h"

namespace Corvane {

namespace {

// The reset is registered once, on first use, so the value is cleared with the runtime scope and
// not only at process exit. No value means that no readable conversion data has come yet; an empty
// text means that it came without a campaign.
std::optional<std::string>& StoredCampaign() {
    static std::optional<std::string> value;
    static const auto token =
        Engine::RuntimeScope::Register("AttributionEventReporter campaign", [] { value.reset(); });
    (void)token;
    return value;
}

std::string Lower(std::string_view text) {
    return Engine::TextCase::ToLowerInvariant(text);
}

std::string Trimmed(std::string_view text) {
    // The blanks are listed by hand, so the result does not depend on the locale. Blanks inside
    // the text stay.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

void SendAd(const char* action, const char* type) {
    Sdk::InstallAttribution::Current().SendEvent(
        "i_ad", {{"i_action", action}, {"ad_type", type}, {"ad_source", AttributionEventReporter::AD_SOURCE}});
}

}  // namespace

// ---- shared values

const std::optional<std::string>& AttributionEventReporter::campaign() {
    return StoredCampaign();
}

void AttributionEventReporter::SetCampaign(std::optional<std::string> value) {
    StoredCampaign() = std::move(value);
}

void AttributionEventReporter::Send(const std::string& name, const Sdk::AttributionEventValues& values) {
    Sdk::InstallAttribution::Current().SendEvent(name, values);
}

int AttributionEventReporter::GetBoosterBalance() {
    const ProfileBoosters& boosters = Profile::instance().boosters();
    int total = 0;
    for (const EnumMember& member : MembersOf<BoosterType>()) {
        const auto type = static_cast<BoosterType>(member.value);
        if (type == BoosterType::NONE) continue;
        const ProfileBoosters::Entry* entry = boosters.Find(type);
        // Locked boosters and counts of zero or less add nothing: 3 unlocked, 2 locked and an
        // unlocked -1 give 3. A type the profile has no entry for is skipped as well.
        if (entry && entry->unlocked && entry->count > 0) total += entry->count;
    }
    return total;
}

float AttributionEventReporter::ConvertProductPriceToUSD(const Sdk::Product* product) {
    // A missing product, a missing currency code and a price that Decimal cannot take all give 0,
    // which the caller cannot tell from a free product. The conversion itself runs in Decimal and
    // is narrowed to float only at the end.
    if (!product || product->metadata.isoCurrencyCode.empty()) return 0.0f;
    const std::optional<Decimal> price = Decimal::FromDouble(product->metadata.localizedPrice);
    if (!price) return 0.0f;
    return static_cast<float>(CurrencyConverter::Convert(*price, product->metadata.isoCurrencyCode).ToDouble());
}

int AttributionEventReporter::MatchesWon() {
    int won = 0;
    // More than one result can count as a victory, so the counts are summed and not read from a
    // single entry.
    for (const auto& [result, count] : Profile::instance().player().stats().levelResults)
        if (IsVictory(result)) won += count;
    return won;
}

Sdk::AttributionEventValues AttributionEventReporter::MatchValues(const Level& level, bool capitalisedStatus) {
    Profile& profile = Profile::instance();
    const ProfilePlayer& player = profile.player();
    const int streak = player.stats().currentWinStreak;
    // Without the config entry the requirement is 0, which a streak of 0 already meets, so the
    // status then reads as true.
    const bool risingStar = streak >= Config::instance().GetValue<int>("risingStar.winsRequired", 0);
    // OnLevelStarted sends "true" and OnLevelEnded "True" for the same state, so both spellings
    // are part of the values these events carry.
    const char* status = capitalisedStatus ? (risingStar ? "True" : "False") : (risingStar ? "true" : "false");
    // The type of the player at index 1 decides; a null pointer there also reads as "human".
    const bool aiOpponent = dynamic_cast<const AIPlayer*>(level.player(1)) != nullptr;
    return {
        {"match_opponent_level", std::to_string(player.difficulty())},
        {"match_opponent_type", aiOpponent ? "ai" : "human"},
        {"match_player_chosen_booster", Lower(EnumName(profile.boosters().selected()))},
        {"user_coin_balance", std::to_string(player.coins())},
        {"user_current_win_streak", std::to_string(streak)},
        {"user_id", AnalyticsManager::userID()},
        {"user_matches_played", std::to_string(player.stats().levelsPlayed)},
        {"user_matches_won", std::to_string(MatchesWon())},
        {"user_rising_star_status", status},
        {"user_segment", Lower(EnumName(profile.segmentation().sourceSegment()))},
        {"user_total_booster_balance", std::to_string(GetBoosterBalance())},
        {"user_trophy_balance", std::to_string(player.trophies())},
    };
}

// ---- listening

void AttributionEventReporter::OnEnable() {
    // Each callback added here goes into one collection. Enabling twice without OnDisable in
    // between would add a second set, and each signal would then send its events twice.
    m_subscriptions.Add(Level::OnStarted.Subscribe(this, [this](Level& level) { OnLevelStarted(level); }));
    m_subscriptions.Add(Level::OnEnded.Subscribe(this, [this](Level& level) { OnLevelEnded(level); }));
    m_subscriptions.Add(Level::OnVictory.Subscribe(this, [this](Level& level) { OnVictory(level); }));
    m_subscriptions.Add(Level::OnTurnEnded.Subscribe(this, [this](Level& level) { OnTurnEnded(level); }));
    // Counts each turn start in the match, whoever's turn it is; OnTurnEnded reports the total.
    m_subscriptions.Add(Level::OnTurnStarted.Subscribe(this, [this](Level&) { ++m_turnsBegun; }));
    m_subscriptions.Add(RatingManager::OnUserRated.Subscribe(this, [](int score) {
        Send("Rate_us", {{"i_action", "rate"}, {"stars", std::to_string(score)}});
    }));
    m_subscriptions.Add(RatingManager::OnUserPostponed.Subscribe(this, [] {
        Send("Rate_us", {{"i_action", "later"}, {"stars", "0"}});
    }));
    m_subscriptions.Add(StoreManager::OnPurchaseComplete.Subscribe(
        this, [this](bool success, const Sdk::Product* product, const StoreManager::Context*) {
            OnPurchaseComplete(success, product);
        }));
    m_subscriptions.Add(SegmentationManager::OnSkillSegmentChanged.Subscribe(
        this, [this](SkillSegment segment) { OnSkillSegmentChanged(segment); }));

    Sdk::AdMediation& ads = Sdk::AdMediation::Current();
    m_subscriptions.Add(ads.OnBannerAdLoaded.Subscribe(this, [] { SendAd("shown", "banner"); }));
    // A tap on a banner or an interstitial sends two events, its own "ce_" event and then the
    // common "i_ad". A tap on a rewarded video sends only "i_ad".
    m_subscriptions.Add(ads.OnBannerAdClicked.Subscribe(this, [] {
        Send("ce_banner");
        SendAd("tap", "banner");
    }));
    m_subscriptions.Add(ads.OnInterstitialAdOpened.Subscribe(this, [] { SendAd("shown", "interstitial"); }));
    m_subscriptions.Add(ads.OnInterstitialAdClicked.Subscribe(this, [] {
        Send("ce_interstitial");
        SendAd("tap", "interstitial");
    }));
    m_subscriptions.Add(ads.OnRewardedVideoAdOpened.Subscribe(this, [] { SendAd("shown", "rewarded"); }));
    m_subscriptions.Add(
        ads.OnRewardedVideoAdClicked.Subscribe(this, [](const std::string&) { SendAd("tap", "rewarded"); }));
    // Tied to the reward, not to the video opening, so a video that earns no reward sends no
    // "i_watch_ended".
    m_subscriptions.Add(ads.OnRewardedVideoAdRewarded.Subscribe(this, [](const std::string&) {
        Send("i_watch_ended", {{"ad_source", AD_SOURCE}});
    }));

    m_subscriptions.Add(SplashScreenEvents::OnLoadingEnded.Subscribe(this, [] {}));
    m_subscriptions.Add(SplashScreenEvents::OnTermsShown.Subscribe(this, [] { Send("unity_terms_shown"); }));
    m_subscriptions.Add(SplashScreenEvents::OnTermsAccepted.Subscribe(this, [] { Send("unity_terms_accepted"); }));
    m_subscriptions.Add(AttributionInitializer::OnCoversionDataReceived.Subscribe(
        this, [this](const std::string& data) { OnConversionDataReceived(data); }));
    m_subscriptions.Add(TutorialStepEvents::OnStepShownReported.Subscribe(
        this, [this](const std::string& step, const TutorialSequenceProperties& sequence, int number) {
            OnStepShownReported(step, sequence, number);
        }));
}

void AttributionEventReporter::OnDisable() {
    m_subscriptions.Clear();
}

// ---- match

void AttributionEventReporter::OnLevelStarted(Level& level) {
    // Relies on this signal coming before the match's first turn start: a turn counted earlier
    // would be wiped, and match_turn would run one short.
    m_turnsBegun = 0;
    Send("unity_match_started", MatchValues(level, false));
}

void AttributionEventReporter::OnLevelEnded(Level& level) {
    Send("unity_match_ended", MatchValues(level, true));
}

void AttributionEventReporter::OnVictory(Level&) {
    const int won = MatchesWon();
    // Only these totals have an event. The fifth win sends "unity_matches_won_5", the fourth sends
    // nothing, and nothing follows the ninth. The total is read from the profile, so this match
    // counts only if the statistics were updated before the signal.
    if (won != 1 && won != 2 && won != 3 && won != 5 && won != 7 && won != 9) return;
    Send("unity_matches_won_" + std::to_string(won),
         {{"user_id", AnalyticsManager::userID()},
          {"user_segment", Lower(EnumName(Profile::instance().segmentation().sourceSegment()))}});
}

void AttributionEventReporter::OnTurnEnded(Level&) {
    // The turn that has just ended is included, as it was counted when it began: the end of the
    // third turn sends "3".
    Send("unity_turn_ended", {{"user_level", std::to_string(Profile::instance().player().level())},
                              {"match_turn", std::to_string(m_turnsBegun)}});
}

// ---- store

void AttributionEventReporter::OnPurchaseComplete(bool success, const Sdk::Product* product) {
    if (!success || !product) return;
    const std::size_t purchases = Profile::instance().purchases().history().size();
    // A history of 0 or 1 entries makes this the first purchase and 2 entries the second. From 3
    // on nothing is sent.
    if (purchases > 2) return;
    const float usd = ConvertProductPriceToUSD(product);
    // The shortest text that reads back as the same float, with a point whatever the device's format.
    char cost[32];
    // The shortest form of a float fits well within 32 characters, so the error code is not
    // examined. to_chars writes no terminating null, hence the text is built from the start and
    // end pointers. 4.99f gives "4.99".
    const auto written = std::to_chars(cost, cost + sizeof(cost), usd);
    Send(purchases <= 1 ? "i_frst_prchsed" : "i_secnd_prchsed",
         {{"product_id", product->definition.id}, {"usd_cost", std::string(cost, written.ptr)}});
}

// ---- segmentation

void AttributionEventReporter::OnSkillSegmentChanged(SkillSegment segment) {
    if (segment == SkillSegment::UNKNOWN) return;
    // The enum's number becomes part of the event name, so renumbering SkillSegment would change
    // which events are sent. Group 2 sends only "skill2", group 4 sends "skill4", "skill_top345"
    // and "skill_top34", and group 5 sends "skill5" and "skill_top345".
    const int group = static_cast<int>(segment);
    Send("skill" + std::to_string(group));
    if (group >= 3) Send("skill_top345");
    if (group == 3 || group == 4) Send("skill_top34");
}

// ---- screens and tutorials

void AttributionEventReporter::OnStepShownReported(const std::string& stepName,
                                                   const TutorialSequenceProperties& sequence, int reportNumber) {
    char number[16];
    // Padded to two digits so that step names sort in order up to 99: step 7 becomes "07 " and the
    // name. The buffer holds any 32-bit number with its sign.
    std::snprintf(number, sizeof(number), "%02d", reportNumber);
    Send("unity_ftue_step", {{"ftueType", JSONUtils::EnumToKey(sequence.type)},
                             {"ftueSequenceName", sequence.name},
                             {"ftueStepName", std::string(number) + " " + stepName}});
}

// ---- conversion data

void AttributionEventReporter::OnConversionDataReceived(const std::string& data) {
    if (data.empty()) return;
    try {
        const std::optional<Json> document = JsonView::Parse(data);
        if (!document) return;
        const bool object = document->is_object();
        const JsonView view(*document);
        // A missing campaign, or a document that is not an object, stores an empty text and not an
        // absent value. The next line depends on this, as it dereferences the optional without a
        // test.
        SetCampaign(object && view["campaign"].exists() ? view["campaign"].Text() : std::string());
        Send("unity_af_data_received", {{"af_campaign", *campaign()}});
        // Sent at most once per reporter, and only while the profile counts fewer than two
        // sessions. The source is trimmed and lowered before the comparison, so the constant must
        // itself be lower case to match.
        if (Profile::instance().meta().sessions() < 2 && !m_appleSearchAdsReported && object &&
            view.Has("media_source") && Lower(Trimmed(view["media_source"].Text())) == MEDIA_SOURCE_SEARCH_ADS) {
            Send("flagis");
            // Set after the send, so if that throws, the next arrival of data can try again.
            m_appleSearchAdsReported = true;
        }
    } catch (const std::exception&) {
        // Whatever was sent stays sent; the rest of unreadable data is ignored.
    }
}

}  // namespace Corvane
