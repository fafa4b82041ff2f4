/*
 * Builds one element per selectable avatar at OnInit and reuses them for each showing. OnShow
 * marks the stored avatar and scrolls to it, a tap moves the mark through OnAvatarClicked, and the
 * choose button writes the marked avatar to the profile. Until then the choice exists only in
 * m_selected. Whether the popup may be closed is not stored separately: the close button's active
 * state is the answer.
 */
#include "screens/AvatarSelectionPopup.h"

#include "engine/ui/Canvas.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/Config.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "profile/Profile.h"
#include "progression/AvatarManager.h"

namespace Corvane {

void AvatarSelectionPopup::OnInit() {
    Engine::Node* root = &node();
    Utils::BindComponent(m_scrollView, "Scroll View", root);
    Utils::BindComponent(m_elementContainer, "ElementContainer", root);
    // The same node as above, bound a second time for its grid component.
    Utils::BindComponent(m_elementGrid, "ElementContainer", root);
    Utils::BindObject(m_closeButton, CLOSE_BUTTON, root);
    const AvatarManager* catalogue = AvatarManager::instance.get();
    if (!catalogue || !m_elementContainer) return;
    int index = 0;
    for (const AvatarProperties& avatar : catalogue->properties()) {
        // Skipped avatars, and elements that could not be created, do not use up an index, so an
        // element's index equals its place in m_elements and among the siblings.
        if (avatar.type != Avatar::Type::NORMAL) continue;
        AvatarSelectionPopupElement* element = AvatarSelectionPopupElement::Create(
            m_elementContainer->node(), avatar, index,
            [this](AvatarSelectionPopupElement* tapped) { OnAvatarClicked(tapped); });
        if (!element) continue;
        element->transform().SetSiblingIndex(index++);
        m_elements.emplace_back(element);
    }
}

void AvatarSelectionPopup::OnShow(const Params& param) {
    // This also decides closeAllowed(), which the back key and the close button both consult.
    Hud::SetActive(m_closeButton.get(), GetParam(param, "closeAllowed", true));
    const std::string& current = Profile::instance().player().avatar();
    const std::string initial = Config::instance().GetValue("profile.initialAvatar", "");
    bool marked = false;
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        AvatarSelectionPopupElement* element = m_elements[i].get();
        if (!element) continue;
        const std::string& id = element->avatar().id;
        // The first element also stands for the configured initial avatar, so a player who still
        // has that one sees a mark even if its id matches no element.
        const bool mark = (i == 0 && current == initial) || (!id.empty() && id == current);
        element->SetSelected(mark);
        // Avatars granted since the last showing become selectable now.
        element->Refresh();
        if (mark) {
            m_selected = element;
            marked = true;
        }
    }
    // With nothing marked, the first showing falls back on the first element as the choice,
    // without drawing it as selected. Later showings keep the earlier choice.
    if (!marked && !m_shownBefore && !m_elements.empty()) m_selected = m_elements.front();
    m_shownBefore = true;
    // Clamped movement stops the jump below at the content's edge instead of letting it spring
    // back; OnUpdate restores elastic movement afterwards.
    if (m_scrollView) m_scrollView->SetMovementType(Engine::ScrollRect::MovementType::CLAMPED);
    const int perRow = m_elementGrid ? m_elementGrid->constraintCount() : 1;
    // The first row needs no scrolling: with 3 per row, index 3 is the first that does.
    if (m_selected && m_selected->index() >= perRow) ScrollTo(*m_selected);
}

void AvatarSelectionPopup::ScrollTo(AvatarSelectionPopupElement& element) {
    if (!m_scrollView || !m_elementContainer) return;
    // The layout must be up to date before positions are read, as elements just created or shown
    // may not have been placed by the grid yet.
    Engine::Canvas::ForceUpdateCanvases();
    const float inset = m_elementGrid ? static_cast<float>(m_elementGrid->padding().top) : 0.0f;
    auto* target = Engine::RectTransform::Of(element.node());
    const float y = element.transform().position().y;
    const float height = target ? target->rect().height : 0.0f;
    Engine::Transform& view = m_scrollView->transform();
    const float c = view.InverseTransformPoint(m_elementContainer->node().transform().position()).y;
    const float t = view.InverseTransformPoint(Engine::Vector3(0.0f, y + height * 0.5f + 2.0f * inset, 0.0f)).y;
    const Engine::Vector2 at = m_elementContainer->anchoredPosition();
    // Both heights are measured in the scroll view's space, so their difference is how far the
    // target lies below the container's origin. With c = 0 and t = -300 the container is set to y
    // = 300, which lifts the target to the top.
    m_elementContainer->SetAnchoredPosition({at.x, c - t});
}

void AvatarSelectionPopup::OnBackKey() {
    if (closeAllowed()) PressOnBackKeyUp(CLOSE_BUTTON);
}

void AvatarSelectionPopup::OnUpdate() {
    // Undoes the clamping from OnShow at the next update; after that the test fails and nothing is
    // set.
    if (m_scrollView && m_scrollView->movementType() == Engine::ScrollRect::MovementType::CLAMPED)
        m_scrollView->SetMovementType(Engine::ScrollRect::MovementType::ELASTIC);
}

void AvatarSelectionPopup::OnButtonClicked(const std::string& name) {
    if (name == CHOOSE_BUTTON) {
        // Only an avatar the player owns is stored: a kept choice that is not owned (or none at all) leaves
        // the profile as it is.
        AvatarSelectionPopupElement* chosen = m_selected.get();
        Profile& profile = Profile::instance();
        // Choosing the avatar already stored closes the popup without a save or an analytics
        // event.
        if (chosen && chosen->owned() && chosen->avatar().id != profile.player().avatar()) {
            profile.player().SetAvatar(chosen->avatar().id);
            profile.Save();
            if (AnalyticsManager::instance)
                AnalyticsManager::instance->ReportEvent("avatarChanged", "newAvatar", chosen->avatar().id);
        }
        Close(false);
    } else if (name == CLOSE_BUTTON) {
        if (closeAllowed()) Close(true);
    }
}

// Handed to each element as its click callback. The loop clears the old mark while it sets the new
// one, so one element at most stays selected.
void AvatarSelectionPopup::OnAvatarClicked(AvatarSelectionPopupElement* element) {
    m_selected = element;
    for (const auto& each : m_elements)
        if (each) each->SetSelected(each.get() == element);
}

}  // namespace Corvane
