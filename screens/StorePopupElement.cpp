/*
 * Fills a tile's texts and sale badge from the store product whose id it holds, and hands that
 * product to the callback on a tap. Init binds the parts that Refresh later writes to, so it has
 * to run first. Refresh and the tap handler share m_product: Refresh looks it up, and a tap does
 * nothing while it is null. SetProduct clears it, so a tile given a new id ignores taps until the
 * next Refresh finds the product.
 */
#include "screens/StorePopupElement.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "foundation/NumberText.h"
#include "foundation/Utils.h"
#include "progression/GeneralStoreSaleManager.h"
#include "progression/StoreManager.h"
#include "sdk/purchasing/Product.h"

namespace Corvane {
namespace {

// Products the coin sale never changes.
bool SaleExempt(const std::string& id) {
    // Two other places depend on these ids: the store's product definitions and the constants in
    // StorePanel. A renamed product has to change here as well, or the sale would start to apply
    // to it.
    return id == "doublePack" || id == "removeAds" || id == "beginnerBundle";
}

// False when there is no sale manager, which is why Refresh can use its `sale` pointer without a
// test inside the sale branch.
bool SaleActive() {
    return GeneralStoreSaleManager::instance &&
           GeneralStoreSaleManager::instance->status() == GeneralStoreSaleManager::Status::ACTIVE;
}

}  // namespace

void StorePopupElement::LoadFields(const Engine::Fields& fields) {
    fields.Read("productID", m_productID);
    fields.Read("discount", m_discount);
}

void StorePopupElement::SetProduct(std::string productID, int discount) {
    m_productID = std::move(productID);
    m_discount = discount;
    m_product = nullptr;
}

void StorePopupElement::Init(ClickCallback callback) {
    m_clickCallback = std::move(callback);
    Engine::Node* root = &node();
    Utils::BindComponent(m_saleText, "SaleText", root);
    Utils::BindComponent(m_newCoinsCountText, "NewCountText", root);
    Utils::BindComponent(m_oldCoinsCountText, "OldCountText", root);
    Utils::BindComponent(m_countText, "CountText", root);
    Utils::BindComponent(m_magnetText, "MagnetAmount", root);
    Utils::BindComponent(m_undoText, "UndoAmount", root);
    Utils::BindComponent(m_shuffleText, "ShuffleAmount", root);
    Utils::BindComponent(m_freezeTimeText, "FreezeTimeAmount", root);
    Utils::BindComponent(m_extraTimeText, "ExtraTimeAmount", root);
    Utils::BindComponent(m_superLightningText, "SuperLightningAmount", root);
    Utils::BindComponent(m_unlimitedLivesText, "UnlimitedLivesAmount", root);
    Utils::BindComponent(m_priceText, "PriceText", root);
    Utils::BindComponent(m_discountText, "DiscountText", root);
    Utils::BindObject(m_coinsBg, "CoinsBg", root);
    Utils::BindObject(m_coinsBgSale, "CoinsBgSale", root);
    Utils::BindObject(m_saleTag, "SaleTag", root);
    // The tile's buttons answer to the tile alone: whatever the panel (or its popup) bound is dropped.
    for (Engine::Button* button : node().GetComponentsInChildren<Engine::Button>(false)) {
        // Clearing first also keeps a second Init from stacking handlers, which would report one
        // tap twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnButtonClicked(); });
    }
}

// A null ref is skipped, here and in SetActive, so one class serves tiles that lack some of the
// parts.
void StorePopupElement::SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void StorePopupElement::SetActive(const Engine::Ref<Engine::Node>& object, bool active) {
    if (object) object->SetActive(active);
}

std::string StorePopupElement::FormatQuantity(double quantity) {
    return NumberText::DoubleToText(quantity);
}

void StorePopupElement::Refresh() {
    // Done before the product lookup, so the badge appears even while the store has no products. A
    // discount of 20 gives "-20%"; zero or less leaves the text as it was.
    if (m_discount > 0 && m_discountText) m_discountText->SetText("-" + std::to_string(m_discount) + "%");

    StoreManager* store = StoreManager::instance.get();
    if (m_productID.empty() || !store || !store->products()) return;
    // Reset before the search, so a product that has left the list also stops the tile's taps.
    m_product = nullptr;
    // The pointer refers to an entry in the store's own list, not to a copy. If an id occurs
    // twice, the last entry wins.
    for (const Sdk::Product& candidate : *store->products())
        if (candidate.definition.id == m_productID) m_product = &candidate;
    if (!m_product) return;

    const Engine::Font* font = m_priceText ? m_priceText->font().get() : nullptr;
    SetText(m_priceText, StoreManager::GetFormattedPriceString(m_product, font));

    for (const Sdk::PayoutDefinition& payout : m_product->definition.payouts) {
        if (payout.quantity <= 0.0) continue;
        if (payout.type == Sdk::PayoutType::CURRENCY && payout.subtype == "coins") {
            // CountText decides whether a tile shows coins at all: without it the sale background
            // and tag are left alone too.
            if (!m_countText) continue;
            GeneralStoreSaleManager* sale = GeneralStoreSaleManager::instance.get();
            // Exempt products take the other branch, which also puts the normal background back
            // when a sale has ended since the last refresh.
            if (SaleActive() && !SaleExempt(m_productID)) {
                SetActive(m_coinsBg, false);
                SetActive(m_coinsBgSale, true);
                SetActive(m_saleTag, true);
                SetText(m_newCoinsCountText, std::to_string(sale->GetCalculatedCoinsAmount(payout.quantity)));
                SetText(m_oldCoinsCountText, FormatQuantity(payout.quantity));
                char percent[16];
                // Pads to two digits: 5 gives "05%" and 50 gives "50%".
                std::snprintf(percent, sizeof(percent), "%02d%%", sale->percentMoreCoins());
                SetText(m_saleText, percent);
            } else {
                SetActive(m_coinsBg, true);
                SetActive(m_coinsBgSale, false);
                SetActive(m_saleTag, false);
                SetText(m_countText, FormatQuantity(payout.quantity));
            }
        } else if (payout.type == Sdk::PayoutType::RESOURCE) {
            // Resource amounts are shown as they are, except unlimitedLives, which is divided by
            // 60 and marked as hours: 90 becomes "1.5h". A subtype not named below changes
            // nothing.
            const std::string amount = FormatQuantity(payout.quantity);
            if (payout.subtype == "magnet")
                SetText(m_magnetText, amount);
            else if (payout.subtype == "undo")
                SetText(m_undoText, amount);
            else if (payout.subtype == "shuffle")
                SetText(m_shuffleText, amount);
            else if (payout.subtype == "freezeTime")
                SetText(m_freezeTimeText, amount);
            else if (payout.subtype == "extraTime")
                SetText(m_extraTimeText, amount);
            else if (payout.subtype == "superLightning")
                SetText(m_superLightningText, amount);
            else if (payout.subtype == "unlimitedLives")
                SetText(m_unlimitedLivesText, FormatQuantity(payout.quantity / 60.0) + "h");
        }
    }
}

void StorePopupElement::OnButtonClicked() {
    if (m_product && m_clickCallback) m_clickCallback(m_product);
}

}  // namespace Corvane
