#pragma once
// The match controller: one scene component that owns what a match needs (the pile, the bar, the combo
// meter, the bonus goals, the two players and the statistics) and drives a match through its states: an
// intro, rounds of two alternating turns, an outro and the end. It is the one source of the match events
// that the HUD, the tutorials, progression and the services follow.
//
// One match: Load -> OnStarted -> (INITIAL until Play) -> LEVEL_INTRO -> per round OnRoundStarted ->
// ROUND_INTRO -> per turn OnSwitchedPlayer (TURN_INTRO) -> OnTurnStarted -> TURN (trios: OnExtraTimeAwarded,
// OnCleared, OnMatch; OnPenalty; BOARD_CLEARED ... OnRegenerate) -> "timerEmpty" -> TURN_OUTRO
// (OnTurnEnded) -> ROUND_OUTRO -> OnRoundEnded -> LEVEL_OUTRO (OnVictory when won, OnCompleted) -> DONE
// (OnEnded) -> Unload.
//
// The outro is entered once per match: after it only the switch to DONE is taken, and scoring, Abort and
// the checks do nothing. Any switch of state ends that frame's work for the state it left.
//
// Sections: types · constants · events · setup · flow · rules · queries · lifecycle
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "foundation/AnalyticsParams.h"
#include "foundation/types/LevelResult.h"
#include "match/AIPlayer.h"
#include "match/BonusItems.h"
#include "match/LevelEvents.h"
#include "match/LevelStats.h"
#include "match/Player.h"
#include "match/SimulationSetup.h"

namespace Corvane {

class AutoHint;
class Board;
class Booster;
class Collector;
class Combo;
class Item;
struct LevelProperties;

class Level final : public Engine::Component {
public:
    // ---- types
    enum class State : int {
        INITIAL = 0,
        LEVEL_INTRO = 1,
        ROUND_INTRO = 2,
        TURN_INTRO = 3,
        TURN = 4,
        BOARD_CLEARED = 5,
        TURN_OUTRO = 6,
        ROUND_OUTRO = 7,
        LEVEL_OUTRO = 8,
        DONE = 9,
    };
    using Result = LevelResult;

    // ---- constants
    static constexpr int LOCAL_PLAYER_INDEX = 0;
    static constexpr int OPPONENT_INDEX = 1;
    static constexpr float TURN_INTRO_DURATION_SHUFFLE = 2.5f;
    static constexpr float TURN_INTRO_DURATION_NO_SHUFFLE = 1.75f;
    static constexpr float BOARD_CLEARED_ITEM_GENERATION_DELAY = 0.5f;
    static constexpr float LEVEL_OUTRO_DURATION_VICTORY = 2.5f;
    static constexpr float LEVEL_OUTRO_DURATION_DEFEAT = 2.5f;
    static constexpr float MAJOR_VICTORY_RATIO = 1.3f;
    static constexpr std::array<float, 10> STATE_DURATION{0.0f, 0.75f, 1.35f, 0.0f, 0.0f,
                                                          2.0f, 1.5f,  0.25f, 0.0f, 0.0f};

    // ---- events (each passes the level first)
    static inline Engine::Event<Level&> OnStarted;
    static inline Engine::Event<Level&> OnRoundStarted;
    static inline Engine::Event<Level&, Player&> OnSwitchedPlayer;
    static inline Engine::Event<Level&> OnTurnStarted;
    static inline auto& OnMatch = LevelEvents::OnMatch;
    static inline Engine::Event<Level&> OnCleared;
    static inline Engine::Event<Level&> OnRegenerate;
    static inline Engine::Event<Level&> OnPenalty;
    static inline Engine::Event<Level&> OnExtraTimeAwarded;
    static inline Engine::Event<Level&> OnTurnEnded;
    static inline Engine::Event<Level&> OnRoundEnded;
    static inline Engine::Event<Level&> OnVictory;
    static inline Engine::Event<Level&> OnCompleted;
    static inline Engine::Event<Level&> OnEnded;
    // Right after "matchEnded" was reported, with its parameters (an AI-against-AI batch keeps them).
    static inline Engine::Event<Level&, const AnalyticsParams&> OnEndedReported;

    // ---- setup
    // Binds the children, creates the goals, the statistics and the two seats; once per scene.
    void Init();
    // Prepares a match of the local player against the opponent on the template. A missing template (or
    // one without items) leaves the level unloaded, with a warning.
    void Load(const Engine::Rect& gameArea, const LevelProperties* level, bool applyEase = false);
    // An AI-against-AI match on the template: as Load, with a computer player in each seat loaded with its
    // preset, the setup's level, rounds and starting seat, no first-match rules, the combo only loaded and
    // the profile's starting statistic untouched.
    void LoadSimualtion(const Engine::Rect& gameArea, const LevelProperties* level, const SimulationSetup& setup);
    void Play();
    // The local player quits.
    void Abort();
    void Unload();
    void SetGameArea(const Engine::Rect& gameArea);

    // ---- rules
    // Scores a trio (any other count is ignored).
    void Match(const std::vector<Item*>& items);
    void OnCollectorFull();
    float GetCollectorFullPenalty() const;
    bool CanUseBooster() const;
    bool UseBooster();
    bool SendEmote(int playerIndex, const std::string& emoteID);
    bool CanShowAutoHint() const;
    bool IsNoOpponentLevel() const;
    int GetStartTurnComboMultiplier() const;
    static bool IsVictory(Result result) { return Corvane::IsVictory(result); }
    // The configured turn length rounded to a multiple of 5 (a half to the even multiple).
    static float RoundTurnDuration(float seconds);
    // Stars for a result and the two scores.
    static int StarsFor(Result result, int localScore, int opponentScore);

    // Debug shortcuts.
    void CheatSetLocalPlayerStart();
    void CheatTimeUp();
    void CheatWin();
    void CheatLose();

    // ---- analytics
    // The parameters "turnEnded" and "matchEnded" share: the feature managers' own for the match, then the
    // match's.
    AnalyticsParams GetMatchBIParameters() const;

    // ---- queries
    State state() const { return m_state; }
    float stateTime() const { return m_timer; }
    bool loaded() const { return m_loaded; }
    // The setup of the loaded match while it is an AI-against-AI one, else null.
    const SimulationSetup* simulation() const { return m_simulation ? &*m_simulation : nullptr; }
    bool paused() const { return m_paused; }
    void SetPaused(bool paused);
    float gameTimeScale() const { return m_gameTimeScale; }
    void SetGameTimeScale(float scale) { m_gameTimeScale = scale; }
    Board* board() const;
    BonusItems* bonusItems() const { return m_bonusItems.get(); }
    Collector* collector() const;
    Combo* combo() const;
    AutoHint* autoHint() const;
    Player* player(int seat) const;
    Player* currentPlayer() const { return player(currentPlayerIndex); }
    const LevelStats& stats() const { return m_stats; }
    LevelStats& stats() { return m_stats; }
    float timeElapsed() const { return turnDuration - timeRemaining; }
    // Replaces a seat's participant (tests and tools); the level owns it.
    void SetPlayer(int seat, std::unique_ptr<Player> player);

    int index = 0;
    int originalIndex = 0;
    int startingPlayerIndex = 0;
    int currentPlayerIndex = -1;
    int round = -1;
    int totalRounds = 0;
    float turnDuration = 0.0f;
    float timeRemaining = 0.0f;
    bool timerTicking = true;
    std::string levelSet;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    // The steps Load and LoadSimualtion share (the setup, when there is one, is already in m_simulation).
    void LoadMatch(const Engine::Rect& gameArea, const LevelProperties* level);
    void SetState(State state);
    void UpdatePlayers();
    // False when the match was ended by the check.
    bool CheckDisconnection();
    void UpdateTurn();
    void UpdateBoardCleared();
    void NextRound();
    void NextTurn();
    void StartTurn();
    void EndLevel();
    void Finish();
    void CalculateResult();
    void UpdateProfileStats();
    int ChooseStartingPlayer() const;
    float ConfiguredTurnDuration() const;
    void AddExtraTime(float seconds, bool withSound);
    bool ended() const { return m_state == State::LEVEL_OUTRO || m_state == State::DONE; }
    void OnItemsMatched(const std::vector<Item*>& items);
    void OnComboMultiplierChanged(int oldValue, int newValue);
    void OnItemSelected(Item& item);
    void OnItemAttached(Item& item);
    void OnCollectorItemAdded(Item& item);
    void OnAutoHintShown(const std::vector<Item*>& items);
    void OnBoosterUsed(Booster& booster);
    PlayerStats* currentStats();
    // The match analytics (LevelAnalytics.cpp).
    void ReportStartedAnalytics();
    void ReportTurnAnalytics();
    void ReportEndedAnalytics();
    void AppendMatchBIParameters(AnalyticsParams& parameters) const;
    std::int32_t OpponentLevel() const;

    State m_state = State::DONE;
    float m_timer = 0.0f;
    bool m_paused = false;
    Engine::Ref<Board> m_board;
    std::unique_ptr<BonusItems> m_bonusItems;
    Engine::Ref<Collector> m_collector;
    Engine::Ref<Combo> m_combo;
    Engine::Ref<AutoHint> m_autoHint;
    std::array<std::unique_ptr<Player>, 2> m_players;
    LevelStats m_stats;
    std::optional<SimulationSetup> m_simulation;
    double m_focusLostTime = -1.0;  // monotonic seconds of the last focus loss; -1 while none
    float m_levelOutroDuration = 0.0f;
    float m_gameTimeScale = 1.0f;
    bool m_loaded = false;
    bool m_boosterSpent = false;  // Play took one from the stock
    bool m_initialised = false;
    bool m_boardClearedHeld = true;  // the first BOARD_CLEARED frame (or the first after a hold) is due
    Engine::SubscriptionSet m_subscriptions;
};

}  // namespace Corvane
