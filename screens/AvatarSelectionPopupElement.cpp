/*
 * One cell of the avatar grid, switching between an unlocked and a locked view. Create
 * instantiates the prefab and passes the data to Init, which binds the child nodes, hooks up the
 * button and draws the first state. Refresh picks the view from the profile's ownership, and
 * SetSelected changes the mark. A tap only calls back to the owner, which decides what is
 * selected.
 */
#include "screens/AvatarSelectionPopupElement.h"

#include "engine/core/Resources.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "profile/Profile.h"

namespace Corvane {

AvatarSelectionPopupElement* AvatarSelectionPopupElement::Create(Engine::Node& parent, const AvatarProperties& avatar,
                                                                 int index, Callback clickCallback) {
    Engine::Node* node = Engine::Resources::Instantiate(PREFAB_PATH, &parent);
    if (!node) return nullptr;
    node->SetName(avatar.id);
    // Scale and position are reset after parenting, so whatever the prefab carries does not affect
    // the cell.
    node->transform().SetLocalScale({1, 1, 1});
    node->transform().SetLocalPosition({0, 0, 0});
    // The component is added only if the prefab does not bring its own.
    auto* element = node->GetComponent<AvatarSelectionPopupElement>();
    if (!element) element = node->AddComponent<AvatarSelectionPopupElement>();
    element->Init(avatar, index, std::move(clickCallback));
    return element;
}

void AvatarSelectionPopupElement::Init(const AvatarProperties& avatar, int index, Callback clickCallback) {
    m_avatar = avatar;
    m_index = index;
    m_clickCallback = std::move(clickCallback);
    Engine::Node* root = &node();
    Utils::BindObject(m_unlockedContainer, "Unlocked", root);
    Utils::BindObject(m_lockedContainer, "Locked", root);
    if (m_unlockedContainer) {
        // The mark and the button both belong to the unlocked view, so a cell without that
        // container can be neither marked nor tapped.
        Utils::BindObject(m_selectedContainer, "Selected", m_unlockedContainer.get());
        m_selectButton = m_unlockedContainer->GetComponent<Engine::Button>();
    }
    Utils::BindComponent(m_avatarImage, "Avatar", root);
    Utils::BindComponent(m_lockedAvatar, "LockedAvatar", root);
    // Each Init adds another listener, so it must run once per element or a tap would call back
    // several times.
    if (m_selectButton) m_selectButton->onClick.AddListener([this] { OnSelectClicked(); });
    Refresh();
}

bool AvatarSelectionPopupElement::owned() const {
    // Read from the profile on each call, so an avatar granted later counts at once, though the
    // views change only with Refresh.
    return !m_avatar.id.empty() && Profile::instance().avatars().Owns(m_avatar.id);
}

void AvatarSelectionPopupElement::Refresh() {
    if (owned()) {
        Hud::SetActive(m_unlockedContainer.get(), true);
        Hud::SetActive(m_lockedContainer.get(), false);
        Hud::SetTexture(m_avatarImage.get(), m_avatar.image);
        // The selection may have been set while the cell was locked, so it is drawn again when the
        // unlocked view appears.
        ShowSelection();
    } else {
        Hud::SetActive(m_unlockedContainer.get(), false);
        Hud::SetActive(m_lockedContainer.get(), true);
        Hud::SetTexture(m_lockedAvatar.get(), m_avatar.image);
    }
}

void AvatarSelectionPopupElement::SetSelected(bool value) {
    m_selected = value;
    ShowSelection();
}

void AvatarSelectionPopupElement::ShowSelection() {
    // A selected cell cannot be tapped again; it becomes tappable once another one takes the mark.
    if (m_selectButton) m_selectButton->SetInteractable(!m_selected);
    Hud::SetActive(m_selectedContainer.get(), m_selected);
}

void AvatarSelectionPopupElement::OnSelectClicked() {
    if (m_clickCallback) m_clickCallback(this);
}

}  // namespace Corvane
