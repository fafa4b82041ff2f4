/*
 * Decides whether a rating prompt is due and records what came of it. Won matches are counted from
 * Level::OnEnded while the manager is enabled, and HandleRatingPrompt weighs that count, the
 * configuration and the saved rating history. Rate updates the history that CheckFirstRating and
 * CheckSecondRating read the next time.
 */
#include "services/rating/RatingManager.h"

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/time/DeviceClock.h"
#include "foundation/Config.h"
#include "match/Level.h"
#include "profile/Profile.h"
#include "services/ads/AdvertisingManager.h"

namespace Corvane {

void RatingManager::Awake() {
    if (!instance) instance = this;
}

void RatingManager::Init() {
    m_initialized = true;
}

void RatingManager::OnEnable() {
    m_onLevelEnded = Level::OnEnded.Subscribe(this, [this](Level& level) {
        if (level.stats().result == LevelResult::PLAYER_WON) ++m_victoryCount;
    });
}

void RatingManager::OnDisable() {
    // The count is kept, so it goes on from the same number after a later OnEnable.
    m_onLevelEnded = {};
}

bool RatingManager::HandleRatingPrompt() {
    Config& config = Config::instance();
    if (!config.GetValue<bool>("rating.enabled", false)) return false;
    ProfileRating& rating = Profile::instance().rating();
    const Engine::DateTime now = Engine::DeviceClock::Current().LocalNow();
    // Compares local calendar dates, not elapsed hours: prompts at 23:50 and 00:10 count as two
    // different days.
    if (rating.lastPrompt().Date() == now.Date()) return false;
    if (m_victoryCount < config.GetValue<int>("rating.minimumVictories", 0)) return false;
    if (!CheckFirstRating() && !CheckSecondRating()) return false;
    // Written only once all checks have passed, so a refused call does not use up the day. A
    // second call on the same day returns false.
    rating.SetLastPrompt(now);
    rating.SetPromptCounter(rating.promptCounter() + 1);
    Profile::instance().Save();
    return true;
}

bool RatingManager::CheckFirstRating() const {
    Profile& profile = Profile::instance();
    return profile.player().level() >= Config::instance().GetValue<int>("rating.minimumLevel", 0) &&
           !profile.rating().rated();
}

bool RatingManager::CheckSecondRating() const {
    Profile& profile = Profile::instance();
    const ProfileRating& rating = profile.rating();
    Config& config = Config::instance();
    // A second answer raises the counter to 2 and ends this for good. With a limit of 3 stars and
    // 20 levels, a score of 2 given at level 10 qualifies from level 30 on.
    return rating.ratedCounter() == 1 && rating.starsRated() >= 0 &&
           rating.starsRated() <= config.GetValue<int>("rating.maximumStarsForSecondRating", 0) &&
           profile.player().level() - rating.lastRatedLevel() >= config.GetValue<int>("rating.levelsToSecondRating", 0);
}

bool RatingManager::Rate(int score) {
    Profile& profile = Profile::instance();
    ProfileRating& rating = profile.rating();
    rating.SetRated(true);
    rating.SetRatedCounter(rating.ratedCounter() + 1);
    rating.SetStarsRated(score);
    rating.SetLastRatedLevel(profile.player().level());
    // Saved before the event and the store page, so the answer is kept whatever happens next.
    profile.Save();
    OnUserRated.Raise(score);
    if (score < Config::instance().GetValue<int>("rating.feedbackThreshold", 0)) return false;
    const std::string url = Config::instance().GetValue("general.storeUrl", "");
    if (url.empty() || !Engine::Application::IsOpenableUrl(url)) {
        Engine::Log::Warning("[RatingManager] the store page is not set or cannot be opened");
        return false;
    }
    // Coming back from the store page is no moment for an advert.
    AdvertisingManager* ads = AdvertisingManager::instance.get();
    // The old value is remembered so that a failed opening restores it instead of arming an advert
    // that was not armed. The flag is cleared before OpenURL because the game may leave the
    // foreground during that call.
    const bool armed = ads && ads->showInterstitialOnResume;
    if (ads) ads->showInterstitialOnResume = false;
    if (!Engine::Application::OpenURL(url)) {
        if (ads) ads->showInterstitialOnResume = armed;
        Engine::Log::Warning("[RatingManager] the store page could not be opened");
        return false;
    }
    return true;
}

// Writes nothing to the profile: HandleRatingPrompt has already stored the date, and an unrated
// player can be asked again on another day.
void RatingManager::Postpone() {
    OnUserPostponed.Raise();
}

}  // namespace Corvane
