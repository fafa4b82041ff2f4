/*
 * Turns the element template into one language row: Create instantiates it under the parent and
 * hands over to Init, which binds the two looks, fills in the texts and wires the buttons. A tap
 * passes the kept id to the callback and changes no look itself; that waits until the owner calls
 * SetSelected.
 */
#include "screens/LanguageSelectionPopupElement.h"

#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/StringManager.h"
#include "foundation/Utils.h"

namespace Corvane {

LanguageSelectionPopupElement* LanguageSelectionPopupElement::Create(Engine::Node& parent, const std::string& id,
                                                                     ClickCallback clickCallback) {
    Engine::Node* made = Engine::Resources::Instantiate(PREFAB_PATH, &parent);
    if (!made) return nullptr;
    made->SetName("Language_" + id);
    made->transform().SetLocalScale({1, 1, 1});
    made->transform().SetLocalPosition({0, 0, 0});
    auto* element = made->AddComponent<LanguageSelectionPopupElement>();
    element->Init(id, std::move(clickCallback));
    return element;
}

void LanguageSelectionPopupElement::Init(const std::string& id, ClickCallback clickCallback) {
    m_languageID = id;
    m_clickCallback = std::move(clickCallback);
    Utils::BindObject(m_selectedContainer, "Selected", &node());
    Utils::BindObject(m_unselectedContainer, "Unselected", &node());

    std::string nativeName;
    // An id that the language index lacks, or a missing manager, leaves the name empty, and the
    // texts are then written blank.
    if (StringManager::instance) {
        const auto& languages = StringManager::instance->languages();
        if (auto found = languages.find(id); found != languages.end()) nativeName = found->second.nativeName;
    }
    for (Engine::Text* text : node().GetComponentsInChildren<Engine::Text>(false)) text->SetText(nativeName);
    // Listeners are added and not replaced, so Init is meant to run once per element; a second run
    // would report one tap twice.
    for (Engine::Button* button : node().GetComponentsInChildren<Engine::Button>(false))
        button->onClick.AddListener([this] { OnButtonClicked(); });

    if (m_unselectedContainer) m_unselectedContainer->SetActive(true);
    if (m_selectedContainer) m_selectedContainer->SetActive(false);
    m_selected = false;
}

void LanguageSelectionPopupElement::SetSelected(bool value) {
    m_selected = value;
    // The two looks are checked separately, so a template with just one of them still switches
    // that one.
    if (m_selectedContainer) m_selectedContainer->SetActive(value);
    if (m_unselectedContainer) m_unselectedContainer->SetActive(!value);
}

void LanguageSelectionPopupElement::OnButtonClicked() {
    if (m_clickCallback) m_clickCallback(m_languageID);
}

}  // namespace Corvane
