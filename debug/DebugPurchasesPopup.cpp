#include "debug/DebugPurchasesPopup.h"

#include <algorithm>
#include <cstdio>

#include "debug/DebugButtonControl.h"
#include "debug/DebugHeaderControl.h"
#include "debug/DebugLabelControl.h"
#include "debug/DebugSpacerControl.h"
#include "foundation/Utils.h"
#include "profile/Profile.h"

namespace Corvane {

std::string DebugPurchasesPopup::CountCaption(std::size_t count) {
    return std::to_string(count) + " Item" + (count == 1 ? "" : "s") + " Purchased";
}

std::string DebugPurchasesPopup::FormatPrice(double dollars) {
    char text[48];
    std::snprintf(text, sizeof text, "$%.2f", dollars);
    return text;
}

void DebugPurchasesPopup::CreateControls(Engine::Transform* parent) {
    ProfilePurchases& purchases = Profile::instance().purchases();
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            Profile::instance().purchases().Reset();
            Profile::instance().Save();
            Refresh();
            ShowToast(RESET_MESSAGE);
        },
        true, true);
    DebugSpacerControl::Create(parent);

    const auto& history = purchases.history();
    if (history.empty()) {
        DebugHeaderControl::Create(parent, "No Items Purchased");
        return;
    }
    DebugLabelControl::Create(parent, CountCaption(history.size()), DebugLabelControl::Style::CAPTION, true, true);
    DebugSpacerControl::Create(parent);
    for (std::size_t i = 0; i < history.size(); ++i) {
        const ProfilePurchases::Purchase& record = history[i];
        std::string product = record.product();
        std::replace(product.begin(), product.end(), '_', ' ');
        DebugLabelControl::Create(parent, Utils::ToTitleCase(product), DebugLabelControl::Style::NORMAL, true, false);
        DebugLabelControl::Create(parent, DebugLabelControl::FormatDate(record.date()),
                                  FormatPrice(record.price().ToDouble()), nullptr, DebugLabelControl::Style::CAPTION,
                                  false, true);
        if (i + 1 < history.size()) DebugSpacerControl::Create(parent);
    }
}

}  // namespace Corvane
