/*
 * Ties the shared feature button to the bonus manager; without a manager instance it counts as
 * offline, and taps outside IDLE and CLAIM are dropped.
 */
#include "screens/BonusFtueButton.h"

#include "progression/BonusFtueManager.h"

namespace Corvane {

FeatureManagerBase* BonusFtueButton::manager() const {
    return BonusFtueManager::instance.get();
}

bool BonusFtueButton::online() const {
    const FeatureManagerBase* feature = manager();
    return feature && feature->isOnline();
}

void BonusFtueButton::OnClicked() {
    if (state() == State::IDLE || state() == State::CLAIM) CallClickCallback();
}

}  // namespace Corvane
