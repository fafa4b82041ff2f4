#pragma once
// One language of the language popup: the language's own name, and a "Selected" or an "Unselected" look.
// A tap hands the language id to the popup.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Corvane {

class LanguageSelectionPopupElement final : public Engine::Component {
public:
    using ClickCallback = std::function<void(const std::string& languageID)>;

    static constexpr const char* PREFAB_PATH = "Prefabs/UI/Elements/Popups/LanguageSelectionPopupElement";

    // An element made from the template under `parent`, at its origin and scale 1; null when the
    // template cannot be made.
    static LanguageSelectionPopupElement* Create(Engine::Node& parent, const std::string& id,
                                                 ClickCallback clickCallback);

    // Keeps both, writes the language's own name into every text of the element, wires its buttons and
    // starts unselected.
    void Init(const std::string& id, ClickCallback clickCallback);

    const std::string& languageID() const { return m_languageID; }
    bool selected() const { return m_selected; }
    void SetSelected(bool value);

    void OnButtonClicked();

private:
    std::string m_languageID;
    ClickCallback m_clickCallback;
    Engine::Ref<Engine::Node> m_selectedContainer;
    Engine::Ref<Engine::Node> m_unselectedContainer;
    bool m_selected = false;
};

}  // namespace Corvane
