/*
 * Publishes the waking manager as the shared instance and supplies the probe intervals.
 */
#include "foundation/ConnectivityManager.h"

namespace Corvane {

float ConnectivityManager::GetIntervalTimeInSeconds(ConnectivityCheckInterval interval) {
    switch (interval) {
        case ConnectivityCheckInterval::HIGH_FREQUENCY:
            return 5.0f;
        case ConnectivityCheckInterval::LOW_FREQUENCY:
            return 30.0f;
    }
    return 0.0f;
}

void ConnectivityManager::Awake() {
    instance = this;
}

// Clears only the forced-offline flag; the chosen interval and pause state survive another Init.
void ConnectivityManager::Init() {
    m_cheatForceOffline = false;
    m_initialized = true;
}

}  // namespace Corvane
