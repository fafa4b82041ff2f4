#pragma once
// The two participants of a match. The level talks to both through Player: it loads them, updates them
// each frame, starts and ends their turns, asks whether they may act, and reads the factors their
// boosters put on the turn clock, the combo meter and the score. Seat 0 is the local HumanPlayer, seat 1
// the AIPlayer. Each may hold a booster for the match (made by the subclass when it loads); without one
// the factors are neutral (1, 1, tracking on, x1).
//
// Sections: types · events · lifecycle · identity · factors
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "foundation/Json.h"
#include "foundation/JsonView.h"
#include "foundation/types/BoosterType.h"
#include "match/Selection.h"

namespace Corvane {

class Booster;
class Emote;
class Level;
struct PlayerPreset;

class Player {
public:
    // ---- types
    enum class Type : int { HUMAN = 0, AI = 1 };

    // ---- events (nothing in the game listens; tests and tools may)
    static inline Engine::Event<Player&> OnTurnStarted;
    static inline Engine::Event<Player&> OnTurnEnded;

    Player();
    virtual ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // ---- lifecycle
    // playing and thinking off, score 0, then the booster's and the emote sender's Load. The preset is for
    // AI-against-AI runs (none otherwise).
    virtual void Load(const PlayerPreset* preset);
    // playing and thinking off, score 0, the booster reset.
    virtual void Reset();
    // While playing: the booster's frame.
    virtual void Update();
    // playing on / off, the booster's turn hook, then the event.
    virtual void StartTurn();
    virtual void EndTurn();
    virtual void Deserialize(JsonView json) { (void)json; }
    virtual Json Serialize() const { return Json(); }

    // ---- identity
    virtual Type type() const = 0;
    virtual std::string nickname() const = 0;
    virtual std::string avatar() const = 0;
    virtual int trophies() const = 0;
    virtual int winStreak() const = 0;
    virtual bool connected() const = 0;
    virtual int index() const { return m_index; }
    virtual void SetIndex(int index) { m_index = index; }
    virtual bool paused() const { return m_paused; }
    virtual void SetPaused(bool paused) { m_paused = paused; }

    int score = 0;
    bool thinking = false;
    bool playing = false;
    // The booster for this match; none without one.
    std::unique_ptr<Booster> booster;
    // The emote sender for this match.
    std::unique_ptr<Emote> emote;

    // ---- factors (the booster's; neutral while the player holds none)
    virtual float turnTimerFactor() const;
    virtual float comboTimerFactor() const;
    virtual bool comboTracking() const;
    virtual int scoreMultiplier() const;
    // The booster the player brought into the match (NONE without one).
    virtual BoosterType boosterType() const;
    // True while the player holds a booster whose effect keeps input off.
    virtual bool boosterBlocksInput() const;
    // Playing, not paused, connected, and no booster holding input.
    bool inputEnabled() const { return playing && !paused() && connected() && !boosterBlocksInput(); }

private:
    int m_index = 0;
    bool m_paused = false;
};

class HumanPlayer final : public Player {
public:
    HumanPlayer(int playerIndex, Level& level);

    void Load(const PlayerPreset* preset) override;
    void Update() override;
    void StartTurn() override;
    void EndTurn() override;

    Type type() const override { return Type::HUMAN; }
    std::string nickname() const override;
    std::string avatar() const override;
    int trophies() const override;
    int winStreak() const override;
    // The connectivity service's answer (offline while its debug switch forces it).
    bool connected() const override;
    void SetPaused(bool paused) override;

    Selection& selection() { return m_selection; }

private:
    Level& m_level;
    Selection m_selection;
};

}  // namespace Corvane
