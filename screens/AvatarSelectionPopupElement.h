#pragma once
// One avatar of the avatar grid: an owned avatar can be tapped and shows the mark while selected; one the
// player does not own shows its locked picture and cannot be tapped.
#include <functional>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "progression/AvatarProperties.h"

namespace Corvane {

class AvatarSelectionPopupElement final : public Engine::Component {
public:
    using Callback = std::function<void(AvatarSelectionPopupElement*)>;

    static constexpr const char* PREFAB_PATH = "Prefabs/UI/Elements/Popups/AvatarSelectionPopupElement";

    // Instantiates the element under `parent` (scale 1, position 0), names its object by the avatar's id and
    // initialises it.
    static AvatarSelectionPopupElement* Create(Engine::Node& parent, const AvatarProperties& avatar, int index,
                                               Callback clickCallback);

    void Init(const AvatarProperties& avatar, int index, Callback clickCallback);
    // Reads ownership from the profile and shows the unlocked or the locked look.
    void Refresh();
    void OnSelectClicked();

    bool selected() const { return m_selected; }
    void SetSelected(bool value);
    bool owned() const;

    const AvatarProperties& avatar() const { return m_avatar; }
    void SetAvatar(const AvatarProperties& value) { m_avatar = value; }
    int index() const { return m_index; }
    void SetIndex(int value) { m_index = value; }
    Engine::Button* selectButton() const { return m_selectButton.get(); }

private:
    void ShowSelection();

    Callback m_clickCallback;
    bool m_selected = false;
    Engine::Ref<Engine::Node> m_unlockedContainer;
    Engine::Ref<Engine::Node> m_lockedContainer;
    Engine::Ref<Engine::Node> m_selectedContainer;
    Engine::Ref<Engine::RawImage> m_avatarImage;
    Engine::Ref<Engine::RawImage> m_lockedAvatar;
    Engine::Ref<Engine::Button> m_selectButton;
    AvatarProperties m_avatar;
    int m_index = 0;
};

}  // namespace Corvane
