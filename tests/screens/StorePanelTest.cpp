// The store popup and its panel on the booted game, with the local store and advert stand-ins: the
// connecting overlay, purchases one at a time, the compact view's choice of offers, the coin sale and the
// free-coins video.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/BuildSettings.h"
#include "foundation/Config.h"
#include "foundation/OnlineTimeManager.h"
#include "profile/Profile.h"
#include "progression/GeneralStoreSaleManager.h"
#include "progression/StoreManager.h"
#include "screens/StorePanel.h"
#include "screens/StorePopup.h"
#include "sdk/ads/LocalAdMediation.h"
#include "sdk/purchasing/LocalPurchaseService.h"
#include "services/ads/AdvertisingManager.h"
#include "tests/screens/MainScreenFixture.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TimeServiceReply.h"
#include "tests/support/UiDriver.h"
#include "ui/navigation/BusyOverlay.h"

namespace ScreensTest {
namespace {

using Corvane::Consent;
using Corvane::Params;
using Corvane::Profile;
using Corvane::StorePanel;
using Sdk::LocalAnswer;
using TestSupport::UiDriver;

// Hands out the one shared store, so a test's scripts reach the same object that the booted game
// buys from and that records the purchase requests.
Sdk::LocalPurchaseService& LocalStore() {
    return Sdk::LocalPurchaseService::Shared();
}

// A test first boots through BootWithStore, then calls OpenStore, and only then may use panel().
// Anything the store must answer differently at its start has to be passed to BootWithStore,
// because the start is scripted before the boot.
class StorePanelTest : public ScreensFixture {
protected:
    // The store's products for sale (all but `unsold`), its start scripted, then the boot with consent
    // and terms settled.
    bool BootWithStore(LocalAnswer start = LocalAnswer::Succeed(), Consent consent = Consent::GRANTED,
                       const std::string& unsold = "") {
        // Scripted ahead of Boot, which sets off the store's start; a delayed answer leaves the
        // product list null after the boot has returned.
        LocalStore().ScriptInitialize(start);
        const std::pair<const char*, double> prices[] = {
            {"coinPack100", 0.99},   {"coinPack500", 4.99}, {"coinPack1000", 9.99},   {"coinPack2500", 19.99},
            {"coinPack6500", 49.99}, {"doublePack", 7.99},  {"beginnerBundle", 2.99}, {"removeAds", 3.99}};
        for (const auto& [id, price] : prices) {
            // The skipped product is unknown to the store but stays in the game's own list, where
            // it is marked as not available to purchase.
            if (id == unsold) continue;
            char text[16];
            std::snprintf(text, sizeof text, "$%.2f", price);
            // The price goes in twice, as the text a tile shows and as a number: 4.99 gives
            // "$4.99" on the button.
            LocalStore().SetProduct(id, {{text, price, "USD", id, ""}, true, std::nullopt, 30});
        }
        if (!Boot()) return false;
        // The three steps after the boot run with consent granted whatever the caller asked for.
        // The requested value replaces it afterwards, so a test with DENIED meets the refusal
        // first in the store.
        Profile::instance().settings().general().SetConsent(Consent::GRANTED);
        Profile::instance().player().SetTermsAccepted(true);
        Step(3);
        Profile::instance().settings().general().SetConsent(consent);
        // Drops what the boot reported, since tests compare the recorded events with exact lists.
        analytics().Clear();
        return true;
    }
    void OpenStore() {
        // The popup gets 0.6 seconds to open, so that tests can tap its tiles straight after this
        // call.
        popups().Show("store", {}, Params(), false);
        RunFor(0.6);
    }
    // Null when the popup is missing or is of another class, so tests assert on panel() before
    // they go through either pointer.
    Corvane::StorePopup* popup() { return dynamic_cast<Corvane::StorePopup*>(popups().GetPopup("store")); }
    StorePanel* panel() { return popup() ? popup()->panel() : nullptr; }
    // Dereferences the product list without a check, so it may be called only once the store has
    // answered. The result points into the manager's list and is null for an id that is not there.
    const Sdk::Product* Product(const std::string& id) {
        for (const Sdk::Product& product : *Corvane::StoreManager::instance->products())
            if (product.definition.id == id) return &product;
        return nullptr;
    }
    static bool Busy() { return Corvane::BusyOverlay::instance->showing(); }
};

TEST_F(StorePanelTest, UntilTheStoreAnswersTheConnectingOverlayStandsInForTheList) {
    // The answer takes 20 seconds, longer than the boot, which leaves time to look at the panel
    // without products.
    ASSERT_TRUE(BootWithStore(LocalAnswer::Succeed(20.0)));
    ASSERT_EQ(Corvane::StoreManager::instance->products(), nullptr);
    OpenStore();
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(UiDriver::IsShown("ConnectingOverlay"));
    EXPECT_FALSE(UiDriver::IsShown("Viewport"));
    EXPECT_FALSE(UiDriver::IsShown("MoreOffersButton"));
    // The limit of 25 seconds lies above the scripted 20, so running into it means that the
    // products never came.
    ASSERT_TRUE(RunUntil([] { return Corvane::StoreManager::instance->products() != nullptr; }, 25.0));
    // One more step lets the panel take up the products that have just arrived.
    Step();
    EXPECT_FALSE(UiDriver::IsShown("ConnectingOverlay"));
    EXPECT_TRUE(UiDriver::IsShown("Viewport"));
    EXPECT_EQ(UiDriver::TextOf("CoinPack500/BuyButton/PriceText"), "$4.99");
    EXPECT_EQ(UiDriver::TextOf("CoinPack500/CoinsBg/CountText"), "500");
    EXPECT_EQ(UiDriver::TextOf("CoinPack2500/Discount/DiscountText"), "-10%");
}

TEST_F(StorePanelTest, ATileBuysItsProductOnceEvenWhenTappedAgainAndTheCoinsArrive) {
    ASSERT_TRUE(BootWithStore());
    // The answer comes after one second, which keeps the purchase open while the second tap is
    // tried.
    LocalStore().ScriptPurchase(Sdk::PurchaseScript{LocalAnswer::Succeed(1.0)});
    OpenStore();
    ASSERT_NE(panel(), nullptr);
    const int coins = Profile::instance().player().coins();

    ASSERT_TRUE(UiDriver::Tap("CoinPack500/BuyButton"));
    EXPECT_TRUE(Busy());
    EXPECT_TRUE(panel()->purchasePending());
    EXPECT_EQ(UiInteractions(), (std::vector<std::vector<std::string>>{
                                    {"uiType=\"button\"", "uiName=\"coinPack500\"", "uiLocation=\"StorePanel\""}}));
    // A second tap cannot reach the tile under the overlay; one that did would still buy nothing.
    EXPECT_FALSE(UiDriver::TryTap("CoinPack500/BuyButton"));
    // With the overlay out of the way and the handler called directly, only the pending purchase
    // can stop a second request. The overlay is put back because the test later checks that the
    // end of the purchase takes it down.
    Corvane::BusyOverlay::instance->Hide();
    panel()->OnElementClicked(Product("coinPack500"));
    Corvane::BusyOverlay::instance->Show();
    EXPECT_EQ(LocalStore().purchaseRequests(), std::vector<std::string>{"coinPack500"});

    // Waits for the scripted second to pass; the limit of 3 seconds only stops a purchase that
    // never ends.
    ASSERT_TRUE(RunUntil([&] { return !panel()->purchasePending(); }, 3.0));
    EXPECT_FALSE(Busy());
    EXPECT_EQ(Profile::instance().player().coins(), coins + 500);
    // The saved value is compared as well as the one in memory, so coins that were added but not
    // written would fail here.
    EXPECT_EQ(Saved("player/coins"), coins + 500);
    EXPECT_EQ(popup()->lastPurchaseSucceeded(), std::optional<bool>(true));
    EXPECT_EQ(LocalStore().purchaseRequests().size(), 1u);
}

TEST_F(StorePanelTest, APurchaseThatCannotStartCallsBackFalseAndLeavesNoOverlay) {
    ASSERT_TRUE(BootWithStore(LocalAnswer::Succeed(), Consent::GRANTED, "coinPack100"));
    OpenStore();
    ASSERT_NE(panel(), nullptr);
    // An unsold product is still listed, and its tile can still be tapped; only its availability
    // flag differs.
    ASSERT_NE(Product("coinPack100"), nullptr);
    EXPECT_FALSE(Product("coinPack100")->availableToPurchase);
    ASSERT_TRUE(UiDriver::Tap("CoinPack100/BuyButton"));
    EXPECT_FALSE(Busy());
    EXPECT_FALSE(panel()->purchasePending());
    // The result must be false and not empty: empty would mean that the callback never came.
    EXPECT_EQ(popup()->lastPurchaseSucceeded(), std::optional<bool>(false));
    // The purchase was turned down before any request reached the store.
    EXPECT_TRUE(LocalStore().purchaseRequests().empty());
    // Nothing is stuck: the next tile buys.
    ASSERT_TRUE(UiDriver::Tap("CoinPack500/BuyButton"));
    EXPECT_EQ(LocalStore().purchaseRequests(), std::vector<std::string>{"coinPack500"});
}

// The compact view's choice from the bundles of 2000, 5000 and 12000 coins and the coin packs of 100 to
// 6000, with the beginners' bundle first in the list.
struct CompactCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits only.
    const char* name;
    bool historyEmpty;
    int highestPurchased;
    bool beginnersActive;
    // Zero stands for no particular need; the case with 20000 asks for more than the largest offer
    // of 12000.
    int coinsNeeded;
    // The entries in their sorted order, "+" shown, "-" hidden, "=" left as it was.
    std::vector<std::string> expected;
};

class CompactViewTest : public ::testing::TestWithParam<CompactCase> {};

TEST_P(CompactViewTest, TheCompactViewShowsTheOffersTheHistoryAndTheNeedCallFor) {
    const CompactCase& c = GetParam();
    using T = StorePanel::OrderingType;
    // Listed out of order on purpose, so that the expected order can come only from the sorting in
    // ArrangeCompact.
    std::vector<StorePanel::OrderingElement> entries = {
        {T::BEGINNERS_BUNDLE, 1500, {}},
        {T::COINS, 2500, {}},
        {T::BUNDLES, 5000, {}},
        {T::COINS, 100, {}},
        {T::BUNDLES, 2000, {}},
        {T::COINS, 6000, {}},
        {T::COINS, 500, {}},
        {T::BUNDLES, 12000, {}},
        {T::COINS, 1000, {}},
    };
    // The entries are sorted in place and the result runs parallel to the sorted list: shown[i]
    // belongs to entries[i] as it stands after the call.
    const auto shown =
        StorePanel::ArrangeCompact(entries, c.historyEmpty, c.highestPurchased, c.beginnersActive, c.coinsNeeded);
    // Stops the test before the loop could index past the end of a shorter result.
    ASSERT_EQ(shown.size(), entries.size());
    std::vector<std::string> got;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const char* mark = shown[i] == StorePanel::Visibility::SHOWN    ? "+"
                           : shown[i] == StorePanel::Visibility::HIDDEN ? "-"
                                                                        : "=";
        const char* kind = entries[i].orderType == T::BEGINNERS_BUNDLE ? "beginners"
                           : entries[i].orderType == T::BUNDLES        ? "bundle"
                                                                       : "coins";
        // Puts mark, kind and amount into one string, such as "+bundle2000", so a single
        // comparison covers both order and visibility.
        got.push_back(std::string(mark) + kind + std::to_string(entries[i].coinsAmount));
    }
    EXPECT_EQ(got, c.expected);
}

// With an empty history the bundles run upwards and only the smallest, 2000, is shown, beside the
// packs of 100 and 500. After a purchase of 1000 with the beginners' bundle inactive, the bundles
// run downwards and 12000 and 5000 are shown, with the packs of 100, 1000 and 2500. A need of
// 20000 exceeds every offer, so all bundles and packs are hidden. The beginners' entry keeps its
// first place and its visibility in all three.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompactViewTest,
    ::testing::Values(CompactCase{"EmptyHistory",
                                  true,
                                  0,
                                  true,
                                  0,
                                  {"=beginners1500", "+bundle2000", "-bundle5000", "-bundle12000", "+coins100",
                                   "+coins500", "-coins1000", "-coins2500", "-coins6000"}},
                      CompactCase{"A1000PackBoughtAndTheBeginnersBundleToo",
                                  false,
                                  1000,
                                  false,
                                  0,
                                  {"=beginners1500", "+bundle12000", "+bundle5000", "-bundle2000", "+coins100",
                                   "-coins500", "+coins1000", "+coins2500", "-coins6000"}},
                      CompactCase{"MoreNeededThanAnyOffer",
                                  true,
                                  0,
                                  true,
                                  20000,
                                  {"=beginners1500", "-bundle2000", "-bundle5000", "-bundle12000", "-coins100",
                                   "-coins500", "-coins1000", "-coins2500", "-coins6000"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Adds a time server on the loopback to the store boot, because whether a sale is running depends
// on the online clock and not on the machine's own.
class StoreSaleTest : public StorePanelTest {
protected:
    // A 35 % sale that ends at 13:00 on a trusted clock that says 12:00.
    bool BootDuringSale() {
        m_timeService.emplace();
        // The host and its reply are in place before the boot, so the game's time requests go to
        // the loopback server from the start.
        Engine::BuildSettings::Set(Corvane::OnlineTimeManager::HOST_SETTING, m_timeService->Url(""));
        m_timeService->Script(
            "/", TestSupport::LoopbackServer::Reply::With(TestSupport::TimeReply("2026-03-10 12:00:00.000000")));
        if (!BootWithStore()) return false;
        Corvane::Config& config = Corvane::Config::instance();
        config.SetRawEntry(Corvane::GeneralStoreSaleManager::ENABLED_KEY, true);
        config.SetRawEntry(Corvane::GeneralStoreSaleManager::PERCENT_KEY, 35);
        config.SetRawEntry(Corvane::GeneralStoreSaleManager::END_TIME_KEY, "20260310130000");
        // The entries were written after the boot, so the sale manager has to be told to read them
        // again.
        Corvane::GeneralStoreSaleManager::instance->RefreshValues();
        // The status is awaited instead of read at once; if the sale never becomes active this
        // returns false and the test's assertion stops it.
        return RunUntil([] {
            return Corvane::GeneralStoreSaleManager::instance->status() ==
                   Corvane::GeneralStoreSaleManager::Status::ACTIVE;
        });
    }
    void TearDown() override {
        // The setting outlives a single test and has to be removed. The server goes last, after
        // the base class has torn the game down, so that the game never outlives the server it
        // asks.
        Engine::BuildSettings::Unset(Corvane::OnlineTimeManager::HOST_SETTING);
        StorePanelTest::TearDown();
        m_timeService.reset();
    }
    std::optional<TestSupport::LoopbackServer> m_timeService;
};

TEST_F(StoreSaleTest, ASaleShowsTheNewAndOldCoinsMarksThePurchaseAndItsEndSwitchesTheHeaderBack) {
    ASSERT_TRUE(BootDuringSale());
    OpenStore();
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(UiDriver::IsShown("SaleHeader"));
    EXPECT_FALSE(UiDriver::IsShown("StorePanel/Header"));
    EXPECT_FALSE(UiDriver::TextOf("SaleHeader/TimerText").empty());
    EXPECT_TRUE(UiDriver::IsShown("CoinPack1000/CoinsBgSale"));
    EXPECT_FALSE(UiDriver::IsShown("CoinPack1000/CoinsBg"));
    // 1000 coins and 35 % more make 1350; the old count stays beside it.
    EXPECT_EQ(UiDriver::TextOf("CoinPack1000/CoinsBgSale/NewCountText"), "1350");
    EXPECT_EQ(UiDriver::TextOf("CoinPack1000/CoinsBgSale/OldCountText"), "1000");
    EXPECT_EQ(UiDriver::TextOf("CoinPack1000/SaleTag/SaleText"), "35%");
    // These three tiles take no part in the coin sale, so they carry neither the sale background
    // nor the tag.
    for (const char* tile : {"RemoveAds", "DoublePack", "BeginnersBundle"}) {
        SCOPED_TRACE(tile);
        EXPECT_FALSE(UiDriver::IsShown(std::string(tile) + "/CoinsBgSale"));
        EXPECT_FALSE(UiDriver::IsShown(std::string(tile) + "/SaleTag"));
    }

    // A sale pack's purchase carries the sale in its context.
    LocalStore().ScriptPurchase(Sdk::PurchaseScript{LocalAnswer::Never()});
    ASSERT_TRUE(UiDriver::Tap("CoinPack1000/BuyButton"));
    const Corvane::StoreManager::Context* context = Corvane::StoreManager::instance->PurchaseContext("coinPack1000");
    ASSERT_NE(context, nullptr);
    ASSERT_NE(context->Get<bool>("isGeneralSaleActive"), nullptr);
    EXPECT_TRUE(*context->Get<bool>("isGeneralSaleActive"));
    EXPECT_EQ(*context->Get<std::string>("saleName"), "GeneralStoreSale");
    // The percentage is carried as a fraction: 35 becomes 0.35.
    EXPECT_FLOAT_EQ(*context->Get<float>("extraPercentage"), 0.35f);
    // The id is the date part of the sale's end time, the first eight digits of 20260310130000.
    EXPECT_EQ(*context->Get<std::string>("saleId"), "20260310");
    // Counted in minutes, from 12:00 to 13:00; the tolerance of one covers the time the test has
    // run since the clock was set.
    EXPECT_NEAR(*context->Get<float>("saleTimeLeft"), 60.0f, 1.0f);

    // The sale ends while the store is open.
    const int refreshes = panel()->refreshCount();
    // Moves the end to 11:00, which already lies behind the clock's 12:00, so the next refresh
    // finds the sale over.
    Corvane::Config::instance().SetRawEntry(Corvane::GeneralStoreSaleManager::END_TIME_KEY, "20260310110000");
    Corvane::GeneralStoreSaleManager::instance->RefreshValues();
    RunFor(0.2);
    EXPECT_EQ(Corvane::GeneralStoreSaleManager::instance->status(), Corvane::GeneralStoreSaleManager::Status::OVER);
    EXPECT_FALSE(UiDriver::IsShown("SaleHeader"));
    EXPECT_TRUE(UiDriver::IsShown("StorePanel/Header"));
    auto* layout = UiDriver::Find("Content")->GetComponent<Engine::VerticalLayoutGroup>();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->padding().top, -5);
    // The switch costs exactly one refresh, not one for each frame of the 0.2 seconds.
    EXPECT_EQ(panel()->refreshCount(), refreshes + 1);
    EXPECT_EQ(UiDriver::TextOf("CoinPack1000/CoinsBg/CountText"), "1000");
}

// ---- free coins

class FreeCoinsTest : public StorePanelTest {
protected:
    bool BootWithVideo(Consent consent) {
        if (!BootWithStore(LocalAnswer::Succeed(), consent)) return false;
        // Without this there would be no video to offer; the panel notices it by polling, so tests
        // run on for a while after opening the store.
        Sdk::LocalAdMediation::Shared().SetRewardedVideoAvailable(true);
        return true;
    }
    // Returns the started adverts in their order, each cut to its type and name, counted since the
    // boot cleared the events.
    std::vector<std::vector<std::string>> AdsStarted() const {
        std::vector<std::vector<std::string>> out;
        for (const Report& report : Events("adStarted")) out.push_back(Describe(report, 2));
        return out;
    }
};

TEST_F(FreeCoinsTest, ACompletedVideoAddsTheCoinsItsButtonShowsOnceAndSavesTheLoweredDailyLimit) {
    ASSERT_TRUE(BootWithVideo(Consent::GRANTED));
    OpenStore();
    RunFor(1.5);  // the advert's availability is polled
    ASSERT_TRUE(UiDriver::IsShown("RewardedVideoButton"));
    EXPECT_EQ(UiDriver::TextOf("RewardedVideoButton/Count"), "25");
    EXPECT_EQ(UiDriver::TextOf("RewardedVideoCounterText"), "5");
    const int coins = Profile::instance().player().coins();

    ASSERT_TRUE(UiDriver::Tap("RewardedVideoButton"));
    EXPECT_EQ(AdsStarted(),
              (std::vector<std::vector<std::string>>{{"adType=\"rewardedVideo\"", "adName=\"storeFreeCoins\""}}));
    EXPECT_TRUE(panel()->videoPending());
    // Calls the handler directly, so the pending video itself has to refuse the second press.
    panel()->OnButtonClicked("RewardedVideoButton");  // a second press while it plays
    EXPECT_EQ(AdsStarted().size(), 1u);

    ASSERT_TRUE(RunUntil([&] { return !panel()->videoPending(); }, 3.0));
    EXPECT_TRUE(UiDriver::IsShown("Viewport"));
    EXPECT_EQ(Profile::instance().player().coins(), coins + 25);
    EXPECT_EQ(Saved("player/coins"), coins + 25);
    // The limit goes from 5 to 4 in the save as well as on the screen.
    EXPECT_EQ(Saved("advertisement/storeRVCounter"), 4);
    EXPECT_EQ(UiDriver::TextOf("RewardedVideoCounterText"), "4");
}

struct DeniedCase {
    // Serves as the path of the button to tap and also as the name of the test.
    const char* answer;
    bool videoStarts;
};

// The fixture already brings in the test base class, so the parameter comes through
// WithParamInterface instead of TestWithParam.
class FreeCoinsDeniedTest : public FreeCoinsTest, public ::testing::WithParamInterface<DeniedCase> {};

TEST_P(FreeCoinsDeniedTest, WithoutConsentTheConfirmationComesFirstAndOnlyAnAcceptStartsTheVideo) {
    ASSERT_TRUE(BootWithVideo(Consent::DENIED));
    OpenStore();
    RunFor(1.5);
    ASSERT_TRUE(UiDriver::Tap("RewardedVideoButton"));
    RunFor(0.6);
    ASSERT_EQ(CurrentPopup(), "targetedAdsRewardedVideo");
    // No advert may be reported while the question is still open.
    EXPECT_TRUE(AdsStarted().empty());
    ASSERT_TRUE(UiDriver::Tap(GetParam().answer));
    // Either answer leads back to the store; what differs is whether a video has started.
    EXPECT_EQ(CurrentPopup(), "store");
    EXPECT_EQ(AdsStarted().size(), GetParam().videoStarts ? 1u : 0u);
    EXPECT_EQ(panel()->videoPending(), GetParam().videoStarts);
}

INSTANTIATE_TEST_SUITE_P(Answers, FreeCoinsDeniedTest,
                         ::testing::Values(DeniedCase{"AcceptButton", true}, DeniedCase{"DeclineButton", false}),
                         [](const auto& info) { return std::string(info.param.answer); });

// ---- the way in

class StoreFromMainTest : public MainScreenFixture {};

TEST_F(StoreFromMainTest, ATapOnTheMainScreensCoinsOpensTheStoreInFullView) {
    ASSERT_TRUE(BootToMain());
    RunFor(1.0);
    // Makes sure that no other popup is open, which could otherwise take the tap.
    ASSERT_EQ(CurrentPopup(), "");
    ASSERT_TRUE(UiDriver::Tap("TopBar/CoinCounterSlot/CoinCounter"));
    RunFor(0.6);
    ASSERT_EQ(CurrentPopup(), "store");
    auto* store = dynamic_cast<Corvane::StorePopup*>(popups().GetPopup("store"));
    ASSERT_NE(store, nullptr);
    // The store has to be in full view when opened from the coin counter, not in the compact one.
    EXPECT_TRUE(store->panel()->fullView());
    // Escape closes only the popup and leaves the main screen where it was.
    ASSERT_TRUE(UiDriver::Key("Escape"));
    Step();
    EXPECT_EQ(CurrentPopup(), "");
    EXPECT_EQ(CurrentScreen(), "main");
}

}  // namespace
}  // namespace ScreensTest
