#pragma once
// The store: the game's side of the in-app purchase service. It registers the products of "JSON/Store.json"
// with their ids in both stores and their payouts, starts the service, keeps its product collection,
// formats prices for display, starts purchases and restores, and completes every purchase the service
// hands over.
//
// A purchase is completed only when the service's receipt verifies; one that does not is a failure
// ("signatureInvalid") and stays unconfirmed. Purchases are told apart by the store's transaction id, kept
// on each history record: a transaction already recorded is only confirmed again. The grant, the record
// and its transaction id go into one save, and the service hears that the purchase is complete only after
// that save succeeded, so a purchase whose save failed comes again at the next start.
//
// Each product's purchase keeps the context of its own `Purchase` call until it ends; a restore keeps its
// own apart.
//
// Sections: types and events, start, products and prices, purchases, service callbacks.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "foundation/AnalyticsParams.h"
#include "foundation/Decimal.h"
#include "foundation/ManagerBase.h"
#include "sdk/purchasing/PurchaseConfiguration.h"
#include "sdk/purchasing/PurchaseListener.h"

namespace Engine {
class Font;
}

namespace Corvane {

class StoreManager final : public ManagerBase, public Sdk::PurchaseListener {
public:
    // ---- types and events
    // The caller's context of a purchase or a restore (string keys to values), handed to the purchase
    // handlers and to the events of the purchase it belongs to.
    using Context = AnalyticsParams;

    // Grants a purchased product; found on the store's node and its active children when the store starts.
    class IPurchaseHandler {
    public:
        virtual ~IPurchaseHandler() = default;
        // The store saves once after every handler ran (see the header comment).
        virtual void Apply(const Sdk::Product* product, const Context* context) = 0;
    };

    // A subscription's introductory price as the Android store's product details give it.
    struct IntroductoryPriceData {
        std::string localizedPriceString;
        Decimal localizedPrice;
        std::string isoCurrencyCode;
        // "localizedPriceString = '{0}', localizedPrice = '{1}', isoCurrencyCode = '{2}'".
        std::string ToString() const;
        friend bool operator==(const IntroductoryPriceData&, const IntroductoryPriceData&) = default;
    };

    static constexpr const char* PATH = "JSON/Store.json";

    // Set to the store every time one wakes: the last one wins.
    static inline Engine::InstanceSlot<StoreManager> instance;
    // Once the service answered with its products.
    static inline Engine::Event<std::vector<Sdk::Product>&> OnProductsInitialized;
    // After every completed (true) or failed (false) purchase: the product (null when the service named
    // none) and the context of that product's purchase (null when it had none).
    static inline Engine::Event<bool, const Sdk::Product*, const Context*> OnPurchaseComplete;
    // When a restore ends, or at once when it cannot run.
    static inline Engine::Event<bool, const Context*> OnPurchaseRestored;

    // ISO 4217 codes and their display symbols (103 currencies).
    static const std::map<std::string, std::string>& CURRENCY_CODE();

    // ---- start
    // Collects the purchase handlers, registers the catalogue's products and starts the service. The
    // store counts as initialised only once the service has answered with its products.
    void Init() override;
    // Init's second half, on a catalogue of the caller's (tests start the store on products of their own).
    void StartService(const Sdk::PurchaseConfiguration& configuration);
    // Whether the store has asked the service to start (its answer may still be out).
    bool serviceStarted() const { return m_serviceStarted; }
    // Registers every product of PATH in file order; a missing or unreadable file registers nothing.
    static void AddProducts(Sdk::PurchaseConfiguration& builder);

    // ---- products and prices
    // The service's product collection; null before initialisation.
    std::vector<Sdk::Product>* products() const;
    // Product id -> coins of its "coins" currency payout; null before initialisation.
    const std::map<std::string, int>* idsToCoinsValue() const;
    // Null for an empty id or a product without subscription information.
    const Sdk::SubscriptionInfo* GetSubscriptionInfo(const std::string& productID) const;
    const IntroductoryPriceData* GetIntroductoryPriceData(const std::string& productID) const;
    // A product of the catalogue that is not consumable and that the service reports as bought.
    bool IsOwned(const std::string& productId) const;
    // Initialised, the product exists and is available to purchase, and it is not owned.
    bool CanPurchase(const std::string& productId) const;
    // The store's price text with no-break spaces as spaces and a trailing ".00" dropped; with a font
    // that cannot draw it, the ISO code and the amount ("EUR 4.99"). "" before initialisation or for an
    // unknown product.
    std::string GetFormattedPriceString(const std::string& productId, const Engine::Font* font) const;
    static std::string GetFormattedPriceString(const Sdk::Product* product, const Engine::Font* font);
    // The same for a subscription's introductory price, keeping ".00"; "" when there is none.
    std::string GetFormattedIntroductoryPriceString(const std::string& productId, const Engine::Font* font) const;
    static std::string GetFormattedIntroductoryPriceString(const IntroductoryPriceData* data, const Engine::Font* font);

    // ---- purchases
    // When initialised and the product exists and is available: keeps `context` for that product, asks
    // the service to buy it and answers true. Otherwise nothing happens, nothing is raised and the answer
    // is false, so the caller knows that no completion will come.
    bool Purchase(const std::string& productId, const Context* context = nullptr);
    // Not initialised: OnPurchaseRestored(false, context) at once. On iOS the Apple store restores and
    // answers later; elsewhere OnPurchaseRestored(false, context) at once.
    void RestorePurchases(const Context* context = nullptr);
    // The context kept for a product's purchase in flight; null when none.
    const Context* PurchaseContext(const std::string& productId) const;

    // ---- service callbacks
    void OnInitialized(Sdk::PurchaseController& controller, Sdk::StoreExtensions& extensions) override;
    void OnInitializeFailed(Sdk::InitializationFailureReason reason, const std::string& message) override;
    void OnInitializeFailed(Sdk::InitializationFailureReason reason) { OnInitializeFailed(reason, ""); }
    Sdk::ProcessingResult ProcessPurchase(Sdk::Product& product) override;
    void OnPurchaseFailed(Sdk::Product* product, Sdk::PurchaseFailureReason reason) override;
    void OnPurchaseFailed(Sdk::Product* product, const Sdk::PurchaseFailureDescription& description) override;

    // Whether a purchase is being completed now: handlers then leave the save to the store.
    static bool completingPurchase();

    // The failure reason as "purchaseFailed" reports it: "userCancelled", "signatureInvalid", ...
    static std::string FailureReasonName(Sdk::PurchaseFailureReason reason);

protected:
    void Awake() override;

private:
    struct Handler {
        Engine::Ref<Engine::Component> component;
        IPurchaseHandler* handler = nullptr;
    };

    Sdk::Product* Find(const std::string& productId) const;
    // Ends the purchase of `productId` as a failure: OnPurchaseComplete(false) with its context, which goes.
    void EndFailed(Sdk::Product* product, const std::string& productId);
    void ReportFailure(const std::string& productId, Sdk::PurchaseFailureReason reason);
    std::optional<Context> TakeContext(const std::string& productId);
    void RefreshSubscriptionInfo(const Sdk::Product& product);

    bool m_serviceStarted = false;
    Sdk::PurchaseController* m_controller = nullptr;
    Sdk::StoreExtensions* m_extensionProvider = nullptr;
    std::vector<Handler> m_purchaseHandlers;
    std::map<std::string, std::optional<Context>> m_contexts;  // by product id, while its purchase runs
    std::optional<Context> m_restoreContext;
    std::map<std::string, Sdk::SubscriptionInfo> m_subscriptionInfo;
    std::map<std::string, IntroductoryPriceData> m_introductoryPriceInfo;
    std::map<std::string, int> m_idsToCoinsValue;
};

}  // namespace Corvane
