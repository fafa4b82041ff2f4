#pragma once
// The purchase service of hosts without a store (desktop, headless, tests). Out of the box its start fails
// on the next frame (PURCHASING_UNAVAILABLE), as on a device without a store account. Tests script the
// start, the products the store sells (price, availability, introductory offer), every purchase (bought,
// failed with one of the eight reasons, late, never) and the restore. It acts as the Google Play store on
// Android hosts and as the Apple store on iOS hosts.
//
// What a real store keeps stays in the data folder: the purchases of non-consumables and subscriptions,
// purchases handed to the game and not yet confirmed (they come again at the next start, with the same
// transaction id), and the install's random receipt key. Receipts are signed with HMAC-SHA256 under that
// key; nothing of a receipt or the key is ever logged. Scripts and records end with the runtime.
//
// Sections: service, controller, extensions, purchases, state file.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/platform/Bytes.h"
#include "engine/platform/RuntimeScope.h"
#include "sdk/local/LocalAnswer.h"
#include "sdk/purchasing/PurchaseService.h"

namespace Sdk {

// A product as the local store sells it.
struct LocalProduct {
    struct IntroductoryOffer {
        std::string priceString;       // "$0.99"
        std::int64_t priceMicros = 0;  // 990000
        std::string period = "P1W";
        int cycles = 1;
    };
    ProductMetadata metadata;
    bool available = true;
    std::optional<IntroductoryOffer> introductory;  // subscriptions only
    int subscriptionDays = 30;                      // how long one bought period lasts
};

// How a purchase answers: bought, or failed with `reason`. A failure reaches the listener's reason variant
// of OnPurchaseFailed, or with `describe` its description variant, the answer's reason as the message.
// With `forgedReceipt` a bought purchase arrives with a receipt whose signature is not the store's, as a
// tampered device would deliver it (VerifyReceipt refuses it).
struct PurchaseScript {
    LocalAnswer answer = LocalAnswer::Succeed();
    PurchaseFailureReason reason = PurchaseFailureReason::USER_CANCELLED;
    bool describe = false;
    bool forgedReceipt = false;
};

class LocalPurchaseService final : public PurchaseService, public PurchaseController, public StoreExtensions {
public:
    static constexpr const char* STATE_FILE = "LocalPurchases.json";

    // One purchase as the store keeps it.
    struct Transaction {
        std::string productId;  // the game's id
        std::string transactionId;
        std::int64_t purchaseTime = 0;  // Unix milliseconds
        PurchaseReceipt receipt;
    };

    LocalPurchaseService();
    ~LocalPurchaseService() override;
    LocalPurchaseService(const LocalPurchaseService&) = delete;
    LocalPurchaseService& operator=(const LocalPurchaseService&) = delete;

    // The stand-in PurchaseService::Current() gives while no other service is installed.
    static LocalPurchaseService& Shared();

    // ---- service
    void Initialize(PurchaseListener& listener, const PurchaseConfiguration& configuration) override;
    bool VerifyReceipt(const PurchaseReceipt& receipt) const override;

    // ---- controller
    std::vector<Product>& products() override { return m_products; }
    Product* WithID(const std::string& id) override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const Product& product) override;

    // ---- extensions
    std::map<std::string, std::string> GetProductDetailsJson() override;
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const Product& product) override;
    void RestoreTransactions(std::function<void(bool)> done) override;

    // ---- scripting
    void ScriptInitialize(LocalAnswer answer,
                          InitializationFailureReason failure = InitializationFailureReason::PURCHASING_UNAVAILABLE);
    // What the store sells under the game's product id; products it does not sell are unavailable.
    void SetProduct(const std::string& productId, LocalProduct product);
    // How every later purchase answers, or the purchases of one product.
    void ScriptPurchase(PurchaseScript script) { m_purchaseScript = std::move(script); }
    void ScriptPurchase(const std::string& productId, PurchaseScript script);
    void ScriptRestore(LocalAnswer answer) { m_restoreAnswer = std::move(answer); }

    // ---- what a test reads
    bool initialized() const { return m_initialized; }
    const std::string& store() const { return m_store; }
    const std::vector<std::string>& purchaseRequests() const { return m_purchaseRequests; }
    // Transaction ids in the order the purchases were confirmed.
    const std::vector<std::string>& confirmed() const { return m_confirmed; }
    const std::vector<Transaction>& unconfirmed() const {
        LoadState();
        return m_unconfirmed;
    }
    bool owns(const std::string& productId) const {
        LoadState();
        return m_owned.count(productId) > 0;
    }
    void Reset();

private:
    // ---- purchases
    Product* Find(const std::string& productId);
    std::optional<PurchaseFailureReason> Refusal(const Product* product) const;
    void Buy(const std::string& productId, bool forgedReceipt);
    void Deliver(const std::string& transactionId);
    void Confirm(const std::string& transactionId);
    void Fail(const std::string& productId, PurchaseFailureReason reason, const std::string* message);
    Transaction MakeTransaction(const Product& product, bool forgedReceipt) const;
    std::string Sign(std::string_view payload) const;
    static void Apply(Product& product, const Transaction& transaction);

    // ---- state file
    void LoadState() const;
    void SaveState() const;

    // The listener, or null once it is gone: a listener that is an engine object (the store's component)
    // is followed by a handle, so an answer after its destruction finds nobody rather than freed memory.
    PurchaseListener* listener() const;

    PurchaseListener* m_listener = nullptr;
    Engine::Ref<Engine::Object> m_listenerObject;
    bool m_listenerIsObject = false;
    std::string m_store;
    bool m_starting = false;
    bool m_initialized = false;
    std::vector<Product> m_products;
    std::map<std::string, LocalProduct> m_catalogue;
    LocalAnswer m_initializeAnswer;
    InitializationFailureReason m_initializeFailure = InitializationFailureReason::PURCHASING_UNAVAILABLE;
    PurchaseScript m_purchaseScript;
    std::map<std::string, PurchaseScript> m_productScripts;
    LocalAnswer m_restoreAnswer;
    bool m_purchaseInFlight = false;
    std::vector<std::string> m_purchaseRequests;
    std::vector<std::string> m_confirmed;

    // What the store keeps (read from the state file on first need in a runtime).
    mutable bool m_loaded = false;
    mutable Engine::Bytes m_key;
    mutable std::map<std::string, Transaction> m_owned;  // by product id
    mutable std::vector<Transaction> m_unconfirmed;
    Engine::RuntimeScope::Token m_token = 0;
};

}  // namespace Sdk
