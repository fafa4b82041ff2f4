#include "debug/DebugPopupContainer.h"

#include "debug/Cheats.h"
#include "debug/DebugMainPopup.h"
#include "engine/core/Node.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/Utils.h"

namespace Corvane {

// ---- what the popup manager calls ---------------------------------------------------------------------------

void DebugPopupContainer::OnInit() {
    Utils::BindComponent(m_title, "TitleText", &node());
    Utils::BindObject(m_backButton, "BackButton", &node());
    Utils::BindTransform(m_contentContainer, "Content", &transform());
    Utils::BindComponent(m_toastTweener, "Toast", &node());
    Utils::BindComponent(m_toastText, "ToastText", &node());
    for (Engine::ScrollRect* scroll : node().GetComponentsInChildren<Engine::ScrollRect>(false))
        scroll->SetScrollSensitivity(SCROLL_SENSITIVITY);
}

void DebugPopupContainer::OnShow(const Params& param) {
    m_content.reset();
    // The openers check the lock too; this is the last word, so no path reaches a page while it is closed.
    m_refused = !Cheats::unlocked();
    if (m_refused) {
        if (m_title) m_title->SetText("");
        if (m_backButton) m_backButton->SetActive(false);
        return;
    }
    // Read without the typed reader: anything but a page here shows the main page, silently.
    if (const std::any* stored = param.Find("content"))
        if (const auto* page = std::any_cast<std::shared_ptr<DebugPopupBase>>(stored)) m_content = *page;
    if (!m_content) m_content = std::make_shared<DebugMainPopup>();

    if (m_title) m_title->SetText(m_content->title());
    if (m_backButton) m_backButton->SetActive(m_content->showBackButton());
    Engine::Ref<DebugPopupContainer> self = this;
    m_content->Show(
        m_contentContainer.get(),
        [self](const std::string& message) {
            if (self) self->ShowToast(message);
        },
        [self](bool canceled, const Params& back) {
            if (self) self->Close(canceled, back);
        });
}

void DebugPopupContainer::OnHide() {
    m_refused = false;
    // The page goes with the popup's hide, whoever hid it; a page that is hidden saves the profile.
    std::shared_ptr<DebugPopupBase> page = std::move(m_content);
    m_content.reset();
    if (page) page->Hide();
    // Off at once and gone at the end of the frame: the row whose tap hid the popup is still inside its
    // own event.
    DebugPopupBase::ClearContent(m_contentContainer.get());
}

void DebugPopupContainer::Update() {
    if (m_refused && displayState() != DisplayState::HIDDEN) {
        m_refused = false;
        Close(true);
        return;
    }
    Popup::Update();
}

void DebugPopupContainer::OnUpdate() {
    Engine::Ref<DebugPopupContainer> self = this;
    // The page may close the popup from its own update, taking itself along.
    if (std::shared_ptr<DebugPopupBase> page = m_content) page->Update();
    if (!self || displayState() != DisplayState::SHOWING) return;
    // After the page's work, the back key is the back button (only that: it never also cancels).
    PressOnBackKeyDown("BackButton");
}

void DebugPopupContainer::OnButtonClicked(const std::string& name) {
    Engine::Ref<DebugPopupContainer> self = this;
    if (std::shared_ptr<DebugPopupBase> page = m_content) page->OnButtonClicked(name);
    if (!self || displayState() == DisplayState::HIDDEN) return;
    if (name == "BackButton")
        Close(false);
    else if (name == "CloseButton")
        Close(true);
}

// ---- what pages reach ---------------------------------------------------------------------------------------

void DebugPopupContainer::ShowToast(const std::string& message) {
    if (m_toastText) m_toastText->SetText(message);
    if (Tweener* toast = m_toastTweener.get()) {
        toast->node().SetActive(true);
        toast->Animate(0.0f);
        toast->Play();
    }
}

}  // namespace Corvane
