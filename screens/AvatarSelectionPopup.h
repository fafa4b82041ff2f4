#pragma once
// The avatar choice ("avatarSelection"): every NORMAL avatar of the catalogue in a grid, owned ones
// selectable and the others locked, with the stored avatar marked. "ChooseButton" stores the marked
// avatar; closing stores nothing. Opened with "closeAllowed" false (the avatar tutorial) it can be left
// only through "ChooseButton".
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/AvatarSelectionPopupElement.h"
#include "ui/navigation/Popup.h"

namespace Corvane {

class AvatarSelectionPopup final : public Popup {
public:
    static constexpr const char* CLOSE_BUTTON = "CloseButton";
    static constexpr const char* CHOOSE_BUTTON = "ChooseButton";

    void OnInit() override;
    void OnShow(const Params& param) override;
    void OnBackKey() override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;
    void OnAvatarClicked(AvatarSelectionPopupElement* element);

    const std::vector<Engine::Ref<AvatarSelectionPopupElement>>& elements() const { return m_elements; }
    AvatarSelectionPopupElement* selectedElement() const { return m_selected.get(); }
    Engine::RectTransform* elementContainer() const { return m_elementContainer.get(); }

private:
    void ScrollTo(AvatarSelectionPopupElement& element);
    bool closeAllowed() const { return m_closeButton && m_closeButton->activeSelf(); }

    Engine::Ref<Engine::ScrollRect> m_scrollView;
    Engine::Ref<Engine::RectTransform> m_elementContainer;
    Engine::Ref<Engine::GridLayoutGroup> m_elementGrid;
    std::vector<Engine::Ref<AvatarSelectionPopupElement>> m_elements;
    Engine::Ref<AvatarSelectionPopupElement> m_selected;
    Engine::Ref<Engine::Node> m_closeButton;
    bool m_shownBefore = false;
};

}  // namespace Corvane
