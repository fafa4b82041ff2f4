/*
 * Turns the JSON product list into registrations on a purchase configuration. The overload without
 * a catalogue argument loads the resource and hands it to the other, which walks the entries in
 * order, gathers store ids and payouts, and passes each product on with its type words mapped to
 * the service's enums. Nothing is kept between calls; the result lives in the builder alone.
 */
#include "progression/StoreCatalogue.h"

#include <cctype>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "foundation/JSONUtils.h"

namespace Corvane {

namespace {

// With separators dropped, "Non-Consumable" and "non_consumable" both become "nonconsumable". The
// cast to unsigned char matters because std::tolower is undefined for a negative char, which a
// byte outside ASCII may be.
std::string Folded(std::string_view text, bool dropSeparators) {
    std::string out;
    for (char c : text) {
        if (dropSeparators && (c == '_' || c == '-' || c == ' ' || c == '\'')) continue;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

Sdk::ProductType StoreCatalogue::ParseType(std::string_view text) {
    const std::string folded = Folded(text, true);
    if (folded == "nonconsumable") return Sdk::ProductType::NON_CONSUMABLE;
    if (folded == "subscription") return Sdk::ProductType::SUBSCRIPTION;
    return Sdk::ProductType::CONSUMABLE;
}

Sdk::PayoutType StoreCatalogue::ParsePayoutType(std::string_view text) {
    // Separators stay here, so "Currency" matches but "cur-rency" falls through to OTHER.
    const std::string folded = Folded(text, false);
    if (folded == "currency") return Sdk::PayoutType::CURRENCY;
    if (folded == "item") return Sdk::PayoutType::ITEM;
    if (folded == "resource") return Sdk::PayoutType::RESOURCE;
    return Sdk::PayoutType::OTHER;
}

void StoreCatalogue::AddProducts(JsonView catalogue, Sdk::PurchaseConfiguration& builder) {
    for (JsonView entry : catalogue["products"].Elements()) {
        const std::string id = entry["id"].Text();
        if (!entry.IsObject() || id.empty()) {
            Engine::Log::Warning("StoreCatalogue: a product without an id is skipped");
            continue;
        }
        std::map<std::string, std::string> storeIds;
        if (const std::string google = entry["googleStoreID"].Text(); !google.empty()) {
            storeIds[Sdk::PurchaseStores::GOOGLE_PLAY] = google;
        }
        if (const std::string apple = entry["appleStoreID"].Text(); !apple.empty()) {
            storeIds[Sdk::PurchaseStores::APPLE_APP_STORE] = apple;
        }
        std::vector<Sdk::PayoutDefinition> payouts;
        for (JsonView payout : entry["payouts"].Elements()) {
            payouts.push_back({ParsePayoutType(payout["type"].Text()), payout["subType"].Text(),
                               payout["quantity"].AsDouble(), payout["data"].Text()});
        }
        builder.AddProduct(id, ParseType(entry["type"].Text()), std::move(storeIds), std::move(payouts));
    }
}

void StoreCatalogue::AddProducts(Sdk::PurchaseConfiguration& builder) {
    // The try covers registration as well as loading, so a fault in a late entry ends the walk
    // without reaching the caller.
    try {
        const Json catalogue = JSONUtils::TryLoadResource(PATH);
        AddProducts(catalogue, builder);
    } catch (const std::exception&) {
        // Products registered before the fault stay.
    }
}

}  // namespace Corvane
