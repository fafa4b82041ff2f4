/*
 * Fills the store with its products, orders them, and carries out purchases and rewarded videos
 * started from it. Init binds the nodes and elements and has to run before Show, which either
 * refreshes at once or shows a connecting overlay until the products arrive. Refresh is the common
 * path for new products, finished purchases and a sale that starts or ends; it leads to
 * RefreshOrdering, which sorts one list of entries and, in the compact view, hides part of it. A
 * purchase is tracked by m_pendingProductID and a video by m_videoPending, each paired with a
 * subscription that lasts until the result comes.
 */
#include "screens/StorePanel.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "engine/platform/Log.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/Config.h"
#include "foundation/TimeUtils.h"
#include "foundation/Utils.h"
#include "profile/Profile.h"
#include "progression/GeneralStoreSaleManager.h"
#include "screens/TargetedAdsPopup.h"
#include "sdk/purchasing/Product.h"
#include "services/ads/AdvertisingManager.h"
#include "ui/navigation/BusyOverlay.h"
#include "ui/navigation/PopupManager.h"

namespace Corvane {
namespace {

bool SaleExempt(const std::string& id) {
    // These products are sold without the sale context, even while a sale is running.
    return id == StorePanel::DOUBLE_PACK_PRODUCT_ID || id == StorePanel::REMOVE_ADS_PRODUCT_ID ||
           id == StorePanel::BEGINNERS_BUNDLE_PRODUCT_ID;
}

void SetActive(const Engine::Ref<Engine::Node>& object, bool active) {
    if (object) object->SetActive(active);
}

bool IsActive(const Engine::Ref<Engine::Node>& object) {
    // A missing node counts as inactive.
    return object && object->activeSelf();
}

// Ads-related offers show only to players who still see adverts and do not pay their way already.
bool AdOffersShown() {
    Profile& profile = Profile::instance();
    return !profile.player().adsRemoved() && profile.segmentation().sourceSegment() != SourceSegment::PAY;
}

std::string Digits(const char* format, int a, int b, int c, int d = 0, int e = 0, int f = 0) {
    char text[32];
    // Unused trailing arguments are ignored by snprintf, so one helper serves both the three-part
    // and the six-part format. Fields are padded with zeros (month 3 becomes "03"), and the text
    // is cut at 31 characters rather than running past the buffer.
    std::snprintf(text, sizeof(text), format, a, b, c, d, e, f);
    return text;
}

}  // namespace

bool StorePanel::SaleActive() {
    // Also false when there is no sale manager, so callers may use the instance without a check of
    // their own once this has returned true.
    return GeneralStoreSaleManager::instance &&
           GeneralStoreSaleManager::instance->status() == GeneralStoreSaleManager::Status::ACTIVE;
}

void StorePanel::Init(PurchaseCallback purchaseCallback, Engine::Node* header, Engine::Node* saleHeader) {
    m_purchaseCallback = std::move(purchaseCallback);
    RegisterButtons([this](const std::string& name) { OnButtonClicked(name); });
    // The ordering list and the coin values are derived from the elements collected below, so they
    // are emptied here and built again by the next RefreshOrdering.
    m_idsToCoinsValue.clear();
    m_orderingElements.clear();

    // Raw pointers, collected once: the elements have to live as long as the panel uses them, and
    // ones added later are not picked up before another Init.
    m_elements = node().GetComponentsInChildren<StorePopupElement>(false);
    for (StorePopupElement* element : m_elements)
        element->Init([this](const Sdk::Product* product) { OnElementClicked(product); });

    Engine::Node* root = &node();
    // A header handed in by the owner takes precedence; otherwise the panel looks for one of its
    // own. The sale header follows the same rule.
    if (header)
        m_header = header;
    else
        Utils::BindObject(m_header, "Header", root);
    if (saleHeader)
        m_saleHeader = saleHeader;
    else
        Utils::BindObject(m_saleHeader, "SaleHeader", root);
    if (m_saleHeader) Utils::BindComponent(m_saleTimerText, "TimerText", m_saleHeader.get());
    Utils::BindObject(m_viewport, "Viewport", root);
    Utils::BindObject(m_itemContainer, "Items", root);
    if (m_itemContainer && m_itemContainer->parent())
        m_verticalLayout = m_itemContainer->parent()->GetComponent<Engine::VerticalLayoutGroup>();
    Utils::BindObject(m_connectingOverlay, "ConnectingOverlay", root);
    if (m_connectingOverlay) {
        // The tween may sit on the overlay itself or below it; the overlay's own is preferred,
        // then the first one found underneath.
        m_connectingOverlayTweener = m_connectingOverlay->GetComponent<Tweener>();
        if (!m_connectingOverlayTweener) {
            auto below = m_connectingOverlay->GetComponentsInChildren<Tweener>(true);
            if (!below.empty()) m_connectingOverlayTweener = below.front();
        }
    }
    Utils::BindObject(m_beginnersBundle, "BeginnersBundle", root);
    Utils::BindObject(m_rewardedVideoCounterIcon, "RewardedVideoCounterIcon", root);
    Utils::BindObject(m_rewardedVideoContainer, "RewardedVideo", root);
    Utils::BindObject(m_rewardedVideoButton, "RewardedVideoButton", root);
    Utils::BindObject(m_rewardedVideoButtonDisabled, "RewardedVideoButtonDisabled", root);
    // Both buttons have a child named "Count", so each search starts at its own button rather than
    // at the root.
    if (m_rewardedVideoButton) Utils::BindComponent(m_rewardedVideoCoinCount, "Count", m_rewardedVideoButton.get());
    if (m_rewardedVideoButtonDisabled)
        Utils::BindComponent(m_rewardedVideoCoinCountDisabled, "Count", m_rewardedVideoButtonDisabled.get());
    Utils::BindComponent(m_rewardedVideoCounterText, "RewardedVideoCounterText", root);
    Utils::BindObject(m_moreOffersButton, "MoreOffersButton", root);
    m_fullView = true;
}

void StorePanel::Show(const Params& param) {
    // A parameter that is not passed keeps its current value, so the full view chosen through
    // MoreOffersButton survives a later Show without "isFullView".
    m_fullView = GetParam<bool>(param, "isFullView", m_fullView);
    m_coinsNeeded = GetParam<int>(param, "coinsNeeded", m_coinsNeeded);

    // Subscribed even if the products are already there, so that a later initialization refreshes
    // the open panel too.
    m_productsInitialized = StoreManager::OnProductsInitialized.Subscribe(
        this, [this](std::vector<Sdk::Product>& products) { OnProductsInitialized(products); });

    if (StoreManager::instance && StoreManager::instance->products()) {
        Refresh();
        SetActive(m_connectingOverlay, false);
        SetActive(m_viewport, true);
    } else {
        if (m_connectingOverlayTweener) {
            m_connectingOverlayTweener->Reset();
            m_connectingOverlayTweener->Play();
        }
        SetActive(m_connectingOverlay, true);
        SetActive(m_viewport, false);
        // Hidden while there is nothing to offer; RefreshOrdering decides about it again once
        // products exist.
        SetActive(m_moreOffersButton, false);
    }

    // The button shows what a completed video grants.
    const std::string coins = std::to_string(Config::instance().GetValue<int>(VIDEO_COINS_KEY, 0));
    if (m_rewardedVideoCoinCount) m_rewardedVideoCoinCount->SetText(coins);
    if (m_rewardedVideoCoinCountDisabled) m_rewardedVideoCoinCountDisabled->SetText(coins);

    UpdateRVButtons();
    // Forced, so the header and padding are set even if the right header is already active. A
    // forced call does not refresh, which the branch above has done or has left to
    // OnProductsInitialized.
    UpdateSaleHeader(true);
}

void StorePanel::Hide() {
    // Only the product subscription ends here. A purchase or video under way keeps its own, so its
    // result is still handled while the panel is hidden.
    m_productsInitialized.Reset();
}

void StorePanel::OnProductsInitialized(std::vector<Sdk::Product>& products) {
    (void)products;
    // The items are refreshed and ordered before the viewport is shown, so the player does not see
    // the earlier arrangement.
    Refresh();
    SetActive(m_viewport, true);
    SetActive(m_connectingOverlay, false);
}

void StorePanel::UpdateRVButtons() {
    Config& config = Config::instance();
    if (config.GetValue<bool>("ads.rewardedVideo.limitRVStoreEnabled", false)) {
        // The remaining count is shown only when the store limit is switched on.
        SetActive(m_rewardedVideoCounterIcon, true);
        if (m_rewardedVideoCounterText)
            m_rewardedVideoCounterText->SetText(
                std::to_string(Profile::instance().advertisement().GetRVStoreCounter()));
    } else {
        SetActive(m_rewardedVideoCounterIcon, false);
    }

    const bool enabled = config.GetValue<bool>("ads.rewardedVideo.isRewardedStoreEnabled", false);
    SetActive(m_rewardedVideoContainer, enabled);
    if (!enabled) return;
    const bool canShow =
        AdvertisingManager::instance && AdvertisingManager::instance->CanShowRewardedVideoWithCounterCheck();
    // Exactly one of the two buttons is shown, so the offer stays visible but greyed-out art can
    // take its place when no video is available.
    SetActive(m_rewardedVideoButton, canShow);
    SetActive(m_rewardedVideoButtonDisabled, !canShow);
}

void StorePanel::Update() {
    // Polled each frame because a video can become available, or stop being so, while the panel is
    // open. The counter text is not touched here; it changes in UpdateRVButtons.
    const bool enabled = Config::instance().GetValue<bool>("ads.rewardedVideo.isRewardedStoreEnabled", false);
    SetActive(m_rewardedVideoContainer, enabled);
    if (enabled) {
        const bool canShow =
            AdvertisingManager::instance && AdvertisingManager::instance->CanShowRewardedVideoWithCounterCheck();
        SetActive(m_rewardedVideoButton, canShow);
        SetActive(m_rewardedVideoButtonDisabled, !canShow);
    }
    UpdateSaleHeader(false);
}

void StorePanel::UpdateSaleHeader(bool forceUpdate) {
    GeneralStoreSaleManager* sale = GeneralStoreSaleManager::instance.get();
    // Sets all four sides of the padding, so left, right and bottom become 0 whatever the layout
    // had before.
    auto setTop = [this](int top) {
        if (!m_verticalLayout) return;
        Engine::RectOffset padding = m_verticalLayout->padding();
        padding.left = 0;
        padding.right = 0;
        padding.top = top;
        padding.bottom = 0;
        m_verticalLayout->SetPadding(padding);
    };
    if (SaleActive()) {
        // The countdown is written on each call, ahead of the early return, which otherwise would
        // freeze it after the first frame.
        if (m_saleTimerText) m_saleTimerText->SetText(TimeUtils::FormatTimeSpanMedium(sale->timeRemaining()));
        // Past this point the code runs only when the header has to change or the caller forces
        // it. When a sale ends, one frame swaps the headers and refreshes; the next finds the
        // normal header active and returns.
        if (IsActive(m_saleHeader) && !forceUpdate) return;
        SetActive(m_saleHeader, true);
        SetActive(m_header, false);
        setTop(45);
    } else {
        if (IsActive(m_header) && !forceUpdate) return;
        SetActive(m_saleHeader, false);
        SetActive(m_header, true);
        setTop(-5);
    }
    // The elements are refreshed when a sale starts or ends, so that they follow the change.
    if (!forceUpdate) Refresh();
}

void StorePanel::Refresh() {
    ++m_refreshCount;
    // An exception from an element or from the ordering ends this refresh only. What was done
    // before it stays in place, and the callers carry on.
    try {
        Profile& profile = Profile::instance();
        SetActive(m_itemContainer, AdOffersShown());
        // Must be settled before RefreshOrdering, which reads whether this bundle is active to
        // choose the sort order.
        SetActive(m_beginnersBundle, !profile.purchases().WasPurchased(BEGINNERS_BUNDLE_PRODUCT_ID));
        for (StorePopupElement* element : m_elements) element->Refresh();
        RefreshOrdering();
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("StorePanel: the refresh stopped: ") + error.what());
    }
}

// ---- ordering

void StorePanel::OrderAllCheapToExpensive(std::vector<OrderingElement>& entries) {
    // Ties keep the order the entries had (the template's order when first built).
    std::stable_sort(entries.begin(), entries.end(), [](const OrderingElement& a, const OrderingElement& b) {
        // The numeric value of the order type decides first, so groups never mix; the coin amount
        // only counts within a group.
        if (a.orderType != b.orderType) return static_cast<int>(a.orderType) < static_cast<int>(b.orderType);
        return a.coinsAmount < b.coinsAmount;
    });
}

void StorePanel::OrderBundlesExToCheap(std::vector<OrderingElement>& entries) {
    // Coin packs cheapest first, every other group dearest first; ties keep their order.
    std::stable_sort(entries.begin(), entries.end(), [](const OrderingElement& a, const OrderingElement& b) {
        // Groups keep the same sequence as in the other order. Within them, bundles of 500 and
        // 2000 coins come out as 2000, 500, while packs of 100 and 500 stay 100, 500.
        if (a.orderType != b.orderType) return static_cast<int>(a.orderType) < static_cast<int>(b.orderType);
        if (a.orderType == OrderingType::COINS) return a.coinsAmount < b.coinsAmount;
        return a.coinsAmount > b.coinsAmount;
    });
}

std::vector<StorePanel::Visibility> StorePanel::FilterBundlesAndCoins(const std::vector<OrderingElement>& entries,
                                                                      int maxBundlesToShow, int maxCoinsToShow,
                                                                      int highestCoinsPurchased,
                                                                      bool tryCheapestCoinsPack, int coinsNeeded) {
    const auto count = [&](OrderingType type) {
        return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                              [type](const OrderingElement& e) { return e.orderType == type; }));
    };
    // The totals are needed in advance, because the test in the loop compares an entry's position
    // with the size of its group.
    const int bundles = count(OrderingType::BUNDLES);
    const int coinPacks = count(OrderingType::COINS);
    int maxB = maxBundlesToShow;
    int maxC = maxCoinsToShow;
    int b = 0;
    int c = 0;
    bool firstCoin = true;
    std::vector<Visibility> out;
    out.reserve(entries.size());
    for (const OrderingElement& entry : entries) {
        const int coins = entry.coinsAmount;
        switch (entry.orderType) {
            case OrderingType::BEGINNERS_BUNDLE:
                // Whether this bundle is shown was decided in Refresh, and the filter must not
                // override it.
                out.push_back(Visibility::UNCHANGED);
                break;
            case OrderingType::OTHER_BUNDLES:
            case OrderingType::OTHER_COINS:
                out.push_back(Visibility::SHOWN);
                break;
            case OrderingType::BUNDLES:
                ++b;
                // An entry qualifies by its position near the end of its group or by matching the
                // largest earlier purchase, and must also cover coinsNeeded. Take bundles of 4000,
                // 2000, 1000 and 500 with maxB 2 and nothing needed. After a highest purchase of
                // 1500, the first two are shown and use up maxB. With a highest of 5000 only
                // position counts: the second passes (2 >= 2), maxB drops to 1, the third passes
                // (3 >= 3), and the fourth is hidden because maxB is 0.
                if (maxB > 0 && (b >= bundles - maxB || coins >= highestCoinsPurchased) && coins >= coinsNeeded) {
                    out.push_back(Visibility::SHOWN);
                    --maxB;
                } else {
                    out.push_back(Visibility::HIDDEN);
                }
                break;
            case OrderingType::COINS:
                ++c;
                // The first pack in the list is shown without using up maxC, so with maxC 2 up to
                // three packs can appear. If it does not cover coinsNeeded the exception is lost,
                // since firstCoin is cleared after the first pack either way.
                if (firstCoin && tryCheapestCoinsPack && coins >= coinsNeeded) {
                    out.push_back(Visibility::SHOWN);
                } else if (maxC > 0 && (c >= coinPacks - maxC || coins >= highestCoinsPurchased) &&
                           coins >= coinsNeeded) {
                    out.push_back(Visibility::SHOWN);
                    --maxC;
                } else {
                    out.push_back(Visibility::HIDDEN);
                }
                firstCoin = false;
                break;
        }
    }
    // Holds one result per entry, in the same order, which RefreshOrdering relies on when it
    // applies them by index.
    return out;
}

std::vector<StorePanel::Visibility> StorePanel::ArrangeCompact(std::vector<OrderingElement>& entries, bool historyEmpty,
                                                               int highestCoinsPurchased, bool beginnersBundleActive,
                                                               int coinsNeeded) {
    if (historyEmpty) {
        OrderAllCheapToExpensive(entries);
        // A highest purchase of 0 lets every amount qualify, so the cheapest entries that cover
        // the need win: with packs of 100, 250, 500 and 1200 and 300 coins needed, 500 and 1200
        // are shown.
        return FilterBundlesAndCoins(entries, 1, 2, 0, false, coinsNeeded);
    }
    if (beginnersBundleActive) {
        OrderAllCheapToExpensive(entries);
        // The same limits as for a new player, but the highest earlier purchase now steers the
        // choice towards larger offers.
        return FilterBundlesAndCoins(entries, 1, 2, highestCoinsPurchased, false, coinsNeeded);
    }
    // Without the beginners bundle there is room for a second bundle, and the cheapest pack may be
    // added on top of the two.
    OrderBundlesExToCheap(entries);
    return FilterBundlesAndCoins(entries, 2, 2, highestCoinsPurchased, true, coinsNeeded);
}

bool StorePanel::ShouldShowMiniBundle() const {
    // One purchase other than removing adverts or the double pack is enough; an empty history
    // gives false.
    for (const auto& purchase : Profile::instance().purchases().history())
        if (purchase.product() != REMOVE_ADS_PRODUCT_ID && purchase.product() != DOUBLE_PACK_PRODUCT_ID) return true;
    return false;
}

void StorePanel::InitOrderingList() {
    for (StorePopupElement* element : m_elements) {
        int coins = 0;
        std::size_t payouts = 0;
        if (const Sdk::Product* product = element->product()) {
            // All payouts are counted, but only coin payouts set the amount. If a product has
            // several of them, the last one counts.
            for (const Sdk::PayoutDefinition& payout : product->definition.payouts) {
                if (payout.type == Sdk::PayoutType::CURRENCY && payout.subtype == "coins") {
                    coins = static_cast<int>(payout.quantity);
                    // Recorded before the skips below, so products left out of the ordering still
                    // count towards the highest earlier purchase.
                    m_idsToCoinsValue[product->definition.id] = coins;
                }
                ++payouts;
            }
        }
        const std::string& name = element->node().name();
        if (name == REMOVE_ADS_VISUAL_TAB_ID || name == DOUBLE_PACK_VISUAL_TAB_ID) continue;
        if (name == MINI_BUNDLE_VISUAL_TAB_ID) {
            const bool shown = ShouldShowMiniBundle();
            element->node().SetActive(shown);
            if (!shown) continue;
        }
        OrderingType type = OrderingType::COINS;
        // Two or more payouts make a bundle. One payout, or an element without a product, stays in
        // COINS, the latter with 0 coins.
        if (payouts >= 2) type = name == "BeginnersBundle" ? OrderingType::BEGINNERS_BUNDLE : OrderingType::BUNDLES;
        Engine::Ref<Engine::Node> object;
        // The node is looked up by name under the panel, so element names have to be distinct for
        // each entry to get its own node.
        Utils::BindObject(object, name, &node());
        m_orderingElements.push_back({type, coins, object});
    }

    // The compact view leaves the advert offers and the video out of the list altogether, so the
    // filter never sees them.
    if (!m_fullView) {
        SetActive(m_itemContainer, false);
        SetActive(m_rewardedVideoContainer, false);
        return;
    }
    if (AdOffersShown() && m_itemContainer)
        m_orderingElements.push_back({OrderingType::OTHER_BUNDLES, 0, m_itemContainer});
    // Depends on whether the container is active while the list is being built; the list is not
    // extended later.
    if (IsActive(m_rewardedVideoContainer))
        m_orderingElements.push_back({OrderingType::OTHER_COINS, 10, m_rewardedVideoContainer});
}

void StorePanel::RefreshOrdering() {
    // The list is kept between refreshes, and only an empty one is built. Whoever changes what
    // belongs in it has to clear it first.
    if (m_orderingElements.empty()) InitOrderingList();
    SetActive(m_moreOffersButton, !m_fullView);
    // Undoes the hiding of the previous refresh, so the filter below starts from everything shown.
    // The beginners bundle is left as Refresh set it.
    for (OrderingElement& entry : m_orderingElements)
        if (entry.orderType != OrderingType::BEGINNERS_BUNDLE) SetActive(entry.element, true);

    if (m_fullView) {
        if (IsActive(m_beginnersBundle))
            OrderAllCheapToExpensive(m_orderingElements);
        else
            OrderBundlesExToCheap(m_orderingElements);
    } else {
        const auto& history = Profile::instance().purchases().history();
        // Purchases whose product has no known coin value are passed over; if none has one, the
        // highest stays 0.
        int highest = 0;
        for (const auto& purchase : history)
            if (auto found = m_idsToCoinsValue.find(purchase.product()); found != m_idsToCoinsValue.end())
                highest = std::max(highest, found->second);
        // ArrangeCompact sorts the list in place, so the results match the entries by index only
        // after the call. Nothing may reorder the list before they are applied.
        const std::vector<Visibility> shown =
            ArrangeCompact(m_orderingElements, history.empty(), highest, IsActive(m_beginnersBundle), m_coinsNeeded);
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i] != Visibility::UNCHANGED)
                SetActive(m_orderingElements[i].element, shown[i] == Visibility::SHOWN);
    }

    // Past the end of the siblings: each entry in turn becomes the last, so they end in list order.
    for (std::size_t k = 0; k < m_orderingElements.size(); ++k)
        if (Engine::Node* object = m_orderingElements[k].element.get())
            object->SetSiblingIndex(static_cast<int>(k) + static_cast<int>(m_orderingElements[k].orderType));
}

// ---- buttons and purchases

void StorePanel::OnButtonClicked(const std::string& name) {
    if (name == "RewardedVideoButton") {
        // A second tap while a video is running would subscribe and start again.
        if (m_videoPending) return;
        // Without granted consent the popup is offered first, and the video then starts from
        // OnTargetedAdsPopupClosed.
        if (AdvertisingManager::instance && AdvertisingManager::instance->consent() == Consent::GRANTED) {
            StartVideo();
        } else if (PopupManager::instance) {
            PopupManager::instance->Show(
                "targetedAdsRewardedVideo",
                [self = Engine::Ref<StorePanel>(this)](bool canceled, const Params& param) {
                    if (self) self->OnTargetedAdsPopupClosed(canceled, param);
                },
                "mode", std::any(TargetedAdsPopup::Mode::REWARDED_VIDEO));
        }
    } else if (name == "MoreOffersButton") {
        m_fullView = true;
        // Emptying the list makes the refresh build it anew for the full view, with the entries
        // the compact view left out.
        m_orderingElements.clear();
        Refresh();
    }
}

void StorePanel::OnTargetedAdsPopupClosed(bool canceled, const Params& param) {
    (void)canceled;
    (void)param;
    AdvertisingManager* ads = AdvertisingManager::instance.get();
    // How the popup was closed does not matter; the consent is read again from the manager and
    // alone decides, together with an available video and none already running.
    if (!m_videoPending && ads && ads->CanShowRewardedVideo(false) && ads->consent() == Consent::GRANTED) StartVideo();
}

void StorePanel::StartVideo() {
    AdvertisingManager* ads = AdvertisingManager::instance.get();
    if (!ads) return;
    // Stays hidden until OnRewardedVideoShown brings it back, whether or not the video was
    // completed.
    SetActive(m_viewport, false);
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->ReportEvent("adStarted", "adType", std::string("rewardedVideo"), "adName",
                                                std::string(AD_NAME));
    // The flag and the subscription are in place before the video is requested, so a result raised
    // during that call is not missed.
    m_videoPending = true;
    m_rewardedVideoShown = AdvertisingManager::OnRewardedVideoShown.Subscribe(
        this, [this](bool completed) { OnRewardedVideoShown(completed); });
    ads->ShowRewardedVideo();
}

void StorePanel::OnRewardedVideoShown(bool completed) {
    // The panel is made usable again before the result is looked at, so an aborted video leaves
    // nothing blocked and grants nothing.
    SetActive(m_viewport, true);
    m_rewardedVideoShown.Reset();
    m_videoPending = false;
    if (!completed) return;
    Profile& profile = Profile::instance();
    const int coins = Config::instance().GetValue<int>(VIDEO_COINS_KEY, 0);
    // The sum is formed in 64 bits and capped at the largest int: 2147483600 coins plus 100 gives
    // 2147483647 instead of overflowing.
    profile.player().SetCoins(
        static_cast<int>(std::min<long long>(static_cast<long long>(profile.player().coins()) + coins, 2147483647LL)));
    // The day's allowance goes down in the same save as the coins it paid.
    profile.advertisement().HandleWatchedRVStore();
    profile.Save();
    // Called after the allowance went down, so the counter and the buttons show the new state.
    UpdateRVButtons();
}

void StorePanel::OnElementClicked(const Sdk::Product* product) {
    // One purchase at a time: m_pendingProductID and the subscription can track only a single
    // product.
    if (!product || purchasePending()) return;
    if (BusyOverlay::instance && BusyOverlay::instance->showing()) return;
    // A copy, so the comparison after Purchase and the log message in the handler do not depend on
    // the product pointer.
    const std::string id = product->definition.id;
    try {
        if (AnalyticsManager::instance)
            AnalyticsManager::instance->ReportEvent("uiInteraction", "uiType", std::string("button"), "uiName", id,
                                                    "uiLocation", node().name());
        if (BusyOverlay::instance) BusyOverlay::instance->Show();
        // Set before Purchase together with the subscription, because a completion raised during
        // that call is matched against this id.
        m_pendingProductID = id;
        m_purchaseComplete = StoreManager::OnPurchaseComplete.Subscribe(
            this, [this](bool success, const Sdk::Product* done, const StoreManager::Context* context) {
                OnPurchaseComplete(success, done, context);
            });

        StoreManager::Context context;
        bool withContext = false;
        // The context is filled and passed only for a product that takes part in a running sale;
        // other purchases get a null pointer.
        if (SaleActive() && !SaleExempt(id)) {
            const GeneralStoreSaleManager& sale = *GeneralStoreSaleManager::instance;
            const Engine::DateTime& end = sale.endTime();
            context.Set("isGeneralSaleActive", true);
            context.Set("saleId", Digits("%04d%02d%02d", end.Year(), end.Month(), end.Day()));
            context.Set("saleTimeLeft", static_cast<float>(sale.timeRemaining().TotalMinutes()));
            context.Set("saleName", SALE_NAME);
            // Sent as a fraction: 25 percent more coins becomes 0.25.
            context.Set("extraPercentage", static_cast<float>(sale.percentMoreCoins()) / 100.0f);
            context.Set("saleEndTime", Digits("%04d%02d%02d%02d%02d%02d", end.Year(), end.Month(), end.Day(),
                                              end.Hour(), end.Minute(), end.Second()));
            withContext = true;
        }
        const bool started =
            StoreManager::instance && StoreManager::instance->Purchase(id, withContext ? &context : nullptr);
        // If the completion already came during Purchase, EndPurchaseWait has cleared the id and
        // this branch is skipped, so the owner is not called twice.
        if (!started && m_pendingProductID == id) {
            // Nothing will answer a purchase that never started.
            EndPurchaseWait();
            if (m_purchaseCallback) m_purchaseCallback(false);
        }
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("StorePanel: the purchase of ") + id + " stopped: " + error.what());
        // Ends the wait here as well; otherwise the busy overlay would stay up and further
        // purchases would be refused.
        EndPurchaseWait();
        if (m_purchaseCallback) m_purchaseCallback(false);
    }
}

void StorePanel::EndPurchaseWait() {
    m_purchaseComplete.Reset();
    m_pendingProductID.clear();
    if (BusyOverlay::instance) BusyOverlay::instance->Hide();
}

void StorePanel::OnPurchaseComplete(bool success, const Sdk::Product* product, const StoreManager::Context* context) {
    (void)context;
    // Another product's completion (a purchase left over from an earlier start) is not ours. One that names
    // no product cannot be told apart and ends the wait, so the overlay never stays up.
    if (product && product->definition.id != m_pendingProductID) return;
    // Comes after the comparison above, because it clears the id that is compared.
    EndPurchaseWait();
    Refresh();
    // Called last, when nothing is pending any more, so the owner may start another purchase from
    // within the callback.
    if (m_purchaseCallback) m_purchaseCallback(success);
}

}  // namespace Corvane
