/*
 * Listens to the shared Emote::OnSent event while enabled and turns sends by its own participant
 * into a prefab instance under the container. m_element tracks the one instance on show, so the
 * next send can destroy it.
 */
#include "hud/EmoteFeedback.h"

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "match/Emote.h"
#include "match/Player.h"
#include "match/content/EmoteManager.h"

namespace Corvane {

void EmoteFeedback::Init(int index) {
    m_playerIndex = index;
    m_animator = node().GetComponentInChildren<Engine::Animator>(true);
    Utils::BindTransform(m_container, "Container", &transform());
}

void EmoteFeedback::OnEmoteSent(Player& player, const std::string& id) {
    if (player.index() != m_playerIndex) return;
    const EmoteManager* emotes = EmoteManager::instance.get();
    const EmoteProperties* properties = emotes ? emotes->GetProperties(id) : nullptr;
    // Leaves before the old bubble is touched: an unknown id, or no catalogue, keeps the current
    // emote on screen.
    if (!properties) return;
    if (Engine::Node* previous = m_element.get()) Engine::Destroy(previous);
    // Cleared at once, so a failed Instantiate leaves element() null instead of referring to the
    // node just given up.
    m_element = nullptr;
    Engine::Node* parent = m_container ? &m_container->node() : &node();
    if (Engine::Node* made = Engine::Resources::Instantiate(properties->prefab, parent)) {
        made->transform().SetLocalScale({1, 1, 1});
        made->transform().SetLocalPosition({0, 0, 0});
        m_element = made;
    }
    if (Engine::Animator* animator = m_animator.get()) animator->SetTrigger("Show");
    Hud::PlaySound("emoteSent");
}

void EmoteFeedback::OnEnable() {
    m_onSent =
        Emote::OnSent.Subscribe(this, [this](Player& player, const std::string& id) { OnEmoteSent(player, id); });
}

void EmoteFeedback::OnDisable() {
    m_onSent = {};
}

}  // namespace Corvane
