#pragma once
// One product tile of the store panel: its price, its coins (with the coin sale's old and new amounts
// while the sale runs), its contents and a discount badge. The product id and the discount are set on the
// panel's template; the product is looked up again at every refresh, so a tile whose product the store
// does not have keeps its template texts. A tap hands the product to the panel.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Sdk {
struct Product;
}

namespace Corvane {

class StorePopupElement : public Engine::Component {
public:
    using ClickCallback = std::function<void(const Sdk::Product* product)>;

    // Keeps the callback, binds the tile's parts and makes its buttons call only this tile's handler.
    virtual void Init(ClickCallback callback);
    virtual void Refresh();
    virtual const Sdk::Product* product() const { return m_product; }
    virtual void OnButtonClicked();

    const std::string& productID() const { return m_productID; }
    int discount() const { return m_discount; }
    void SetProduct(std::string productID, int discount);

    // Fields: "productID", "discount".
    void LoadFields(const Engine::Fields& fields) override;

    // A payout quantity in its shortest form: "500", "1.5".
    static std::string FormatQuantity(double quantity);

private:
    static void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value);
    static void SetActive(const Engine::Ref<Engine::Node>& object, bool active);

    std::string m_productID;
    int m_discount = 0;
    const Sdk::Product* m_product = nullptr;

    Engine::Ref<Engine::Text> m_saleText;
    Engine::Ref<Engine::Text> m_newCoinsCountText;
    Engine::Ref<Engine::Text> m_oldCoinsCountText;
    Engine::Ref<Engine::Text> m_countText;
    Engine::Ref<Engine::Text> m_magnetText;
    Engine::Ref<Engine::Text> m_undoText;
    Engine::Ref<Engine::Text> m_shuffleText;
    Engine::Ref<Engine::Text> m_freezeTimeText;
    Engine::Ref<Engine::Text> m_extraTimeText;
    Engine::Ref<Engine::Text> m_superLightningText;
    Engine::Ref<Engine::Text> m_unlimitedLivesText;
    Engine::Ref<Engine::Text> m_priceText;
    Engine::Ref<Engine::Text> m_discountText;
    Engine::Ref<Engine::Node> m_coinsBg;
    Engine::Ref<Engine::Node> m_coinsBgSale;
    Engine::Ref<Engine::Node> m_saleTag;

    ClickCallback m_clickCallback;
};

}  // namespace Corvane
