#include "match/Player.h"

#include "foundation/ConnectivityManager.h"
#include "foundation/StringManager.h"
#include "match/Level.h"
#include "profile/Profile.h"
#include "ui/presentation/HapticsManager.h"

namespace Corvane {

namespace {
void PlayHeavyImpact() {
    if (HapticsManager* haptics = HapticsManager::instance.get()) haptics->Play(Haptics::Type::HEAVY_IMPACT);
}
}  // namespace

void Player::Load(const PlayerPreset* preset) {
    (void)preset;
    playing = false;
    thinking = false;
    score = 0;
}

void Player::Reset() {
    playing = false;
    thinking = false;
    score = 0;
}

void Player::StartTurn() {
    playing = true;
    OnTurnStarted.Raise(*this);
}

void Player::EndTurn() {
    playing = false;
    OnTurnEnded.Raise(*this);
}

HumanPlayer::HumanPlayer(int playerIndex, Level& level)
    : m_level(level), m_selection(level.bonusItems(), level.collector()) {
    SetIndex(playerIndex);
}

void HumanPlayer::Load(const PlayerPreset* preset) {
    // The booster and the emote sender of the match are made here once their features exist.
    m_selection.SetBonus(m_level.bonusItems());
    m_selection.SetCollector(m_level.collector());
    Player::Load(preset);
}

void HumanPlayer::Update() {
    if (!playing) return;
    if (playing && !paused() && connected() && !boosterBlocksInput()) m_selection.Update();
}

void HumanPlayer::StartTurn() {
    m_selection.radius = 1.0f;
    PlayHeavyImpact();
    Player::StartTurn();
}

void HumanPlayer::EndTurn() {
    m_selection.radius = 1.0f;
    PlayHeavyImpact();
    Player::EndTurn();
}

std::string HumanPlayer::nickname() const {
    if (StringManager* strings = StringManager::instance.get()) {
        if (auto text = strings->GetString("nicknameYou")) return *text;
    }
    return "nicknameYou";
}

std::string HumanPlayer::avatar() const {
    return Profile::instance().player().avatar();
}

int HumanPlayer::trophies() const {
    return Profile::instance().player().trophies();
}

int HumanPlayer::winStreak() const {
    return Profile::instance().player().stats().currentWinStreak;
}

bool HumanPlayer::connected() const {
    const ConnectivityManager* connectivity = ConnectivityManager::instance.get();
    return !connectivity || (connectivity->connected() && !connectivity->cheatForceOffline());
}

void HumanPlayer::SetPaused(bool paused) {
    m_selection.radius = 1.0f;
    m_selection.active = !paused;
    Player::SetPaused(paused);
}

}  // namespace Corvane
