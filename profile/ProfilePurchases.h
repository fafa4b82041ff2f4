#pragma once
// The profile section "purchases": every completed store purchase, oldest first.
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"
#include "foundation/Decimal.h"
#include "profile/ProfileEntry.h"

namespace Corvane {

class ProfilePurchases final : public ProfileEntry {
public:
    static constexpr std::string_view KEY = "purchases";

    // One completed purchase: a plain record.
    class Purchase {
    public:
        Purchase() = default;
        explicit Purchase(JsonView json) { Deserialize(json); }
        Purchase(std::string product, const Engine::DateTime& date, const Decimal& price, const Decimal& originalPrice,
                 std::string originalCurrency, std::string transactionId = {});

        // {"product", "date", "price", "originalPrice", "originalCurrency"}, prices as decimal text, and
        // "transactionId" when there is one (records of older files have none).
        Json Serialize() const;
        // Each member absent reads "", unset or 0.
        void Deserialize(JsonView json);

        const std::string& product() const { return m_product; }
        void SetProduct(std::string value) { m_product = std::move(value); }
        // UTC; a local date given here is converted.
        const Engine::DateTime& date() const { return m_date; }
        void SetDate(const Engine::DateTime& value);
        // In US dollars.
        const Decimal& price() const { return m_price; }
        void SetPrice(const Decimal& value) { m_price = value; }
        // In the store's local currency.
        const Decimal& originalPrice() const { return m_originalPrice; }
        void SetOriginalPrice(const Decimal& value) { m_originalPrice = value; }
        // ISO 4217 code of the local currency.
        const std::string& originalCurrency() const { return m_originalCurrency; }
        void SetOriginalCurrency(std::string value) { m_originalCurrency = std::move(value); }
        // The store's id of the transaction; "" when unknown.
        const std::string& transactionId() const { return m_transactionId; }
        void SetTransactionId(std::string value) { m_transactionId = std::move(value); }

    private:
        std::string m_product;
        Engine::DateTime m_date = Engine::DateTime::SpecifyKind(Engine::DateTime::MinValue, Engine::DateTimeKind::UTC);
        Decimal m_price;
        Decimal m_originalPrice;
        std::string m_originalCurrency;
        std::string m_transactionId;
    };

    ProfilePurchases();

    // No purchases.
    void Reset() override;
    // Starts from an empty history and appends every element of "history" in order.
    void Load(JsonView data, int version) override;
    // {"history": [purchases, oldest first]}.
    Json Save(const Engine::DateTime& timestamp) override;
    std::string_view key() const override { return KEY; }

    // Records a completed purchase at the end of the history. Does not save.
    void Add(const std::string& product, const Engine::DateTime& date, const Decimal& price,
             const Decimal& originalPrice, const std::string& originalCurrency, const std::string& transactionId = {});
    // Whether any purchase has exactly this product id (case-sensitive).
    bool WasPurchased(std::string_view product) const;
    // Whether a purchase carries this transaction id; false for "" (records without one never match).
    bool HasTransaction(std::string_view transactionId) const;

    const std::vector<Purchase>& history() const { return m_history; }
    void SetHistory(std::vector<Purchase> value) { m_history = std::move(value); }

private:
    std::vector<Purchase> m_history;
};

}  // namespace Corvane
