#pragma once
// The popup that hosts one debug page at a time ("debug" for the main page, "debugEntry" for the page
// handed in its "content" parameter). Its title shows the page's title, its back button shows when the
// page wants one, the page's rows go under "Content" (in a scroll view), and pages can flash a message in
// its toast. "BackButton" (also the Escape key) closes it as not cancelled, "CloseButton" (also a tap on
// the dimmed background) as cancelled.
//
// Every re-show without parameters (the popup manager's return to it) builds a new main page. While the
// debug lock is closed the popup shows no page and closes again at once, as cancelled, whoever opened it.
//
// Sections: what the popup manager calls · what pages reach · parts
#include <memory>
#include <string>

#include "debug/DebugPopupBase.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/navigation/Popup.h"
#include "ui/presentation/Tweener.h"

namespace Corvane {

class DebugPopupContainer final : public Popup {
public:
    static constexpr float SCROLL_SENSITIVITY = 20.0f;

    // ---- what the popup manager calls
    void OnInit() override;
    void OnShow(const Params& param) override;
    void OnHide() override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

    // ---- what pages reach
    // The message in the toast, played from its start (a toast already playing starts again).
    void ShowToast(const std::string& message);

    // ---- parts
    DebugPopupBase* content() const { return m_content.get(); }
    Engine::Text* titleText() const { return m_title.get(); }
    Engine::Node* backButton() const { return m_backButton.get(); }
    Engine::Transform* contentContainer() const { return m_contentContainer.get(); }
    Tweener* toastTweener() const { return m_toastTweener.get(); }
    Engine::Text* toastText() const { return m_toastText.get(); }

protected:
    // Closes a popup that was refused for a closed lock as soon as it is on the popup stack.
    void Update() override;

private:
    std::shared_ptr<DebugPopupBase> m_content;
    Engine::Ref<Engine::Text> m_title;
    Engine::Ref<Engine::Node> m_backButton;
    Engine::Ref<Engine::Transform> m_contentContainer;
    Engine::Ref<Tweener> m_toastTweener;
    Engine::Ref<Engine::Text> m_toastText;
    bool m_refused = false;
};

}  // namespace Corvane
