#pragma once
// The base of every debug page. A page is a plain object, not a component: the popup that hosts it
// (DebugPopupContainer) hands it the content container to build its rows under, a way to show a toast
// and a way to close the popup. A page builds its rows in CreateControls with the rows' static Create
// operations, top to bottom; its groups open with a DebugSpacerControl (and a DebugHeaderControl where
// they have a caption), their first row made with isTop and their last with isBottom.
//
// A page is opened in a popup of its own with
//     PopupManager::instance->Show("debugEntry", closed, "content", DebugPopupBase::Content(page));
// where `page` is a std::shared_ptr to the page; the popup keeps it only while it shows it.
//
// Sections: what a page provides · what the container calls · what a page may call
#include <any>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "ui/navigation/Params.h"

namespace Corvane {

class DebugControl;

class DebugPopupBase {
public:
    using ShowToastCallback = std::function<void(const std::string& message)>;
    using CloseCallback = std::function<void(bool canceled, const Params& param)>;

    DebugPopupBase() = default;
    virtual ~DebugPopupBase() = default;
    DebugPopupBase(const DebugPopupBase&) = delete;
    DebugPopupBase& operator=(const DebugPopupBase&) = delete;

    // The "content" parameter of "debugEntry" for a page (stored as a pointer to the base, which is the
    // type the popup reads).
    static std::any Content(std::shared_ptr<DebugPopupBase> page) { return std::any(std::move(page)); }

    // ---- what a page provides
    virtual std::string title() const = 0;
    // Further words the main page's search finds the page by; none by default.
    virtual std::set<std::string> keywords() const { return {}; }
    virtual bool showBackButton() const { return true; }
    // Builds the page's rows under `parent`.
    virtual void CreateControls(Engine::Transform* parent) = 0;
    // Every frame while shown.
    virtual void Update() {}
    // Every button of the popup's own template, by name, before the popup acts on it.
    virtual void OnButtonClicked(const std::string& name) { (void)name; }

    // ---- what the container calls
    // Keeps the three, builds the rows and collects them.
    virtual void Show(Engine::Transform* parent, ShowToastCallback showToast, CloseCallback closeCallback);
    // Saves the profile (encrypted): pages change profile data in memory and leave the save to this.
    virtual void Hide();
    // Throws the rows away and builds them again.
    virtual void Reload();
    // Every row reads its value again (for example after an action that changed data other rows show).
    virtual void Refresh();

    // ---- what a page may call (nothing happens before a container has shown the page)
    void ShowToast(const std::string& message);
    void Close(bool canceled, const Params& param = Params());
    void Close(bool canceled, std::string_view paramKey, std::any paramValue);

    Engine::Transform* contentContainer() const { return m_contentContainer.get(); }
    // The rows found under the content when it was built, inactive ones too, in hierarchy order.
    std::vector<DebugControl*> controls() const;
    bool shown() const { return static_cast<bool>(m_closeCallback); }

    // Throws away every object under `container`: taken out of it and hidden at once, freed at the end of
    // the frame (a row may be in the middle of its own event).
    static void ClearContent(Engine::Transform* container);

protected:
    // Collects the rows now under the content, leaving out those being thrown away.
    void CollectControls();

    Engine::Ref<Engine::Transform> m_contentContainer;
    std::vector<Engine::Ref<DebugControl>> m_controls;
    ShowToastCallback m_showToastCallback;
    CloseCallback m_closeCallback;
};

}  // namespace Corvane
