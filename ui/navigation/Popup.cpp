/*
 * Runs a popup through its life: binding buttons, showing, the per-frame step, hiding and closing.
 * The manager calls Init and Hide when it makes the popup and Show when it opens it; Update then
 * carries APPEARING over to SHOWING on the display timer. Bound buttons, key presses and
 * background taps all meet in OnClick. Hooks and event listeners may destroy the popup, so methods
 * that go on working afterwards test a reference to themselves first.
 */
#include "ui/navigation/Popup.h"

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "ui/navigation/NamedButtons.h"
#include "ui/navigation/NavigationInput.h"
#include "ui/navigation/PopupManager.h"
#include "ui/presentation/Pulse.h"

namespace Corvane {

// ---- what the manager calls -------------------------------------------------------------------------------

void Popup::Awake() {
    BindButtons();
}

void Popup::BindButtons() {
    if (m_buttonsBound) return;
    // Awake and Init both come here; the flag lets only the first call bind, so a click is not
    // delivered twice.
    m_buttonsBound = true;
    m_canvas = GetComponent<Engine::Canvas>();
    BindNamedButtons(
        node(), [this](const std::string& name) { OnClick(name); }, this);
}

void Popup::Init() {
    // A template whose root starts inactive has not woken yet; its buttons are bound now.
    BindButtons();
    if (!m_initialized) OnInit();
    // Set after OnInit, so an OnInit that throws leaves the popup uninitialised.
    m_initialized = true;
}

void Popup::Show(ClosedCallback callback, const Params& param, bool immediate) {
    if (callback) m_callback = std::move(callback);
    Engine::Ref<Popup> self = this;
    node().SetActive(true);
    OnShow(param);
    if (!self) return;
    RaiseOnPopupShown();
    if (!self) return;
    // Comes after OnShow and the event, so both still see the previous display state.
    SetDisplayState(immediate ? DisplayState::SHOWING : DisplayState::APPEARING);
}

void Popup::Hide(bool immediate) {
    (void)immediate;
    // State and timer are reset first, so OnHide already reads HIDDEN while the object is still
    // active; OnPopupHidden listeners find it inactive.
    m_displayState = DisplayState::HIDDEN;
    m_displayTimer = 0.0f;
    Engine::Ref<Popup> self = this;
    OnHide();
    if (!self) return;
    node().SetActive(false);
    RaiseOnPopupHidden();
}

void Popup::SetDisplayState(DisplayState state) {
    m_displayState = state;
    m_displayTimer = 0.0f;
    if (state == DisplayState::APPEARING || state == DisplayState::SHOWING) {
        if (Engine::Transform* element = animatingElement()) element->SetLocalScale(Engine::Vector3(1, 1, 1));
    }
}

void Popup::Update() {
    m_displayTimer += Engine::Time::unscaledDeltaTime();
    switch (m_displayState) {
        case DisplayState::SHOWING: {
            // Keys reach a popup only once it has finished appearing.
            Engine::Ref<Popup> self = this;
            OnBackKey();
            // The back-key rule may have destroyed or hidden the popup, or a parent may have been
            // deactivated; OnUpdate must not run then.
            if (!self || m_displayState != DisplayState::SHOWING || !node().activeInHierarchy()) return;
            OnUpdate();
            break;
        }
        case DisplayState::APPEARING: {
            const float scale = Pulse::Apply(1.0f, APPEAR_ANIMATION_SCALE, m_displayTimer, APPEARING_DURATION,
                                             Pulse::Type::BLIP_EARLY, Pulse::Mode::CLAMP, 1.0f);
            if (Engine::Transform* element = animatingElement())
                element->SetLocalScale(Engine::Vector3(scale, scale, scale));
            // With frames of 0.1 s the timer reads 0.1, 0.2, 0.3, 0.4, then 0.5, so the fifth
            // frame ends the pulse. SetDisplayState puts the scale back to exactly 1, and OnUpdate
            // first runs on the next frame.
            if (m_displayTimer >= APPEARING_DURATION) SetDisplayState(DisplayState::SHOWING);
            break;
        }
        case DisplayState::HIDDEN:
        case DisplayState::DISAPPEARING:
            break;
    }
}

// ---- closing ----------------------------------------------------------------------------------------------

void Popup::Close(bool canceled, const Params& param) {
    // The callback is taken now: the popup may be destroyed by its own close (an ON_HIDE popup).
    ClosedCallback callback = m_callback;
    if (PopupManager::instance) PopupManager::instance->Remove(*this);
    if (callback) callback(canceled, param);
}

void Popup::Close(bool canceled, std::string_view paramKey, std::any paramValue) {
    // A copy, not a move: a popup that survives its close keeps the callback, and a later Show
    // with an empty one uses it again.
    ClosedCallback callback = m_callback;
    if (PopupManager::instance) PopupManager::instance->Remove(*this);
    if (callback) callback(canceled, Params::Of(std::string(paramKey), std::move(paramValue)));
}

bool Popup::PressOnBackKeyDown(const std::string& button) {
    return PressOnKeyDown(Engine::KeyCode::ESCAPE, button);
}

bool Popup::PressOnBackKeyUp(const std::string& button) {
    return PressOnKeyUp(Engine::KeyCode::ESCAPE, button);
}

bool Popup::PressOnKeyDown(Engine::KeyCode key, const std::string& button) {
    if (!NavigationInput::KeyDown(key)) return false;
    // Used up here: whatever shows under this popup in the same frame does not see the key again.
    NavigationInput::ConsumeKey(key);
    OnClick(button);
    return true;
}

bool Popup::PressOnKeyUp(Engine::KeyCode key, const std::string& button) {
    if (!NavigationInput::KeyUp(key)) return false;
    NavigationInput::ConsumeKey(key);
    OnClick(button);
    return true;
}

void Popup::OnClick(const std::string& name) {
    Engine::Ref<Popup> self = this;
    OnButtonClicked(name);
    // The click may have closed and destroyed the popup; no event is raised then, as there is no
    // popup left to pass.
    if (self) RaiseOnPopupButtonClicked(name);
}

}  // namespace Corvane
