#pragma once
// "Purchases": the purchase history of the profile as it stood when the page was shown, one block per
// record (product, date and price in US dollars), and a reset that empties it.
#include <string>

#include "debug/DebugPopupBase.h"

namespace Corvane {

class DebugPurchasesPopup final : public DebugPopupBase {
public:
    static constexpr const char* RESET_MESSAGE = "Purchases were reset";

    std::string title() const override { return "Purchases"; }

    // "1 Item Purchased", "2 Items Purchased".
    static std::string CountCaption(std::size_t count);
    // "$4.99".
    static std::string FormatPrice(double dollars);

    void CreateControls(Engine::Transform* parent) override;
};

}  // namespace Corvane
