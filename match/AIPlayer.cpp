/*
 * Makes the opponent for a seat and plays the built-in one. Create asks the installed factory
 * first, and SetFactory swaps what later calls will use. The built-in opponent acts from Update on
 * a timer that runs only while its input is enabled, and both Load and StartTurn set that timer
 * back to zero.
 */
#include "match/AIPlayer.h"

#include <vector>

#include "engine/platform/RuntimeScope.h"
#include "engine/time/Time.h"
#include "match/Board.h"
#include "match/Emote.h"
#include "match/Item.h"
#include "match/Level.h"
#include "match/boosters/Booster.h"
#include "profile/Profile.h"

namespace Corvane {

namespace {

// The installed opponent belongs to the running runtime, like every other process-wide service: the next
// runtime starts with the stand-in until its own start installs one again.
struct FactorySlot {
    FactorySlot() {
        token = Engine::RuntimeScope::Register("AIPlayer factory", [this] { installed = nullptr; });
    }
    // The registered callback holds this slot's address, so it has to go before the slot does.
    ~FactorySlot() { Engine::RuntimeScope::Unregister(token); }
    AIPlayer::Factory installed;
    Engine::RuntimeScope::Token token = 0;
};

AIPlayer::Factory& factory() {
    static FactorySlot slot;
    return slot.installed;
}

}  // namespace

std::unique_ptr<AIPlayer> AIPlayer::Create(int index, Level& level) {
    if (factory()) {
        if (auto player = factory()(index, level)) return player;
    }
    return std::make_unique<AIPlayer>(index, level);
}

void AIPlayer::SetFactory(Factory installed) {
    factory() = std::move(installed);
}

AIPlayer::AIPlayer(int index, Level& level) : m_level(level) {
    SetIndex(index);
}

void AIPlayer::Load(const PlayerPreset* preset) {
    booster = Booster::Create(boosterChoice, m_level, *this);
    emote = std::make_unique<Emote>(m_level, *this, Profile::instance().emotes().equipped());
    Player::Load(preset);
    m_pickTimer = 0.0f;
}

void AIPlayer::StartTurn() {
    m_pickTimer = 0.0f;
    Player::StartTurn();
}

void AIPlayer::Update() {
    Player::Update();
    if (!inputEnabled()) return;
    m_pickTimer += Engine::Time::deltaTime();
    if (m_pickTimer < PICK_INTERVAL) return;
    // Subtracting keeps the overshoot: at 1.25 s the next wait starts from 0.25 s. One update
    // makes at most one move, however long the frame was.
    m_pickTimer -= PICK_INTERVAL;
    if (m_level.CanUseBooster()) {
        m_level.UseBooster();
        return;
    }
    Board* board = m_level.board();
    if (!board) return;
    std::vector<Item*> choices;
    for (const auto& item : board->items()) {
        if (item && item->idle() && item->interactable()) choices.push_back(item.get());
    }
    if (choices.empty()) return;
    choices[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(choices.size())))]->Select();
}

}  // namespace Corvane
