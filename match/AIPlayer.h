#pragma once
// The opponent's seat. The level makes it through AIPlayer::Create, so the computer opponent can be
// swapped in behind this one interface (installed with SetFactory). The built-in stand-in brings the
// booster of `boosterChoice` (none by default) and, once a second of its turn, uses that booster when the
// level allows it or else picks a random interactable item lying on the pile.
#include <functional>
#include <memory>

#include "engine/math/Random.h"
#include "match/Player.h"

namespace Corvane {

class AIPlayer : public Player {
public:
    using Factory = std::function<std::unique_ptr<AIPlayer>(int index, Level& level)>;
    static constexpr float PICK_INTERVAL = 1.0f;  // scaled seconds between picks of the stand-in

    // A new opponent for the seat: the installed factory's, else the stand-in.
    static std::unique_ptr<AIPlayer> Create(int index, Level& level);
    // Replaces the opponent the level makes (an empty function restores the stand-in).
    static void SetFactory(Factory factory);

    AIPlayer(int index, Level& level);

    void Load(const PlayerPreset* preset) override;
    void Update() override;
    void StartTurn() override;

    Type type() const override { return Type::AI; }
    std::string nickname() const override { return m_nickname; }
    std::string avatar() const override { return std::string(); }
    int trophies() const override { return 0; }
    int winStreak() const override { return 0; }
    bool connected() const override { return true; }

    // The difficulty row this opponent plays at (recorded per turn in the statistics).
    virtual int difficulty() const { return 0; }
    // Makes that row the one in force (the debug page and AI-against-AI tools; no range check).
    virtual void SetDifficulty(int difficulty) { (void)difficulty; }
    // The highest row there is (0 for the stand-in).
    virtual int maxDifficulty() const { return 0; }
    // After a match: updates the difficulty stored in the profile from the final scores.
    virtual void AdjustBaseDifficulty() {}

    // The booster the stand-in brings into its next match.
    BoosterType boosterChoice = BoosterType::NONE;

protected:
    Level& level() { return m_level; }

private:
    Level& m_level;
    std::string m_nickname = "Opponent";
    float m_pickTimer = 0.0f;
};

}  // namespace Corvane
