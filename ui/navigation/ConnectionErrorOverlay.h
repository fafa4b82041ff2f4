#pragma once
// The offline notice. Disarmed until the splash screen arms it at the end of loading; while armed the
// notice follows the connectivity status. While it is shown the music and sound effects are silenced and
// haptics are switched off.
//
// The silence is the music and sound managers' unsaved offline factor, not their volumes: the player's
// volumes stay as they are in the profile, so a profile saved while the notice is up keeps them. The
// haptics switch is remembered and put back when the notice goes.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Corvane {

class ConnectionErrorOverlay final : public Engine::Component {
public:
    // Set by every overlay when it wakes: the last one wins.
    static inline Engine::InstanceSlot<ConnectionErrorOverlay> instance;

    // Nothing when the notice is up already; otherwise silences sound, switches haptics off and shows it.
    void Show();
    // Nothing when the notice is not up; otherwise hides it and gives sound and haptics back.
    void Hide();
    bool showing() const { return m_overlay && m_overlay->activeSelf(); }
    bool active() const { return m_active; }
    // Arming reads the connectivity status at once and shows or hides the notice; disarming leaves a
    // visible notice up until Hide.
    void SetActive(bool value);
    // The haptics switch as it was when the notice went up.
    bool hapticsActive() const { return m_hapticsActive; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStatusChanged(bool connected);

    Engine::Ref<Engine::Node> m_overlay;
    bool m_active = false;
    bool m_hapticsActive = false;
    Engine::Subscription m_statusChanged;
};

}  // namespace Corvane
