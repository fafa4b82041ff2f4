#include "hud/PlayerVisual.h"

#include "engine/core/Node.h"
#include "engine/time/Time.h"
#include "foundation/Config.h"
#include "foundation/Utils.h"
#include "hud/BoosterVisual.h"
#include "hud/EmoteVisual.h"
#include "hud/HudUtils.h"
#include "match/Level.h"
#include "profile/ProgressGateManager.h"

namespace Corvane {

void PlayerVisual::Init(int index, EmotePanel* emoteSelectionPanel, BoosterClickedCallback boosterClickedCallback,
                        EmoteClickedCallback emoteClickedCallback) {
    m_index = index;
    m_boosterClickedCallback = std::move(boosterClickedCallback);
    m_emoteClickedCallback = std::move(emoteClickedCallback);
    Engine::Node* root = &node();
    Utils::BindComponent(m_avatar, "Avatar", root);
    Utils::BindComponent(m_nickname, "Nickname", root);
    Utils::BindComponent(m_avatarAnimator, "AvatarContainer", root);
    Utils::BindComponent(m_thinkingIndicator, "ThinkingIndicator", root);
    Utils::BindObject(m_boosterNode, "Booster", root);
    m_booster = m_boosterNode ? m_boosterNode->GetComponent<BoosterVisual>() : nullptr;
    if (BoosterVisual* booster = m_booster.get()) booster->Init(index, [this] { OnBoosterClicked(); });
    Utils::BindObject(m_emoteNode, "Emote", root);
    m_emote = m_emoteNode ? m_emoteNode->GetComponent<EmoteVisual>() : nullptr;
    if (EmoteVisual* emote = m_emote.get())
        emote->Init(index, emoteSelectionPanel, [this](const std::string& id) { OnEmoteClicked(id); });
    // A card without one of the two parts just goes without it.
    Hud::SetActive(m_emoteNode.get(), ProgressGateManager::IsOpen(ProgressGate::EMOTES));
    Hud::SetActive(m_boosterNode.get(), ProgressGateManager::IsOpen(ProgressGate::BOOSTERS));
}

Player* PlayerVisual::player() const {
    const Level* level = m_level.get();
    return level ? level->player(m_index) : nullptr;
}

bool PlayerVisual::IsMine(const Player* player) const {
    return player && player == this->player();
}

void PlayerVisual::OnLevelStarted(Level& level) {
    m_level = &level;
    const Player* player = this->player();
    Hud::SetTexture(m_avatar.get(), player ? Hud::AvatarImage(player->avatar()) : std::string());
    if (player) Hud::SetPlainText(m_nickname.get(), player->nickname());
    if (m_avatar) m_avatar->SetColor(INACTIVE_COLOR.ToColor());
    Hud::SetActive(m_emoteNode.get(), ProgressGateManager::IsOpen(ProgressGate::EMOTES));
    // The gate may have opened since the screen was made (a level's reward): each match shows the card.
    // A bar switched on here subscribes during this very match start and so misses it: it is handed the
    // start directly, or it would show an empty card and last match's charge.
    Engine::Node* boosterNode = m_boosterNode.get();
    const bool wasShown = boosterNode && boosterNode->activeInHierarchy();
    Hud::SetActive(boosterNode, ProgressGateManager::IsOpen(ProgressGate::BOOSTERS));
    if (BoosterVisual* booster = m_booster.get(); booster && !wasShown && boosterNode->activeInHierarchy())
        booster->OnLevelStarted(level);
}

void PlayerVisual::OnTurnStarted(Level& level) {
    if (!IsMine(level.currentPlayer())) return;
    if (m_avatar) m_avatar->SetColor(ACTIVE_COLOR.ToColor());
    Hud::SetOnlyTrigger(m_avatarAnimator.get(), "Start");
    Hud::PlaySound("turnStarted");
}

void PlayerVisual::OnTurnEnded(Level& level) {
    if (!IsMine(level.currentPlayer())) return;
    Hud::SetOnlyTrigger(m_avatarAnimator.get(), "End");
    if (m_avatar) m_avatar->SetColor(INACTIVE_COLOR.ToColor());
}

void PlayerVisual::OnPenalty(Level& level) {
    if (!IsMine(level.currentPlayer())) return;
    if (Engine::Animator* animator = m_avatarAnimator.get()) animator->SetTrigger("Penalty");
}

void PlayerVisual::OnBoosterClicked() {
    // Only the local player's card passes its button on: the level uses the booster of whoever's turn it
    // is, so a tap on the opponent's card must not fire the opponent's booster.
    if (m_index != 0) return;
    if (m_boosterClickedCallback) m_boosterClickedCallback(m_index);
}

void PlayerVisual::OnEmoteClicked(const std::string& emoteID) {
    if (m_emoteClickedCallback) m_emoteClickedCallback(m_index, emoteID);
}

void PlayerVisual::Update() {
    Engine::CanvasGroup* indicator = m_thinkingIndicator.get();
    const Player* player = this->player();
    if (!indicator || !player) return;
    if (!Config::instance().GetValue<bool>("game.ai.showThinkingIndicator", false)) {
        indicator->SetAlpha(0.0f);
        return;
    }
    indicator->SetAlpha(Hud::Smooth(indicator->alpha(), player->thinking ? 1.0f : 0.0f,
                                    m_thinkingIndicatorAlphaSmoothing, THINKING_INDICATOR_SMOOTHING_DURATION,
                                    Engine::Time::deltaTime()));
}

void PlayerVisual::OnEnable() {
    m_subscriptions.Add(Level::OnStarted.Subscribe(this, [this](Level& level) { OnLevelStarted(level); }));
    m_subscriptions.Add(Level::OnTurnStarted.Subscribe(this, [this](Level& level) { OnTurnStarted(level); }));
    m_subscriptions.Add(Level::OnTurnEnded.Subscribe(this, [this](Level& level) { OnTurnEnded(level); }));
    m_subscriptions.Add(Level::OnPenalty.Subscribe(this, [this](Level& level) { OnPenalty(level); }));
}

void PlayerVisual::OnDisable() {
    m_subscriptions.Clear();
}

}  // namespace Corvane
