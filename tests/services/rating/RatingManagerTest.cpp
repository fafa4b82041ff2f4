// The rating prompt: at most one a calendar day, after enough victories in this run, once from the minimum
// level and once more after a low first score and enough further levels; a good score opens the store page
// and keeps the return from it free of adverts.
#include "services/rating/RatingManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/time/HeadlessDeviceClock.h"
#include "services/ads/AdvertisingManager.h"
#include "tests/support/MatchFixture.h"

namespace {

using Corvane::Level;
using Corvane::LevelResult;
using Corvane::RatingManager;

class RatingManagerTest : public TestSupport::MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        Corvane::Config& config = Corvane::Config::instance();
        config.SetValue<bool>("rating.enabled", true);
        config.SetValue<int>("rating.minimumVictories", 2);
        config.SetValue<int>("rating.minimumLevel", 5);
        config.SetValue<int>("rating.maximumStarsForSecondRating", 3);
        config.SetValue<int>("rating.levelsToSecondRating", 5);
        config.SetValue<int>("rating.feedbackThreshold", 4);
        config.SetValue<std::string>("general.storeUrl", "https://play.example.com/store/apps/tessavale");
        rating = Engine::Node::Create("RatingManager")->AddComponent<RatingManager>();
        rating->Init();
        profile().player().SetLevel(5);
    }
    // A match ends with `result`.
    void End(LevelResult result) {
        level().stats().result = result;
        Level::OnEnded.Raise(level());
    }
    // The device clock moves on by whole days.
    void NextDay() { runtime().deviceClock().Advance(24.0 * 3600.0); }

    RatingManager* rating = nullptr;
};

TEST_F(RatingManagerTest, OnlyWinsCountAndOnePromptADayAtMost) {
    End(LevelResult::PLAYER_WON);
    End(LevelResult::TIE);
    End(LevelResult::OPPONENT_QUIT);
    EXPECT_EQ(rating->victoryCount(), 1);
    EXPECT_FALSE(rating->HandleRatingPrompt());
    End(LevelResult::PLAYER_WON);
    const int before = profile().rating().promptCounter();
    EXPECT_TRUE(rating->HandleRatingPrompt());
    EXPECT_EQ(profile().rating().promptCounter(), before + 1);
    EXPECT_FALSE(rating->HandleRatingPrompt());  // the same calendar day
    rating->Postpone();
    NextDay();
    EXPECT_TRUE(rating->HandleRatingPrompt());
}

TEST_F(RatingManagerTest, ALowFirstScoreAllowsASecondPromptFiveLevelsOnAndTheSecondEndsThem) {
    End(LevelResult::PLAYER_WON);
    End(LevelResult::PLAYER_WON);
    EXPECT_FALSE(rating->Rate(2));
    EXPECT_TRUE(Engine::Application::openedUrls().empty());
    struct Case {
        int level;
        bool prompt;
    };
    for (const Case& c : {Case{9, false}, Case{10, true}}) {
        NextDay();
        profile().player().SetLevel(c.level);
        EXPECT_EQ(rating->HandleRatingPrompt(), c.prompt) << c.level;
    }
    rating->Rate(1);
    profile().player().SetLevel(30);
    NextDay();
    EXPECT_FALSE(rating->HandleRatingPrompt());
}

TEST_F(RatingManagerTest, AScoreAtTheThresholdOpensTheStoreAndKeepsTheReturnFreeOfAdverts) {
    auto* ads = Engine::Node::Create("AdvertisingManager")->AddComponent<Corvane::AdvertisingManager>();
    ads->showInterstitialOnResume = true;
    std::vector<int> rated;
    Engine::Subscription onRated = RatingManager::OnUserRated.Subscribe(nullptr, [&](int s) { rated.push_back(s); });
    EXPECT_FALSE(rating->Rate(3));
    EXPECT_TRUE(ads->showInterstitialOnResume);
    EXPECT_TRUE(rating->Rate(4));
    EXPECT_FALSE(ads->showInterstitialOnResume);
    EXPECT_EQ(Engine::Application::openedUrls(),
              std::vector<std::string>{"https://play.example.com/store/apps/tessavale"});
    EXPECT_EQ(rated, (std::vector<int>{3, 4}));
    EXPECT_EQ(profile().rating().ratedCounter(), 2);
    EXPECT_EQ(profile().rating().starsRated(), 4);
    EXPECT_EQ(profile().rating().lastRatedLevel(), 5);

    // No address, or one that cannot open: nothing opens and the next return may show an advert.
    ads->showInterstitialOnResume = true;
    for (const char* url : {"", "ftp://example.com/app"}) {
        Corvane::Config::instance().SetValue<std::string>("general.storeUrl", url);
        EXPECT_FALSE(rating->Rate(5)) << url;
        EXPECT_TRUE(ads->showInterstitialOnResume);
    }
    EXPECT_EQ(Engine::Application::openedUrls().size(), 1u);
}

}  // namespace
