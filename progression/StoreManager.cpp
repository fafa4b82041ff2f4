/*
 * Sits between the purchase service, the profile and the game's purchase handlers. Starting clears
 * the per-product tables, collects the handlers and calls the service, which answers through the
 * callbacks at the end; product lookups stay null until that answer sets m_initialized. A purchase
 * leaves its context in a map keyed by product id, and the callback that ends it takes the context
 * out again and raises the completion event. Only ProcessPurchase writes to the profile, and its
 * return value tells the service whether the purchase is done.
 */
#include "progression/StoreManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <utility>

#include "engine/core/Node.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/time/DeviceClock.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/CurrencyConverter.h"
#include "foundation/JsonView.h"
#include "profile/Profile.h"
#include "progression/GeneralStoreSaleManager.h"
#include "progression/StoreCatalogue.h"
#include "progression/StorePrices.h"
#include "sdk/purchasing/PurchaseService.h"

namespace Corvane {

namespace {

// True while ProcessPurchase applies the handlers and records the purchase.
bool s_completing = false;

// Holds s_completing true for a block and puts the earlier value back on every way out, an
// exception included. Restoring instead of writing false keeps an outer scope's true intact when
// scopes nest.
class CompletingScope {
public:
    CompletingScope() : m_previous(s_completing) { s_completing = true; }
    ~CompletingScope() { s_completing = m_previous; }
    CompletingScope(const CompletingScope&) = delete;
    CompletingScope& operator=(const CompletingScope&) = delete;

private:
    bool m_previous;
};

bool OnApplePlatform() {
    const std::string& platform = Engine::Application::platform();
    return platform == "iOS" || platform == "IPhonePlayer" || platform.find("iPhone") != std::string::npos;
}

// The usual four-digit year gives 19 characters, as in "2024-03-09 07:05:00", well within the
// buffer; snprintf would cut anything longer and still end the text.
std::string DateText(const Engine::DateTime& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", date.Year(), date.Month(), date.Day(),
                  date.Hour(), date.Minute(), date.Second());
    return text;
}

// The store's price as an exact decimal (the service gives it to fifteen significant digits).
Decimal PriceOf(const Sdk::Product& product) {
    // A price that has no decimal form becomes a default Decimal, so callers need no error path.
    return Decimal::FromDouble(product.metadata.localizedPrice).value_or(Decimal());
}

}  // namespace

// ---- types and events

std::string StoreManager::IntroductoryPriceData::ToString() const {
    return "localizedPriceString = '" + localizedPriceString + "', localizedPrice = '" + localizedPrice.ToString() +
           "', isoCurrencyCode = '" + isoCurrencyCode + "'";
}

const std::map<std::string, std::string>& StoreManager::CURRENCY_CODE() {
    // Built once, on the first call, and shared by later ones, so the returned reference stays
    // valid. Symbols are not unique ("kr" stands for SEK, NOK, DKK and ISK), so a symbol cannot be
    // turned back into its code.
    static const std::map<std::string, std::string> codes = {
        {"USD", "$"},    {"EUR", "€"},    {"JPY", "¥"},    {"GBP", "£"},    {"AUD", "A$"},   {"CAD", "CA$"},
        {"CHF", "CHF"},  {"CNY", "CN¥"},  {"HKD", "HK$"},  {"NZD", "NZ$"},  {"SEK", "kr"},   {"KRW", "₩"},
        {"SGD", "S$"},   {"NOK", "kr"},   {"MXN", "MX$"},  {"INR", "₹"},    {"RUB", "₽"},  {"ZAR", "R"},
        {"TRY", "₺"},    {"BRL", "R$"},   {"TWD", "NT$"},  {"DKK", "kr"},   {"PLN", "zł"},   {"THB", "฿"},
        {"IDR", "Rp"},   {"HUF", "Ft"},   {"CZK", "Kč"},   {"ILS", "₪"},    {"CLP", "CLP$"}, {"PHP", "₱"},
        {"AED", "د.إ"},  {"COP", "COL$"}, {"SAR", "﷼"},    {"MYR", "RM"},   {"RON", "lei"},  {"ARS", "AR$"},
        {"VND", "₫"},    {"UAH", "₴"},    {"EGP", "E£"},   {"NGN", "₦"},    {"PKR", "₨"},    {"BDT", "৳"},
        {"KZT", "₸"},    {"QAR", "QR"},   {"KWD", "KD"},   {"BHD", "BD"},   {"OMR", "OMR"},  {"JOD", "JD"},
        {"LBP", "L£"},   {"MAD", "MAD"},  {"TND", "DT"},   {"DZD", "DA"},   {"KES", "KSh"},  {"GHS", "GH₵"},
        {"UGX", "USh"},  {"TZS", "TSh"},  {"ETB", "Br"},   {"XOF", "CFA"},  {"XAF", "FCFA"}, {"PEN", "S/"},
        {"BOB", "Bs"},   {"PYG", "₲"},    {"UYU", "$U"},   {"VES", "Bs.S"}, {"CRC", "₡"},    {"GTQ", "Q"},
        {"HNL", "L"},    {"NIO", "C$"},   {"PAB", "B/."},  {"DOP", "RD$"},  {"JMD", "J$"},   {"TTD", "TT$"},
        {"BSD", "B$"},   {"BBD", "Bds$"}, {"BZD", "BZ$"},  {"ISK", "kr"},   {"BGN", "лв"},   {"RSD", "din"},
        {"BAM", "KM"},   {"MKD", "ден"},  {"ALL", "L"},    {"MDL", "L"},    {"GEL", "₾"},  {"AMD", "֏"},
        {"AZN", "₼"},  {"BYN", "Br"},   {"UZS", "soʻm"}, {"KGS", "сом"},  {"TJS", "SM"},   {"MNT", "₮"},
        {"LKR", "Rs"},   {"NPR", "रू"},    {"MMK", "K"},    {"KHR", "៛"},    {"LAK", "₭"},    {"BND", "B$"},
        {"MOP", "MOP$"}, {"FJD", "FJ$"},  {"PGK", "K"},    {"XPF", "CFPF"}, {"IQD", "ع.د"},  {"IRR", "﷼"},
        {"AFN", "؋"}};
    return codes;
}

bool StoreManager::completingPurchase() {
    return s_completing;
}

std::string StoreManager::FailureReasonName(Sdk::PurchaseFailureReason reason) {
    std::string name = Sdk::ToString(reason);
    // Only the first letter changes, so "UserCancelled" becomes "userCancelled" with its inner
    // capital kept. The check guards the index into an empty name.
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

// ---- start

void StoreManager::Awake() {
    instance = this;
    // The check looks the store up each time it runs and captures nothing, so it answers false
    // once no store is set and follows a newer store that takes the slot.
    GeneralStoreSaleManager::SetStoreReadyCheck([] {
        const StoreManager* store = instance.get();
        return store && store->products() != nullptr;
    });
}

void StoreManager::Init() {
    Sdk::PurchaseConfiguration configuration;
    AddProducts(configuration);
    StartService(configuration);
}

void StoreManager::AddProducts(Sdk::PurchaseConfiguration& builder) {
    StoreCatalogue::AddProducts(builder);
}

void StoreManager::StartService(const Sdk::PurchaseConfiguration& configuration) {
    // The tables are emptied before the service is called, because OnInitialized fills them and
    // may run inside Initialize.
    m_subscriptionInfo.clear();
    m_introductoryPriceInfo.clear();
    m_idsToCoinsValue.clear();
    m_purchaseHandlers.clear();
    for (IPurchaseHandler* handler : node().GetComponentsInChildren<IPurchaseHandler>()) {
        // IPurchaseHandler is not itself a component, so the cast crosses over to the component
        // side of the same object. That gives a Ref that shows later whether the object still
        // exists; a handler with no such side is left out.
        if (auto* component = dynamic_cast<Engine::Component*>(handler))
            m_purchaseHandlers.push_back({Engine::Ref<Engine::Component>(component), handler});
    }
    // Set before the call, so a callback that runs inside Initialize already sees the service as
    // started.
    m_serviceStarted = true;
    Sdk::PurchaseService::Current().Initialize(*this, configuration);
}

// ---- products and prices

Sdk::Product* StoreManager::Find(const std::string& productId) const {
    // The common gate for product lookups: ownership, purchase and price queries by id all get
    // null here before initialisation, and each treats that as an unknown product.
    if (!m_initialized || !m_controller || productId.empty()) return nullptr;
    return m_controller->WithID(productId);
}

std::vector<Sdk::Product>* StoreManager::products() const {
    return m_initialized && m_controller ? &m_controller->products() : nullptr;
}

const std::map<std::string, int>* StoreManager::idsToCoinsValue() const {
    return m_initialized ? &m_idsToCoinsValue : nullptr;
}

const Sdk::SubscriptionInfo* StoreManager::GetSubscriptionInfo(const std::string& productID) const {
    const auto found = m_subscriptionInfo.find(productID);
    return productID.empty() || found == m_subscriptionInfo.end() ? nullptr : &found->second;
}

const StoreManager::IntroductoryPriceData* StoreManager::GetIntroductoryPriceData(const std::string& productID) const {
    const auto found = m_introductoryPriceInfo.find(productID);
    return found == m_introductoryPriceInfo.end() ? nullptr : &found->second;
}

bool StoreManager::IsOwned(const std::string& productId) const {
    const Sdk::Product* product = Find(productId);
    // Ownership comes from the service's receipt, not from the profile's history. ProcessPurchase
    // asks the history instead when it decides whether to grant.
    return product && product->definition.type != Sdk::ProductType::CONSUMABLE && product->hasReceipt;
}

bool StoreManager::CanPurchase(const std::string& productId) const {
    const Sdk::Product* product = Find(productId);
    // Stricter than Purchase, which tests availability but not ownership.
    return product && product->availableToPurchase && !IsOwned(productId);
}

std::string StoreManager::GetFormattedPriceString(const std::string& productId, const Engine::Font* font) const {
    return GetFormattedPriceString(Find(productId), font);
}

std::string StoreManager::GetFormattedPriceString(const Sdk::Product* product, const Engine::Font* font) {
    if (!product || product->metadata.localizedPriceString.empty()) return "";
    // The amount and ISO code go along for the case where the font cannot draw the store's text.
    // The last argument drops a trailing ".00"; the introductory price passes false and keeps it.
    return StorePrices::Display(product->metadata.localizedPriceString, product->metadata.isoCurrencyCode,
                                PriceOf(*product), font, true);
}

std::string StoreManager::GetFormattedIntroductoryPriceString(const std::string& productId,
                                                              const Engine::Font* font) const {
    return GetFormattedIntroductoryPriceString(GetIntroductoryPriceData(productId), font);
}

std::string StoreManager::GetFormattedIntroductoryPriceString(const IntroductoryPriceData* data,
                                                              const Engine::Font* font) {
    if (!data) {
        Engine::Log::Warning("Empty subscription info");
        return "";
    }
    return StorePrices::Display(data->localizedPriceString, data->isoCurrencyCode, data->localizedPrice, font, false);
}

// ---- purchases

bool StoreManager::Purchase(const std::string& productId, const Context* context) {
    Sdk::Product* product = Find(productId);
    if (!product || !product->availableToPurchase) return false;
    // The key is the id in the product's definition, the same one the service callbacks use to
    // find the context again.
    const std::string id = product->definition.id;
    // Stored before the service is asked, since its answer may arrive inside InitiatePurchase. A
    // call without a context still overwrites the entry, so a context left from an earlier call
    // for this product cannot be attached to this purchase.
    m_contexts[id] = context ? std::optional<Context>(*context) : std::nullopt;
    m_controller->InitiatePurchase(id);
    return true;
}

const StoreManager::Context* StoreManager::PurchaseContext(const std::string& productId) const {
    const auto found = m_contexts.find(productId);
    // A missing entry and an entry stored without a context both give null. The pointer refers
    // into the map and dies when TakeContext erases the entry.
    return found != m_contexts.end() && found->second ? &*found->second : nullptr;
}

std::optional<StoreManager::Context> StoreManager::TakeContext(const std::string& productId) {
    const auto found = m_contexts.find(productId);
    if (found == m_contexts.end()) return std::nullopt;
    // Moved out before the erase, which would destroy it. As the entry is gone before the caller
    // raises its event, a listener that buys the same product again stores a new context that
    // nothing here removes.
    std::optional<Context> context = std::move(found->second);
    m_contexts.erase(found);
    return context;
}

void StoreManager::RestorePurchases(const Context* context) {
    if (!m_initialized) {
        OnPurchaseRestored.Raise(false, context);
        return;
    }
    // Copied because the store's answer may come long after the caller's object is gone.
    m_restoreContext = context ? std::optional<Context>(*context) : std::nullopt;
    // Empties the member before raising the event, so a listener may start another restore and
    // keep its context. The reset is needed because an optional that was moved from still counts
    // as holding a value.
    auto finish = [](StoreManager& store, bool result) {
        std::optional<Context> restored = std::move(store.m_restoreContext);
        store.m_restoreContext.reset();
        OnPurchaseRestored.Raise(result, restored ? &*restored : nullptr);
    };
    if (OnApplePlatform() && m_extensionProvider) {
        // The answer may come after this store is gone; it then finds nobody.
        Engine::Ref<StoreManager> self(this);
        m_extensionProvider->RestoreTransactions([self, finish](bool result) {
            if (StoreManager* store = self.get()) finish(*store, result);
        });
        return;
    }
    finish(*this, false);
}

void StoreManager::ReportFailure(const std::string& productId, Sdk::PurchaseFailureReason reason) {
    // An exception from analytics stops here, so the caller still goes on to EndFailed and the
    // purchase gets its completion event. Without an analytics manager nothing is reported.
    try {
        if (AnalyticsManager* analytics = AnalyticsManager::instance.get())
            analytics->ReportEvent("purchaseFailed", "productID", productId, "failedReason", FailureReasonName(reason));
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("[StoreManager] the failed purchase could not be reported: ") + error.what());
    }
}

void StoreManager::EndFailed(Sdk::Product* product, const std::string& productId) {
    // The local copy keeps the context alive while listeners run, since its map entry is already
    // erased. They must copy what they need beyond the event.
    const std::optional<Context> context = TakeContext(productId);
    OnPurchaseComplete.Raise(false, product, context ? &*context : nullptr);
}

// ---- service callbacks

void StoreManager::OnInitialized(Sdk::PurchaseController& controller, Sdk::StoreExtensions& extensions) {
    // Both are kept as plain pointers that this class does not own; later lookups, purchases and
    // restores go through them.
    m_controller = &controller;
    m_extensionProvider = &extensions;
    std::map<std::string, std::string> details;
    // A failure leaves the details empty: introductory prices are then missing, but coins,
    // subscription information and the initialisation itself go on.
    try {
        details = extensions.GetProductDetailsJson();
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("[StoreManager] the store's product details cannot be read: ") + error.what());
    }
    for (const Sdk::Product& product : controller.products()) {
        for (const Sdk::PayoutDefinition& payout : product.definition.payouts) {
            if (payout.type != Sdk::PayoutType::CURRENCY || payout.subtype != "coins") continue;
            // Fractions are cut toward zero, so 99.9 counts as 99. NaN becomes 0 and the rest is
            // clamped first, because converting a double outside the range of int is undefined:
            // 3000000000 gives 2147483647. With several coin payouts on one product the last one
            // stands.
            const double coins = std::trunc(payout.quantity);
            m_idsToCoinsValue[product.definition.id] =
                std::isnan(coins) ? 0
                                  : static_cast<int>(std::clamp(coins, double(std::numeric_limits<int>::min()),
                                                                double(std::numeric_limits<int>::max())));
        }
        if (product.definition.type != Sdk::ProductType::SUBSCRIPTION) continue;
        // The details are keyed by the store's own product id, while the tables filled here use
        // the catalogue id that callers pass.
        if (const auto text = details.find(product.definition.storeSpecificId); text != details.end()) {
            const std::optional<Json> document = JsonView::Parse(text->second);
            // The parsed document stays in a local for as long as the view reads from it. Text
            // that does not parse gives an empty view, which fails the type checks below, so no
            // price is stored.
            const JsonView view = document ? JsonView(*document) : JsonView();
            const JsonView micros = view["introductoryPriceAmountMicros"];
            if (view["introductoryPrice"].IsString() && micros.IsNumber() && view["price_currency_code"].IsString()) {
                // Micros are a 64-bit count, divided exactly: 14900000000 is 14900, not a float near it.
                m_introductoryPriceInfo[product.definition.id] = {view["introductoryPrice"].Text(),
                                                                  StorePrices::FromMicros(micros.AsInt64()),
                                                                  view["price_currency_code"].Text()};
            }
        }
        RefreshSubscriptionInfo(product);
    }
    // Set after the tables are filled and before the event, so listeners can already use the
    // lookups and start purchases.
    m_initialized = true;
    OnProductsInitialized.Raise(controller.products());
}

// Leaves m_initialized alone and raises no event, so after a failed first start product lookups
// keep answering null and Purchase false.
void StoreManager::OnInitializeFailed(Sdk::InitializationFailureReason reason, const std::string& message) {
    // The store stays closed until the next start of the game.
    Engine::Log::Info(std::string("[StoreManager] the purchase service did not start: ") + Sdk::ToString(reason) +
                      (message.empty() ? "" : " (" + message + ")"));
}

void StoreManager::RefreshSubscriptionInfo(const Sdk::Product& product) {
    if (!m_extensionProvider) return;
    try {
        std::optional<Sdk::SubscriptionInfo> info = m_extensionProvider->GetSubscriptionInfo(product);
        // No information leaves an earlier entry as it was. The log line below reads the dates
        // before the move empties the local.
        if (!info) return;
        Engine::Log::Info("Subscribed to '" + product.definition.id + "': Purchased at " +
                          DateText(info->purchaseDate) + ", expires at " + DateText(info->expireDate));
        m_subscriptionInfo[product.definition.id] = std::move(*info);
    } catch (const std::exception&) {
        // Subscription details are informative; the purchase goes on without them.
    }
}

// The order carries the guarantees: verify the receipt, look for the transaction, grant, record,
// save, raise the event, answer the service. COMPLETE lets the service close the purchase and
// PENDING keeps it open. A transaction already on record returns early, with no handler run and no
// event raised.
Sdk::ProcessingResult StoreManager::ProcessPurchase(Sdk::Product& product) {
    const std::string id = product.definition.id;
    if (product.definition.type == Sdk::ProductType::SUBSCRIPTION) RefreshSubscriptionInfo(product);

    // A receipt that does not verify is not the store's: nothing is granted or recorded, and the purchase
    // stays with the store unconfirmed.
    if (!product.receipt || !Sdk::PurchaseService::Current().VerifyReceipt(*product.receipt)) {
        Engine::Log::Warning("[StoreManager] the receipt of a purchase of '" + id + "' does not verify");
        ReportFailure(id, Sdk::PurchaseFailureReason::SIGNATURE_INVALID);
        EndFailed(&product, id);
        return Sdk::ProcessingResult::PENDING;
    }

    Profile& profile = Profile::instance();
    ProfilePurchases& purchases = profile.purchases();
    // Granted and saved before (the confirmation was lost): the store only hears that it is done.
    if (purchases.HasTransaction(product.transactionID)) return Sdk::ProcessingResult::COMPLETE;

    {
        // The flag covers just the handlers and the record. It is back to its earlier value before
        // the save below and before listeners of OnPurchaseComplete run.
        const CompletingScope completing;
        // A non-consumable or subscription already in the history is not granted again under a new
        // transaction id, as after a restore, but the new transaction is still recorded.
        // Consumables are granted for each new transaction.
        const bool owned = product.definition.type != Sdk::ProductType::CONSUMABLE && purchases.WasPurchased(id);
        if (!owned) {
            // Only looked at here; the entry has to stay in the map until TakeContext hands it to
            // the completion event.
            const Context* context = PurchaseContext(id);
            for (const Handler& entry : m_purchaseHandlers) {
                // The component may have been destroyed since the store started, and the bare
                // handler pointer would then dangle.
                if (!entry.component) continue;
                // Caught for each handler, so one that throws does not keep the later ones from
                // running.
                try {
                    entry.handler->Apply(&product, context);
                } catch (const std::exception& error) {
                    Engine::Log::Error("[StoreManager] a purchase handler failed on '" + id + "': " + error.what());
                }
            }
        }
        // The history keeps the store's own price and currency code next to the converted amount.
        const Decimal price = PriceOf(product);
        purchases.Add(id, Engine::DeviceClock::Current().UtcNow(),
                      CurrencyConverter::Convert(price, product.metadata.isoCurrencyCode), price,
                      product.metadata.isoCurrencyCode, product.transactionID);
    }
    // One save holds the grant and its transaction id together, so a stored profile does not have
    // one without the other.
    const bool saved = profile.Save();
    if (!saved)
        Engine::Log::Warning("[StoreManager] the purchase of '" + id +
                             "' was not saved; it stays unconfirmed and comes again at the next start");

    const std::optional<Context> context = TakeContext(id);
    OnPurchaseComplete.Raise(true, &product, context ? &*context : nullptr);
    // Listeners hear true whether or not the save worked, because the grant already stands in
    // memory; only the answer to the service differs.
    return saved ? Sdk::ProcessingResult::COMPLETE : Sdk::ProcessingResult::PENDING;
}

void StoreManager::OnPurchaseFailed(Sdk::Product* product, Sdk::PurchaseFailureReason reason) {
    // With no product the id is empty: the failure is still reported, and the event carries a null
    // product.
    const std::string id = product ? product->definition.id : std::string();
    ReportFailure(id, reason);
    EndFailed(product, id);
}

void StoreManager::OnPurchaseFailed(Sdk::Product* product, const Sdk::PurchaseFailureDescription& description) {
    // When the product is null the description's id is used instead, so the context kept for that
    // purchase can still be found and removed.
    EndFailed(product, product ? product->definition.id : description.productId);
}

}  // namespace Corvane
