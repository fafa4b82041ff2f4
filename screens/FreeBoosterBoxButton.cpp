/*
 * Ties the button to the free booster box: a tap calls the stored callback in CLAIM, shows the
 * tooltip in IDLE and does nothing in other states.
 */
#include "screens/FreeBoosterBoxButton.h"

#include "foundation/ConnectivityManager.h"
#include "foundation/OnlineTimeManager.h"
#include "progression/FreeBoosterBoxManager.h"

namespace Corvane {

FeatureManagerBase* FreeBoosterBoxButton::manager() const {
    return FreeBoosterBoxManager::instance.get();
}

bool FreeBoosterBoxButton::online() const {
    // A missing connectivity manager counts as connected, whereas a missing clock manager counts
    // as offline.
    const bool connected = !ConnectivityManager::instance || ConnectivityManager::instance->connected();
    return connected && OnlineTimeManager::instance && OnlineTimeManager::instance->ready();
}

void FreeBoosterBoxButton::OnClicked() {
    if (state() == State::CLAIM)
        CallClickCallback();
    else if (state() == State::IDLE)
        ShowTooltip();
}

}  // namespace Corvane
