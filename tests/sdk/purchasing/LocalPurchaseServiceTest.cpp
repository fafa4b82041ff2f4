// The local purchase service: its start, purchases completed at once or later, each failure, late and
// missing answers; what a store keeps across starts (owned products, unconfirmed purchases, the receipt
// key); receipts that verify only whole.
#include "sdk/purchasing/LocalPurchaseService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/platform/FileSystem.h"
#include "engine/time/Time.h"
#include "tests/sdk/SdkTestFrames.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"

namespace {

using Sdk::LocalAnswer;
using Sdk::ProcessingResult;
using Sdk::PurchaseFailureReason;
using Strings = std::vector<std::string>;

// The game's side, writing down what it hears as "what@frames since the last Mark".
class StoreListener final : public Sdk::PurchaseListener {
public:
    void OnInitialized(Sdk::PurchaseController& c, Sdk::StoreExtensions& e) override {
        controller = &c;
        extensions = &e;
        Note("initialized");
    }
    void OnInitializeFailed(Sdk::InitializationFailureReason reason, const std::string&) override {
        Note(std::string("initializeFailed(") + Sdk::ToString(reason) + ")");
    }
    ProcessingResult ProcessPurchase(Sdk::Product& product) override {
        Note("process(" + product.definition.id + ")");
        processed.push_back(product.transactionID);
        return answer;
    }
    void OnPurchaseFailed(Sdk::Product* product, PurchaseFailureReason reason) override {
        Note("failed(" + (product ? product->definition.id : std::string("none")) + ", " + Sdk::ToString(reason) + ")");
    }
    void OnPurchaseFailed(Sdk::Product* product, const Sdk::PurchaseFailureDescription& description) override {
        Note("failed(" + (product ? product->definition.id : std::string("none")) + ", " +
             Sdk::ToString(description.reason) + ": " + description.message + ")");
    }
    void Mark() {
        m_start = Engine::Time::frameCount();
        entries.clear();
    }

    Sdk::PurchaseController* controller = nullptr;
    Sdk::StoreExtensions* extensions = nullptr;
    ProcessingResult answer = ProcessingResult::COMPLETE;
    Strings entries;
    Strings processed;  // transaction ids handed over

private:
    void Note(const std::string& what) {
        entries.push_back(what + "@" + std::to_string(Engine::Time::frameCount() - m_start));
    }
    std::int64_t m_start = Engine::Time::frameCount();
};

Sdk::LocalPurchaseService& Store() {
    return Sdk::LocalPurchaseService::Shared();
}

// The store sells three products; "notSold" is registered but the store does not know it.
Sdk::PurchaseConfiguration Catalogue() {
    Store().SetProduct("removeAds", {{"$2.99", 2.99, "USD", "Remove ads", ""}, true, std::nullopt, 30});
    Store().SetProduct("coins500", {{"$4.99", 4.99, "USD", "500 coins", ""}, true, std::nullopt, 30});
    Store().SetProduct("vip", {{"$9.99", 9.99, "USD", "VIP", ""},
                               true,
                               Sdk::LocalProduct::IntroductoryOffer{"$3,500.00", 3'500'000'000, "P1M", 1},
                               30});
    Sdk::PurchaseConfiguration configuration;
    configuration
        .AddProduct("removeAds", Sdk::ProductType::NON_CONSUMABLE, {{"GooglePlay", "com.tv.removeads"}},
                    {{Sdk::PayoutType::ITEM, "removeAds", 1, ""}})
        .AddProduct("coins500", Sdk::ProductType::CONSUMABLE, {{"GooglePlay", "com.tv.coins500"}},
                    {{Sdk::PayoutType::CURRENCY, "coins", 500, ""}})
        .AddProduct("vip", Sdk::ProductType::SUBSCRIPTION, {{"GooglePlay", "com.tv.vip"}, {"AppleAppStore", "vip.ios"}})
        .AddProduct("notSold", Sdk::ProductType::CONSUMABLE);
    return configuration;
}

void Start(TestSupport::TestRuntime& runtime, StoreListener& listener) {
    Store().ScriptInitialize(LocalAnswer::Succeed());
    Sdk::PurchaseService::Current().Initialize(listener, Catalogue());
    runtime.Step();
    ASSERT_TRUE(listener.controller);
}

TEST(LocalPurchaseService, TheStartAnswersOnTheFrameLoopAsScripted) {
    struct Case {
        const char* name;
        bool scripted;
        LocalAnswer answer;
        bool sellsAnything;
        Strings expected;
    };
    const std::vector<Case> cases = {
        {"unscripted: no store on this device", false, {}, true, {"initializeFailed(PurchasingUnavailable)@1"}},
        {"started", true, LocalAnswer::Succeed(), true, {"initialized@1"}},
        {"after 2 s", true, LocalAnswer::Succeed(2.0), true, {"initialized@16"}},
        {"the store sells none of them",
         true,
         LocalAnswer::Succeed(),
         false,
         {"initializeFailed(NoProductsAvailable)@1"}},
        {"refused", true, LocalAnswer::Fail("no account"), true, {"initializeFailed(PurchasingUnavailable)@1"}},
        {"never", true, LocalAnswer::Never(), true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TestRuntime runtime(SdkTest::Frames());
        Sdk::PurchaseConfiguration configuration = Catalogue();
        if (!c.sellsAnything) Store().Reset();
        if (c.scripted) Store().ScriptInitialize(c.answer);
        StoreListener listener;
        Sdk::PurchaseService::Current().Initialize(listener, configuration);
        EXPECT_TRUE(listener.entries.empty());
        runtime.Step(40);
        EXPECT_EQ(listener.entries, c.expected);
    }
}

TEST(LocalPurchaseService, EachPurchasePathArrivesOnTheFrameLoop) {
    struct Case {
        const char* name;
        Sdk::PurchaseScript script;
        Strings expected;
    };
    std::vector<Case> cases = {
        {"bought", {}, {"process(coins500)@1"}},
        {"bought after 2 s", {LocalAnswer::Succeed(2.0), {}}, {"process(coins500)@16"}},
        {"never answered", {LocalAnswer::Never(), {}}, {}},
        {"failed with a description",
         {LocalAnswer::Fail("card expired"), PurchaseFailureReason::PAYMENT_DECLINED, true},
         {"failed(coins500, PaymentDeclined: card expired)@1"}},
    };
    for (PurchaseFailureReason reason :
         {PurchaseFailureReason::PURCHASING_UNAVAILABLE, PurchaseFailureReason::EXISTING_PURCHASE_PENDING,
          PurchaseFailureReason::PRODUCT_UNAVAILABLE, PurchaseFailureReason::SIGNATURE_INVALID,
          PurchaseFailureReason::USER_CANCELLED, PurchaseFailureReason::PAYMENT_DECLINED,
          PurchaseFailureReason::DUPLICATE_TRANSACTION, PurchaseFailureReason::UNKNOWN}) {
        cases.push_back({Sdk::ToString(reason),
                         {LocalAnswer::Fail("declined"), reason},
                         {"failed(coins500, " + std::string(Sdk::ToString(reason)) + ")@1"}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TestRuntime runtime(SdkTest::Frames());
        StoreListener listener;
        Start(runtime, listener);
        Store().ScriptPurchase(c.script);
        listener.Mark();
        listener.controller->InitiatePurchase("coins500");
        EXPECT_TRUE(listener.entries.empty());
        runtime.Step(40);
        EXPECT_EQ(listener.entries, c.expected);
        const bool bought = !c.expected.empty() && c.expected[0].starts_with("process");
        EXPECT_EQ(Store().confirmed().size(), bought ? 1u : 0u);
    }
}

TEST(LocalPurchaseService, RefusesWhatTheStoreCannotSell) {
    struct Case {
        const char* name;
        std::string product;
        bool started;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"before the start has answered", "coins500", false, "failed(none, PurchasingUnavailable)@1"},
        {"an unknown product", "gems", true, "failed(none, ProductUnavailable)@1"},
        {"a product the store does not sell", "notSold", true, "failed(notSold, ProductUnavailable)@1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TestRuntime runtime(SdkTest::Frames());
        StoreListener listener;
        if (c.started) {
            Start(runtime, listener);
        } else {
            Store().ScriptInitialize(LocalAnswer::Never());
            Store().Initialize(listener, Catalogue());
        }
        listener.Mark();
        Store().InitiatePurchase(c.product);
        runtime.Step(3);
        EXPECT_EQ(listener.entries, Strings{c.expected});
    }

    TestSupport::TestRuntime runtime(SdkTest::Frames());
    StoreListener listener;
    Start(runtime, listener);
    listener.Mark();
    listener.controller->InitiatePurchase("removeAds");
    listener.controller->InitiatePurchase("coins500");  // while the first is under way
    runtime.Step(3);
    listener.controller->InitiatePurchase("removeAds");  // owned now
    runtime.Step(3);
    EXPECT_EQ(listener.entries, (Strings{"process(removeAds)@1", "failed(coins500, ExistingPurchasePending)@1",
                                         "failed(removeAds, DuplicateTransaction)@4"}));
}

TEST(LocalPurchaseService, APendingPurchaseStaysUnconfirmedUntilTheGameConfirmsIt) {
    TestSupport::TestRuntime runtime(SdkTest::Frames());
    StoreListener listener;
    Start(runtime, listener);
    listener.answer = ProcessingResult::PENDING;
    listener.controller->InitiatePurchase("coins500");
    runtime.Step();
    ASSERT_EQ(Store().unconfirmed().size(), 1u);
    listener.Mark();
    listener.controller->InitiatePurchase("coins500");  // the first still waits
    runtime.Step();
    EXPECT_EQ(listener.entries, Strings{"failed(coins500, ExistingPurchasePending)@1"});

    listener.controller->ConfirmPendingPurchase(*listener.controller->WithID("coins500"));
    EXPECT_TRUE(Store().unconfirmed().empty());
    EXPECT_EQ(Store().confirmed(), listener.processed);
    listener.answer = ProcessingResult::COMPLETE;
    listener.controller->InitiatePurchase("coins500");
    runtime.Step();
    ASSERT_EQ(listener.processed.size(), 2u);
    EXPECT_NE(listener.processed[0], listener.processed[1]);  // every purchase its own transaction
}

TEST(LocalPurchaseService, WhatTheStoreKeepsSurvivesTheNextStart) {
    TestSupport::TempFolder install;
    std::string unconfirmedId;
    Sdk::PurchaseReceipt receipt;
    {
        TestSupport::TestRuntime runtime(SdkTest::Frames(install.path()));
        StoreListener listener;
        Start(runtime, listener);
        listener.controller->InitiatePurchase("removeAds");
        runtime.Step();
        listener.answer = ProcessingResult::PENDING;  // granted, then the game ends before it confirms
        listener.controller->InitiatePurchase("coins500");
        runtime.Step();
        ASSERT_EQ(listener.processed.size(), 2u);
        unconfirmedId = listener.processed[1];
        receipt = *listener.controller->WithID("removeAds")->receipt;
        runtime.RegisterSecret(receipt.signature);  // the test fails if it is ever logged
    }
    TestSupport::TestRuntime runtime(SdkTest::Frames(install.path()));
    StoreListener listener;
    Start(runtime, listener);
    const Sdk::Product* removeAds = listener.controller->WithID("removeAds");
    EXPECT_TRUE(removeAds->hasReceipt);
    EXPECT_EQ(removeAds->receipt, receipt);
    EXPECT_FALSE(listener.controller->WithID("coins500")->hasReceipt);
    EXPECT_TRUE(Store().VerifyReceipt(receipt));  // the install's key outlives the run

    listener.Mark();
    runtime.Step();  // the purchase left unconfirmed comes again, with its transaction id
    EXPECT_EQ(listener.entries, Strings{"process(coins500)@1"});
    ASSERT_EQ(listener.processed.size(), 1u);
    EXPECT_EQ(listener.processed[0], unconfirmedId);
    EXPECT_TRUE(Store().unconfirmed().empty());
    listener.controller->InitiatePurchase("removeAds");
    runtime.Step();
    EXPECT_EQ(listener.entries.back(), "failed(removeAds, DuplicateTransaction)@2");
}

TEST(LocalPurchaseService, AReceiptVerifiesOnlyWhole) {
    TestSupport::TestRuntime runtime(SdkTest::Frames());
    StoreListener listener;
    Start(runtime, listener);
    listener.controller->InitiatePurchase("coins500");
    runtime.Step();
    const Sdk::PurchaseReceipt receipt = *listener.controller->WithID("coins500")->receipt;
    EXPECT_EQ(receipt.store, "GooglePlay");
    EXPECT_EQ(nlohmann::json::parse(receipt.payload)["productId"], "com.tv.coins500");
    EXPECT_TRUE(Store().VerifyReceipt(receipt));

    Sdk::PurchaseReceipt payload = receipt;
    payload.payload[payload.payload.size() / 2] ^= 0x01;
    EXPECT_FALSE(Store().VerifyReceipt(payload));
    Sdk::PurchaseReceipt signature = receipt;
    signature.signature[0] = signature.signature[0] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(Store().VerifyReceipt(signature));

    // A purchase scripted to arrive forged is delivered whole, but its signature is not the store's.
    Sdk::PurchaseScript forged;
    forged.forgedReceipt = true;
    Store().ScriptPurchase("coins500", forged);
    listener.controller->InitiatePurchase("coins500");
    runtime.Step();
    const Sdk::PurchaseReceipt delivered = *listener.controller->WithID("coins500")->receipt;
    EXPECT_NE(delivered.transactionId, receipt.transactionId);
    EXPECT_EQ(nlohmann::json::parse(delivered.payload)["productId"], "com.tv.coins500");
    EXPECT_FALSE(Store().VerifyReceipt(delivered));
}

TEST(LocalPurchaseService, TheAndroidExtensionsCarryTheProductDetailsAndSubscriptions) {
    TestSupport::TestRuntime runtime(SdkTest::Frames());
    StoreListener listener;
    Start(runtime, listener);
    const auto details = listener.extensions->GetProductDetailsJson();
    ASSERT_TRUE(details.count("com.tv.vip"));
    const auto vip = nlohmann::json::parse(details.at("com.tv.vip"));
    EXPECT_EQ(vip["introductoryPrice"], "$3,500.00");
    EXPECT_EQ(vip["introductoryPriceAmountMicros"].get<std::int64_t>(), 3'500'000'000);  // whole, past 32 bits
    EXPECT_EQ(vip["price_currency_code"], "USD");
    EXPECT_FALSE(nlohmann::json::parse(details.at("com.tv.coins500")).contains("introductoryPrice"));

    Sdk::Product& subscription = *listener.controller->WithID("vip");
    EXPECT_FALSE(listener.extensions->GetSubscriptionInfo(subscription));  // not bought
    listener.controller->InitiatePurchase("vip");
    runtime.Step();
    const auto info = listener.extensions->GetSubscriptionInfo(subscription);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->expireDate.Ticks() - info->purchaseDate.Ticks(), Engine::TimeSpan::FromDays(30).Ticks());
    EXPECT_TRUE(info->subscribed);
    EXPECT_EQ(info->purchaseDate.Year(), 2026);
}

TEST(LocalPurchaseService, AStateWriteFailingAtTheRenameLeavesWhatWasOwned) {
    TestSupport::TempFolder install;
    {
        TestSupport::TestRuntime runtime(SdkTest::Frames(install.path()));
        StoreListener listener;
        Start(runtime, listener);
        listener.controller->InitiatePurchase("removeAds");
        runtime.Step();
        Engine::FileSystem::SetFaultInjector(
            [](Engine::FileSystem::Op op, const std::string&) { return op == Engine::FileSystem::Op::RENAME; });
        listener.controller->InitiatePurchase("vip");
        runtime.Step();
        Engine::FileSystem::SetFaultInjector({});
    }
    TestSupport::TestRuntime runtime(SdkTest::Frames(install.path()));
    StoreListener listener;
    Start(runtime, listener);
    EXPECT_TRUE(Store().owns("removeAds"));
    EXPECT_TRUE(listener.controller->WithID("removeAds")->hasReceipt);
    EXPECT_TRUE(Store().VerifyReceipt(*listener.controller->WithID("removeAds")->receipt));
}

// The store as the game has it: a component that is the listener.
class StoreComponent final : public Engine::Component, public Sdk::PurchaseListener {
public:
    void OnInitialized(Sdk::PurchaseController&, Sdk::StoreExtensions&) override { ++*heard; }
    void OnInitializeFailed(Sdk::InitializationFailureReason, const std::string&) override { ++*heard; }
    ProcessingResult ProcessPurchase(Sdk::Product&) override { return ProcessingResult::COMPLETE; }
    void OnPurchaseFailed(Sdk::Product*, PurchaseFailureReason) override {}
    void OnPurchaseFailed(Sdk::Product*, const Sdk::PurchaseFailureDescription&) override {}
    int* heard = nullptr;
};

TEST(LocalPurchaseService, AnAnswerAfterTheListenerWasDestroyedFindsNobody) {
    TestSupport::TestRuntime runtime(SdkTest::Frames());
    int heard = 0;
    Engine::Node* node = Engine::Node::Create("StoreManager");
    StoreComponent* store = node->AddComponent<StoreComponent>();
    store->heard = &heard;
    Store().ScriptInitialize(LocalAnswer::Succeed(1.0));
    Sdk::PurchaseService::Current().Initialize(*store, Catalogue());
    Engine::Destroy(node);
    runtime.Step(20);
    EXPECT_EQ(heard, 0);
}

TEST(LocalPurchaseService, ARestoreAnswersOnTheFrameLoopAsScripted) {
    struct Case {
        const char* name;
        bool started;
        LocalAnswer answer;
        std::optional<bool> result;
        int frames;
    };
    const std::vector<Case> cases = {
        {"restored", true, LocalAnswer::Succeed(), true, 1},
        {"refused", true, LocalAnswer::Fail("not signed in"), false, 1},
        {"after 2 s", true, LocalAnswer::Succeed(2.0), true, 16},
        {"never", true, LocalAnswer::Never(), std::nullopt, 0},
        {"before the start has answered", false, LocalAnswer::Succeed(), false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TestRuntime runtime(SdkTest::Frames());
        StoreListener listener;
        if (c.started) Start(runtime, listener);
        Store().ScriptRestore(c.answer);
        std::optional<bool> result;
        Sdk::StoreExtensions& extensions = Store();
        extensions.RestoreTransactions([&](bool restored) { result = restored; });
        int frames = 0;
        while (!result && frames < 40) {
            runtime.Step();
            ++frames;
        }
        EXPECT_EQ(result, c.result);
        if (c.result) {
            EXPECT_EQ(frames, c.frames);
        }
    }
}

}  // namespace
