/*
 * Plays a store on the local machine: scripted answers decide whether a start or a purchase
 * succeeds, and a state file keeps the receipt key and the purchases. Initialize builds the
 * product list, then its answer merges in prices and owned products and redelivers what was never
 * confirmed. A purchase runs from InitiatePurchase through Buy and Deliver to the listener, and
 * waits in m_unconfirmed until Confirm removes it and, unless it is a consumable, records it in
 * m_owned. LoadState has to run before the key or either collection is used, since SaveState
 * rewrites the whole file.
 */
#include "sdk/purchasing/LocalPurchaseService.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/Base64.h"
#include "engine/platform/Guid.h"
#include "engine/platform/HmacSha256.h"
#include "engine/platform/OsRandom.h"
#include "engine/time/DeviceClock.h"
#include "sdk/local/LocalDelivery.h"
#include "sdk/local/LocalStateFile.h"

namespace Sdk {

using Json = nlohmann::ordered_json;

namespace {

// A stored key must decode to exactly this length; LoadState replaces one of another length.
constexpr std::size_t KEY_BYTES = 32;
const char* const UNAVAILABLE = "purchases are not available on this device";

// Looks for a case-sensitive "iPhone" or "iOS" in the platform name; a name with neither, such as
// a desktop's, counts as Google Play.
std::string StoreOfPlatform() {
    const std::string& platform = Engine::Application::platform();
    const bool apple = platform.find("iPhone") != std::string::npos || platform.find("iOS") != std::string::npos;
    return apple ? PurchaseStores::APPLE_APP_STORE : PurchaseStores::GOOGLE_PLAY;
}

// Decides whether Confirm records a product in m_owned. A consumable is not recorded, so it can be
// bought again once its last purchase is confirmed.
bool Owns(ProductType type) {
    return type != ProductType::CONSUMABLE;
}

// The receipt is flattened into the record. Its own transaction id is not written, as
// TransactionFrom fills it from transactionId.
Json ToJson(const LocalPurchaseService::Transaction& transaction) {
    return {{"productId", transaction.productId},       {"transactionId", transaction.transactionId},
            {"purchaseTime", transaction.purchaseTime}, {"store", transaction.receipt.store},
            {"payload", transaction.receipt.payload},   {"signature", transaction.receipt.signature}};
}

// Has no fallbacks: a missing field, a wrong type or an empty product or transaction id drops the
// record. The signature is taken as stored, without a check.
std::optional<LocalPurchaseService::Transaction> TransactionFrom(const Json& entry) {
    if (!entry.is_object()) return std::nullopt;
    for (const char* key : {"productId", "transactionId", "store", "payload", "signature"})
        if (!entry.contains(key) || !entry[key].is_string()) return std::nullopt;
    if (!entry.contains("purchaseTime") || !entry["purchaseTime"].is_number_integer()) return std::nullopt;
    LocalPurchaseService::Transaction transaction;
    transaction.productId = entry["productId"].get<std::string>();
    transaction.transactionId = entry["transactionId"].get<std::string>();
    transaction.purchaseTime = entry["purchaseTime"].get<std::int64_t>();
    transaction.receipt = {entry["store"].get<std::string>(), transaction.transactionId,
                           entry["payload"].get<std::string>(), entry["signature"].get<std::string>()};
    if (transaction.productId.empty() || transaction.transactionId.empty()) return std::nullopt;
    return transaction;
}

}  // namespace

LocalPurchaseService::LocalPurchaseService() {
    Reset();
    m_token = Engine::RuntimeScope::Register("LocalPurchaseService", [this] { Reset(); });
}

LocalPurchaseService::~LocalPurchaseService() {
    Engine::RuntimeScope::Unregister(m_token);
}

LocalPurchaseService& LocalPurchaseService::Shared() {
    // Never destroyed: a runtime may end (and reset it) during the process's exit.
    static LocalPurchaseService* shared = new LocalPurchaseService();
    return *shared;
}

// ---- service

void LocalPurchaseService::Initialize(PurchaseListener& listener, const PurchaseConfiguration& configuration) {
    // A second start is refused and the first listener stays in place. After a failed start both
    // flags are false, so Initialize may be called again.
    if (m_starting || m_initialized) {
        PurchaseListener* refused = &listener;
        LocalDelivery::Later(0.0, [refused] {
            refused->OnInitializeFailed(InitializationFailureReason::PURCHASING_UNAVAILABLE,
                                        "the purchase service is already started");
        });
        return;
    }
    m_starting = true;
    m_listener = &listener;
    // A listener that is an Engine::Object can be destroyed while an answer is pending. The flag
    // remembers that it was one, so listener() can tell a destroyed object from a listener that
    // never was an Engine::Object.
    Engine::Object* object = dynamic_cast<Engine::Object*>(&listener);
    m_listenerObject = object;
    m_listenerIsObject = object != nullptr;
    m_store = StoreOfPlatform();
    m_products.clear();
    for (const PurchaseConfiguration::Entry& entry : configuration.products()) {
        Product product;
        product.definition.id = entry.id;
        // With "gems_small" listed for this store, the product "gems" gets the store id
        // "gems_small"; with no entry or an empty one it stays "gems".
        auto storeId = entry.storeIds.find(m_store);
        product.definition.storeSpecificId =
            storeId != entry.storeIds.end() && !storeId->second.empty() ? storeId->second : entry.id;
        product.definition.type = entry.type;
        product.definition.payouts = entry.payouts;
        m_products.push_back(std::move(product));
    }
    LocalDelivery::Answer(m_initializeAnswer, [this](const LocalAnswer& answer) {
        // Cleared before the listener hears anything, so that it may call Initialize again from
        // its failure callback.
        m_starting = false;
        PurchaseListener* listener = this->listener();
        if (!listener) return;
        if (!answer.succeeds()) {
            listener->OnInitializeFailed(m_initializeFailure, answer.ReasonOr(UNAVAILABLE));
            return;
        }
        // The store's answer: its prices, and what the player already owns.
        LoadState();
        bool anyAvailable = false;
        for (Product& product : m_products) {
            // The catalogue is keyed by the game's id, not the store's. A product missing from it
            // keeps its default metadata and availability.
            auto sold = m_catalogue.find(product.definition.id);
            if (sold != m_catalogue.end()) {
                product.metadata = sold->second.metadata;
                product.availableToPurchase = sold->second.available;
            }
            anyAvailable = anyAvailable || product.availableToPurchase;
            auto owned = m_owned.find(product.definition.id);
            // Owned products get their receipt back here without a ProcessPurchase call. The type
            // check leaves out a product that is now registered as a consumable.
            if (owned != m_owned.end() && Owns(product.definition.type)) Apply(product, owned->second);
        }
        if (!anyAvailable) {
            listener->OnInitializeFailed(InitializationFailureReason::NO_PRODUCTS_AVAILABLE,
                                         "the store sells none of the registered products");
            return;
        }
        // Set before OnInitialized, because the listener may buy from inside that callback and
        // Refusal would otherwise turn it down.
        m_initialized = true;
        listener->OnInitialized(*this, *this);
        // Purchases the game never confirmed come again, each on its own, as the store hands them over.
        for (const Transaction& transaction : m_unconfirmed) {
            // A purchase of a product not registered in this run stays in m_unconfirmed for a
            // later start. The callback keeps the id, not a reference, because the vector can
            // change before it runs.
            if (!Find(transaction.productId)) continue;
            LocalDelivery::Later(0.0, [this, id = transaction.transactionId] { Deliver(id); });
        }
    });
}

// Computes the HMAC of the payload again with the stored key and compares it with the decoded
// signature. A signature that is not Base64, or was made with another key, gives false.
bool LocalPurchaseService::VerifyReceipt(const PurchaseReceipt& receipt) const {
    LoadState();
    Engine::Bytes signature;
    if (m_key.empty() || !Engine::Base64::Decode(receipt.signature, signature)) return false;
    const auto expected = Engine::HmacSha256::Compute(m_key, Engine::AsBytes(receipt.payload));
    return Engine::HmacSha256::Equal(expected, signature);
}

// ---- controller

Product* LocalPurchaseService::WithID(const std::string& id) {
    for (Product& product : m_products)
        if (product.definition.id == id) return &product;
    for (Product& product : m_products)
        if (product.definition.storeSpecificId == id) return &product;
    return nullptr;
}

// Matches game ids only, since that is what a transaction's productId holds; a store id could lead
// to another product.
Product* LocalPurchaseService::Find(const std::string& productId) {
    for (Product& product : m_products)
        if (product.definition.id == productId) return &product;
    return nullptr;
}

void LocalPurchaseService::InitiatePurchase(const std::string& productId) {
    // Recorded as asked and before the checks, so refused requests count too. From here on id is
    // the game's id even if the caller passed the store's, which lets scripts and failures use one
    // key.
    m_purchaseRequests.push_back(productId);
    Product* product = m_initialized ? WithID(productId) : nullptr;
    const std::string id = product ? product->definition.id : productId;
    if (std::optional<PurchaseFailureReason> refusal = Refusal(product)) {
        LocalDelivery::Later(0.0, [this, id, reason = *refusal] { Fail(id, reason, nullptr); });
        return;
    }
    auto scripted = m_productScripts.find(id);
    // A copy, so scripting another answer while this purchase is pending does not change it.
    const PurchaseScript script = scripted != m_productScripts.end() ? scripted->second : m_purchaseScript;
    // Blocks a purchase of any product until the answer arrives. The callback clears it before
    // Buy, so the listener can start buying another product from ProcessPurchase.
    m_purchaseInFlight = true;
    LocalDelivery::Answer(script.answer, [this, id, script](const LocalAnswer& answer) {
        m_purchaseInFlight = false;
        if (answer.succeeds()) {
            Buy(id, script.forgedReceipt);
            return;
        }
        const std::string message = answer.ReasonOr("the purchase did not go through");
        Fail(id, script.reason, script.describe ? &message : nullptr);
    });
}

// The first reason that applies wins, and the null check has to precede the uses of product. A
// product with an unconfirmed purchase is pending even if it is a consumable; an owned one is a
// duplicate. m_owned and m_unconfirmed are already loaded here, because Initialize loads them
// before it sets m_initialized.
std::optional<PurchaseFailureReason> LocalPurchaseService::Refusal(const Product* product) const {
    if (!m_initialized) return PurchaseFailureReason::PURCHASING_UNAVAILABLE;
    if (!product || !product->availableToPurchase) return PurchaseFailureReason::PRODUCT_UNAVAILABLE;
    if (m_purchaseInFlight) return PurchaseFailureReason::EXISTING_PURCHASE_PENDING;
    const std::string& id = product->definition.id;
    const bool waiting = std::any_of(m_unconfirmed.begin(), m_unconfirmed.end(),
                                     [&](const Transaction& transaction) { return transaction.productId == id; });
    if (waiting) return PurchaseFailureReason::EXISTING_PURCHASE_PENDING;
    if (Owns(product->definition.type) && m_owned.count(id)) return PurchaseFailureReason::DUPLICATE_TRANSACTION;
    return std::nullopt;
}

void LocalPurchaseService::ConfirmPendingPurchase(const Product& product) {
    LoadState();
    for (const Transaction& transaction : m_unconfirmed) {
        // A product without a transaction id matches its earliest waiting purchase; otherwise the
        // ids must agree, so an outdated Product confirms nothing.
        if (transaction.productId == product.definition.id &&
            (product.transactionID.empty() || product.transactionID == transaction.transactionId)) {
            // Confirm erases from the vector this loop walks, so the loop must end right after it.
            Confirm(transaction.transactionId);
            return;
        }
    }
}

// ---- extensions

std::map<std::string, std::string> LocalPurchaseService::GetProductDetailsJson() {
    std::map<std::string, std::string> details;
    // Empty for the App Store, and also before the first Initialize, when m_store is not set.
    if (m_store != PurchaseStores::GOOGLE_PLAY) return details;
    for (const Product& product : m_products) {
        auto sold = m_catalogue.find(product.definition.id);
        if (sold == m_catalogue.end()) continue;
        const LocalProduct& local = sold->second;
        const bool subscription = product.definition.type == ProductType::SUBSCRIPTION;
        // The price goes out in millionths: 4.99 becomes 4990000. Rounding matters because the
        // floating-point product can land just below the whole number.
        Json json = {{"productId", product.definition.storeSpecificId},
                     {"type", subscription ? "subs" : "inapp"},
                     {"price", local.metadata.localizedPriceString},
                     {"price_amount_micros", std::llround(local.metadata.localizedPrice * 1'000'000.0)},
                     {"price_currency_code", local.metadata.isoCurrencyCode},
                     {"title", local.metadata.localizedTitle},
                     {"description", local.metadata.localizedDescription}};
        if (subscription && local.introductory) {
            json["introductoryPrice"] = local.introductory->priceString;
            json["introductoryPriceAmountMicros"] = local.introductory->priceMicros;
            json["introductoryPricePeriod"] = local.introductory->period;
            json["introductoryPriceCycles"] = local.introductory->cycles;
        }
        // Keyed by the store's id, unlike the catalogue. The replace handler substitutes invalid
        // UTF-8, where the default one would throw.
        details[product.definition.storeSpecificId] = json.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    return details;
}

// Takes the purchase time from the owned record, else from a purchase still waiting for
// confirmation. With 30 days, a purchase on 1 March expires on 31 March at the same time of day,
// and from that very moment subscribed is false.
std::optional<SubscriptionInfo> LocalPurchaseService::GetSubscriptionInfo(const Product& product) {
    if (product.definition.type != ProductType::SUBSCRIPTION || !product.hasReceipt) return std::nullopt;
    LoadState();
    auto owned = m_owned.find(product.definition.id);
    std::int64_t purchaseTime = 0;
    if (owned != m_owned.end()) {
        purchaseTime = owned->second.purchaseTime;
    } else {
        auto waiting = std::find_if(m_unconfirmed.begin(), m_unconfirmed.end(), [&](const Transaction& transaction) {
            return transaction.productId == product.definition.id;
        });
        if (waiting == m_unconfirmed.end()) return std::nullopt;
        purchaseTime = waiting->purchaseTime;
    }
    auto sold = m_catalogue.find(product.definition.id);
    const int days = sold != m_catalogue.end() ? sold->second.subscriptionDays : LocalProduct{}.subscriptionDays;
    SubscriptionInfo info;
    info.productId = product.definition.storeSpecificId;
    info.purchaseDate = Engine::DateTime::FromUnixMilliseconds(purchaseTime);
    info.expireDate = info.purchaseDate.AddDays(days);
    info.subscribed = Engine::DeviceClock::Current().UtcNow() < info.expireDate;
    info.autoRenewing = true;
    return info;
}

// Reports an outcome only: no purchase is delivered, as owned products got their receipts at the
// start. Before a successful start the answer is a failure.
void LocalPurchaseService::RestoreTransactions(std::function<void(bool)> done) {
    if (!done) return;
    const LocalAnswer answer = m_initialized ? m_restoreAnswer : LocalAnswer::Fail();
    LocalDelivery::Answer(answer, [done = std::move(done)](const LocalAnswer& answer) { done(answer.succeeds()); });
}

// ---- scripting

void LocalPurchaseService::ScriptInitialize(LocalAnswer answer, InitializationFailureReason failure) {
    m_initializeAnswer = std::move(answer);
    m_initializeFailure = failure;
}

// Call it before the start is answered, since that is when products take over metadata and
// availability. Product details and subscription days read the catalogue at each call.
void LocalPurchaseService::SetProduct(const std::string& productId, LocalProduct product) {
    m_catalogue[productId] = std::move(product);
}

// Takes the place of m_purchaseScript for this product, and a purchase does not use it up.
void LocalPurchaseService::ScriptPurchase(const std::string& productId, PurchaseScript script) {
    m_productScripts[productId] = std::move(script);
}

// ---- purchases

void LocalPurchaseService::Buy(const std::string& productId, bool forgedReceipt) {
    Product* product = Find(productId);
    if (!product) return;
    // Kept before the game hears of it: a crash while granting brings the purchase back at the next start.
    LoadState();
    Transaction transaction = MakeTransaction(*product, forgedReceipt);
    Apply(*product, transaction);
    // Copied out first, because the transaction is moved into the list before Deliver needs its
    // id.
    const std::string transactionId = transaction.transactionId;
    m_unconfirmed.push_back(std::move(transaction));
    SaveState();
    Deliver(transactionId);
}

// Looks the purchase up again by id, so one confirmed in the meantime is not delivered. If the
// listener is gone, the purchase stays in m_unconfirmed and comes back at a later start.
void LocalPurchaseService::Deliver(const std::string& transactionId) {
    auto waiting = std::find_if(m_unconfirmed.begin(), m_unconfirmed.end(), [&](const Transaction& transaction) {
        return transaction.transactionId == transactionId;
    });
    PurchaseListener* listener = this->listener();
    if (waiting == m_unconfirmed.end() || !listener) return;
    Product* product = Find(waiting->productId);
    if (!product) return;
    // Several purchases of one product can be redelivered, so the product must carry this one's id
    // and receipt when the listener sees it.
    Apply(*product, *waiting);
    // The listener may confirm by itself during this call, so waiting must not be used after it.
    // Any result but COMPLETE leaves the purchase waiting for ConfirmPendingPurchase.
    if (listener->ProcessPurchase(*product) == ProcessingResult::COMPLETE) Confirm(transactionId);
}

void LocalPurchaseService::Confirm(const std::string& transactionId) {
    auto waiting = std::find_if(m_unconfirmed.begin(), m_unconfirmed.end(), [&](const Transaction& transaction) {
        return transaction.transactionId == transactionId;
    });
    // An id already confirmed ends here, so confirming twice does nothing.
    if (waiting == m_unconfirmed.end()) return;
    // ConfirmPendingPurchase passes an id that lives inside the erased element, so after this
    // point only the moved-out transaction's own id may be read.
    Transaction transaction = std::move(*waiting);
    m_unconfirmed.erase(waiting);
    const Product* product = Find(transaction.productId);
    if (product && Owns(product->definition.type)) m_owned[transaction.productId] = transaction;
    m_confirmed.push_back(transaction.transactionId);
    SaveState();
}

// The message chooses the overload: null reports the bare reason, otherwise a description is sent.
// The listener gets a null product before a successful start or for an unknown id.
void LocalPurchaseService::Fail(const std::string& productId, PurchaseFailureReason reason,
                                const std::string* message) {
    PurchaseListener* listener = this->listener();
    if (!listener) return;
    Product* product = m_initialized ? Find(productId) : nullptr;
    if (message)
        listener->OnPurchaseFailed(product, PurchaseFailureDescription{productId, reason, *message});
    else
        listener->OnPurchaseFailed(product, reason);
}

LocalPurchaseService::Transaction LocalPurchaseService::MakeTransaction(const Product& product,
                                                                        bool forgedReceipt) const {
    Transaction transaction;
    transaction.productId = product.definition.id;
    transaction.transactionId = "LOCAL." + Engine::Guid::NewGuid();
    transaction.purchaseTime = Engine::DeviceClock::Current().UtcNow().ToUnixMilliseconds();
    const Json payload = {{"orderId", transaction.transactionId},
                          {"packageName", Engine::Application::identifier()},
                          {"productId", product.definition.storeSpecificId},
                          {"purchaseTime", transaction.purchaseTime},
                          {"purchaseState", 0},
                          {"purchaseToken", Engine::OsRandom::Hex(16)}};
    // Serialized once, and the same text is signed and stored, because VerifyReceipt works on its
    // exact bytes.
    const std::string text = payload.dump(-1, ' ', false, Json::error_handler_t::replace);
    // A forged receipt is signed well-formed, but not by the install's key over this payload.
    transaction.receipt = {m_store, transaction.transactionId, text,
                           forgedReceipt ? Sign("forged:" + text) : Sign(text)};
    return transaction;
}

// Needs m_key loaded, which Buy sees to before it makes the transaction.
std::string LocalPurchaseService::Sign(std::string_view payload) const {
    const auto digest = Engine::HmacSha256::Compute(m_key, Engine::AsBytes(payload));
    return Engine::Base64::Encode(Engine::ByteSpan(digest.data(), digest.size()));
}

PurchaseListener* LocalPurchaseService::listener() const {
    if (m_listenerIsObject && !m_listenerObject) return nullptr;  // never look into a destroyed one
    return m_listener;
}

// The transaction id set here is what ConfirmPendingPurchase later matches.
void LocalPurchaseService::Apply(Product& product, const Transaction& transaction) {
    product.hasReceipt = true;
    product.transactionID = transaction.transactionId;
    product.receipt = transaction.receipt;
}

// ---- state file

void LocalPurchaseService::LoadState() const {
    if (m_loaded) return;
    m_loaded = true;
    const Json state = LocalStateFile(STATE_FILE).Read();
    m_key.clear();
    if (auto key = state.find("receiptKey"); key != state.end() && key->is_string()) {
        Engine::Bytes bytes;
        // A key that does not decode, or has another length, is treated as missing. A new random
        // one takes its place, and receipts signed with the old key no longer verify.
        if (Engine::Base64::Decode(key->get<std::string>(), bytes) && bytes.size() == KEY_BYTES) m_key = bytes;
    }
    const bool newKey = m_key.empty();
    if (newKey) {
        m_key.resize(KEY_BYTES);
        Engine::OsRandom::Fill(m_key);
    }
    if (auto owned = state.find("owned"); owned != state.end() && owned->is_array())
        for (const Json& entry : *owned)
            if (auto transaction = TransactionFrom(entry)) m_owned[transaction->productId] = *transaction;
    if (auto waiting = state.find("unconfirmed"); waiting != state.end() && waiting->is_array())
        for (const Json& entry : *waiting)
            if (auto transaction = TransactionFrom(entry)) m_unconfirmed.push_back(*transaction);
    // Saved only after both lists are read: SaveState writes the whole file, and an earlier call
    // would wipe the stored purchases.
    if (newKey) SaveState();
}

// Prices, scripts and the confirmed ids are not written; they last until Reset. The owned map's
// keys are left out because each transaction carries its productId.
void LocalPurchaseService::SaveState() const {
    Json state = Json::object();
    state["receiptKey"] = Engine::Base64::Encode(Engine::ByteSpan(m_key.data(), m_key.size()));
    Json owned = Json::array();
    for (const auto& [productId, transaction] : m_owned) owned.push_back(ToJson(transaction));
    state["owned"] = std::move(owned);
    Json waiting = Json::array();
    for (const Transaction& transaction : m_unconfirmed) waiting.push_back(ToJson(transaction));
    state["unconfirmed"] = std::move(waiting);
    LocalStateFile(STATE_FILE).Write(state);
}

void LocalPurchaseService::Reset() {
    m_listener = nullptr;
    m_listenerObject = nullptr;
    m_listenerIsObject = false;
    m_store.clear();
    m_starting = false;
    m_initialized = false;
    m_products.clear();
    m_catalogue.clear();
    // Without a script the start fails, while restoring succeeds by default.
    m_initializeAnswer = LocalAnswer::Fail();
    m_initializeFailure = InitializationFailureReason::PURCHASING_UNAVAILABLE;
    m_purchaseScript = {};
    m_productScripts.clear();
    m_restoreAnswer = LocalAnswer::Succeed();
    m_purchaseInFlight = false;
    m_purchaseRequests.clear();
    m_confirmed.clear();
    // The file stays as it is, so the next LoadState brings back the same key and purchases: older
    // receipts still verify, and unconfirmed purchases come again after the next start.
    m_loaded = false;
    m_key.clear();
    m_owned.clear();
    m_unconfirmed.clear();
}

}  // namespace Sdk
