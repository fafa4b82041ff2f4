/*
 * Passes clicks on to the callback given to Init and polls the sender's cooldown each frame to
 * lock or unlock the button. The sender is looked up afresh through the last started level, so a
 * new match needs no rebinding.
 */
#include "hud/EmoteButton.h"

#include "engine/core/Node.h"
#include "match/Emote.h"
#include "match/Level.h"

namespace Corvane {

void EmoteButton::Init(int index, std::function<void()> clickCallback) {
    m_playerIndex = index;
    m_clickCallback = std::move(clickCallback);
    m_button = node().GetComponent<Engine::Button>();
    if (Engine::Button* button = m_button.get()) button->onClick.AddListener([this] { OnButtonClicked(); });
}

Emote* EmoteButton::emote() const {
    const Level* level = m_level.get();
    const Player* player = level ? level->player(m_playerIndex) : nullptr;
    return player ? player->emote.get() : nullptr;
}

void EmoteButton::OnLevelStarted(Level& level) {
    m_level = &level;
    if (m_button) m_button->SetInteractable(true);
}

void EmoteButton::OnLevelCompleted(Level&) {}

void EmoteButton::OnButtonClicked() {
    if (m_clickCallback) m_clickCallback();
}

void EmoteButton::Update() {
    // Without a sender the button keeps its state, which OnLevelStarted set to usable; with one, a
    // cooldownProgress of 0.3 locks it and 0 unlocks it.
    if (const Emote* sender = emote(); sender && m_button)
        m_button->SetInteractable(sender->cooldownProgress() <= 0.0f);
}

void EmoteButton::Awake() {
    m_subscriptions.Add(Level::OnStarted.Subscribe(this, [this](Level& level) { OnLevelStarted(level); }));
    m_subscriptions.Add(Level::OnCompleted.Subscribe(this, [this](Level& level) { OnLevelCompleted(level); }));
}

void EmoteButton::OnDestroy() {
    m_subscriptions.Clear();
}

}  // namespace Corvane
