// The service pages on the booted game: the ad-removal switch and the advert requests, the notification
// buttons, the simulated updates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/DebugAdvertisingPopup.h"
#include "debug/DebugButtonControl.h"
#include "debug/DebugNotificationsPopup.h"
#include "debug/DebugVersionUpdatePopup.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Button.h"
#include "foundation/Config.h"
#include "foundation/Decimal.h"
#include "profile/Profile.h"
#include "services/ads/AdvertisingManager.h"
#include "tests/debug/DebugPagesFixture.h"
#include "ui/navigation/ScreenManager.h"

namespace DebugTest {
namespace {

using Corvane::AdvertisingManager;
using Corvane::Profile;
using TestSupport::UiDriver;

class DebugAdvertisingPageTest : public DebugPagesFixture {
protected:
    static void AddPurchase(const std::string& product) {
        const Corvane::Decimal price = *Corvane::Decimal::Parse("1.99");
        Profile::instance().purchases().Add(product, Engine::DateTime(2026, 1, 2), price, price, "USD");
    }
    static std::vector<std::string> Products() {
        std::vector<std::string> products;
        for (const auto& record : Profile::instance().purchases().history()) products.push_back(record.product());
        return products;
    }
    bool Switch(const std::string& row) {
        if (!Tap(row + "/Toggle")) return false;
        RunFor(1.0);  // the switch reports once its slide has finished
        return true;
    }
};

TEST_F(DebugAdvertisingPageTest, RemoveAdsDropsTheRemovalRecordsAndHidesTheBanner) {
    ASSERT_TRUE(BootUnlocked());
    Profile::instance().player().SetLevel(30);  // past every advert's minimum level
    AddPurchase("removeAds");
    AddPurchase("coinPack");
    AddPurchase("doublePack");
    AdvertisingManager& ads = *AdvertisingManager::instance;
    ads.ShowBanner();
    ASSERT_TRUE(ads.bannerShowing());
    OpenPage<Corvane::DebugAdvertisingPopup>();

    ASSERT_TRUE(Switch("Remove Ads"));
    EXPECT_TRUE(Profile::instance().player().adsRemoved());
    EXPECT_EQ(Products(), (std::vector<std::string>{"coinPack"}));
    EXPECT_FALSE(ads.bannerShowing());
    const auto saved = SavedProfile();
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["purchases"]["history"].size(), 1u);

    // Off again: the banner comes back only where the banner rules allow it.
    Corvane::Config::instance().SetValue<int>("ads.banners.minimumLevel", 50);
    ASSERT_TRUE(Switch("Remove Ads"));
    EXPECT_FALSE(Profile::instance().player().adsRemoved());
    EXPECT_FALSE(ads.bannerShowing());
    Corvane::Config::instance().SetValue<int>("ads.banners.minimumLevel", 0);
    ASSERT_TRUE(Switch("Remove Ads"));
    ASSERT_TRUE(Switch("Remove Ads"));
    EXPECT_TRUE(ads.bannerShowing());
}

TEST_F(DebugAdvertisingPageTest, ARefusedInterstitialIsAnsweredAtOnce) {
    ASSERT_TRUE(BootUnlocked());
    OpenPage<Corvane::DebugAdvertisingPopup>();
    Step(2);
    Corvane::DebugButtonControl* button = Row<Corvane::DebugButtonControl>("Show Interstitial Ad");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->button()->interactable());  // no interstitial is ready on this machine
    ASSERT_EQ(Corvane::AdvertisingManager::OnInterstitialShown.listenerCount(), 0u);
    button->button()->onClick.Invoke();  // a press the service then refuses
    EXPECT_EQ(Toast(), "Interstitial ad closed");
    EXPECT_EQ(Corvane::AdvertisingManager::OnInterstitialShown.listenerCount(), 0u);  // the handler let go
}

class DebugNotificationsPageTest : public DebugPagesFixture {};

TEST_F(DebugNotificationsPageTest, TwentyNineSortedButtonsScheduleTheirNotification) {
    ASSERT_TRUE(BootUnlocked());
    OpenPage<Corvane::DebugNotificationsPopup>();
    const std::vector<std::string> titles = RowTitles();
    ASSERT_EQ(titles.size(), 31u);
    EXPECT_EQ(titles[0], "Basic Notifications");
    EXPECT_EQ(titles[2], "Send \"Bonus Ftue 2 After 24H\"");
    EXPECT_EQ(titles[20], "Send \"Come Back 1\"");  // after the eighteen bonus notifications
    EXPECT_EQ(titles.back(), "Send \"Ftue Day 3\"");
    ASSERT_TRUE(Tap("Send \"Come Back 1\""));
    EXPECT_EQ(Toast(), "Notification scheduled. Minimize or quit to get it.");

    ASSERT_TRUE(Tap("Motivational Notifications/Toggle"));
    RunFor(1.0);
    EXPECT_NE(Corvane::Config::instance().GetValue<bool>("notifications.motivationalEnabled", false),
              Corvane::Config::instance().rawEntries().find("notifications.motivationalEnabled")->second.get<bool>());
}

class DebugVersionUpdatePageTest : public DebugPagesFixture {};

TEST_F(DebugVersionUpdatePageTest, ASimulatedMandatoryUpdateLeavesForTheSplashAndItsPopup) {
    ASSERT_TRUE(BootUnlocked());
    OpenPage<Corvane::DebugVersionUpdatePopup>();
    ASSERT_TRUE(Tap("Simulate Mandatory Update"));
    RunFor(3.0);
    EXPECT_EQ(CurrentScreen(), "splash");
    EXPECT_EQ(CurrentPopup(), "mandatoryUpdate");
    EXPECT_EQ(Profile::instance().versionUpdate().result(), Corvane::UpdateAction::MANDATORY_UPDATE);
}

TEST_F(DebugVersionUpdatePageTest, ASimulatedSuggestedUpdateIsOfferedAtOnceEvenRightAfterAnEarlierOffer) {
    ASSERT_TRUE(BootUnlocked());
    // Offered a moment ago: left to itself the next offer would wait a day.
    const Engine::DateTime offered = Engine::DeviceClock::Current().LocalNow();
    Profile::instance().versionUpdate().SetMessageShownTime(offered);
    OpenPage<Corvane::DebugVersionUpdatePopup>();
    ASSERT_TRUE(Tap("Simulate Suggested Update"));
    RunFor(3.0);
    EXPECT_EQ(CurrentScreen(), "splash");
    EXPECT_EQ(CurrentPopup(), "suggestedUpdate");
    EXPECT_EQ(Container("debugEntry"), nullptr);
    EXPECT_EQ(Profile::instance().versionUpdate().result(), Corvane::UpdateAction::SUGGESTED_UPDATE);
    // The offer stamps its own time again (the simulation had unset it).
    EXPECT_GE(Profile::instance().versionUpdate().messageShownTime(), offered);
}

TEST_F(DebugVersionUpdatePageTest, TheResetShowsNoResultAndNoDates) {
    ASSERT_TRUE(BootUnlocked());
    Profile::instance().versionUpdate().SetResult(Corvane::UpdateAction::SUGGESTED_UPDATE);
    Profile::instance().versionUpdate().SetCheckTime(Engine::DateTime(2026, 2, 3, 4, 5, 0));
    OpenPage<Corvane::DebugVersionUpdatePopup>();
    EXPECT_EQ(UiDriver::TextOf("Result/Value"), "Suggested Update");
    EXPECT_EQ(UiDriver::TextOf("Last Checked/Value"), "2026-02-03, 04:05");
    ASSERT_TRUE(Tap("Reset"));
    Step();
    EXPECT_EQ(Toast(), "Version update data was reset");
    EXPECT_EQ(UiDriver::TextOf("Result/Value"), "None");
    EXPECT_EQ(UiDriver::TextOf("Last Checked/Value"), "-");
    EXPECT_EQ(UiDriver::TextOf("Popup Shown/Value"), "-");
    EXPECT_EQ(UiDriver::TextOf("Checked Version/Value"), "None");
}

}  // namespace
}  // namespace DebugTest
