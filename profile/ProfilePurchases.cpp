/*
 * Holds the purchases in a vector in the order they were added and turns each into a JSON object
 * and back. Add and Load append to that vector, and both lookups scan it from the front, so their
 * cost grows with the history. Dates pass through ProfileDate in the constructor, Deserialize and
 * SetDate, which keeps every record in UTC.
 */
#include "profile/ProfilePurchases.h"

#include "foundation/JSONUtils.h"
#include "profile/ProfileDate.h"

namespace Corvane {

// ---- one purchase ------------------------------------------------------------------------------------------

ProfilePurchases::Purchase::Purchase(std::string product, const Engine::DateTime& date, const Decimal& price,
                                     const Decimal& originalPrice, std::string originalCurrency,
                                     std::string transactionId)
    : m_product(std::move(product)),
      m_date(ProfileDate::AsUtc(date)),
      m_price(price),
      m_originalPrice(originalPrice),
      m_originalCurrency(std::move(originalCurrency)),
      m_transactionId(std::move(transactionId)) {}

Json ProfilePurchases::Purchase::Serialize() const {
    Json out = Json::object();
    out["product"] = m_product;
    out["date"] = JSONUtils::EncodeDate(m_date);
    out["price"] = JSONUtils::EncodeDecimal(m_price);
    out["originalPrice"] = JSONUtils::EncodeDecimal(m_originalPrice);
    out["originalCurrency"] = m_originalCurrency;
    // An empty id is left out instead of being written as "". Deserialize reads the absent member
    // back as "", so nothing is lost in the round trip.
    if (!m_transactionId.empty()) out["transactionId"] = m_transactionId;
    return out;
}

// Assigns every field, so nothing of an earlier value remains when the record is reused.
void ProfilePurchases::Purchase::Deserialize(JsonView json) {
    m_product = json["product"].Text();
    m_date = ProfileDate::DecodeUtc(json["date"]);
    m_price = JSONUtils::DecodeDecimal(json["price"], Decimal());
    m_originalPrice = JSONUtils::DecodeDecimal(json["originalPrice"], Decimal());
    m_originalCurrency = json["originalCurrency"].Text();
    m_transactionId = json["transactionId"].Text();
}

void ProfilePurchases::Purchase::SetDate(const Engine::DateTime& value) {
    m_date = ProfileDate::AsUtc(value);
}

// ---- the section -------------------------------------------------------------------------------------------

ProfilePurchases::ProfilePurchases() {
    ProfilePurchases::Reset();
}

void ProfilePurchases::Reset() {
    m_history.clear();
}

void ProfilePurchases::Load(JsonView data, int /*version*/) {
    // Without data the current history stays. With data it is cleared first, because the loop
    // appends and a second Load would otherwise list each purchase twice.
    if (!data) return;
    m_history.clear();
    // Constructs each record in place through the explicit JsonView constructor, which runs
    // Deserialize.
    for (JsonView purchase : data["history"].Elements()) m_history.emplace_back(purchase);
}

Json ProfilePurchases::Save(const Engine::DateTime& /*timestamp*/) {
    Json history = Json::array();
    for (const Purchase& purchase : m_history) history.push_back(purchase.Serialize());
    Json out = Json::object();
    out["history"] = std::move(history);
    return out;
}

void ProfilePurchases::Add(const std::string& product, const Engine::DateTime& date, const Decimal& price,
                           const Decimal& originalPrice, const std::string& originalCurrency,
                           const std::string& transactionId) {
    // Duplicates are not looked for: adding the same transaction id twice leaves two records. A
    // caller that can meet a transaction again has to ask HasTransaction first.
    m_history.emplace_back(product, date, price, originalPrice, originalCurrency, transactionId);
}

bool ProfilePurchases::WasPurchased(std::string_view product) const {
    for (const Purchase& purchase : m_history) {
        if (purchase.product() == product) return true;
    }
    return false;
}

bool ProfilePurchases::HasTransaction(std::string_view transactionId) const {
    // Records without an id hold "", so an empty argument would otherwise match the first of them.
    if (transactionId.empty()) return false;
    for (const Purchase& purchase : m_history) {
        if (purchase.transactionId() == transactionId) return true;
    }
    return false;
}

}  // namespace Corvane
