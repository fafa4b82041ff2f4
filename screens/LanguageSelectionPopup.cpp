/*
 * Builds one list element per language id at init, and at each showing marks the current one and
 * jumps the list to the stored one. A tap on an element calls back into OnLanguageSelected, which
 * loads the language, saves the resulting id in the profile and marks again through Refresh. The
 * elements are made once and kept in m_elements for later showings. The jump spans two callbacks:
 * OnShow sets the scroll view to CLAMPED, and a later OnUpdate puts ELASTIC back.
 */
#include "screens/LanguageSelectionPopup.h"

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/StringManager.h"
#include "foundation/Utils.h"
#include "profile/Profile.h"

namespace Corvane {

void LanguageSelectionPopup::OnInit() {
    Utils::BindComponent(m_buttonsContent, "Content", &node());
    Utils::BindComponent(m_scrollView, "Scroll View", &node());
    m_elements.clear();
    if (!m_buttonsContent || !StringManager::instance) return;
    for (const std::string& id : StringManager::instance->languageIDs()) {
        auto* element = LanguageSelectionPopupElement::Create(
            m_buttonsContent->node(), id, [this](const std::string& language) { OnLanguageSelected(language); });
        if (element) m_elements.push_back(element);
    }
}

void LanguageSelectionPopup::OnShow(const Params& param) {
    (void)param;
    Refresh();
    // The jump goes by the id in the profile, while Refresh marks by the id StringManager reports.
    // A stored id that matches no element leaves the list where it was and the movement type
    // untouched.
    const std::string& stored = Profile::instance().settings().general().language();
    for (LanguageSelectionPopupElement* element : m_elements) {
        if (element->languageID() != stored) continue;
        // The jump is made clamped; the next frame lets the list spring again.
        if (m_scrollView) m_scrollView->SetMovementType(Engine::ScrollRect::MovementType::CLAMPED);
        ScrollToElement(*element);
        break;
    }
}

void LanguageSelectionPopup::OnUpdate() {
    if (PressOnBackKeyUp("CloseButton")) return;
    if (m_scrollView && m_scrollView->movementType() == Engine::ScrollRect::MovementType::CLAMPED)
        m_scrollView->SetMovementType(Engine::ScrollRect::MovementType::ELASTIC);
}

void LanguageSelectionPopup::OnButtonClicked(const std::string& name) {
    (void)name;
    // Only the popup's own buttons arrive here (close, the dimmer, Escape); the languages call back directly.
    Close(true);
}

void LanguageSelectionPopup::Refresh() {
    const std::string current = StringManager::instance ? StringManager::instance->currentLanguageID() : "";
    for (LanguageSelectionPopupElement* element : m_elements) element->SetSelected(element->languageID() == current);
}

void LanguageSelectionPopup::OnLanguageSelected(const std::string& languageID) {
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->ReportEvent("options", "option", std::string("language"), "action", languageID);
    if (StringManager::instance) {
        StringManager::instance->LoadLanguage(languageID);
        // Read back from the manager instead of taken from the argument, so the profile stores the
        // language that is current after the load.
        Profile::instance().settings().general().SetLanguage(StringManager::instance->currentLanguageID());
        Profile::instance().Save();
    }
    Refresh();
}

void LanguageSelectionPopup::ScrollToElement(const LanguageSelectionPopupElement& target) {
    if (!m_buttonsContent || !m_scrollView) return;
    // The positions and the height read below come from the layout, so it has to be up to date
    // first.
    Engine::Canvas::ForceUpdateCanvases();
    float topInset = 0.0f;
    if (auto* layout = m_buttonsContent->node().GetComponent<Engine::VerticalLayoutGroup>())
        topInset = static_cast<float>(layout->padding().top);
    auto* targetRect = target.node().GetComponent<Engine::RectTransform>();
    if (!targetRect) return;
    const float y = target.transform().position().y;
    const float height = targetRect->rect().height;
    Engine::Transform& view = m_scrollView->transform();
    const float contentY = view.InverseTransformPoint(m_buttonsContent->transform().position()).y;
    // With y = 100, height = 40 and topInset = 10 the aimed point is 100 + 20 + 20 = 140. If the
    // view's space equals world space and contentY is 300, the content is anchored at 300 - 140 =
    // 160.
    const float targetY = view.InverseTransformPoint({0.0f, y + height * 0.5f + 2.0f * topInset, 0.0f}).y;
    const Engine::Vector2 anchored = m_buttonsContent->anchoredPosition();
    m_buttonsContent->SetAnchoredPosition({anchored.x, contentY - targetY});
}

}  // namespace Corvane
