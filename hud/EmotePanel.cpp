/*
 * Runs the picker as an open/closed state held in m_isOpen, with SetOpen as the one place that
 * changes it. Open and Close go through SetOpen first and then start the animation, so touch
 * handling switches at once and doesn't wait for the motion. Level start refills the slots from
 * the player's equipped emotes; a tap on a slot closes the panel and hands the emote id to the
 * callback from Init.
 */
#include "hud/EmotePanel.h"

#include "engine/core/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "match/Emote.h"
#include "match/Level.h"

namespace Corvane {

void EmotePanel::Init(int index, Callback clickCallback) {
    m_playerIndex = index;
    m_clickCallback = std::move(clickCallback);
    Utils::BindComponent(m_animator, "AnimationContainer", &node());
    // Needs m_animator bound first, because SetOpen finds the CanvasGroup on the animator's node.
    SetOpen(false);
    // Every button closes the picker, a slot's before it reports its emote.
    for (Engine::Button* button : node().GetComponentsInChildren<Engine::Button>(true))
        button->onClick.AddListener([this] { OnCloseButtonClicked(); });
    // Runs after the loop above because element->Init puts a second listener on the same buttons.
    // Slot 0 looks for "EmotePos01", slot 5 for "EmotePos06".
    for (int i = 0; i < SLOTS; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Utils::BindObject(m_elementsContainers[k], "EmotePos0" + std::to_string(i + 1), &node());
        Engine::Node* container = m_elementsContainers[k].get();
        Engine::Node* child = container ? container->FindChildPath("EmotePanelElement") : nullptr;
        m_elements[k] = child ? child->GetComponent<EmotePanelElement>() : nullptr;
        if (EmotePanelElement* element = m_elements[k].get()) element->Init(m_clickCallback);
    }
}

void EmotePanel::SetOpen(bool open) {
    m_isOpen = open;
    // A closed picker lets every touch through to what lies beneath.
    Engine::Node* container = m_animator ? &m_animator->node() : nullptr;
    if (Engine::CanvasGroup* group = container ? container->GetComponent<Engine::CanvasGroup>() : nullptr) {
        group->SetBlocksRaycasts(open);
        group->SetInteractable(open);
    }
}

void EmotePanel::Toggle() {
    if (m_isOpen) {
        Close();
    } else {
        Open();
    }
}

void EmotePanel::Open() {
    SetOpen(true);
    m_lastOpenTime = Engine::Time::unscaledTime();
    Hud::PlayFromStart(m_animator.get(), "In");
}

void EmotePanel::Close(bool immediately) {
    // Read before SetOpen(false) overwrites it; the replay check below needs the earlier state.
    const bool wasOpen = m_isOpen;
    SetOpen(false);
    Engine::Animator* animator = m_animator.get();
    if (!animator || !animator->HasState(0, "Out")) return;
    // A picker already closed stays as it is: replaying "Out" would flash it on screen.
    if (!wasOpen && !immediately && Hud::StateName(animator) == "Out") return;
    // A normalised time of 1 jumps to the end of "Out", 0 plays it through.
    animator->Play("Out", 0, immediately ? 1.0f : 0.0f);
}

void EmotePanel::OnLevelStarted(Level& level) {
    m_level = &level;
    const Player* player = level.player(m_playerIndex);
    const Emote* emote = player ? player->emote.get() : nullptr;
    // Zero without a player or sender, which also keeps the loop from dereferencing a null emote.
    // With 4 equipped, slots 0 to 3 are filled and 4 and 5 are hidden; emotes past the sixth get
    // no slot.
    const std::size_t equipped = emote ? emote->equipped().size() : 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(SLOTS); ++i) {
        Hud::SetActive(m_elementsContainers[i].get(), i < equipped);
        if (EmotePanelElement* element = m_elements[i].get())
            element->Load(i < equipped ? emote->equipped()[i] : std::string());
    }
    Close(true);  // hidden without animating
}

void EmotePanel::OnLevelCompleted(Level&) {
    Close();
}

void EmotePanel::OnCloseButtonClicked() {
    Close();
}

void EmotePanel::OnElementClicked(const std::string& emoteID) {
    Close();
    if (m_clickCallback) m_clickCallback(emoteID);
}

void EmotePanel::Update() {
    if (m_isOpen && Engine::Time::unscaledTime() - m_lastOpenTime > AUTO_CLOSE_DURATION) Close();
}

void EmotePanel::Awake() {
    m_subscriptions.Add(Level::OnStarted.Subscribe(this, [this](Level& level) { OnLevelStarted(level); }));
    m_subscriptions.Add(Level::OnCompleted.Subscribe(this, [this](Level& level) { OnLevelCompleted(level); }));
}

void EmotePanel::OnDestroy() {
    m_subscriptions.Clear();
}

}  // namespace Corvane
