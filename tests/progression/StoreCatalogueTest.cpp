// The store's catalogue: the product kinds as the file may spell them, and the shipped products with
// their store ids and payouts.
#include "progression/StoreCatalogue.h"

#include <gtest/gtest.h>

#include "tests/progression/ProgressionFixture.h"

using Corvane::StoreCatalogue;
using Sdk::PayoutType;
using Sdk::ProductType;

// ParseType ignores case and the separators shown here, so "Non_Consumable", "non-consumable" and
// "Non Consumable" are one kind. Text it does not know falls back to CONSUMABLE instead of
// failing, as "season pass" shows.
TEST(StoreCatalogueKinds, ProductAndPayoutKindsReadLeniently) {
    const std::pair<const char*, ProductType> products[] = {
        {"Consumable", ProductType::CONSUMABLE},         {"Non_Consumable", ProductType::NON_CONSUMABLE},
        {"non-consumable", ProductType::NON_CONSUMABLE}, {"Non Consumable", ProductType::NON_CONSUMABLE},
        {"non'consumable", ProductType::NON_CONSUMABLE}, {"SUBSCRIPTION", ProductType::SUBSCRIPTION},
        {"season pass", ProductType::CONSUMABLE},        {"", ProductType::CONSUMABLE},
    };
    for (const auto& [text, type] : products) EXPECT_EQ(StoreCatalogue::ParseType(text), type) << text;
    // Payout kinds ignore case but not separators: "cur_rency" keeps its underscore, matches
    // nothing and becomes OTHER, the fallback on this side.
    const std::pair<const char*, PayoutType> payouts[] = {
        {"currency", PayoutType::CURRENCY}, {"Item", PayoutType::ITEM},       {"RESOURCE", PayoutType::RESOURCE},
        {"gems", PayoutType::OTHER},        {"cur_rency", PayoutType::OTHER},
    };
    for (const auto& [text, type] : payouts) EXPECT_EQ(StoreCatalogue::ParsePayoutType(text), type) << text;
}

TEST(StoreCatalogueKinds, EntriesWithoutAnIdAreSkippedAndTheRestStay) {
    Sdk::PurchaseConfiguration builder;
    // The second entry has a store id but no "id", and the third is a bare number. Both are
    // dropped without ending the read, so "c" lands at index 1.
    StoreCatalogue::AddProducts(Corvane::Json::parse(R"({"products": [
        {"id": "a", "type": "consumable", "googleStoreID": "g.a"},
        {"googleStoreID": "g.b"}, 7,
        {"id": "c", "type": "subscription", "appleStoreID": "ios.c",
         "payouts": [{"type": "currency", "subType": "coins", "quantity": 499.5}]}]})"),
                                builder);
    ASSERT_EQ(builder.products().size(), 2u);
    EXPECT_EQ(builder.products()[0].id, "a");
    // A store whose id is left out gets no key at all, rather than an empty one.
    EXPECT_EQ(builder.products()[0].storeIds, (std::map<std::string, std::string>{{"GooglePlay", "g.a"}}));
    EXPECT_EQ(builder.products()[1].type, ProductType::SUBSCRIPTION);
    EXPECT_EQ(builder.products()[1].storeIds, (std::map<std::string, std::string>{{"AppleAppStore", "ios.c"}}));
    ASSERT_EQ(builder.products()[1].payouts.size(), 1u);
    // The quantity stays 499.5 here; rounding to whole coins waits until the payout is granted.
    EXPECT_EQ(builder.products()[1].payouts[0], (Sdk::PayoutDefinition{PayoutType::CURRENCY, "coins", 499.5, ""}));
}

class ShippedStoreCatalogue : public ProgressionTesting::ProgressionTest {};

TEST_F(ShippedStoreCatalogue, SellsCoinPacksBundlesAndAdRemovalInEveryStore) {
    Sdk::PurchaseConfiguration builder;
    StoreCatalogue::AddProducts(builder);
    std::map<std::string, const Sdk::PurchaseConfiguration::Entry*> byId;
    for (const auto& entry : builder.products()) {
        // The map holds pointers into the builder's list, so the builder must not gain products
        // while byId is in use. With a repeated id the last entry wins.
        byId[entry.id] = &entry;
        // One id for Google Play and one for the Apple store, the two keys seen in the test above.
        EXPECT_EQ(entry.storeIds.size(), 2u) << entry.id << " is missing a store id";
        for (const auto& [store, storeId] : entry.storeIds) EXPECT_FALSE(storeId.empty()) << entry.id << " " << store;
    }
    for (const char* id : {"coinPack500", "doublePack", "beginnerBundle", "removeAds"}) {
        EXPECT_EQ(byId.count(id), 1u) << id;
    }
    // Stops the test if the id is absent: operator[] below would insert a null pointer, and the
    // arrow after it would follow that pointer.
    ASSERT_EQ(byId.count("removeAds"), 1u);
    EXPECT_EQ(byId["removeAds"]->type, ProductType::NON_CONSUMABLE);
    EXPECT_EQ(byId["removeAds"]->payouts,
              (std::vector<Sdk::PayoutDefinition>{{PayoutType::ITEM, "removeAds", 1.0, ""}}));
    ASSERT_EQ(byId.count("coinPack500"), 1u);
    EXPECT_EQ(byId["coinPack500"]->type, ProductType::CONSUMABLE);
    EXPECT_EQ(byId["coinPack500"]->payouts,
              (std::vector<Sdk::PayoutDefinition>{{PayoutType::CURRENCY, "coins", 500.0, ""}}));
}
