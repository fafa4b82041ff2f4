#pragma once
// The input blocker shown while the game waits for a purchase, a restore, a sign-in or an account
// deletion. Its full-screen image takes every touch, and screens and panels refuse input while it is up.
#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace Corvane {

class BusyOverlay final : public Engine::Component {
public:
    // Set by every overlay when it wakes: the last one wins.
    static inline Engine::InstanceSlot<BusyOverlay> instance;

    void Show() { node().SetActive(true); }
    void Hide() { node().SetActive(false); }
    bool showing() const { return node().activeSelf(); }
    Engine::Node* spinner() const { return m_spinner.get(); }

protected:
    // Binds "Spinner" (shown on iOS only), makes the group opaque and starts hidden.
    void Awake() override;

private:
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    Engine::Ref<Engine::Node> m_spinner;
};

}  // namespace Corvane
