#pragma once
// The base of every full-screen page. The ScreenManager makes a screen from its template, calls Init
// once and then shows and hides it as navigation goes; a screen never shows another itself, it queues
// the next one with ScreenManager::PushNextScreen, runs its exit and calls ScreenManager::Next.
//
// Buttons are bound once, in Init, by object name: every button under the screen, inactive ones too,
// reports its name to OnButtonClicked and then raises OnScreenButtonClicked. Buttons made later are not
// bound. A screen acts on a button or key only while IsInputEnabled() is true.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "ui/navigation/CreationMode.h"
#include "ui/navigation/DestructionMode.h"
#include "ui/navigation/Params.h"

namespace Corvane {

class Screen : public Engine::Component {
public:
    using CreationMode = Corvane::CreationMode;
    using DestructionMode = Corvane::DestructionMode;
    using ScreenShownEventHandler = std::function<void(Screen&)>;
    using ScreenHiddenEventHandler = std::function<void(Screen&)>;
    using ScreenButtonClickedEventHandler = std::function<void(Screen&, const std::string&)>;

    // Raised synchronously inside the navigation calls (tutorials and analytics follow the player by them).
    static inline Engine::Event<Screen&> OnScreenShown;
    static inline Engine::Event<Screen&> OnScreenHidden;
    static inline Engine::Event<Screen&, const std::string&> OnScreenButtonClicked;

    // The typed parameter lookup (see Params).
    template <class T>
    static T GetParam(const Params& param, std::string_view key, T defaultValue) {
        return Params::Get<T>(param, key, std::move(defaultValue));
    }

    // ---- what a screen builds on
    virtual void OnInit() {}
    // Runs while the object may still be inactive; `param` is the navigation call's (none for Back).
    virtual void OnShow(const Params& param) { (void)param; }
    virtual void OnHide() {}
    virtual void OnButtonClicked(const std::string& name) { (void)name; }

    // ---- what the manager calls
    // Takes the canvas, binds the buttons, runs OnInit. Once per instance, right after creation.
    virtual void Init();
    // OnShow, then the object is activated (its enabling callbacks run now), then OnScreenShown.
    virtual void Show(const Params& param);
    // OnHide, the object deactivated, OnScreenHidden.
    virtual void Hide();
    // False keeps the screen where it is when ScreenManager::Back is called (the screen handled it).
    virtual bool OnBackNavigation() { return true; }
    virtual bool animating() const { return false; }
    // No popup open and the busy overlay not up.
    virtual bool IsInputEnabled() const;

    // A button press by name, as the bound buttons make it (screens use it to turn keys into presses).
    void OnClick(const std::string& name);
    void RaiseOnScreenShown() { OnScreenShown.Raise(*this); }
    void RaiseOnScreenHidden() { OnScreenHidden.Raise(*this); }
    void RaiseOnScreenButtonClicked(const std::string& name) { OnScreenButtonClicked.Raise(*this, name); }

    bool initialized() const { return m_initialized; }
    Engine::Canvas* canvas() const { return m_canvas.get(); }

protected:
    Engine::Ref<Engine::Canvas> m_canvas;
    bool m_initialized = false;
};

}  // namespace Corvane
