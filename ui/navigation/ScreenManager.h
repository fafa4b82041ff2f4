#pragma once
// The screen registry and navigation. Screens are made from the templates of "JSON/UI/Screens.json" under
// the manager's own object (the UI container of every screen), and exactly one is shown at a time: the top
// of the navigation stack. Screens leave by queueing a follow-up with PushNextScreen and calling Next when
// their exit has run; the boot shows the first screen with SetScreen.
//
// Creation modes: ON_INIT and ON_INIT_OR_LEVEL_UNLOADED screens are made when the manager starts, every
// other one the first time it is shown. ON_HIDE screens are destroyed whenever navigation leaves them;
// the others live until the game ends. A made screen has run OnInit and OnHide, is inactive and has
// raised OnScreenHidden once.
//
// During a navigation call the old screen's hide and the new one's show both run before the stack
// changes, so currentScreenName still names the previous screen inside their callbacks.
//
// Sections: start · navigation · lookups · internals
#include <any>
#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "foundation/ManagerBase.h"
#include "ui/navigation/Params.h"
#include "ui/navigation/Screen.h"
#include "ui/navigation/ScreenProperties.h"

namespace Corvane {

class ScreenManager final : public ManagerBase {
public:
    static constexpr const char* PATH = "JSON/UI/Screens.json";

    // One queued follow-up screen.
    struct NextScreenProps {
        std::string name;
        Params param;
        bool resetNavigation = false;
    };

    // The first manager that woke; a later one leaves it alone.
    static inline Engine::InstanceSlot<ScreenManager> instance;

    // ---- start
    // Reads the registry and makes the screens created at start. A registry that cannot be read stops the
    // reading where it fails; the entries read so far still count and the manager still starts.
    void Init() override;

    // ---- navigation
    // Shows a screen now: the current one is hidden (and destroyed when it is ON_HIDE), the new one shown
    // with `param`; `resetNavigation` drops the history before the id is pushed. Empty or unregistered
    // ids do nothing.
    void SetScreen(std::string_view name, const Params& param, bool resetNavigation);
    // A one-pair dictionary when `paramKey` is not empty, else none.
    void SetScreen(std::string_view name, std::string_view paramKey = "", std::any paramValue = {},
                   bool resetNavigation = false);
    // No parameters. (Only a real bool picks this one, so a text key never reads as a flag.)
    template <std::same_as<bool> B>
    void SetScreen(std::string_view name, B resetNavigation) {
        SetScreen(name, Params(), resetNavigation);
    }
    // Queues a follow-up screen (not checked until it is shown); `resetNext` drops the queue first.
    template <class B1 = bool, class B2 = bool>
    requires std::same_as<B1, bool> && std::same_as<B2, bool>
    void PushNextScreen(std::string_view name, B1 resetNavigation = false, B2 resetNext = false) {
        PushNextScreen(name, Params(), resetNavigation, resetNext);
    }
    void PushNextScreen(std::string_view name, const Params& param, bool resetNavigation = false,
                        bool resetNext = false);
    void PushNextScreen(std::string_view name, std::string_view paramKey, std::any paramValue,
                        bool resetNavigation = false, bool resetNext = false);
    // Shows the most recently queued screen; false when nothing is queued (true also when the queued id
    // turned out to be unknown).
    bool Next();
    // Leaves the current screen for the one below it in the history, shown without parameters. False with
    // fewer than two screens in the history; true without a change when the screen refuses to be left.
    bool Back();
    bool canNavigateBack() const { return m_navigationStack.size() > 1; }
    // Hides every screen of the history and empties it.
    void Close();

    // ---- lookups
    // The live screen of a registered id; null for an unknown id or one not made (yet, or any more).
    Screen* GetScreen(std::string_view name) const;
    // The top screen, or null while nothing is shown.
    Screen* GetCurrentScreen() const;
    // The top id, or "" while nothing is shown.
    std::string currentScreenName() const;
    // Registry ids in file order.
    const std::vector<std::string>& screenIds() const { return m_order; }
    const ScreenProperties* GetProperties(std::string_view name) const;
    const std::vector<std::string>& navigationStack() const { return m_navigationStack; }
    const std::vector<NextScreenProps>& nextScreens() const { return m_nextScreens; }

protected:
    void Awake() override;

private:
    void LoadRegistry();
    // Makes the screen when the id is registered and not live; creation failures leave it absent.
    void CreateScreen(const std::string& name);
    void DestroyScreen(const std::string& name);
    bool IsHideDestroyed(const std::string& name) const;
    // Hides the top screen and destroys it when it is ON_HIDE (unless `keep` names it).
    void HideTop(std::string_view keep);

    std::map<std::string, ScreenProperties, std::less<>> m_properties;
    std::map<std::string, Engine::Ref<Screen>, std::less<>> m_screens;
    std::vector<std::string> m_order;
    std::vector<std::string> m_navigationStack;  // back() is the top
    std::vector<NextScreenProps> m_nextScreens;  // back() is the most recent
};

}  // namespace Corvane
