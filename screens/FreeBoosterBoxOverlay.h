#pragma once
// The opening of the free booster box on the main screen: a closed box that opens on a tap to show one
// booster card per drawn type, and leaves on a further tap. The boosters were granted and saved before it
// shows; the overlay only presents them, owns itself and destroys itself at the end of its exit.
//
// The whole overlay is one tap target. A tap while the box enters opens it at once once the entering
// animation's clip event has passed (and does nothing before); a tap on the open box leaves only after it
// has idled for MINIMUM_OPEN_TIME, so a quick double tap while it opens cannot close it.
//
// Sections: types and constants · events · creation · per frame · internals
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/types/BoosterType.h"

namespace Corvane {

class FreeBoosterBoxOverlay final : public Engine::Component {
public:
    // ---- types and constants
    enum class State : int {
        ANIMATING_IN = 0,
        ANIMATING_IDLE_CLOSE = 1,
        ANIMATING_OPEN = 2,
        ANIMATING_IDLE_OPEN = 3,
        ANIMATING_OUT = 4,
    };
    static constexpr float MINIMUM_OPEN_TIME = 0.25f;
    static constexpr const char* PREFAB_PATH = "Prefabs/UI/FreeBoosterBox/FreeBoosterBoxOverlay";
    // The screen the overlay goes on.
    static constexpr const char* MAIN_SCREEN = "main";
    static constexpr const char* ANIMATION_CONTAINER = "AnimationContainer";
    static constexpr const char* CLAIM_TEXT = "ClaimText";
    // The card of the n-th drawn type (1-based).
    static constexpr const char* CARD_FORMAT = "Booster0{0}";
    static constexpr const char* OPEN_TEXT_ID = "freeBoosterBoxOverlayOpen";
    static constexpr const char* CLAIM_TEXT_ID = "freeBoosterBoxOverlayClaim";

    // ---- events (no arguments; the box tutorial waits for the first)
    // Raised inside Show, before the first state is entered.
    static inline Engine::Event<> OnShow;
    // Raised just before the overlay goes at the end of its exit (not when something else destroys it).
    static inline Engine::Event<> OnHide;

    // ---- creation
    // Makes the overlay under the scene's main screen (the scene's root when there is none) and starts it;
    // null when the template does not load.
    static FreeBoosterBoxOverlay* Show(const std::vector<BoosterType>& rewards);
    // Binds the parts, shows a card per drawn type (cards for missing positions are skipped, unused cards
    // hidden), wires every button inside, raises OnShow and starts ANIMATING_IN.
    void Init(const std::vector<BoosterType>& rewards);
    // A tap on any button of the overlay.
    void OnButtonClicked();

    State state() const { return m_state; }
    float timer() const { return m_timer; }
    bool canSkipOpen() const { return m_canSkipOpen; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetState(State state);
    void SetClaimText(const char* stringID);
    bool Ended(const char* stateName) const;

    State m_state = State::ANIMATING_IN;
    float m_timer = 0.0f;
    Engine::Ref<Engine::Animator> m_animator;
    Engine::Ref<Engine::Text> m_tapToText;
    bool m_canSkipOpen = false;
    bool m_initialized = false;
    bool m_leaving = false;
    Engine::Subscription m_onEvent;
};

}  // namespace Corvane
