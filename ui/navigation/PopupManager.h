#pragma once
// The popup registry and stack. Popups are made from the templates of "JSON/UI/Popups.json" under the
// child "PopupsContainer"; the open ones form a stack of which only the top is visible. Behind them the
// "Background" image dims the screen (eased toward 0.75 alpha while anything is open, back to 0 after)
// and takes the taps that miss the popup, handing them to the top popup as its "CloseButton".
//
// Opening a popup over another hides the one below completely; closing the top shows the one below
// again from scratch, without parameters and without a sound. The appear sound plays on every opening,
// the disappear sound only when the last open popup closes. A popup's closed callback runs after the
// stack has changed, so a callback that opens another popup sees the closed one gone already.
//
// ON_INIT and ON_INIT_OR_LEVEL_UNLOADED popups are made when the manager starts, the others when first
// shown; ON_HIDE popups are destroyed when they close. A registry entry whose template is missing or has
// no Popup component is skipped with a warning whenever it is asked for.
//
// Sections: start · opening and closing · lookups · background · internals
#include <any>
#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/ManagerBase.h"
#include "ui/navigation/Params.h"
#include "ui/navigation/Popup.h"
#include "ui/navigation/PopupProperties.h"

namespace Corvane {

class PopupManager final : public ManagerBase {
public:
    static constexpr const char* PATH = "JSON/UI/Popups.json";
    static constexpr float BACKGROUND_ALPHA_MAX = 0.75f;
    static constexpr float BACKGROUND_FADE_IN_DURATION = 0.075f;
    static constexpr float BACKGROUND_FADE_OUT_DURATION = 0.1f;

    // The first manager that woke; a later one leaves it alone.
    static inline Engine::InstanceSlot<PopupManager> instance;

    // ---- start
    // Binds the background and the container, reads the registry and makes the popups created at start.
    // A registry that cannot be read ends the start there: the entries read so far can still be opened,
    // but nothing is made at start, the background is left as the scene has it and the manager stays
    // uninitialised.
    void Init() override;

    // ---- opening and closing
    // Opens a popup on top of the open ones (which are hidden, not closed); `resetNavigation` drops them
    // from the stack without their callbacks. Empty, unregistered or unmakeable ids do nothing, silently
    // but for the warning about a broken template.
    void Show(std::string_view name, Popup::ClosedCallback callback, const Params& param, bool resetNavigation = false,
              bool immediate = false);
    // A one-pair dictionary when `paramKey` is not empty, else none.
    void Show(std::string_view name, Popup::ClosedCallback callback = {}, std::string_view paramKey = "",
              std::any paramValue = {}, bool resetNavigation = false);
    // A two-pair dictionary; both keys must be given and differ (otherwise the popup gets none).
    void Show(std::string_view name, Popup::ClosedCallback callback, std::string_view paramKey1, std::any paramValue1,
              std::string_view paramKey2, std::any paramValue2, bool resetNavigation = false);
    // No parameters. (Only a real bool picks this one.)
    template <std::same_as<bool> B>
    void Show(std::string_view name, Popup::ClosedCallback callback, B resetNavigation) {
        Show(name, std::move(callback), Params(), resetNavigation, false);
    }
    // Closes the top popup: hidden (destroyed when ON_HIDE) and popped; the one below is shown again with
    // its stored callback and no parameters, or the disappear sound plays when none is left. No callback
    // runs here. False when nothing is open.
    bool Back();
    // Closes every open popup at once, without callbacks or sounds.
    void Close();
    // Takes `popup` off the stack for its own Close: the top closes as Back does; a popup further down
    // loses only its own (topmost) entry, the top staying shown. False when it has no entry.
    bool Remove(Popup& popup);

    // ---- lookups
    Popup* GetCurrentPopup() const;
    std::string currentPopupName() const;
    Popup* GetPopup(std::string_view name) const;
    bool showing() const { return !m_navigationStack.empty(); }
    const std::vector<std::string>& navigationStack() const { return m_navigationStack; }
    const std::vector<std::string>& popupIds() const { return m_order; }
    const PopupProperties* GetProperties(std::string_view name) const;

    // ---- background
    Engine::Image* background() const { return m_background.get(); }
    Engine::Node* popupContainer() const { return m_popupContainer.get(); }
    float backgroundAlphaVelocity() const { return m_backgroundAlphaSmoothing; }

protected:
    void Awake() override;
    void Update() override;  // the background, on unscaled time

private:
    // False (and nothing registered past the failure) when the registry cannot be read.
    bool LoadRegistry();
    void CreatePopup(const std::string& name);
    void DestroyPopup(const std::string& name);
    bool IsHideDestroyed(const std::string& name) const;
    void OnBackgroundClicked();
    // The background takes taps only while a popup is open.
    void UpdateBackgroundTaps();
    void PlaySound(const std::string& id);

    std::map<std::string, PopupProperties, std::less<>> m_properties;
    std::map<std::string, Engine::Ref<Popup>, std::less<>> m_popups;
    std::vector<std::string> m_order;
    std::vector<std::string> m_navigationStack;  // back() is the top
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    Engine::Ref<Engine::Image> m_background;
    Engine::Ref<Engine::Node> m_popupContainer;
    float m_backgroundAlphaSmoothing = 0.0f;
};

}  // namespace Corvane
