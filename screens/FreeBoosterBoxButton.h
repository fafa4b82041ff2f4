#pragma once
// The free booster box's button: a tap on a ready box claims it (through the main screen); a tap while
// it cools down only shows the tooltip. Once shown it stays, even if the box's gate closes again.
#include "screens/FeatureButton.h"

namespace Corvane {

class FreeBoosterBoxButton final : public FeatureButton {
public:
    using State = FeatureButton::State;
    static constexpr const char* OFFLINE_TEXT_ID = "freeBoosterBoxMainScreenOffline";

    Side side() const override { return Side::RIGHT; }
    int priority() const override { return 100; }
    FeatureManagerBase* manager() const override;

protected:
    const char* offlineTextID() const override { return OFFLINE_TEXT_ID; }
    // Connected and the trusted clock ready.
    bool online() const override;
    void OnClicked() override;
};

}  // namespace Corvane
