// The store on the shipped catalogue through the local purchase service: a purchase granted, recorded,
// saved, reported and only then confirmed; purchases that come again; receipts that do not verify; saves
// that fail; failures and their reports; restores on both stores; contexts per product; prices for display;
// the payouts with and without the coin sale.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/FileSystem.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Font.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/Config.h"
#include "foundation/OnlineTimeManager.h"
#include "profile/Profile.h"
#include "progression/GeneralStoreSaleManager.h"
#include "progression/StoreManager.h"
#include "progression/StorePurchaseHandler.h"
#include "sdk/purchasing/LocalPurchaseService.h"
#include "tests/progression/ProgressionFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RecordingAnalyticsLogger.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"
#include "ui/navigation/BannerState.h"

namespace {

using Corvane::AnalyticsParams;
using Corvane::Decimal;
using Corvane::Profile;
using Corvane::StoreManager;
using Corvane::StorePurchaseHandler;
using Engine::DateTime;
using Sdk::LocalAnswer;
using Sdk::PurchaseFailureReason;
using Strings = std::vector<std::string>;

// The same shared service that StoreManager talks to, so whatever a test scripts here decides how
// the store's next start, purchase or restore is answered.
Sdk::LocalPurchaseService& LocalStore() {
    return Sdk::LocalPurchaseService::Shared();
}

// Built from text because a double cannot hold 4.99 exactly, and the recorded prices are compared
// for equality.
Decimal D(const char* text) {
    return Decimal::Parse(text).value();
}

// A banner that counts how often it was taken down.
class CountingBanner final : public Corvane::BannerState {
public:
    bool CanShowBanner() const override { return false; }
    bool bannerShowing() const override { return showing; }
    void HideBanner() override {
        showing = false;
        ++hidden;
    }
    // Starts as shown, so that taking the banner down is a visible change.
    bool showing = true;
    int hidden = 0;
};

// One install of the game, started and restarted on the same data folder: configuration, the profile from
// its file, analytics with a recording back end, the coin sale, and the store with its payout handler on
// one node, exactly as the main scene places them. The local store sells every product of the catalogue.
class StoreManagerTest : public ::testing::Test {
protected:
    void TearDown() override { End(); }

    // How the store's start goes: answered with its products, never answered, or left to the test.
    enum class Service { ANSWERS, SILENT, NOT_STARTED };

    // Starts (or restarts) the game; the store has its products when this returns, unless told otherwise.
    void Start(const std::string& platform = "Android", Service service = Service::ANSWERS) {
        // Ending the previous run first makes a second Start() in one test a restart. On the first
        // call there is no harness yet and End() has nothing to stop.
        End();
        Engine::RuntimeOptions options;
        // The folder stays the same for the whole test. That carries the profile and the local
        // store's state file from one start to the next.
        options.dataFolder = install.path();
        options.application.platform = platform;
        harness = std::make_unique<TestSupport::TestRuntime>(options);
        ASSERT_TRUE(Corvane::Config::instance().Load());
        // The first start finds no profile file, so a fresh profile is written; a restart reads
        // the file back. This save comes before the OnPostSave subscription below and so does not
        // count in saves.
        if (!Profile::instance().Load()) {
            Profile::instance().Reset();
            ASSERT_TRUE(Profile::instance().Save());
        }
        Engine::Node* analyticsNode = Engine::Node::Create("Analytics");
        auto* analytics = analyticsNode->AddComponent<Corvane::AnalyticsManager>();
        reports = analyticsNode->AddComponent<TestSupport::RecordingAnalyticsLogger>();
        analytics->Init();
        Corvane::BannerState::SetCurrent(&banner);
        sale = Engine::Node::Create("Sale")->AddComponent<Corvane::GeneralStoreSaleManager>();
        sale->Init();
        Engine::Node* storeNode = Engine::Node::Create("StoreManager");
        store = storeNode->AddComponent<StoreManager>();
        storeNode->AddComponent<StorePurchaseHandler>();
        // Prices are set before the service starts, since the start is what hands the products to
        // the store. A test that wants other prices uses NOT_STARTED and overwrites them before
        // calling Init() itself.
        Sell();
        LocalStore().ScriptInitialize(service == Service::SILENT ? LocalAnswer::Never() : LocalAnswer::Succeed());
        // The fixture outlives a restart, so the count left by the previous run has to be cleared.
        saves = 0;
        // Counts each post-save event whatever its bool says.
        onSave = Profile::OnPostSave.Subscribe(nullptr, [this](bool) { ++saves; });
        // Turns each event into one line of text, such as "complete(coinPack500, pack)". Both
        // pointers may be null: a missing product reads "none", and a missing context or tag reads
        // "-".
        onComplete = StoreManager::OnPurchaseComplete.Subscribe(
            nullptr, [this](bool success, const Sdk::Product* product, const StoreManager::Context* context) {
                const std::string* tag = context ? context->Get<std::string>("tag") : nullptr;
                completed.push_back(std::string(success ? "complete(" : "failed(") +
                                    (product ? product->definition.id : "none") + ", " + (tag ? *tag : "-") + ")");
                // Read inside the event, because by the time Buy() returns the confirmation has
                // normally followed and the order could no longer be told.
                confirmedWhenRaised = LocalStore().confirmed().size();
            });
        onRestored = StoreManager::OnPurchaseRestored.Subscribe(
            nullptr, [this](bool success, const StoreManager::Context* context) {
                const std::string* tag = context ? context->Get<std::string>("tag") : nullptr;
                restored.push_back(std::string(success ? "restored(" : "notRestored(") + (tag ? *tag : "-") + ")");
            });
        // Cleared before Init(), so the lists hold only what this run raises, including anything
        // that arrives during the start.
        completed.clear();
        restored.clear();
        if (service == Service::NOT_STARTED) return;
        store->Init();
        if (service == Service::ANSWERS) {
            // The service answers on a later step, not inside Init(), so one step is needed before
            // the products are there.
            harness->Step();
            ASSERT_TRUE(store->initialized());
        }
    }
    void End() {
        // The subscriptions go first because their callbacks capture this fixture. The raw
        // pointers are cleared next, since the components they point to belong to the runtime that
        // ends below.
        onSave = {};
        onComplete = {};
        onRestored = {};
        store = nullptr;
        sale = nullptr;
        reports = nullptr;
        if (harness) harness->End();
        harness.reset();
    }
    // The prices of the local store, in US dollars unless a test sets its own.
    void Sell() {
        const std::pair<const char*, double> prices[] = {
            {"coinPack100", 0.99},   {"coinPack500", 4.99}, {"coinPack1000", 9.99},   {"coinPack2500", 19.99},
            {"coinPack6500", 49.99}, {"doublePack", 7.99},  {"beginnerBundle", 2.99}, {"removeAds", 3.99}};
        for (const auto& [id, price] : prices) {
            // Room for the longest price here, "$49.99", with its terminator; snprintf would cut a
            // longer text rather than overrun.
            char text[16];
            std::snprintf(text, sizeof text, "$%.2f", price);
            LocalStore().SetProduct(id, {{text, price, "USD", id, ""}, true, std::nullopt, 30});
        }
    }
    static AnalyticsParams Tag(const std::string& tag) { return AnalyticsParams{{"tag", tag}}; }
    void Buy(const std::string& id, const AnalyticsParams* context = nullptr) {
        // Purchase() only makes the request; the answer arrives with the next step. A purchase
        // scripted to answer late is still open when Buy() returns, so such tests call Purchase()
        // and RunFor() themselves.
        store->Purchase(id, context);
        harness->Step();
    }
    // The reports of that name so far.
    std::vector<const TestSupport::RecordingAnalyticsLogger::Report*> Reports(const std::string& name) const {
        // The pointers lead into the recorder's own list, which may move when it grows. Use them
        // before the next purchase, and call Reports() again after it.
        std::vector<const TestSupport::RecordingAnalyticsLogger::Report*> out;
        for (const auto& report : reports->reports())
            if (report.name == name) out.push_back(&report);
        return out;
    }
    // A reference to the live profile: what it shows changes with each purchase and with a
    // restart.
    static const std::vector<Corvane::ProfilePurchases::Purchase>& History() {
        return Profile::instance().purchases().history();
    }
    static int Coins() { return Profile::instance().player().coins(); }

    TestSupport::TempFolder install;
    std::unique_ptr<TestSupport::TestRuntime> harness;
    TestSupport::RecordingAnalyticsLogger* reports = nullptr;
    Corvane::GeneralStoreSaleManager* sale = nullptr;
    StoreManager* store = nullptr;
    // Not replaced by Start(), so hidden counts over the whole test, restarts included.
    CountingBanner banner;
    int saves = 0;
    Strings completed;
    Strings restored;
    std::size_t confirmedWhenRaised = 0;
    Engine::Subscription onSave;
    Engine::Subscription onComplete;
    Engine::Subscription onRestored;
};

}  // namespace

TEST_F(StoreManagerTest, ACoinPackIsGrantedRecordedAndSavedOnceBeforeTheStoreHearsItIsDone) {
    Start();
    const AnalyticsParams context = Tag("pack");
    // Tests compare with the balance before the purchase, so they do not depend on what a fresh
    // profile starts with.
    const int coins = Coins();
    Buy("coinPack500", &context);

    EXPECT_EQ(Coins(), coins + 500);
    ASSERT_EQ(History().size(), 1u);
    const auto& record = History()[0];
    // Index 1 relies on the order of the shipped catalogue. The check on the next line stops the
    // test if that order changes, before the wrong product is compared.
    const Sdk::Product* product = &store->products()->at(1);
    ASSERT_EQ(product->definition.id, "coinPack500");
    EXPECT_EQ(record.product(), "coinPack500");
    EXPECT_EQ(record.price(), D("4.99"));
    EXPECT_EQ(record.originalPrice(), D("4.99"));
    EXPECT_EQ(record.originalCurrency(), "USD");
    EXPECT_EQ(record.date().Kind(), Engine::DateTimeKind::UTC);
    // At most now, not equal to it, since time may have passed between the purchase and this
    // check.
    EXPECT_LE(record.date(), Engine::DeviceClock::Current().UtcNow());
    EXPECT_FALSE(product->transactionID.empty());
    // The profile keeps the store's own transaction id. It ties a record to the purchase the
    // service confirms, or delivers again.
    EXPECT_EQ(record.transactionId(), product->transactionID);
    // Coins and record go out in a single save, so the file cannot hold one without the other.
    EXPECT_EQ(saves, 1);

    const auto iap = Reports("IAP");
    ASSERT_EQ(iap.size(), 1u);
    ASSERT_TRUE(iap[0]->received);
    EXPECT_EQ(*iap[0]->received, (Corvane::AnalyticsManager::TransactionList{{"currency", "coins", 500}}));
    EXPECT_EQ(iap[0]->productId, "coinPack500");
    ASSERT_TRUE(iap[0]->parameters);
    EXPECT_EQ(*iap[0]->parameters->Get<std::string>("tag"), "pack");

    EXPECT_EQ(completed, Strings{"complete(coinPack500, pack)"});
    EXPECT_EQ(confirmedWhenRaised, 0u);  // the event came before the confirmation
    EXPECT_EQ(LocalStore().confirmed(), Strings{product->transactionID});
    // The context is dropped once its purchase has ended, so it cannot attach itself to a later
    // purchase of the same product.
    EXPECT_EQ(store->PurchaseContext("coinPack500"), nullptr);
}

// The confirmation is lost (the store's own note of it fails to be written), so the purchase comes again
// at the next start: it is only confirmed, never granted twice.
TEST_F(StoreManagerTest, APurchaseDeliveredAgainAfterARestartIsOnlyConfirmed) {
    Start();
    const int coins = Coins();
    int stateWrites = 0;
    {
        // The fault fails a rename when the callback returns true. For the first rename of the
        // store's file the count is 1, and 1 > 1 lets it through; for the second it is 2, and that
        // one fails. The fault ends with this block, so the restart writes normally.
        const Engine::FileSystem::ScopedFault fault([&](Engine::FileSystem::Op op, const std::string& path) {
            if (op != Engine::FileSystem::Op::RENAME || path.find("LocalPurchases") == std::string::npos) return false;
            return ++stateWrites > 1;  // the purchase is kept, its confirmation is not
        });
        Buy("coinPack500");
    }
    ASSERT_EQ(History().size(), 1u);
    // Copied before Start(), which loads the profile anew and would leave a reference into the old
    // history without its record.
    const std::string transaction = History()[0].transactionId();

    Start();
    ASSERT_EQ(LocalStore().unconfirmed().size(), 1u);
    harness->Step();  // the store hands the purchase over again
    // These 500 coins come from the first run, read back from the profile file. A second grant
    // would make it 1000.
    EXPECT_EQ(Coins(), coins + 500);
    EXPECT_EQ(History().size(), 1u);
    // Nothing is granted, so there is nothing to save, announce or report; the service is just
    // told that the transaction is done.
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(Reports("IAP").empty());
    EXPECT_EQ(LocalStore().confirmed(), Strings{transaction});
    EXPECT_TRUE(LocalStore().unconfirmed().empty());
}

TEST_F(StoreManagerTest, APurchaseWhoseSaveFailedStaysUnconfirmedAndIsGrantedAtTheNextStart) {
    Start();
    const int coins = Coins();
    {
        TestSupport::LogCapture log;
        // Only the profile's rename fails. The local store's own file is still written, so the
        // service remembers the purchase across the restart.
        const Engine::FileSystem::ScopedFault fault([](Engine::FileSystem::Op op, const std::string& path) {
            return op == Engine::FileSystem::Op::RENAME && path.find("profile.dat") != std::string::npos;
        });
        Buy("coinPack500");
        EXPECT_TRUE(log.Contains("stays unconfirmed"));
    }
    // The event still says complete, because the coins were granted in memory. The failed save
    // shows in the missing confirmation instead, which is what makes the service deliver the
    // purchase again.
    EXPECT_EQ(completed, Strings{"complete(coinPack500, -)"});
    EXPECT_TRUE(LocalStore().confirmed().empty());
    ASSERT_EQ(LocalStore().unconfirmed().size(), 1u);

    Start();  // the file never had the coins
    EXPECT_EQ(Coins(), coins);
    // The first step, inside Start(), brought the products; this one brings the open purchase.
    harness->Step();
    EXPECT_EQ(Coins(), coins + 500);
    // The first run's record was lost together with its coins. The history read from the file does
    // not know the transaction, so it is paid as new and leaves one record, not two.
    ASSERT_EQ(History().size(), 1u);
    EXPECT_EQ(LocalStore().confirmed(), Strings{History()[0].transactionId()});
}

TEST_F(StoreManagerTest, AReceiptThatDoesNotVerifyIsAFailureLeftUnconfirmed) {
    Start();
    Sdk::PurchaseScript forged;
    // The service itself reports a success here; the purchase is turned down by the store's check
    // of the receipt.
    forged.forgedReceipt = true;
    LocalStore().ScriptPurchase("coinPack500", forged);
    const AnalyticsParams context = Tag("forged");
    const int coins = Coins();
    TestSupport::LogCapture log;
    Buy("coinPack500", &context);

    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(History().empty());
    // The receipt is checked before anything touches the profile: no coins, no record, no save.
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(Reports("IAP").empty());
    const auto failures = Reports("purchaseFailed");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(*failures[0]->parameters->Get<std::string>("productID"), "coinPack500");
    EXPECT_EQ(*failures[0]->parameters->Get<std::string>("failedReason"), "signatureInvalid");
    // The failure event still names the product and carries the caller's context, like a failure
    // that comes from the service.
    EXPECT_EQ(completed, Strings{"failed(coinPack500, forged)"});
    EXPECT_TRUE(LocalStore().confirmed().empty());
    // The transaction stays open with the service, since confirming it would mark as delivered
    // something the player did not get.
    EXPECT_EQ(LocalStore().unconfirmed().size(), 1u);
    EXPECT_TRUE(log.Contains("does not verify"));
}

TEST_F(StoreManagerTest, AdRemovalTakesTheBannerDownAndASecondTransactionPaysNothingMore) {
    Start();
    // Looked up by id, so this test does not depend on where ad removal stands in the catalogue.
    const Sdk::Product* removeAds = nullptr;
    for (const Sdk::Product& product : *store->products())
        if (product.definition.id == "removeAds") removeAds = &product;
    ASSERT_NE(removeAds, nullptr);
    EXPECT_EQ(removeAds->definition.type, Sdk::ProductType::NON_CONSUMABLE);  // "Non_Consumable" in the file

    Buy("removeAds");
    EXPECT_TRUE(Profile::instance().player().adsRemoved());
    EXPECT_EQ(banner.hidden, 1);
    EXPECT_TRUE(store->IsOwned("removeAds"));
    // An owned non-consumable cannot be bought again, which is why the second transaction below
    // needs a store that has forgotten the first.
    EXPECT_FALSE(store->CanPurchase("removeAds"));
    const auto iap = Reports("IAP");
    ASSERT_EQ(iap.size(), 1u);
    EXPECT_EQ(*iap[0]->received, (Corvane::AnalyticsManager::TransactionList{{"removeAds", "removeAds", 1}}));

    // The same profile on a new device, whose store has never sold ad removal: a new transaction.
    End();
    // Removed after End(), so that no running service holds the old state. The profile file stays,
    // and with it the record of the first purchase.
    std::filesystem::remove(std::filesystem::path(install.path()) / Sdk::LocalPurchaseService::STATE_FILE);
    Start();
    Profile::instance().player().SetAdsRemoved(false);  // so that a payout would show
    Buy("removeAds");
    // The flag stays false because the history already holds this non-consumable: the new
    // transaction is recorded, but its payout is not applied again.
    EXPECT_FALSE(Profile::instance().player().adsRemoved());
    EXPECT_EQ(banner.hidden, 1);
    ASSERT_EQ(History().size(), 2u);
    EXPECT_EQ(History()[1].product(), "removeAds");
    EXPECT_NE(History()[1].transactionId(), History()[0].transactionId());
    // The purchase still ends as complete for whoever started it; what is left out is the payout
    // and its IAP report.
    EXPECT_EQ(completed, Strings{"complete(removeAds, -)"});
    EXPECT_TRUE(Reports("IAP").empty());
}

TEST_F(StoreManagerTest, AFailedPurchaseIsReportedWithItsReasonAndRecordsNothing) {
    Start();
    Sdk::PurchaseScript cancel;
    cancel.answer = LocalAnswer::Fail();
    cancel.reason = PurchaseFailureReason::USER_CANCELLED;
    LocalStore().ScriptPurchase("coinPack500", cancel);
    const AnalyticsParams context = Tag("cancel");
    Buy("coinPack500", &context);
    const auto failures = Reports("purchaseFailed");
    ASSERT_EQ(failures.size(), 1u);
    // The report carries these two keys in this order. The tag from the purchase context goes to
    // the event but not into this report.
    EXPECT_EQ(failures[0]->parameters->Keys(), (Strings{"productID", "failedReason"}));
    EXPECT_EQ(*failures[0]->parameters->Get<std::string>("productID"), "coinPack500");
    EXPECT_EQ(*failures[0]->parameters->Get<std::string>("failedReason"), "userCancelled");
    EXPECT_EQ(completed, Strings{"failed(coinPack500, cancel)"});
    EXPECT_TRUE(History().empty());
    EXPECT_EQ(store->PurchaseContext("coinPack500"), nullptr);

    // A failure the service describes in words is not reported, but still ends the purchase.
    cancel.describe = true;
    cancel.reason = PurchaseFailureReason::PAYMENT_DECLINED;
    LocalStore().ScriptPurchase("coinPack500", cancel);
    Buy("coinPack500", &context);
    // Still the one report from the cancelled purchase above.
    EXPECT_EQ(Reports("purchaseFailed").size(), 1u);
    // The list was not cleared in between, so both failures appear, with the same product and tag.
    EXPECT_EQ(completed, (Strings{"failed(coinPack500, cancel)", "failed(coinPack500, cancel)"}));
}

TEST(StoreManagerNames, FailureReasonsAreReportedInLowerCamelCase) {
    using R = PurchaseFailureReason;
    // These names are the values of failedReason in the purchaseFailed report, so a changed
    // spelling changes what analytics receives. Each underscore goes and the letter after it
    // becomes a capital: USER_CANCELLED gives "userCancelled".
    const std::pair<R, const char*> cases[] = {{R::PURCHASING_UNAVAILABLE, "purchasingUnavailable"},
                                               {R::EXISTING_PURCHASE_PENDING, "existingPurchasePending"},
                                               {R::PRODUCT_UNAVAILABLE, "productUnavailable"},
                                               {R::SIGNATURE_INVALID, "signatureInvalid"},
                                               {R::USER_CANCELLED, "userCancelled"},
                                               {R::PAYMENT_DECLINED, "paymentDeclined"},
                                               {R::DUPLICATE_TRANSACTION, "duplicateTransaction"},
                                               {R::UNKNOWN, "unknown"}};
    for (const auto& [reason, name] : cases) EXPECT_EQ(StoreManager::FailureReasonName(reason), name);
}

TEST_F(StoreManagerTest, TwoPurchasesInFlightKeepTheirOwnContexts) {
    Start();
    Sdk::PurchaseScript late;
    // The answer comes after one second, which keeps this purchase open through the single step
    // below; RunFor(1.1) then passes that point.
    late.answer = LocalAnswer::Succeed(1.0);
    LocalStore().ScriptPurchase("coinPack500", late);
    const AnalyticsParams first = Tag("first");
    const AnalyticsParams second = Tag("second");
    const int coins = Coins();
    // Purchase() is called directly because Buy() would step the game between the two requests.
    store->Purchase("coinPack500", &first);
    store->Purchase("coinPack100", &second);  // the store refuses it while the first is open
    harness->Step();
    EXPECT_EQ(completed, Strings{"failed(coinPack100, second)"});
    // The refused purchase took away its own context and left the open one's in place: contexts
    // are looked up by product id.
    ASSERT_NE(store->PurchaseContext("coinPack500"), nullptr);
    harness->RunFor(1.1);
    EXPECT_EQ(completed, (Strings{"failed(coinPack100, second)", "complete(coinPack500, first)"}));
    EXPECT_EQ(store->PurchaseContext("coinPack500"), nullptr);
    EXPECT_EQ(Coins(), coins + 500);
}

TEST_F(StoreManagerTest, BeforeTheServiceAnswersNothingCanBeBoughtAndARestoreFailsAtOnce) {
    Start("Android", Service::SILENT);
    EXPECT_FALSE(store->initialized());
    // Null means that the service has not answered yet; it is not an empty list.
    EXPECT_EQ(store->products(), nullptr);
    EXPECT_EQ(store->idsToCoinsValue(), nullptr);
    EXPECT_EQ(store->GetFormattedPriceString("coinPack500", nullptr), "");
    EXPECT_FALSE(store->IsOwned("removeAds"));
    EXPECT_FALSE(store->CanPurchase("coinPack500"));
    store->Purchase("coinPack500");
    // Several steps, to show that the request is not kept and sent later.
    harness->Step(3);
    EXPECT_TRUE(completed.empty());
    // The store turns the purchase away before the service hears of it, so there is neither a
    // request nor a failure event.
    EXPECT_TRUE(LocalStore().purchaseRequests().empty());
    const AnalyticsParams context = Tag("early");
    store->RestorePurchases(&context);
    // Unlike a purchase, a refused restore does raise its event, and does so inside the call, with
    // no step in between.
    EXPECT_EQ(restored, Strings{"notRestored(early)"});
}

TEST_F(StoreManagerTest, ARestoreOnAndroidFailsAtOnceAndOnIosFollowsTheAppleStore) {
    Start("Android");
    const AnalyticsParams context = Tag("settings");
    store->RestorePurchases(&context);
    // No step was taken: outside the Apple store the restore is answered within the call.
    EXPECT_EQ(restored, Strings{"notRestored(settings)"});

    // Each pass restarts the game, which clears restored, so each answer is checked alone.
    for (const bool succeeds : {true, false}) {
        Start("iOS");
        LocalStore().ScriptRestore(succeeds ? LocalAnswer::Succeed() : LocalAnswer::Fail());
        store->RestorePurchases(&context);
        EXPECT_TRUE(restored.empty());  // the Apple store answers later
        harness->Step();
        EXPECT_EQ(restored, Strings{succeeds ? "restored(settings)" : "notRestored(settings)"});
    }

    // A restore keeps its context apart from a purchase that is still open.
    Sdk::PurchaseScript late;
    // This runs on in the iOS game of the last pass. The purchase answers after half a second, so
    // it is open while the restore is asked for and answered, and both are done within 0.6
    // seconds.
    late.answer = LocalAnswer::Succeed(0.5);
    LocalStore().ScriptPurchase("coinPack500", late);
    LocalStore().ScriptRestore(LocalAnswer::Succeed());
    // Removes the "notRestored(settings)" that the last pass left behind.
    restored.clear();
    const AnalyticsParams purchase = Tag("purchase");
    store->Purchase("coinPack500", &purchase);
    store->RestorePurchases(&context);
    harness->RunFor(0.6);
    EXPECT_EQ(restored, Strings{"restored(settings)"});
    EXPECT_EQ(completed, Strings{"complete(coinPack500, purchase)"});
}

TEST_F(StoreManagerTest, TheCatalogueRegistersBothStoreIdsAndTheCoinsOfEachPack) {
    Start("iOS");
    const auto* coins = store->idsToCoinsValue();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->at("coinPack500"), 500);
    EXPECT_EQ(coins->at("beginnerBundle"), 1500);
    // A product that pays no coins has no entry, rather than an entry of 0, so callers must look
    // for the key before reading it.
    EXPECT_EQ(coins->count("removeAds"), 0u);
    // The platform chosen at the start decides which of the two registered ids the product
    // carries; the Android start below gives the other one.
    EXPECT_EQ(store->products()->at(1).definition.storeSpecificId, "com.corvane.tessavale.coins500");
    Start("Android");
    EXPECT_EQ(store->products()->at(1).definition.storeSpecificId, "tessavale.coins.500");
    EXPECT_EQ(StoreManager::CURRENCY_CODE().size(), 103u);
    EXPECT_EQ(StoreManager::CURRENCY_CODE().at("EUR"), "\xE2\x82\xAC");
}

TEST_F(StoreManagerTest, PricesShowTheStoresTextOrTheCodeAndAmount) {
    struct Case {
        const char* product;
        const char* text;
        double price;
        const char* iso;
        bool withFont;
        const char* shown;
    };
    // With a font that cannot draw the store's text, the ISO code and the numeric price are shown
    // instead: a baht sign with code "USD" and 5.00 gives "USD 5". Without a font the symbol is
    // not checked. An ending of ".00" is dropped, so "$4.00" becomes "$4", while "4,00" with a
    // comma stays. Thousands are grouped: 1200 gives "1,200".
    const Case cases[] = {
        {"coinPack100", "$4.00", 4.00, "USD", true, "$4"},
        {"coinPack500", "4,00 \xE2\x82\xAC", 4.00, "EUR", false, "4,00 \xE2\x82\xAC"},
        {"coinPack1000", "4,99\xC2\xA0$", 4.99, "CAD", false, "4,99 $"},
        {"coinPack2500",
         "\xE0\xB8\xBF"
         "4.99",
         4.99, "EUR", true, "EUR 4.99"},
        {"coinPack6500",
         "\xE0\xB8\xBF"
         "5.00",
         5.00, "USD", true, "USD 5"},
        {"doublePack",
         "\xEF\xBF\xA5"
         "1200",
         1200, "JPY", true, "JPY 1,200"},
    };
    // The service must not start yet, because the prices below have to be in place before it hands
    // over its products.
    Start("Android", Service::NOT_STARTED);
    for (const Case& c : cases)
        LocalStore().SetProduct(c.product, {{c.text, c.price, c.iso, "", ""}, true, std::nullopt, 30});
    store->Init();
    harness->Step();
    ASSERT_TRUE(store->initialized());
    const auto font = Engine::Font::Default();
    ASSERT_TRUE(font);
    // The cases that expect "EUR 4.99" and "USD 5" depend on this: a font with the sign would
    // leave the store's text as it is.
    ASSERT_FALSE(font->HasCharacters("\xE0\xB8\xBF")) << "the test needs a font without the baht sign";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        EXPECT_EQ(store->GetFormattedPriceString(c.product, c.withFont ? font.get() : nullptr), c.shown);
    }
    // An unknown product gives an empty text, the same answer as before the service has started.
    EXPECT_EQ(store->GetFormattedPriceString("notAProduct", font.get()), "");
}

TEST_F(StoreManagerTest, ASubscriptionsIntroductoryPriceIsReadExactlyFromItsMicros) {
    Start("Android", Service::NOT_STARTED);
    // "vip" is not among the products that Sell() prices, so this test gives it a price here and
    // registers it below.
    LocalStore().SetProduct("vip", {{"\xEF\xBF\xA5"
                                     "29,800",
                                     29800, "JPY", "VIP", ""},
                                    true,
                                    Sdk::LocalProduct::IntroductoryOffer{"\xEF\xBF\xA5"
                                                                         "14,900",
                                                                         14'900'000'000, "P1M", 1},
                                    30});
    Sdk::PurchaseConfiguration configuration;
    // The shipped products are registered first and "vip" is added after them. StartService() then
    // takes this configuration in place of the start that Init() would make.
    StoreManager::AddProducts(configuration);
    configuration.AddProduct("vip", Sdk::ProductType::SUBSCRIPTION, {{"GooglePlay", "tessavale.vip"}});
    store->StartService(configuration);
    harness->Step();
    ASSERT_TRUE(store->initialized());

    const StoreManager::IntroductoryPriceData* intro = store->GetIntroductoryPriceData("vip");
    ASSERT_NE(intro, nullptr);
    // The offer is given in micros, millionths of the currency unit: 14,900,000,000 / 1,000,000 =
    // 14900. The amount is too large for 32 bits, and Decimal keeps the result exact.
    EXPECT_EQ(intro->localizedPrice, Decimal(14900));
    EXPECT_EQ(intro->isoCurrencyCode, "JPY");
    EXPECT_EQ(intro->ToString(),
              "localizedPriceString = '\xEF\xBF\xA5"
              "14,900', localizedPrice = '14900', isoCurrencyCode = 'JPY'");
    const auto font = Engine::Font::Default();
    // The introductory text keeps its two decimals, while the normal price on the next line drops
    // them.
    EXPECT_EQ(store->GetFormattedIntroductoryPriceString("vip", font.get()), "JPY 14,900.00");
    EXPECT_EQ(store->GetFormattedPriceString("vip", font.get()), "JPY 29,800");
    TestSupport::LogCapture log;
    // A product without an introductory offer gives an empty text and a log entry, not a failure.
    EXPECT_EQ(store->GetFormattedIntroductoryPriceString("coinPack500", font.get()), "");
    EXPECT_TRUE(log.Contains("Empty subscription info"));

    // Subscription info exists only once the product has been bought, so this is null until the
    // purchase below.
    EXPECT_EQ(store->GetSubscriptionInfo("vip"), nullptr);
    Buy("vip");
    ASSERT_NE(store->GetSubscriptionInfo("vip"), nullptr);
    EXPECT_TRUE(log.Contains("Subscribed to 'vip': Purchased at "));
    EXPECT_EQ(store->GetSubscriptionInfo(""), nullptr);
}

TEST_F(StoreManagerTest, TheSaleWaitsForTheClockAndTheProductsAndPaysOnlyWhenTheContextSaysSo) {
    using Status = Corvane::GeneralStoreSaleManager::Status;
    Start("Android", Service::NOT_STARTED);
    Corvane::Config& config = Corvane::Config::instance();
    config.SetRawEntry(Corvane::GeneralStoreSaleManager::ENABLED_KEY, true);
    config.SetRawEntry(Corvane::GeneralStoreSaleManager::PERCENT_KEY, 35);
    config.SetRawEntry(Corvane::GeneralStoreSaleManager::END_TIME_KEY, "20260310130000");
    // Start() has already run the sale's Init(), so values set afterwards need this call to be
    // read. The sale ends at 13:00 and the time service will say 12:00, which leaves an hour to
    // run.
    sale->RefreshValues();
    TestSupport::LoopbackServer timeService;
    // Set before the clock's Init(), so that it asks the loopback server. The setting is global,
    // and the Unset() below keeps it from reaching later tests.
    Engine::BuildSettings::Set(Corvane::OnlineTimeManager::HOST_SETTING, timeService.Url(""));
    timeService.Script(
        "/", TestSupport::LoopbackServer::Reply::With(ProgressionTesting::TimeReply("2026-03-10 12:00:00.000000")));
    auto* clock = Engine::Node::Create("OnlineTime")->AddComponent<Corvane::OnlineTimeManager>();
    clock->Init();
    // The reply comes over a real connection, so the number of steps it takes can vary. The limit
    // of 20 lets the test fail instead of hanging.
    for (int i = 0; i < 20 && !clock->ready(); ++i) harness->Step();
    ASSERT_TRUE(clock->ready());
    // One more step with the clock ready, so that the missing products are what still keeps the
    // sale offline.
    harness->Step();
    EXPECT_EQ(sale->status(), Status::OFFLINE);  // the store has no products yet
    store->Init();
    harness->Step(2);
    ASSERT_TRUE(store->initialized());
    EXPECT_EQ(sale->status(), Status::ACTIVE);
    Engine::BuildSettings::Unset(Corvane::OnlineTimeManager::HOST_SETTING);

    // The sale pays on a purchase only if its context holds this flag as a bool set to true. No
    // context, false, or the text "true" pays the plain amount, even though the sale is active
    // throughout.
    AnalyticsParams during{{"isGeneralSaleActive", true}};
    AnalyticsParams flagOff{{"isGeneralSaleActive", false}};
    AnalyticsParams wrongType{{"isGeneralSaleActive", std::string("true")}};
    struct Case {
        const char* product;
        const AnalyticsParams* context;
        int coins;
    };
    // At 35 percent more, 1000 gives 1350. A result that ends in 5 goes up to the next ten: 500
    // gives 675 and pays 680, 100 gives 135 and pays 140, 1500 gives 2025 and pays 2030.
    const Case cases[] = {
        {"coinPack500", &during, 680},     {"coinPack1000", &during, 1350},  {"coinPack500", nullptr, 500},
        {"coinPack500", &flagOff, 500},    {"coinPack500", &wrongType, 500}, {"coinPack100", &during, 140},
        {"beginnerBundle", &during, 2030},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.product << (c.context ? " with a context" : " without a context"));
        const int before = Coins();
        Buy(c.product, c.context);
        EXPECT_EQ(Coins() - before, c.coins);
        if (c.context == &during) {
            // The pack's amount without the sale, from which the displayed amount is worked out.
            // It must match what the purchase really added, or players would get something other
            // than what they were shown.
            const int pack = store->idsToCoinsValue()->at(c.product);
            EXPECT_EQ(sale->GetCalculatedCoinsAmount(pack), c.coins);  // what the store screen shows
        }
    }
}

TEST(StorePurchaseHandlerPayouts, GrantEveryPayoutRoundedTiesToEvenAndReportThemInOrder) {
    TestSupport::TestRuntime harness;
    ASSERT_TRUE(Corvane::Config::instance().Load());
    Profile::instance().Reset();
    Engine::Node* analyticsNode = Engine::Node::Create("Analytics");
    auto* analytics = analyticsNode->AddComponent<Corvane::AnalyticsManager>();
    auto* reports = analyticsNode->AddComponent<TestSupport::RecordingAnalyticsLogger>();
    analytics->Init();
    // The handler is driven directly through Apply(), with hand-made products and no store or
    // purchase service, so quantities can be tried that the catalogue does not sell.
    auto* handler = Engine::Node::Create("Store")->AddComponent<StorePurchaseHandler>();
    int saves = 0;
    Engine::Subscription onSave = Profile::OnPostSave.Subscribe(nullptr, [&](bool) { ++saves; });

    struct Case {
        double quantity;
        int coins;
    };
    // A half goes to the even neighbour: 499.5 gives 500, but 498.5 gives 498 and not 499. The
    // negative half, -0.5, gives 0.
    for (const Case& c : {Case{499.5, 500}, Case{498.5, 498}, Case{500.4, 500}, Case{-0.5, 0}}) {
        SCOPED_TRACE(c.quantity);
        // Starting from zero makes the balance equal to the rounded payout.
        Profile::instance().player().SetCoins(0);
        Sdk::Product product;
        product.definition.id = "pack";
        product.definition.payouts = {{Sdk::PayoutType::CURRENCY, "coins", c.quantity, ""}};
        handler->Apply(&product, nullptr);
        EXPECT_EQ(Profile::instance().player().coins(), c.coins);
    }
    // One save for each Apply(), including the payout that rounded to 0: having a coin payout is
    // enough to save.
    EXPECT_EQ(saves, 4);

    // Coins below zero are stored as zero; ad removal and coins are one report of two elements.
    Profile::instance().player().SetCoins(100);
    Sdk::Product bundle;
    bundle.definition.id = "bundle";
    // The "gems" payout is neither granted nor reported, and it does not stop the coins listed
    // after it.
    bundle.definition.payouts = {{Sdk::PayoutType::ITEM, "removeAds", 1, ""},
                                 {Sdk::PayoutType::RESOURCE, "gems", 5, ""},
                                 {Sdk::PayoutType::CURRENCY, "coins", -250, ""}};
    handler->Apply(&bundle, nullptr);
    EXPECT_EQ(Profile::instance().player().coins(), 0);
    EXPECT_TRUE(Profile::instance().player().adsRemoved());
    ASSERT_FALSE(reports->reports().empty());
    // The report gives the payout, -250, not the change in the balance, which went from 100 to 0.
    // The order follows the product's list of payouts.
    EXPECT_EQ(*reports->reports().back().received,
              (Corvane::AnalyticsManager::TransactionList{{"removeAds", "removeAds", 1}, {"currency", "coins", -250}}));

    // Nothing to grant: nothing saved or reported.
    const std::size_t reported = reports->reports().size();
    saves = 0;
    Sdk::Product empty;
    // A product without payouts and a null product both return before the save and the report.
    handler->Apply(&empty, nullptr);
    handler->Apply(nullptr, nullptr);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(reports->reports().size(), reported);
    // Ends the subscription while the runtime and the counter it refers to are still there.
    onSave = {};
}
