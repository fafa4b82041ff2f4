/*
 * Carries a debug page through its life: Show keeps the container and callbacks, has the page
 * build its rows and gathers them, and Hide saves the profile. Reload empties the container and
 * repeats the build and the gathering. The gathered list holds references that are tested at each
 * use, so Refresh and controls() skip a row destroyed since then.
 */
#include "debug/DebugPopupBase.h"

#include "debug/DebugControl.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "profile/Profile.h"

namespace Corvane {

void DebugPopupBase::Show(Engine::Transform* parent, ShowToastCallback showToast, CloseCallback closeCallback) {
    m_contentContainer = parent;
    m_showToastCallback = std::move(showToast);
    m_closeCallback = std::move(closeCallback);
    // The container and both callbacks are stored before this, so a page can already toast or
    // close while it builds.
    CreateControls(parent);
    CollectControls();
}

void DebugPopupBase::Hide() {
    Profile::instance().Save(true);
}

void DebugPopupBase::Reload() {
    Engine::Transform* container = m_contentContainer.get();
    if (!container) return;
    // The old rows must leave the container before the new ones arrive; otherwise both sets would
    // sit in it until the frame ends.
    ClearContent(container);
    CreateControls(container);
    CollectControls();
}

void DebugPopupBase::Refresh() {
    for (const Engine::Ref<DebugControl>& control : m_controls)
        if (DebugControl* row = control.get()) row->Refresh();
}

void DebugPopupBase::ShowToast(const std::string& message) {
    if (m_showToastCallback) m_showToastCallback(message);
}

void DebugPopupBase::Close(bool canceled, const Params& param) {
    if (!m_closeCallback) return;
    // A copy: closing hides the popup, which may let go of this page and of the callback with it.
    CloseCallback close = m_closeCallback;
    close(canceled, param);
}

void DebugPopupBase::Close(bool canceled, std::string_view paramKey, std::any paramValue) {
    Close(canceled, Params::Of(std::string(paramKey), std::move(paramValue)));
}

std::vector<DebugControl*> DebugPopupBase::controls() const {
    std::vector<DebugControl*> rows;
    for (const Engine::Ref<DebugControl>& control : m_controls)
        if (DebugControl* row = control.get()) rows.push_back(row);
    return rows;
}

void DebugPopupBase::CollectControls() {
    m_controls.clear();
    Engine::Transform* container = m_contentContainer.get();
    if (!container) return;
    Engine::Node& root = container->node();
    for (DebugControl* control : root.GetComponentsInChildren<DebugControl>(true)) {
        bool discarded = false;
        // A row is discarded when it or a parent below the root is destroyed, so rows nested in a
        // dying group are left out too.
        for (Engine::Node* at = &control->node(); at && at != &root; at = at->parent())
            discarded = discarded || at->destroyed();
        if (!discarded) m_controls.emplace_back(control);
    }
}

void DebugPopupBase::ClearContent(Engine::Transform* container) {
    if (!container) return;
    // Copied, because SetParent below takes children out of the container while the loop is still
    // running.
    const std::vector<Engine::Node*> children = container->node().children();
    for (Engine::Node* child : children) {
        if (!child || child->destroyed()) continue;
        // Off and out of the content at once (the page's lists and the layout stop seeing it), freed at the
        // end of the frame.
        child->SetActive(false);
        child->SetParent(nullptr, false);
        Engine::Destroy(child);
    }
}

}  // namespace Corvane
