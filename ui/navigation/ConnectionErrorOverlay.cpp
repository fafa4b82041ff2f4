/*
 * Shows or hides the overlay node and switches sound and haptics along with it. Two paths lead
 * there: SetActive reads the status once when arming, and the status event counts only while
 * armed. The overlay node's own active flag records whether the notice is up.
 */
#include "ui/navigation/ConnectionErrorOverlay.h"

#include "foundation/ConnectivityManager.h"
#include "foundation/Utils.h"
#include "ui/presentation/HapticsManager.h"
#include "ui/presentation/MusicManager.h"
#include "ui/presentation/MuteReason.h"
#include "ui/presentation/SoundEffectManager.h"

namespace Corvane {

void ConnectionErrorOverlay::Awake() {
    Utils::BindObject(m_overlay, "Overlay", &node());
    if (m_overlay) m_overlay->SetActive(false);
    m_active = false;
    instance = this;
}

void ConnectionErrorOverlay::OnEnable() {
    m_statusChanged =
        ConnectivityManager::OnStatusChanged.Subscribe(this, [this](bool connected) { OnStatusChanged(connected); });
}

void ConnectionErrorOverlay::OnDisable() {
    m_statusChanged.Reset();
}

void ConnectionErrorOverlay::Show() {
    // A second Show must stop here: it would read the haptics switch that the first one turned
    // off, and Hide would then leave haptics off for good.
    if (!m_overlay || m_overlay->activeSelf()) return;
    if (MusicManager::instance) MusicManager::instance->SetMuted(MuteReason::OFFLINE_NOTICE, true);
    if (SoundEffectManager::instance) SoundEffectManager::instance->SetMuted(MuteReason::OFFLINE_NOTICE, true);
    if (HapticsManager::instance) {
        // Read before the switch-off below, so that Hide can restore the player's own setting.
        m_hapticsActive = HapticsManager::instance->active();
        HapticsManager::instance->SetActive(false);
    }
    m_overlay->SetActive(true);
}

void ConnectionErrorOverlay::Hide() {
    // Arming while connected calls Hide with no Show before it. Without this check that call would
    // write the initial false of m_hapticsActive and turn haptics off.
    if (!m_overlay || !m_overlay->activeSelf()) return;
    m_overlay->SetActive(false);
    if (MusicManager::instance) MusicManager::instance->SetMuted(MuteReason::OFFLINE_NOTICE, false);
    if (SoundEffectManager::instance) SoundEffectManager::instance->SetMuted(MuteReason::OFFLINE_NOTICE, false);
    if (HapticsManager::instance) HapticsManager::instance->SetActive(m_hapticsActive);
}

void ConnectionErrorOverlay::SetActive(bool value) {
    m_active = value;
    if (!value) return;
    // Without a connectivity service there is nothing that could report the game offline.
    const bool connected = !ConnectivityManager::instance || ConnectivityManager::instance->connected();
    if (connected)
        Hide();
    else
        Show();
}

void ConnectionErrorOverlay::OnStatusChanged(bool connected) {
    // Changes are ignored while disarmed; arming later reads the current status, so nothing has to
    // be stored here.
    if (!m_active) return;
    if (connected)
        Hide();
    else
        Show();
}

}  // namespace Corvane
