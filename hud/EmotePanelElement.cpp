/*
 * Shows one emote and reports its id when tapped. Init wires the buttons once and Load can then
 * change the emote at will, since the click reads m_emoteID at the moment of the tap.
 */
#include "hud/EmotePanelElement.h"

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "match/content/EmoteManager.h"

namespace Corvane {

EmotePanelElement* EmotePanelElement::Create(Engine::Node& parent, Callback callback) {
    Engine::Node* node = Engine::Resources::Instantiate(PREFAB_PATH, &parent);
    if (!node) return nullptr;
    node->SetName("EmoteButton");
    node->transform().SetLocalPosition({0, 0, 0});
    node->transform().SetLocalScale({1, 1, 1});
    // Reuses the component the prefab may carry and adds one only if it is missing.
    auto* element = node->GetComponent<EmotePanelElement>();
    if (!element) element = node->AddComponent<EmotePanelElement>();
    element->Init(std::move(callback));
    return element;
}

void EmotePanelElement::Init(Callback callback) {
    m_callback = std::move(callback);
    Utils::BindComponent(m_icon, "Icon", &node());
    for (Engine::Button* button : node().GetComponentsInChildren<Engine::Button>(true))
        button->onClick.AddListener([this] { OnButtonClicked(); });
}

void EmotePanelElement::Load(const std::string& id) {
    // Stored before the lookup, so emoteID() returns the requested id even when the slot ends up
    // hidden.
    m_emoteID = id;
    const EmoteManager* emotes = EmoteManager::instance.get();
    const EmoteProperties* properties = emotes && !id.empty() ? emotes->GetProperties(id) : nullptr;
    if (properties) Hud::SetTexture(m_icon.get(), properties->portrait);
    node().SetActive(properties != nullptr);
}

void EmotePanelElement::OnButtonClicked() {
    if (m_callback) m_callback(m_emoteID);
}

}  // namespace Corvane
