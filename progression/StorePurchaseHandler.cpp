/*
 * Apply walks a product's payouts, changes the player in the profile and collects what it granted
 * in a list. That list then goes to analytics together with the product as ToAnalyticsProduct
 * converts it. CoinsOf works out each coin payout, with the sale flag read from the purchase
 * context. Granting and saving come before reporting, so a failed report cannot cost the player
 * anything.
 */
#include "progression/StorePurchaseHandler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>

#include "engine/platform/Log.h"
#include "foundation/Json.h"
#include "profile/Profile.h"
#include "progression/GeneralStoreSaleManager.h"
#include "ui/navigation/BannerState.h"

namespace Corvane {

namespace {

// A double holds both int limits exactly, so a quantity clamped to them converts back to int
// without overflow.
constexpr double INT_MIN_D = static_cast<double>(std::numeric_limits<int>::min());
constexpr double INT_MAX_D = static_cast<double>(std::numeric_limits<int>::max());

// No context and a context without the flag both count as no sale.
bool SaleFlag(const StoreManager::Context* context) {
    const bool* flag = context ? context->Get<bool>("isGeneralSaleActive") : nullptr;
    return flag && *flag;
}

}  // namespace

int StorePurchaseHandler::CoinsOf(double quantity, bool saleActive) {
    if (saleActive) {
        const GeneralStoreSaleManager* sale = GeneralStoreSaleManager::instance.get();
        // With the sale active but no sale manager present, the amount still comes from the static
        // formula, with 0 as its first argument.
        return sale ? sale->GetCalculatedCoinsAmount(quantity) : GeneralStoreSaleManager::SaleCoins(0, quantity);
    }
    // NaN has to go first: it compares false with both limits, so the clamp would let it through
    // and converting it to int is undefined.
    if (std::isnan(quantity)) return 0;
    // Nearest integer, an exact half to the even one (the default rounding mode).
    return static_cast<int>(std::nearbyint(std::clamp(quantity, INT_MIN_D, INT_MAX_D)));
}

AnalyticsProduct StorePurchaseHandler::ToAnalyticsProduct(const Sdk::Product& product) {
    AnalyticsProduct out;
    out.id = product.definition.id;
    out.storeSpecificId = product.definition.storeSpecificId;
    // A price that has no decimal form is reported as zero.
    out.localizedPrice = Decimal::FromDouble(product.metadata.localizedPrice).value_or(Decimal());
    out.localizedPriceString = product.metadata.localizedPriceString;
    out.isoCurrencyCode = product.metadata.isoCurrencyCode;
    out.transactionID = product.transactionID;
    if (product.receipt) {
        const Json receipt = {{"store", product.receipt->store},
                              {"transactionId", product.receipt->transactionId},
                              {"payload", product.receipt->payload},
                              {"signature", product.receipt->signature}};
        // The replace handler swaps invalid UTF-8 in the receipt for a replacement character; the
        // default handler would throw and the purchase would go unreported.
        out.receipt = receipt.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    return out;
}

void StorePurchaseHandler::Apply(const Sdk::Product* product, const StoreManager::Context* context) {
    if (!product || product->definition.payouts.empty()) return;
    Profile& profile = Profile::instance();
    AnalyticsManager::TransactionList granted;
    for (const Sdk::PayoutDefinition& payout : product->definition.payouts) {
        if (payout.type == Sdk::PayoutType::ITEM && payout.subtype == "removeAds") {
            profile.player().SetAdsRemoved(true);
            // The flag alone leaves a banner already on screen, so the current one is hidden here.
            if (BannerState* banner = BannerState::Current()) banner->HideBanner();
            granted.emplace_back("removeAds", "removeAds", 1);
        } else if (payout.type == Sdk::PayoutType::CURRENCY && payout.subtype == "coins") {
            const int coins = CoinsOf(payout.quantity, SaleFlag(context));
            // Added in 64 bits because the int sum could overflow: 2,000,000,000 + 500,000,000 is
            // capped at 2,147,483,647 on the next line. The lower limit of 0 keeps a negative
            // payout from leaving a debt.
            const std::int64_t total = static_cast<std::int64_t>(profile.player().coins()) + coins;
            profile.player().SetCoins(static_cast<int>(std::clamp<std::int64_t>(total, 0, INT32_MAX)));
            granted.emplace_back("currency", "coins", coins);
        }
    }
    // While the store completes a purchase it saves once, with the purchase's record.
    if (!StoreManager::completingPurchase()) profile.Save();
    try {
        if (AnalyticsManager* analytics = AnalyticsManager::instance.get()) {
            // A copy gives the report parameters of its own, since the context is const here;
            // without a context it gets null.
            AnalyticsParams parameters = context ? *context : AnalyticsParams();
            analytics->ReportIAP("IAP", ToAnalyticsProduct(*product), &granted, context ? &parameters : nullptr);
        }
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("[StorePurchaseHandler] the purchase could not be reported: ") + error.what());
    }
}

}  // namespace Corvane
