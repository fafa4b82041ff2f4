/*
 * Runs a seat's part in the match: its flags, its score, the booster's hooks and, for the human,
 * the touch selection. The base class passes load, reset, frame and turn calls on to the booster
 * if there is one, and the human player wraps them with haptics and selection handling. Load has
 * to come first, since it makes the human's booster and emote sender; the `playing` flag set by
 * the turn calls then decides whether frames do anything.
 */
#include "match/Player.h"

#include "foundation/ConnectivityManager.h"
#include "foundation/StringManager.h"
#include "match/Emote.h"
#include "match/Level.h"
#include "match/boosters/Booster.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "ui/presentation/HapticsManager.h"

namespace Corvane {

namespace {
void PlayHeavyImpact() {
    if (HapticsManager* haptics = HapticsManager::instance.get()) haptics->Play(Haptics::Type::HEAVY_IMPACT);
}
}  // namespace

// Defined here and not in the header, because destroying the unique_ptr members needs the full
// Booster and Emote types, which the header merely declares.
Player::Player() = default;
Player::~Player() = default;

void Player::Load(const PlayerPreset* preset) {
    (void)preset;
    playing = false;
    thinking = false;
    score = 0;
    if (booster) booster->Load();
    if (emote) emote->Load();
}

void Player::Reset() {
    playing = false;
    thinking = false;
    score = 0;
    if (booster) booster->Reset();
}

void Player::Update() {
    if (playing && booster) booster->Update();
}

void Player::StartTurn() {
    // Set before the booster's hook and the event, so both already see the player as playing.
    playing = true;
    if (booster) booster->StartTurn();
    OnTurnStarted.Raise(*this);
}

void Player::EndTurn() {
    playing = false;
    if (booster) booster->EndTurn();
    OnTurnEnded.Raise(*this);
}

float Player::turnTimerFactor() const {
    return booster ? booster->turnTimerFactor() : 1.0f;
}
float Player::comboTimerFactor() const {
    return booster ? booster->comboTimerFactor() : 1.0f;
}
bool Player::comboTracking() const {
    return booster ? booster->comboTracking() : true;
}
int Player::scoreMultiplier() const {
    return booster ? booster->scoreMultiplier() : 1;
}
BoosterType Player::boosterType() const {
    return booster ? booster->type() : BoosterType::NONE;
}
bool Player::boosterBlocksInput() const {
    return booster && !booster->inputEnabled();
}

HumanPlayer::HumanPlayer(int playerIndex, Level& level)
    : m_level(level), m_selection(level.bonusItems(), level.collector()) {
    SetIndex(playerIndex);
}

void HumanPlayer::Load(const PlayerPreset* preset) {
    // The chosen booster comes into the match only once boosters are open to the player and while the
    // stock holds at least one of it (the level takes that one at the start).
    booster.reset();
    const ProfileBoosters& stock = Profile::instance().boosters();
    if (ProgressGateManager::IsOpen(ProgressGate::BOOSTERS) && stock.Count(stock.selected()) >= 1) {
        booster = Booster::Create(stock.selected(), m_level, *this);
    }
    emote = std::make_unique<Emote>(m_level, *this, Profile::instance().emotes().equipped());
    // Fetched again at each load, so the selection does not keep working with what the level held
    // when this player was constructed.
    m_selection.SetBonus(m_level.bonusItems());
    m_selection.SetCollector(m_level.collector());
    // Comes last because the base Load also loads the booster and the emote sender, which must be
    // the new ones made above.
    Player::Load(preset);
}

void HumanPlayer::Update() {
    if (!playing) return;
    if (booster) booster->Update();
    // `playing` is tested again because the booster's update may have ended the turn. The booster
    // is updated even while paused or offline; the selection is not.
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
    // Without a connectivity manager the player counts as connected, so input is not held back.
    return !connectivity || (connectivity->connected() && !connectivity->cheatForceOffline());
}

void HumanPlayer::SetPaused(bool paused) {
    m_selection.radius = 1.0f;
    m_selection.active = !paused;
    Player::SetPaused(paused);
}

}  // namespace Corvane
