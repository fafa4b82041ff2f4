#pragma once
// The base of every dialog. The PopupManager makes a popup from its template, keeps the open ones on a
// stack of which only the top is visible, and hands the popup's result back to whoever opened it through
// the closed callback. A popup closes itself with Close.
//
// A popup binds its buttons when its object is made: every button under it, inactive ones too, reports
// its name to OnButtonClicked and then raises OnPopupButtonClicked. A tap on the dimmed background
// arrives as "CloseButton"; whether that closes the popup is the popup's own decision. The back key
// (Escape) is each popup's own too: OnBackKey does nothing unless the popup gives it a rule (most close
// on it, the debug menu goes back, some act on its release, some ignore it).
//
// Display: HIDDEN (inactive), APPEARING (a short scale pulse, no OnUpdate), SHOWING (OnUpdate every
// frame). Hiding is immediate, so DISAPPEARING is never entered. Everything runs on unscaled time.
//
// Sections: types and constants · what a popup builds on · what the manager calls · closing
#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "ui/navigation/CreationMode.h"
#include "ui/navigation/DestructionMode.h"
#include "ui/navigation/Params.h"

namespace Corvane {

class Popup : public Engine::Component {
public:
    // ---- types and constants
    using CreationMode = Corvane::CreationMode;
    using DestructionMode = Corvane::DestructionMode;
    enum class DisplayState : int { HIDDEN = 0, APPEARING = 1, SHOWING = 2, DISAPPEARING = 3 };
    // The opener's answer: whether the popup was cancelled, and what it hands back (or none).
    using ClosedCallback = std::function<void(bool canceled, const Params& param)>;
    using PopupShownEventHandler = std::function<void(Popup&)>;
    using PopupHiddenEventHandler = std::function<void(Popup&)>;
    using PopupButtonClickedEventHandler = std::function<void(Popup&, const std::string&)>;

    static constexpr float APPEAR_ANIMATION_SCALE = 1.015f;
    static constexpr float APPEARING_DURATION = 0.45f;
    static constexpr float DISAPPEARING_DURATION = 0.0f;
    static constexpr const char* SHOW_SOUND_ID = "popupAppear";
    static constexpr const char* HIDE_SOUND_ID = "popupDisappear";

    static inline Engine::Event<Popup&> OnPopupShown;
    static inline Engine::Event<Popup&> OnPopupHidden;
    static inline Engine::Event<Popup&, const std::string&> OnPopupButtonClicked;

    template <class T>
    static T GetParam(const Params& param, std::string_view key, T defaultValue) {
        return Params::Get<T>(param, key, std::move(defaultValue));
    }

    // ---- what a popup builds on
    virtual void OnInit() {}
    virtual void OnShow(const Params& param) { (void)param; }
    virtual void OnHide() {}
    // Once per frame while SHOWING.
    virtual void OnUpdate() {}
    // The back key's rule, once per frame while SHOWING, before OnUpdate (which is skipped when the rule
    // closed the popup). Nothing by default. A popup whose rule must come after its own per-frame work
    // applies it at the end of OnUpdate instead, with the same helpers.
    virtual void OnBackKey() {}
    virtual void OnButtonClicked(const std::string& name) { (void)name; }

    // ---- what the manager calls
    // OnInit the first time only.
    virtual void Init();
    // Keeps `callback` unless it is empty (an empty one keeps the earlier), activates the object, runs
    // OnShow and raises OnPopupShown; then APPEARING (SHOWING when `immediate`) from scale 1.
    virtual void Show(ClosedCallback callback = {}, const Params& param = Params(), bool immediate = false);
    // Immediate whatever `immediate` says: OnHide, the object deactivated, OnPopupHidden.
    virtual void Hide(bool immediate = false);
    virtual std::string showSoundID() const { return SHOW_SOUND_ID; }
    virtual std::string hideSoundID() const { return HIDE_SOUND_ID; }
    // The object whose scale the appear pulse drives; the popup's own by default.
    virtual Engine::Transform* animatingElement() const { return &transform(); }

    // ---- closing
    // Takes this popup off the stack, then calls the stored callback (when there is one) with the answer.
    // The top popup closes as the manager's Back does (the one below is shown again); a popup further
    // down removes only its own entry and the top stays as it is; with no entry of its own on the stack
    // only the callback runs.
    void Close(bool canceled = true, const Params& param = Params());
    // The callback receives the one pair {paramKey: paramValue}.
    void Close(bool canceled, std::string_view paramKey, std::any paramValue);

    // A button press by name, as the bound buttons make it (popups use it to turn keys into presses).
    void OnClick(const std::string& name);
    // The usual back-key rules: when Escape went down (or was released) this frame, press `button` through
    // OnClick. True when it pressed. The key is consumed for the rest of the frame (NavigationInput).
    bool PressOnBackKeyDown(const std::string& button = "CloseButton");
    bool PressOnBackKeyUp(const std::string& button = "CloseButton");
    // The same for any key.
    bool PressOnKeyDown(Engine::KeyCode key, const std::string& button);
    bool PressOnKeyUp(Engine::KeyCode key, const std::string& button);
    void RaiseOnPopupShown() { OnPopupShown.Raise(*this); }
    void RaiseOnPopupHidden() { OnPopupHidden.Raise(*this); }
    void RaiseOnPopupButtonClicked(const std::string& name) { OnPopupButtonClicked.Raise(*this, name); }

    DisplayState displayState() const { return m_displayState; }
    float displayTimer() const { return m_displayTimer; }
    bool initialized() const { return m_initialized; }
    bool hasCallback() const { return static_cast<bool>(m_callback); }
    Engine::Canvas* canvas() const { return m_canvas.get(); }

protected:
    // Takes the canvas and binds the buttons. A popup that overrides it calls this first.
    void Awake() override;
    // The per-frame step while the object is active: the appear pulse, then OnUpdate while SHOWING.
    void Update() override;
    void SetDisplayState(DisplayState state);

    DisplayState m_displayState = DisplayState::HIDDEN;
    float m_displayTimer = 0.0f;
    Engine::Ref<Engine::Canvas> m_canvas;
    ClosedCallback m_callback;
    bool m_initialized = false;

private:
    void BindButtons();
    bool m_buttonsBound = false;
};

}  // namespace Corvane
