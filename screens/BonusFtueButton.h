#pragma once
// The seven-day bonus's button: a tap while idle or claimable opens the bonus popup (through the main
// screen). It hides again when the bonus locks, as it does after the seventh day.
#include "screens/FeatureButton.h"

namespace Corvane {

class BonusFtueButton final : public FeatureButton {
public:
    using State = FeatureButton::State;
    static constexpr const char* OFFLINE_TEXT_ID = "bonusFtueMainScreenOffline";

    Side side() const override { return Side::RIGHT; }
    int priority() const override { return 200; }
    FeatureManagerBase* manager() const override;

protected:
    const char* offlineTextID() const override { return OFFLINE_TEXT_ID; }
    // The bonus's own reading of the trusted clock.
    bool online() const override;
    void OnClicked() override;
    bool hidesWhenLocked() const override { return true; }
};

}  // namespace Corvane
