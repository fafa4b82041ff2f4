/*
 * Runs one match between two seats as a timed state machine. LoadMatch prepares the board, players
 * and counters and leaves the match in INITIAL; Play starts it, and Update then moves it through
 * round and turn states until LEVEL_OUTRO and DONE. Most changes go through SetState, which
 * restarts the state timer and runs the entry action, while LoadMatch, Match and Unload assign the
 * state themselves. Collected trios, attached items, used boosters and combo changes arrive
 * through static events subscribed in OnEnable, and they alter the same scores, clock and
 * statistics that Update reads. A listener can therefore change the state in the middle of a step,
 * which is why the code checks the state again after many calls.
 */
#include "match/Level.h"

#include <algorithm>
#include <string>

#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Guid.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "foundation/Config.h"
#include "foundation/OnlineTimeManager.h"
#include "foundation/TutorialButtonFilter.h"
#include "foundation/Utils.h"
#include "match/AutoHint.h"
#include "match/Board.h"
#include "match/Collector.h"
#include "match/Combo.h"
#include "match/Emote.h"
#include "match/Item.h"
#include "match/boosters/Booster.h"
#include "match/boosters/BoosterCue.h"
#include "match/content/LevelProperties.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "ui/presentation/MusicManager.h"
#include "ui/presentation/SoundEffectManager.h"

namespace Corvane {

namespace {

Config& config() {
    return Config::instance();
}

// Without a sound manager the request is dropped, so the match rules can call this
// unconditionally.
void PlaySound(std::string_view id) {
    if (SoundEffectManager* sounds = SoundEffectManager::instance.get()) sounds->Play(id);
}

bool GateOpen(ProgressGate gate) {
    return ProgressGateManager::IsOpen(gate);
}

// Falls back to DateTime::MinValue without an online time manager, never to the device clock; a
// match whose startTime is MinValue may have had no time source.
Engine::DateTime TrustedUtcNow() {
    if (const OnlineTimeManager* time = OnlineTimeManager::instance.get()) return time->utcNow();
    return Engine::DateTime::MinValue;
}

// The start-of-match (and first-turn) multiplier at player levels 1 and 2; an absent key gives 1.
int StartingMultiplierForLevel(int playerLevel) {
    // "game.combo.startingMultiplierLevel{0}" with {0} = the player level + 1.
    const std::string key = "game.combo.startingMultiplierLevel" + std::to_string(playerLevel + 1);
    // The key counts from one more than the level: player level 1 reads
    // "game.combo.startingMultiplierLevel2" and level 2 reads
    // "game.combo.startingMultiplierLevel3".
    return config().GetValue<int>(key, 1);
}

}  // namespace

// ---- setup

void Level::Init() {
    // The order matters: the collector is handed the board and the bonus items, so both have to
    // exist before its Init. Board, collector, combo and hint may each be absent from the tree,
    // and the rest of the class tests them before use; the bonus items and both players always
    // exist after this.
    m_board = GetComponentInChildren<Board>(true);
    if (m_board) m_board->Init();
    m_bonusItems = std::make_unique<BonusItems>();
    m_collector = GetComponentInChildren<Collector>(true);
    if (m_collector) m_collector->Init(m_board.get(), m_bonusItems.get());
    m_combo = GetComponentInChildren<Combo>(true);
    if (m_combo) m_combo->Init();
    m_autoHint = GetComponentInChildren<AutoHint>(true);
    if (m_autoHint) m_autoHint->Init(*this);
    m_stats = LevelStats();
    m_players[LOCAL_PLAYER_INDEX] = std::make_unique<HumanPlayer>(LOCAL_PLAYER_INDEX, *this);
    m_players[OPPONENT_INDEX] = AIPlayer::Create(OPPONENT_INDEX, *this);
    m_paused = false;
    m_initialised = true;
}

Board* Level::board() const {
    return m_board.get();
}
Collector* Level::collector() const {
    return m_collector.get();
}
Combo* Level::combo() const {
    return m_combo.get();
}
AutoHint* Level::autoHint() const {
    return m_autoHint.get();
}

Player* Level::player(int seat) const {
    if (seat < 0 || seat >= static_cast<int>(m_players.size())) return nullptr;
    return m_players[static_cast<std::size_t>(seat)].get();
}

// Takes ownership and destroys whoever held the seat, so pointers to the former player must not be
// kept. A null player or a seat other than 0 and 1 changes nothing. The newcomer learns its seat
// number before it is stored.
void Level::SetPlayer(int seat, std::unique_ptr<Player> participant) {
    if (seat < 0 || seat > 1 || !participant) return;
    participant->SetIndex(seat);
    m_players[static_cast<std::size_t>(seat)] = std::move(participant);
}

// Null while the index is -1, which is the case between NextRound and NextTurn whenever seat 0
// starts the rounds. Callers outside a turn have to test the result.
PlayerStats* Level::currentStats() {
    if (currentPlayerIndex < 0 || currentPlayerIndex > 1) return nullptr;
    return &m_stats.players[static_cast<std::size_t>(currentPlayerIndex)];
}

float Level::RoundTurnDuration(float seconds) {
    return Utils::RoundToNearest(seconds, 5.0f);
}

float Level::ConfiguredTurnDuration() const {
    // Simulated matches never play under the first match's rules.
    const bool firstMatch = !m_simulation && Profile::instance().player().level() == 0;
    return RoundTurnDuration(
        config().GetValue<float>(firstMatch ? "game.ftue.turnDurationLevel1" : "game.level.turnDuration", 0.0f));
}

// Below level 4 the local player always starts. After that it is an even draw until the opponent
// has started as many matches in a row as the limit allows; from then on the configured chance
// decides. With a chance of 70, draws up to and including 70 give the local player the start and
// higher ones the opponent.
int Level::ChooseStartingPlayer() const {
    const ProfilePlayer& profile = Profile::instance().player();
    if (profile.level() < 4) return LOCAL_PLAYER_INDEX;
    if (profile.stats().consecutiveOpponentStarted <
        config().GetValue<int>("game.turns.consecutiveOpponentStartLimit", 0)) {
        return Engine::Random::Range(0, 2);
    }
    const int draw = Engine::Random::Range(0, 100);
    return draw > config().GetValue<int>("game.turns.chanceToStartAfterLimit", 0) ? OPPONENT_INDEX : LOCAL_PLAYER_INDEX;
}

void Level::Load(const Engine::Rect& gameArea, const LevelProperties* level, bool applyEase) {
    (void)applyEase;
    // Drops the setup of an earlier simulated match; otherwise this match would still take its
    // level, rounds and computer players from it.
    m_simulation.reset();
    LoadMatch(gameArea, level);
}

void Level::LoadSimualtion(const Engine::Rect& gameArea, const LevelProperties* level, const SimulationSetup& setup) {
    m_simulation = setup;
    LoadMatch(gameArea, level);
}

void Level::LoadMatch(const Engine::Rect& gameArea, const LevelProperties* level) {
    if (!m_initialised) Init();
    // Nothing of the earlier match has been touched yet at this point. Clearing m_loaded is enough
    // to stop it, because Update, Play and Match all return early without it.
    if (!level || !level->items || level->items->empty()) {
        Engine::Log::Warning("Level: no board template to load; the match is not loaded");
        m_loaded = false;
        return;
    }
    Profile& profile = Profile::instance();
    const SimulationSetup* simulated = simulation();
    const int playerLevel = profile.player().level();
    // The level being played comes from the setup or the player's progress, while originalIndex
    // keeps the template's own number, so the two can differ.
    index = simulated ? simulated->level : playerLevel;
    originalIndex = level->index;

    if (simulated) {
        // Fresh computer players in both seats for every simulated match.
        for (int seat = 0; seat < 2; ++seat) m_players[static_cast<std::size_t>(seat)] = AIPlayer::Create(seat, *this);
    } else {
        // A simulation may have put computer players in both seats: a normal match always has the local
        // player in seat 0 and the opponent in seat 1.
        if (!m_players[LOCAL_PLAYER_INDEX] || m_players[LOCAL_PLAYER_INDEX]->type() != Player::Type::HUMAN) {
            m_players[LOCAL_PLAYER_INDEX] = std::make_unique<HumanPlayer>(LOCAL_PLAYER_INDEX, *this);
        }
        if (!m_players[OPPONENT_INDEX] || m_players[OPPONENT_INDEX]->type() != Player::Type::AI) {
            m_players[OPPONENT_INDEX] = AIPlayer::Create(OPPONENT_INDEX, *this);
        }
    }

    if (m_board) {
        m_board->SetGameArea(gameArea, m_collector.get());
        m_board->Load(*level->items, gameArea);
    }
    if (m_combo) {
        m_combo->Load();
        if (!simulated) {
            m_combo->Reset(playerLevel == 1 || playerLevel == 2 ? StartingMultiplierForLevel(playerLevel) : 1);
        }
    }
    m_bonusItems->Reset();
    if (m_collector) m_collector->Load();
    for (std::size_t seat = 0; seat < m_players.size(); ++seat) {
        m_players[seat]->Load(simulated ? &simulated->players[seat] : nullptr);
    }

    // NextTurn sets both again for every turn; setting them here keeps the clock valid during the
    // intros that come before the first one.
    turnDuration = timeRemaining = ConfiguredTurnDuration();
    round = 0;
    if (simulated) {
        totalRounds = simulated->rounds;
    } else {
        // The first two player levels have their own round counts. At least one round is played
        // even when the key is absent and this is 0, because the count is first compared at the
        // end of round 0.
        totalRounds = config().GetValue<int>(playerLevel == 0   ? "game.ftue.firstMatchRounds"
                                             : playerLevel == 1 ? "game.ftue.secondMatchRounds"
                                                                : "game.level.rounds",
                                             0);
    }
    SetPaused(false);
    timerTicking = true;
    if (m_board) {
        // Items stay mute until Play, so selecting or attaching one before the match begins makes
        // no sound in OnItemSelected and OnItemAttached.
        for (const auto& item : m_board->items()) {
            if (item) item->SetMute(true);
        }
    }

    m_stats.Reset();
    m_stats.matchID = Engine::Guid::NewGuid();
    m_stats.startTime = TrustedUtcNow();
    m_stats.boardSize = m_board ? m_board->count() : 0;
    for (int seat = 0; seat < 2; ++seat) {
        // Read after the players' Load above and before Play zeroes the stored streak.
        // CalculateResult later builds the final streaks from these values.
        m_stats.players[static_cast<std::size_t>(seat)].winStreakStart =
            m_players[static_cast<std::size_t>(seat)]->winStreak();
    }

    if (simulated) {
        // A fixed seat from the setup is forced into 0 to 1, so a value of 5 starts seat 1.
        startingPlayerIndex =
            simulated->randomStartingPlayer ? Engine::Random::Range(0, 2) : std::clamp(simulated->startingPlayer, 0, 1);
    } else {
        startingPlayerIndex = ChooseStartingPlayer();
        ProfilePlayer::Stats& lifetime = profile.player().stats();
        // Counts the opponent's starts in a row, which ChooseStartingPlayer compares with its
        // limit: 2 becomes 3 when the opponent starts again and 0 when the local player does.
        // Simulated matches leave it alone.
        lifetime.consecutiveOpponentStarted =
            startingPlayerIndex == OPPONENT_INDEX ? lifetime.consecutiveOpponentStarted + 1 : 0;
    }
    profile.Save();

    // One step before the first turn, since NextRound and NextTurn advance before they play. With
    // seat 1 starting, the index goes 0, 1, 0 over a round; with seat 0 starting it goes -1, 0, 1.
    // The round likewise goes from -1 to 0 in the first NextRound.
    currentPlayerIndex = startingPlayerIndex - 1;
    round = -1;
    m_focusLostTime = -1.0;
    m_boosterSpent = false;
    m_loaded = true;

    Engine::Application::CollectGarbage();
    Engine::Application::UnloadUnusedAssets();

    OnStarted.Raise(*this);
    // Assigned directly because SetState refuses to leave DONE, where a finished or unloaded match
    // stands. It follows OnStarted, so listeners of that event still see the state from before
    // this load.
    m_state = State::INITIAL;
    m_timer = 0.0f;
}

void Level::Play() {
    // Works once per load: the first call leaves INITIAL, so a second one cannot spend another
    // booster.
    if (!m_loaded || m_state != State::INITIAL) return;
    Profile& profile = Profile::instance();
    const Player* local = m_players[LOCAL_PLAYER_INDEX].get();
    // The booster chosen before the match is spent only when there is one in stock.
    if (local && local->boosterType() != BoosterType::NONE) {
        ProfileBoosters::Entry* entry = profile.boosters().Find(local->boosterType());
        if (entry && entry->count >= 1) {
            entry->count -= 1;
            // Remembered so that CalculateResult can give the booster back after a victory. It
            // stays false when the stock was empty, and then nothing is returned.
            m_boosterSpent = true;
        }
    }
    // The streak is zeroed and saved before play, so a game closed in mid-match has already lost
    // it. A match that reaches its end writes the real value over it in UpdateProfileStats.
    profile.player().stats().currentWinStreak = 0;
    profile.Save();
    if (m_board) {
        for (const auto& item : m_board->items()) {
            if (item) item->SetMute(false);
        }
    }
    SetState(State::LEVEL_INTRO);
}

void Level::Abort() {
    if (!m_loaded || ended() || m_state == State::INITIAL) return;
    // Has to be set before EndLevel, which works out the result at once and looks at this flag
    // before any score. A match still in INITIAL or already ended cannot be aborted.
    m_stats.players[LOCAL_PLAYER_INDEX].quit = true;
    EndLevel();
}

void Level::Unload() {
    if (m_bonusItems) m_bonusItems->Reset();
    if (m_board) m_board->Reset();
    if (m_collector) m_collector->Reset();
    if (m_combo) m_combo->Reset(1);
    if (m_autoHint) m_autoHint->Reset();
    for (auto& seat : m_players) {
        if (seat) seat->Reset();
    }
    Engine::Application::CollectGarbage();
    Engine::Application::UnloadUnusedAssets();
    m_loaded = false;
    // Set directly and not through SetState, so Finish does not run: unloading saves nothing and
    // raises no OnEnded.
    m_state = State::DONE;
}

void Level::SetGameArea(const Engine::Rect& gameArea) {
    if (m_board) m_board->SetGameArea(gameArea, m_collector.get());
}

void Level::SetPaused(bool paused) {
    m_paused = paused;
    // Pausing stops scaled time for the whole engine, not only for this match. Resuming returns to
    // m_gameTimeScale, so a speed set for the match survives a pause; Finish puts the scale back
    // to 1.
    Engine::Time::SetTimeScale(paused ? 0.0f : m_gameTimeScale);
}

// ---- flow

void Level::SetState(State state) {
    // After the outro has begun only the end may follow; DONE is left only by Load.
    if (m_state == State::LEVEL_OUTRO && state != State::DONE) return;
    if (m_state == State::DONE) return;
    // State and timer change before the entry action runs, because an action or its listeners may
    // call SetState again. EndLevel also depends on it: it recognises its second run by finding
    // LEVEL_OUTRO already set.
    m_state = state;
    m_timer = 0.0f;
    switch (state) {
        case State::LEVEL_INTRO:
            ReportStartedAnalytics();
            break;
        case State::TURN_INTRO:
            if (Player* current = currentPlayer()) OnSwitchedPlayer.Raise(*this, *current);
            break;
        case State::TURN:
            if (Player* current = currentPlayer()) current->playing = true;
            break;
        case State::TURN_OUTRO: {
            if (m_collector) {
                m_collector->Eject();
                m_collector->EjectQueue();
            }
            // Stored before the Reset(1) below. A turn that ends at multiplier 4 records 4, which
            // GetStartTurnComboMultiplier can hand to the same seat at its next turn; after the
            // reset it would record 1.
            if (PlayerStats* seat = currentStats()) seat->turnCombos.push_back(m_combo ? m_combo->multiplier() : 1);
            if (Player* current = currentPlayer()) current->EndTurn();
            if (m_combo) m_combo->Reset(1);
            ReportTurnAnalytics();
            OnTurnEnded.Raise(*this);
            break;
        }
        case State::LEVEL_OUTRO:
            EndLevel();
            break;
        case State::DONE:
            Finish();
            break;
        default:
            break;
    }
}

void Level::Update() {
    if (!m_loaded) return;
    const float dt = Engine::Time::deltaTime();
    if (!m_paused) {
        m_timer += dt;
        m_stats.totalDuration += dt;
        m_stats.totalFrames += 1;
        if (currentPlayer() && m_combo) {
            PlayerStats& seat = *currentStats();
            seat.highestCombo = std::max(seat.highestCombo, m_combo->multiplier());
        }
    }
    // Updating the players can end the match or clear the board. Each case compares with this
    // value afterwards and stops if the state has moved on, since the rest of the case would act
    // on a state, and on a timer already set to 0, that it was not written for.
    const State entered = m_state;
    auto left = [&] { return m_state != entered; };
    switch (m_state) {
        case State::INITIAL:
        case State::DONE:
            return;
        case State::LEVEL_INTRO:
            UpdatePlayers();
            if (left() || !CheckDisconnection()) return;
            if (m_timer >= STATE_DURATION[static_cast<int>(State::LEVEL_INTRO)]) NextRound();
            return;
        case State::ROUND_INTRO:
            UpdatePlayers();
            if (left() || !CheckDisconnection()) return;
            // With the gate closed there is no feedback to wait for, so the round intro ends at
            // its first update, whatever the timer says. The turn intro below does the same with
            // its own gate.
            if (m_timer >= STATE_DURATION[static_cast<int>(State::ROUND_INTRO)] ||
                !GateOpen(ProgressGate::ROUND_FEEDBACK)) {
                NextTurn();
            }
            return;
        case State::TURN_INTRO: {
            UpdatePlayers();
            if (left() || !CheckDisconnection()) return;
            const float length = config().GetValue<bool>("game.level.shuffleBetweenTurns", false)
                                     ? TURN_INTRO_DURATION_SHUFFLE
                                     : TURN_INTRO_DURATION_NO_SHUFFLE;
            if (m_timer >= length || !GateOpen(ProgressGate::TURN_FEEDBACK)) StartTurn();
            return;
        }
        case State::TURN:
            // A paused turn stands still completely. The intro and outro states do go on updating
            // their players during a pause, although their timer no longer advances.
            if (m_paused) return;
            UpdatePlayers();
            if (left() || !CheckDisconnection()) return;
            UpdateTurn();
            return;
        case State::BOARD_CLEARED:
            UpdateBoardCleared();
            return;
        case State::TURN_OUTRO:
            UpdatePlayers();
            if (left() || !CheckDisconnection()) return;
            if (m_timer >= STATE_DURATION[static_cast<int>(State::TURN_OUTRO)]) {
                // True after the first of the two turns in a round. With seat 1 starting, seat 1
                // ends here and goes to NextTurn; seat 0 then ends, differs from the starter and
                // closes the round.
                if (currentPlayerIndex == startingPlayerIndex) {
                    NextTurn();
                } else {
                    SetState(State::ROUND_OUTRO);
                }
            }
            return;
        case State::ROUND_OUTRO:
            UpdatePlayers();
            if (left() || !CheckDisconnection()) return;
            if (m_timer >= STATE_DURATION[static_cast<int>(State::ROUND_OUTRO)]) {
                OnRoundEnded.Raise(*this);
                if (left()) return;
                // Rounds count from 0: with three rounds, 0 and 1 lead to another round and 2
                // leads to the outro.
                if (round < totalRounds - 1) {
                    NextRound();
                } else {
                    SetState(State::LEVEL_OUTRO);
                }
            }
            return;
        case State::LEVEL_OUTRO:
            // Disconnection is no longer checked here, as the result was fixed when the outro was
            // entered.
            UpdatePlayers();
            if (left()) return;
            if (m_timer >= m_levelOutroDuration) SetState(State::DONE);
            return;
    }
}

void Level::UpdatePlayers() {
    const State entered = m_state;
    for (auto& seat : m_players) {
        if (seat) seat->Update();
        // Stops as soon as one seat's update changes the state, so the other seat is not updated
        // in a state its caller did not expect.
        if (m_state != entered) return;
    }
}

// Returns false when it has just ended the match, and the caller must then stop. A seat has to be
// away without a break: any check that finds it connected, the clock stopped or a tutorial running
// sets its time back to 0.
bool Level::CheckDisconnection() {
    const float threshold = config().GetValue<float>("game.level.disconnectionTimeThreshold", 5.0f);
    const bool tutorial = TutorialButtonFilter::AnySequenceActive();
    for (int seat = 0; seat < 2; ++seat) {
        Player* participant = player(seat);
        PlayerStats& record = m_stats.players[static_cast<std::size_t>(seat)];
        if (!participant || participant->connected() || !timerTicking || tutorial) {
            record.disconnectionTime = 0.0f;
            continue;
        }
        // Unscaled time keeps counting whatever the time scale is. Each frame adds at most half a
        // second, so a single 8 s stall counts as 0.5 s and does not reach the default threshold
        // of 5 s by itself.
        record.disconnectionTime += std::min(Engine::Time::unscaledDeltaTime(), 0.5f);
        if (record.disconnectionTime >= threshold) {
            record.disconnected = true;
            SetState(State::LEVEL_OUTRO);
            return false;
        }
    }
    return true;
}

void Level::UpdateTurn() {
    Player* current = currentPlayer();
    if (!current) return;
    if (timerTicking) {
        // A player's factor stretches or stops the turn clock: at 0.5, a 0.1 s frame costs 0.05 s.
        // The same scaled amount goes into the statistics, so duration measures turn clock and not
        // real time.
        const float f = Engine::Time::deltaTime() * current->turnTimerFactor();
        timeRemaining = std::max(timeRemaining - f, 0.0f);
        currentStats()->duration += f;
    }
    if (m_combo) {
        // While the turn clock is stopped the combo timer gets factor 0, so a combo does not run
        // out during the stop.
        m_combo->SetTimerFactor(timerTicking ? current->comboTimerFactor() : 0.0f);
        m_combo->SetTrackMatches(current->comboTracking());
    }
    current->playing = timeRemaining > 0.0f;
    // At zero the player stops playing at once, but the turn stays open until the collector has
    // finished animating, so a trio on its way still scores in this turn. If that trio brings
    // extra time, the clock is above zero again and the turn goes on.
    if (timeRemaining <= 0.0f && (!m_collector || !m_collector->animating())) {
        PlaySound("timerEmpty");
        SetState(State::TURN_OUTRO);
    }
}

void Level::UpdateBoardCleared() {
    Player* current = currentPlayer();
    // While the current player's booster still blocks input, the timer is held at 0, so the whole
    // waiting time starts only after the booster is done. The players are updated here because the
    // booster would otherwise not progress.
    if (current && current->boosterBlocksInput()) {
        UpdatePlayers();
        m_timer = 0.0f;
        m_boardClearedHeld = true;
        return;
    }
    // Match sets this flag when it clears the board, so this runs once on the first step that is
    // not held, even if no booster ever blocked, and stops the current player from playing.
    if (m_boardClearedHeld) {
        m_boardClearedHeld = false;
        if (current) current->playing = false;
    }
    const float dt = m_paused ? 0.0f : Engine::Time::deltaTime();
    const float before = m_timer - dt;
    // Update has already added this frame to m_timer, so the test is true only in the frame that
    // passes the delay, and the board is generated once. If the delay were 0.5 s, a step from 0.45
    // to 0.55 would trigger it. In a pause dt is 0 and nothing is passed.
    if (before < BOARD_CLEARED_ITEM_GENERATION_DELAY && m_timer >= BOARD_CLEARED_ITEM_GENERATION_DELAY && m_board) {
        m_board->Generate(true);
    }
    if (m_timer >= STATE_DURATION[static_cast<int>(State::BOARD_CLEARED)]) {
        const float extra = config().GetValue<float>("game.level.boardClearedExtraTime", 0.0f);
        if (extra > 0.0f) AddExtraTime(extra, true);
        if (config().GetValue<bool>("game.level.reloadBonusItemsWhenBoardCleared", false) &&
            !config().GetValue<bool>("game.level.reloadBonusItemsWhenCleared", false) &&
            GateOpen(ProgressGate::BONUS_ITEMS) && m_board) {
            m_bonusItems->Load(*m_board);
        }
        OnRegenerate.Raise(*this);
        // A listener of OnRegenerate may have ended the match, hence the check. Going back to TURN
        // only lets the player play again; StartTurn is not called, so the score entry, the combo
        // and the remaining time of the turn carry on.
        if (m_state == State::BOARD_CLEARED) SetState(State::TURN);
    }
}

void Level::NextRound() {
    currentPlayerIndex = startingPlayerIndex - 1;
    round += 1;
    OnRoundStarted.Raise(*this);
    // A listener of OnRoundStarted may end the match, and then the round must not begin.
    if (ended()) return;
    SetState(State::ROUND_INTRO);
}

void Level::NextTurn() {
    currentPlayerIndex = (currentPlayerIndex + 1) % 2;
    turnDuration = timeRemaining = ConfiguredTurnDuration();
    PlaySound("nextTurn");
    if (m_board && config().GetValue<bool>("game.level.replaceCollectedItems", false)) m_board->ReplaceCollectedItems();
    // Tested after the index has advanced, so it is true for the starting seat in round 0 only.
    // That turn always loads bonus items when the gate is open and never shuffles; later turns
    // follow the settings.
    const bool firstTurn = round == 0 && currentPlayerIndex == startingPlayerIndex;
    if (m_board && config().GetValue<bool>("game.level.shuffleBetweenTurns", false) && !firstTurn) {
        m_board->Shuffle(m_bonusItems.get(), 0.0f);
    }
    if (m_board && GateOpen(ProgressGate::BONUS_ITEMS) &&
        (config().GetValue<bool>("game.level.reloadBonusItemsOnNewTurn", false) || firstTurn)) {
        m_bonusItems->Load(*m_board);
    }
    if (m_combo) m_combo->Reset(1);
    SetState(State::TURN_INTRO);
}

void Level::StartTurn() {
    // Needs the index that NextTurn has already advanced, because the multiplier depends on whose
    // turn it is.
    if (m_combo) m_combo->Reset(GetStartTurnComboMultiplier());
    SetState(State::TURN);
    Player* current = currentPlayer();
    if (!current) return;
    current->StartTurn();
    PlayerStats& seat = *currentStats();
    // Adds exactly one entry for each turn, and a seat has one turn per round, so the round number
    // is the index Match uses to add points. The difficulty list grows in step, with 0 for a
    // human.
    seat.turnScores.push_back(0);
    const auto* ai = current->type() == Player::Type::AI ? dynamic_cast<const AIPlayer*>(current) : nullptr;
    seat.difficulty.push_back(ai ? ai->difficulty() : 0);
    OnTurnStarted.Raise(*this);
}

// ---- end of a match

void Level::EndLevel() {
    if (m_state != State::LEVEL_OUTRO) {
        SetState(State::LEVEL_OUTRO);  // runs this again as the entry action
        return;
    }
    Profile& profile = Profile::instance();
    // The result comes first: the profile statistics, the analytics and the choice of outro all
    // read it. It also has to precede SetLevel below, because the streak and refund rules look at
    // the level the match was played at.
    CalculateResult();
    UpdateProfileStats();
    for (auto& seat : m_players) {
        if (seat) seat->EndTurn();
    }
    profile.Save();
    ReportEndedAnalytics();
    if (MusicManager* music = MusicManager::instance.get()) music->FadeOut(0.5f);
    const bool victory = IsVictory(m_stats.result);
    if (victory) {
        // Raised before the level goes up, whereas OnCompleted comes after it, so listeners of the
        // two events read different player levels after a win.
        OnVictory.Raise(*this);
        profile.player().SetLevel(profile.player().level() + 1);
        // At once, as every change of the player's record: the next save is 2.5 s away, and a game ended
        // in between would keep the won match but lose its level.
        profile.Save();
    }
    PlaySound(victory ? "win" : "lose");
    m_levelOutroDuration = victory ? LEVEL_OUTRO_DURATION_VICTORY : LEVEL_OUTRO_DURATION_DEFEAT;
    if (m_board) m_board->Clear(victory);
    OnCompleted.Raise(*this);
}

int Level::StarsFor(Result result, int localScore, int opponentScore) {
    switch (result) {
        case Result::PLAYER_WON:
            // An opponent without points counts as a major victory, which also keeps the division
            // below from dividing by zero. The ratio is taken in floats: 290 to 150 is 1.93, where
            // integer division would give 1.
            if (opponentScore == 0) return 3;
            return static_cast<float>(localScore) / static_cast<float>(opponentScore) >= MAJOR_VICTORY_RATIO ? 3 : 2;
        case Result::TIE:
        case Result::OPPONENT_QUIT:
        case Result::OPPONENT_DISCONNECTED:
            return 2;
        case Result::OPPONENT_WON:
            return 1;
        default:
            return 0;
    }
}

void Level::CalculateResult() {
    PlayerStats& local = m_stats.players[LOCAL_PLAYER_INDEX];
    PlayerStats& opponent = m_stats.players[OPPONENT_INDEX];
    local.score = m_players[LOCAL_PLAYER_INDEX]->score;
    opponent.score = m_players[OPPONENT_INDEX]->score;
    Result result;
    // The first condition that holds decides: quitting beats disconnecting, both beat the score,
    // and the local seat is looked at before the opponent. A local player who leads 500 to 100 and
    // quits still gets PLAYER_QUIT.
    if (local.quit) {
        result = Result::PLAYER_QUIT;
    } else if (opponent.quit) {
        result = Result::OPPONENT_QUIT;
    } else if (local.disconnected) {
        result = Result::PLAYER_DISCONNECTED;
    } else if (opponent.disconnected) {
        result = Result::OPPONENT_DISCONNECTED;
    } else if (local.score == opponent.score) {
        result = Result::TIE;
    } else if (local.score > opponent.score) {
        result = Result::PLAYER_WON;
    } else {
        result = Result::OPPONENT_WON;
    }
    m_stats.result = result;
    m_stats.starsAwarded = StarsFor(result, local.score, opponent.score);

    Profile& profile = Profile::instance();
    // Only a win on points or a tie earns trophies; a match the opponent quit or dropped out of
    // gives none, though it gives two stars.
    const bool trophyResult = result == Result::PLAYER_WON || result == Result::TIE;
    m_stats.trophiesDelta = trophyResult ? config().GetValue<int>("game.level.trophiesPerVictory", 0) : 0;
    profile.player().SetTrophies(profile.player().trophies() + m_stats.trophiesDelta);

    const bool victory = IsVictory(result);
    const Player* human = m_players[LOCAL_PLAYER_INDEX].get();
    // Gives back the booster Play took from the stock, so it costs something only when the match
    // is not a victory. Clearing the flag limits this to one return.
    if (victory && m_boosterSpent && human && human->boosterType() != BoosterType::NONE) {
        if (ProfileBoosters::Entry* entry = profile.boosters().Find(human->boosterType())) entry->count += 1;
        m_boosterSpent = false;
    }
    // A match played at player level 0 leaves the streak ends untouched. Otherwise a victory takes
    // the local streak from 4 to 5 and the opponent's to 0, and any other result does the reverse.
    if (profile.player().level() >= 1 && result != Result::NONE) {
        local.winStreakEnd = victory ? local.winStreakStart + 1 : 0;
        opponent.winStreakEnd = victory ? 0 : opponent.winStreakStart + 1;
    }
}

void Level::UpdateProfileStats() {
    ProfilePlayer::Stats& lifetime = Profile::instance().player().stats();
    const PlayerStats& local = m_stats.players[LOCAL_PLAYER_INDEX];
    lifetime.levelResults[m_stats.result] += 1;
    lifetime.currentWinStreak = local.winStreakEnd;
    lifetime.longestWinStreak = std::max(lifetime.longestWinStreak, lifetime.currentWinStreak);
    lifetime.stageLevelsPlayed += 1;
    lifetime.levelsPlayed += 1;
    lifetime.totalScore += local.score;
    lifetime.highScore = std::max(lifetime.highScore, local.score);
    lifetime.itemsCollected += local.itemsCollected;
    // The clamp keeps the star count inside indexes 0 to 3.
    lifetime.starsAwarded[static_cast<std::size_t>(std::clamp(m_stats.starsAwarded, 0, 3))] += 1;
}

void Level::Finish() {
    // Runs only if the opponent seat holds a computer player at the end of the match. The
    // adjustment comes before the save, and OnEnded is last, so its listeners find everything
    // stored and time running at normal speed.
    if (auto* ai = dynamic_cast<AIPlayer*>(m_players[OPPONENT_INDEX].get())) ai->AdjustBaseDifficulty();
    Profile::instance().Save();
    Engine::Time::SetTimeScale(1.0f);
    OnEnded.Raise(*this);
}

// ---- rules

bool Level::IsNoOpponentLevel() const {
    return !m_simulation && Profile::instance().player().level() == 0;
}

float Level::GetCollectorFullPenalty() const {
    return config().GetValue<float>("game.level.collectorFullTimePenalty", 0.0f);
}

void Level::AddExtraTime(float seconds, bool withSound) {
    // The clock never exceeds the full turn: 10 s added at 55 of 60 leaves 60. The event is raised
    // even when the cap takes away part or all of the gain.
    timeRemaining = std::min(turnDuration, timeRemaining + seconds);
    if (withSound) PlaySound("extraTime");
    OnExtraTimeAwarded.Raise(*this);
}

void Level::Match(const std::vector<Item*>& items) {
    if (!m_loaded || ended() || m_state == State::INITIAL) return;
    if (items.size() != 3 || !items[0]) return;
    // Asked before the items are submitted, so the answer does not depend on what the submission
    // changes. The first item's id stands for the whole trio.
    const bool isBonus = m_bonusItems->Contains(items[0]->id(), false);
    for (Item* item : items) m_bonusItems->Submit(item);

    int score = 0;
    if (Player* current = currentPlayer()) {
        PlayerStats& seat = *currentStats();
        seat.itemsCollected += 3;
        int points;
        if (isBonus) {
            seat.bonusItemsCollected += 3;
            points = config().GetValue<int>("game.level.pointsPerBonusMatch", 0);
        } else {
            points = config().GetValue<int>("game.level.pointsPerNormalMatch", 0);
        }
        const int multiplier = m_combo ? m_combo->multiplier() : 1;
        seat.matches += 1;
        // A running mean that needs no list of past values; matches is raised first, so the
        // divisor is at least 1. Multipliers 2, 4 and 3 give 2, then 2 + (4 - 2) / 2 = 3, then 3.
        seat.averageCombo += (static_cast<float>(multiplier) - seat.averageCombo) / static_cast<float>(seat.matches);
        // With 10 points, combo multiplier 3 and a player factor of 2 the trio is worth 60. It is
        // added to the seat's total and to its entry for the current round.
        score = points * multiplier * current->scoreMultiplier();
        current->score += score;
        if (round >= 0 && round < static_cast<int>(seat.turnScores.size())) {
            seat.turnScores[static_cast<std::size_t>(round)] += score;
        }
        // The very first match is won by the first trio that puts the local player ahead; the match ends
        // with it, so nothing more of the trio is played out, but the trio itself is still reported (the
        // first match's lesson waits for it).
        if (IsNoOpponentLevel() && m_players[OPPONENT_INDEX]->score < m_players[LOCAL_PLAYER_INDEX]->score) {
            SetState(State::LEVEL_OUTRO);
            OnMatch.Raise(*this, items, score, isBonus);
            return;
        }
    }

    const float extra = config().GetValue<float>(
        isBonus ? "game.level.bonusCollectedExtraTime" : "game.level.itemCollectedExtraTime", 0.0f);
    if (extra > 0.0f) AddExtraTime(extra, false);

    if (m_board && m_board->count() == 0) {
        OnCleared.Raise(*this);
        if (PlayerStats* seat = currentStats()) seat->boardsCleared += 1;
        // A listener of OnCleared may have ended the match, and the direct assignment below would
        // otherwise pull it back out of the outro, past the guard in SetState.
        if (!ended()) {
            m_state = State::BOARD_CLEARED;
            m_timer = 0.0f;
            m_boardClearedHeld = true;
        }
    }

    if (isBonus && m_bonusItems->IsComplete()) {
        if (config().GetValue<bool>("game.level.reloadBonusItemsWhenCleared", false) &&
            GateOpen(ProgressGate::BONUS_ITEMS) && m_board && m_board->count() > 0) {
            // Reloads only while items remain, since the set is drawn from the board; an empty
            // board is filled again later, in UpdateBoardCleared.
            m_bonusItems->Load(*m_board);
        }
        const float setExtra = config().GetValue<float>("game.level.bonusItemsClearedExtraTime", 0.0f);
        if (setExtra > 0.0f) AddExtraTime(setExtra, true);
    }

    OnMatch.Raise(*this, items, score, isBonus);
}

void Level::OnCollectorFull() {
    if (!m_loaded || ended() || m_state != State::TURN) return;
    if (m_collector) m_collector->Eject();
    if (PlayerStats* seat = currentStats()) seat->collectorFull += 1;
    const float penalty = GetCollectorFullPenalty();
    if (penalty > 0.0f) {
        // The time stops at zero and the turn is not ended here; the next UpdateTurn sees the
        // empty clock and closes it in the usual way.
        timeRemaining = std::max(timeRemaining - penalty, 0.0f);
        OnPenalty.Raise(*this);
    }
}

bool Level::CanUseBooster() const {
    const Player* current = currentPlayer();
    return m_loaded && m_state == State::TURN && timeRemaining > 0.0f && current && current->inputEnabled() &&
           current->booster && current->booster->ready();
}

bool Level::UseBooster() {
    if (!CanUseBooster()) return false;
    Booster& booster = *currentPlayer()->booster;
    // The booster may still refuse, and then no cue is scheduled. The use is not counted here but
    // in OnBoosterUsed, when the booster reports it.
    if (!booster.Use()) return false;
    // Without an overlay view to give the cue (no HUD, the simulator), the booster is cued where and when
    // its board overlay would have done it, so the turn never waits on a view that is not there.
    if (!booster.hasOverlayView()) {
        const BoosterCue cue = BoosterCue::For(booster.type());
        booster.ScheduleCue(cue.delay, cue.point);
    }
    return true;
}

void Level::OnBoosterUsed(Booster& booster) {
    if (m_state != State::TURN) return;
    if (PlayerStats* seat = currentStats()) seat->boosters[booster.type()] += 1;
}

bool Level::SendEmote(int playerIndex, const std::string& emoteID) {
    if (playerIndex < 0 || playerIndex > 1) return false;
    if (!config().GetValue<bool>("game.emotes.enabled", false)) return false;
    Player* sender = player(playerIndex);
    // An emote is counted only after the sender's own Send has accepted it, so refused ones do not
    // appear in the statistics.
    if (!sender || !sender->emote || !sender->emote->Send(emoteID)) return false;
    m_stats.players[static_cast<std::size_t>(playerIndex)].emotes[emoteID] += 1;
    return true;
}

bool Level::CanShowAutoHint() const {
    const Player* current = currentPlayer();
    return m_state == State::TURN && current && current->inputEnabled() && timeRemaining > 0.0f && m_collector &&
           m_collector->free() > 2;
}

int Level::GetStartTurnComboMultiplier() const {
    const Player* current = currentPlayer();
    const int playerLevel = Profile::instance().player().level();
    // The multiplier for player levels 1 and 2 applies only to the human's turn in round 0 and
    // takes precedence over any carried combo.
    if (round == 0 && current && current->type() == Player::Type::HUMAN && (playerLevel == 1 || playerLevel == 2)) {
        return StartingMultiplierForLevel(playerLevel);
    }
    if (config().GetValue<bool>("game.combo.continuousCountingBetweenTurns", false) && currentPlayerIndex >= 0) {
        const auto& combos = m_stats.players[static_cast<std::size_t>(currentPlayerIndex)].turnCombos;
        // The list is kept per seat, so this is the multiplier at which the same player's previous
        // turn ended, not the opponent's. In a seat's first turn the list is empty and the result
        // is 1.
        if (!combos.empty()) return combos.back();
    }
    return 1;
}

// ---- debug

void Level::CheatSetLocalPlayerStart() {
    // Changing the starter is enough at this stage, because NextRound works out currentPlayerIndex
    // from it when play begins.
    if (m_state == State::INITIAL) startingPlayerIndex = LOCAL_PLAYER_INDEX;
}

void Level::CheatTimeUp() {
    if (m_state == State::TURN) timeRemaining = 0.0f;
}

void Level::CheatWin() {
    if (m_state != State::TURN) return;
    Player& local = *m_players[LOCAL_PLAYER_INDEX];
    // The score is touched only when the local player is not ahead; the normal end of the match
    // then reads the scores and decides.
    if (local.score <= m_players[OPPONENT_INDEX]->score) local.score = 999;
    SetState(State::LEVEL_OUTRO);
}

void Level::CheatLose() {
    if (m_state != State::TURN) return;
    Player& opponent = *m_players[OPPONENT_INDEX];
    if (opponent.score <= m_players[LOCAL_PLAYER_INDEX]->score) opponent.score = 999;
    SetState(State::LEVEL_OUTRO);
}

// ---- lifecycle

void Level::OnEnable() {
    // These events are static and the handlers capture this object, so OnDisable has to clear the
    // subscriptions before the level goes away. While it is disabled, trios, boosters and combo
    // changes do not reach it.
    m_subscriptions.Add(Combo::OnMultiplierChanged.Subscribe(
        this, [this](Combo&, int oldValue, int newValue) { OnComboMultiplierChanged(oldValue, newValue); }));
    m_subscriptions.Add(Collector::OnFull.Subscribe(this, [this](Collector&) { OnCollectorFull(); }));
    m_subscriptions.Add(Collector::OnMatchEnded.Subscribe(
        this, [this](Collector&, const std::vector<Item*>& items) { OnItemsMatched(items); }));
    m_subscriptions.Add(Item::OnAttached.Subscribe(this, [this](Item& item) { OnItemAttached(item); }));
    m_subscriptions.Add(Item::OnSelected.Subscribe(this, [this](Item& item) { OnItemSelected(item); }));
    m_subscriptions.Add(
        AutoHint::OnActivated.Subscribe(this, [this](const std::vector<Item*>& items) { OnAutoHintShown(items); }));
    m_subscriptions.Add(
        Collector::OnAdded.Subscribe(this, [this](Collector&, Item& item) { OnCollectorItemAdded(item); }));
    m_subscriptions.Add(Booster::OnUsed.Subscribe(this, [this](Booster& booster) { OnBoosterUsed(booster); }));
}

void Level::OnDisable() {
    m_subscriptions.Clear();
}

void Level::OnItemsMatched(const std::vector<Item*>& items) {
    Match(items);
}

void Level::OnComboMultiplierChanged(int oldValue, int newValue) {
    // Only a rise plays the wave; the drop caused by Reset(1) at the end of a turn stays quiet.
    if (newValue > oldValue && m_collector) m_collector->PlayWaveEffect();
}

void Level::OnItemSelected(Item& item) {
    // Item events are static and can arrive before Init has made the bonus items, hence the null
    // test.
    if (!item.mute() && m_bonusItems && m_bonusItems->Contains(item.id(), false)) PlaySound("bonusItemSelect");
}

void Level::OnItemAttached(Item& item) {
    if (!item.mute()) PlaySound("itemSelect");
}

void Level::OnCollectorItemAdded(Item& item) {
    if (PlayerStats* seat = currentStats()) seat->collectedItemsStats.push_back({item.id(), timeElapsed(), round});
}

void Level::OnAutoHintShown(const std::vector<Item*>& items) {
    (void)items;
    if (m_loaded) m_stats.hintsShown += 1;
}

void Level::OnApplicationFocus(bool focused) {
    if (!m_loaded || m_state == State::INITIAL || m_state == State::DONE) return;
    const double now = Engine::Time::realtimeSinceStartup();
    if (focused && timerTicking && !TutorialButtonFilter::AnySequenceActive()) {
        // Measured on the real-time clock, because frames may not run in the background. A start
        // time of -1 means focus has not been lost in this match. Being away for 5 s by default
        // counts as disconnecting and ends the match.
        if (m_focusLostTime >= 0.0 &&
            now - m_focusLostTime >= config().GetValue<float>("game.level.lostFocusTimeThreshold", 5.0f)) {
            m_stats.players[LOCAL_PLAYER_INDEX].disconnected = true;
            SetState(State::LEVEL_OUTRO);
        }
        return;
    }
    // Reached when focus is lost, and also when it returns while the clock is stopped or a
    // tutorial runs, so such an absence is never held against the player.
    m_focusLostTime = now;
}

}  // namespace Corvane
