/*
 * Plays the box opening as a state machine driven from two sides: taps through OnButtonClicked,
 * and the ends of animation clips through Update. Show creates the node and calls Init, which
 * fills the cards, wires the buttons and enters the first state. Each change of state goes through
 * SetState, which restarts the timer and plays the matching clip. Once the exit clip has ended,
 * Update raises OnHide and destroys the node.
 */
#include "screens/FreeBoosterBoxOverlay.h"

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "foundation/StringManager.h"
#include "foundation/TextFormat.h"
#include "foundation/Utils.h"
#include "hud/BoosterCard.h"
#include "screens/MenuAnimation.h"
#include "ui/navigation/Screen.h"
#include "ui/navigation/ScreenManager.h"
#include "ui/presentation/AnimatorEventDispatcher.h"
#include "ui/presentation/SoundEffectManager.h"

namespace Corvane {

namespace {

void PlaySound(const char* id) {
    if (SoundEffectManager::instance) SoundEffectManager::instance->Play(id);
}

}  // namespace

// ---- creation ----------------------------------------------------------------------------------------------

FreeBoosterBoxOverlay* FreeBoosterBoxOverlay::Show(const std::vector<BoosterType>& rewards) {
    Screen* screen = ScreenManager::instance ? ScreenManager::instance->GetScreen(MAIN_SCREEN) : nullptr;
    Engine::Node* made = Engine::Resources::Instantiate(PREFAB_PATH, nullptr);
    if (!made) {
        Engine::Log::Warning(std::string("The box overlay '") + PREFAB_PATH + "' could not be made");
        return nullptr;
    }
    if (screen) made->SetParent(&screen->node(), false);
    // Scale and position are local, so they are set after parenting and replace any offset the
    // template carries.
    made->transform().SetLocalScale({1, 1, 1});
    made->transform().SetLocalPosition({0, 0, 0});
    FreeBoosterBoxOverlay* overlay = made->GetComponent<FreeBoosterBoxOverlay>();
    if (!overlay) overlay = made->AddComponent<FreeBoosterBoxOverlay>();
    overlay->Init(rewards);
    return overlay;
}

void FreeBoosterBoxOverlay::Init(const std::vector<BoosterType>& rewards) {
    Engine::Ref<Engine::Node> container;
    Utils::BindObject(container, ANIMATION_CONTAINER, &node());
    m_animator = container ? container->GetComponent<Engine::Animator>() : nullptr;
    Utils::BindComponent(m_tapToText, CLAIM_TEXT, &node());

    // Every card of the template is hidden first: an empty draw shows none, a short one only its own.
    for (int position = 1;; ++position) {
        // Names are tried from 1 upwards until one is missing: with Booster01 to Booster03 the
        // loop stops at Booster04. The cards must therefore be numbered without a gap, or those
        // behind the gap are not hidden.
        Engine::Node* card = Utils::FindObject(&node(), TextFormat::Format(CARD_FORMAT, {position}));
        if (!card) break;
        card->SetActive(false);
    }
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        // The index is zero-based and the names start at 1, so rewards[0] goes to Booster01. A
        // missing card skips only its own reward.
        Engine::Node* cardNode = Utils::FindObject(&node(), TextFormat::Format(CARD_FORMAT, {static_cast<int>(i) + 1}));
        BoosterCard* card = cardNode ? cardNode->GetComponent<BoosterCard>() : nullptr;
        if (!card) {
            Engine::Log::Warning("The box overlay has no card for booster " + std::to_string(i + 1));
            continue;
        }
        card->Init();
        card->Show(rewards[i]);
    }

    // Listeners are added without removing earlier ones, so Init must run once per overlay; a
    // second run would handle each tap twice and could step through two states at once.
    Engine::Ref<FreeBoosterBoxOverlay> self = this;
    for (Engine::Button* button : node().GetComponentsInChildren<Engine::Button>(true))
        button->onClick.AddListener([self] {
            if (FreeBoosterBoxOverlay* alive = self.get()) alive->OnButtonClicked();
        });
    m_initialized = true;
    OnShow.Raise();
    // A listener of OnShow may destroy the overlay, so no member is touched after the event until
    // the Ref has been checked.
    if (!self) return;
    SetState(State::ANIMATING_IN);
}

void FreeBoosterBoxOverlay::OnButtonClicked() {
    switch (m_state) {
        case State::ANIMATING_IN:
            // Skipping jumps past both the closed idle and the opening clip, so the opening sound
            // is not played either.
            if (m_canSkipOpen) SetState(State::ANIMATING_IDLE_OPEN);
            break;
        case State::ANIMATING_IDLE_CLOSE:
            SetState(State::ANIMATING_OPEN);
            break;
        case State::ANIMATING_OPEN:
            SetState(State::ANIMATING_IDLE_OPEN);
            break;
        case State::ANIMATING_IDLE_OPEN:
            // The timer restarted on entering this state: a tap after 0.1 seconds is ignored, one
            // after 0.3 seconds starts the exit.
            if (m_timer > MINIMUM_OPEN_TIME) SetState(State::ANIMATING_OUT);
            break;
        case State::ANIMATING_OUT:
            break;
    }
}

// ---- per frame ---------------------------------------------------------------------------------------------

void FreeBoosterBoxOverlay::OnEnable() {
    // The event is shared by all animators, so the handler picks out this overlay's own. The state
    // check keeps a clip event from a later state from setting the flag.
    m_onEvent = AnimatorEventDispatcher::OnEvent.Subscribe(this, [this](Engine::Animator* animator) {
        if (animator && animator == m_animator.get() && m_state == State::ANIMATING_IN) m_canSkipOpen = true;
    });
}

void FreeBoosterBoxOverlay::OnDisable() {
    m_onEvent = {};
}

void FreeBoosterBoxOverlay::Update() {
    // m_leaving stops further frames from raising OnHide again while the node waits to be
    // destroyed.
    if (!m_initialized || m_leaving) return;
    m_timer += Engine::Time::deltaTime();
    switch (m_state) {
        case State::ANIMATING_IN:
            if (Ended("In")) SetState(State::ANIMATING_IDLE_CLOSE);
            break;
        case State::ANIMATING_OPEN:
            if (Ended("Open")) SetState(State::ANIMATING_IDLE_OPEN);
            break;
        case State::ANIMATING_OUT:
            if (Ended("Out")) {
                // Once: the destroy happens at the end of the frame.
                m_leaving = true;
                // Listeners of OnHide may destroy the overlay themselves; the Ref is checked so
                // that node() is not used on a dead object.
                Engine::Ref<FreeBoosterBoxOverlay> self = this;
                OnHide.Raise();
                if (self) Engine::Destroy(&node());
            }
            break;
        case State::ANIMATING_IDLE_CLOSE:
        case State::ANIMATING_IDLE_OPEN:
            break;
    }
}

// ---- internals ---------------------------------------------------------------------------------------------

bool FreeBoosterBoxOverlay::Ended(const char* stateName) const {
    return MenuAnimation::Ended(m_animator.get(), stateName);
}

void FreeBoosterBoxOverlay::SetClaimText(const char* stringID) {
    Engine::Text* text = m_tapToText.get();
    if (!text) return;
    // Without a string manager or a translation the label shows the string ID.
    const std::optional<std::string> value =
        StringManager::instance ? StringManager::instance->GetString(stringID) : std::nullopt;
    text->SetText(value.value_or(stringID));
}

void FreeBoosterBoxOverlay::SetState(State state) {
    m_state = state;
    // Restarted on every change, so m_timer is the time spent in the current state and not the
    // overlay's age.
    m_timer = 0.0f;
    Engine::Animator* animator = m_animator.get();
    switch (state) {
        case State::ANIMATING_IN:
            if (animator) animator->Play("In");
            SetClaimText(OPEN_TEXT_ID);
            PlaySound("boosterBoxIn");
            break;
        case State::ANIMATING_IDLE_CLOSE:
            if (animator) animator->Play("IdleClose", 0, 0.0f);
            SetClaimText(OPEN_TEXT_ID);
            break;
        // The claim text is left alone here: the prompt to open stays up until the open idle
        // replaces it.
        case State::ANIMATING_OPEN:
            if (animator) animator->Play("Open");
            PlaySound("boosterBoxOpen");
            break;
        // Entered from a skipped entrance, from a tap during the opening or from the end of the
        // opening clip, so it sets its own clip and text without relying on the state before it.
        case State::ANIMATING_IDLE_OPEN:
            if (animator) animator->Play("IdleOpen", 0, 0.0f);
            SetClaimText(CLAIM_TEXT_ID);
            break;
        case State::ANIMATING_OUT:
            if (animator) animator->Play("Out");
            break;
    }
}

}  // namespace Corvane
