#pragma once
// The store's list of products, a panel its host initialises once and shows and hides. A tile
// (StorePopupElement) per product shows its price, coins and contents with the coin sale applied; the
// tiles are ordered, and in the compact view filtered to a few offers chosen from the purchase history
// and the coins the host says the player needs. A free-coins button plays a rewarded video, and the
// header turns into a sale header with a countdown while the coin sale runs. Purchases go through the
// store, which grants them; the panel starts one at a time, blocks input meanwhile and tells its host
// the outcome through the purchase callback.
//
// Parameters of Show: "isFullView" (bool) and "coinsNeeded" (int); each stays in force for later showings
// that leave it out.
//
// One purchase and one free-coins video at a time: a tap while one is under way is ignored. A purchase
// that does not start (store not ready, product missing or unavailable) hides the busy overlay and calls
// back false at once; a store completion ends the wait only when it concerns the product started.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "progression/StoreManager.h"
#include "screens/StorePopupElement.h"
#include "ui/navigation/Panel.h"
#include "ui/presentation/Tweener.h"

namespace Corvane {

class StorePanel final : public Panel {
public:
    enum class OrderingType : int {
        BEGINNERS_BUNDLE = 100,
        BUNDLES = 200,
        OTHER_BUNDLES = 300,
        OTHER_COINS = 400,
        COINS = 500
    };
    struct OrderingElement {
        OrderingType orderType = OrderingType::COINS;
        int coinsAmount = 0;
        Engine::Ref<Engine::Node> element;
    };
    // What the compact view's filter decides for one entry.
    enum class Visibility { UNCHANGED, SHOWN, HIDDEN };

    using PurchaseCallback = std::function<void(bool success)>;

    static constexpr const char* BEGINNERS_BUNDLE_PRODUCT_ID = "beginnerBundle";
    static constexpr const char* MINI_BUNDLE_VISUAL_TAB_ID = "ShopBundle0";
    static constexpr const char* REMOVE_ADS_VISUAL_TAB_ID = "RemoveAds";
    static constexpr const char* DOUBLE_PACK_VISUAL_TAB_ID = "DoublePack";
    static constexpr const char* REMOVE_ADS_PRODUCT_ID = "removeAds";
    static constexpr const char* DOUBLE_PACK_PRODUCT_ID = "doublePack";
    static constexpr const char* SALE_NAME = "GeneralStoreSale";
    static constexpr const char* AD_NAME = "storeFreeCoins";
    // Coins a completed free-coins video grants, and so what its button shows.
    static constexpr const char* VIDEO_COINS_KEY = "store.rewardedVideoCoins";

    // Keeps the callback, wires the buttons and tiles and binds the parts; the headers are bound by name
    // ("Header", "SaleHeader") when not given. Full view.
    void Init(PurchaseCallback purchaseCallback, Engine::Node* header = nullptr, Engine::Node* saleHeader = nullptr);
    void Show(const Params& param) override;
    void Hide() override;
    // Every failure inside ends the refresh quietly (logged).
    void Refresh() override;

    void OnButtonClicked(const std::string& name);
    void OnElementClicked(const Sdk::Product* product);
    void OnPurchaseComplete(bool success, const Sdk::Product* product, const StoreManager::Context* context);
    void OnProductsInitialized(std::vector<Sdk::Product>& products);
    void OnRewardedVideoShown(bool completed);
    void OnTargetedAdsPopupClosed(bool canceled, const Params& param);
    void UpdateRVButtons();
    void UpdateSaleHeader(bool forceUpdate);

    // ---- ordering (static parts are the rules alone, for the tests)
    // Stable: equal keys keep the tiles' order in the template.
    static void OrderAllCheapToExpensive(std::vector<OrderingElement>& entries);
    static void OrderBundlesExToCheap(std::vector<OrderingElement>& entries);
    // One walk over the sorted entries (see the store's design notes): bundles and coin packs within their
    // budgets, the best ones at the end of each group or those worth at least `highestCoinsPurchased`,
    // never one below `coinsNeeded`; with `tryCheapestCoinsPack` the first coin pack is free of the budget.
    static std::vector<Visibility> FilterBundlesAndCoins(const std::vector<OrderingElement>& entries,
                                                         int maxBundlesToShow, int maxCoinsToShow,
                                                         int highestCoinsPurchased, bool tryCheapestCoinsPack,
                                                         int coinsNeeded);
    // The compact view's choice: sorts `entries` and filters them by the purchase history (none when
    // `highestCoinsPurchased` is empty).
    static std::vector<Visibility> ArrangeCompact(std::vector<OrderingElement>& entries, bool historyEmpty,
                                                  int highestCoinsPurchased, bool beginnersBundleActive,
                                                  int coinsNeeded);

    bool fullView() const { return m_fullView; }
    int coinsNeeded() const { return m_coinsNeeded; }
    bool purchasePending() const { return !m_pendingProductID.empty(); }
    bool videoPending() const { return m_videoPending; }
    const std::vector<OrderingElement>& orderingElements() const { return m_orderingElements; }
    const std::vector<StorePopupElement*>& elements() const { return m_elements; }
    // How many refreshes ran since Init (the sale's switch refreshes once).
    int refreshCount() const { return m_refreshCount; }

protected:
    void Update() override;

private:
    void RefreshOrdering();
    void InitOrderingList();
    bool ShouldShowMiniBundle() const;
    void StartVideo();
    void EndPurchaseWait();
    static bool SaleActive();

    std::vector<OrderingElement> m_orderingElements;
    std::map<std::string, int> m_idsToCoinsValue;
    Engine::Ref<Engine::Node> m_saleHeader;
    Engine::Ref<Engine::Node> m_header;
    Engine::Ref<Engine::Text> m_saleTimerText;
    Engine::Ref<Engine::Node> m_viewport;
    Engine::Ref<Engine::Node> m_itemContainer;
    Engine::Ref<Engine::VerticalLayoutGroup> m_verticalLayout;
    std::vector<StorePopupElement*> m_elements;
    Engine::Ref<Engine::Node> m_connectingOverlay;
    Engine::Ref<Tweener> m_connectingOverlayTweener;
    Engine::Ref<Engine::Node> m_beginnersBundle;
    Engine::Ref<Engine::Node> m_rewardedVideoCounterIcon;
    Engine::Ref<Engine::Node> m_rewardedVideoContainer;
    Engine::Ref<Engine::Node> m_rewardedVideoButton;
    Engine::Ref<Engine::Node> m_rewardedVideoButtonDisabled;
    Engine::Ref<Engine::Text> m_rewardedVideoCoinCount;
    Engine::Ref<Engine::Text> m_rewardedVideoCoinCountDisabled;
    Engine::Ref<Engine::Text> m_rewardedVideoCounterText;
    Engine::Ref<Engine::Node> m_moreOffersButton;
    bool m_fullView = true;
    int m_coinsNeeded = 0;
    PurchaseCallback m_purchaseCallback;

    std::string m_pendingProductID;  // the purchase under way; empty when none
    bool m_videoPending = false;
    int m_refreshCount = 0;
    Engine::Subscription m_productsInitialized;
    Engine::Subscription m_purchaseComplete;
    Engine::Subscription m_rewardedVideoShown;
};

}  // namespace Corvane
