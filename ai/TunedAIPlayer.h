#pragma once
// The computer player: it fills a seat through the level's AIPlayer factory and plays by a row of the AI
// tuning catalogue. It acts only as a person's seat can: it taps items with Item::Select, fires its booster
// with Level::UseBooster and sends emotes with Level::SendEmote.
//
// Each turn is a small timed machine advanced once per frame: INITIAL (the row's initial delay), then
// SEARCHING (a thinking pause) ending in a decision: fire the booster (BOOSTER_DELAY, 0.35 s), repair the
// bar, or pick a set of items; picked items are fetched one by one (FETCHING, one frame) and tapped
// (SELECTING, a selecting pause after each tap) until the queue is empty, then it searches again. The
// timer runs on scaled time and only while the seat's input is enabled.
//
// What it sees: only items that a sphere cast from the camera meets first (layers "Item" and "Flying"),
// so items buried under others are invisible to it. What it picks, in order of preference: the rest of a
// set begun in the bar, a long streak of one kind, the tightest three of a kind (possibly spoiled by a
// mistake), a pair, a single item.
//
// Every random draw comes from the engine's one generator, in a fixed order, so a seeded match repeats.
//
// Who it is (name, avatar, trophies, booster) is chosen at every load by the player's level
// (OpponentIdentity); its strength moves with the scores (AIDifficulty); its emote chatter is AIEmotes.
//
// Sections: types and constants · seat · difficulty · turn loop · perception and choice
#include <memory>
#include <string>
#include <vector>

#include "ai/AIEmotes.h"
#include "ai/AIParameters.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "match/AIPlayer.h"
#include "match/Item.h"

namespace Corvane {

class TunedAIPlayer final : public AIPlayer {
public:
    // ---- types and constants
    enum class State : int { INITIAL = 0, SEARCHING = 1, FETCHING = 2, SELECTING = 3, BOOSTER_DELAY = 4 };
    static constexpr float FETCHING_DURATION = 0.0f;
    static constexpr float BOOSTER_DELAY_DURATION = 0.35f;
    static constexpr float BOOSTER_COOLDOWN = 1.5f;
    static constexpr int STREAK_SIZE_THRESHOLD = 5;
    static constexpr float SPHERE_CAST_OFFSET = 0.05f;  // of the screen width, for the ring of extra casts
    static constexpr int CLUSTER_LIMIT = 12;            // items nearest the origin the triple step weighs

    // Installs this player as the one the level makes for every AI seat (once per process is enough).
    static void Install();

    TunedAIPlayer(int playerIndex, Level& level);

    // ---- seat
    // The emote sender (from the player's equipped emotes), the base difficulty, the identity of the
    // player's level, the row in force; a preset then replaces the booster and the difficulty (clamped
    // into the rows) but not the identity. The first opponent (level 0) starts with the
    // configured points; last, the chatter is loaded with the new sender.
    void Load(const PlayerPreset* preset) override;
    // The chatter (while connected), then the turn machine.
    void Update() override;
    void SetIndex(int index) override;
    void StartTurn() override;
    void EndTurn() override;
    Type type() const override { return Type::AI; }
    std::string nickname() const override { return m_nickname; }
    std::string avatar() const override { return m_avatar; }
    int trophies() const override { return m_trophies; }
    int winStreak() const override { return m_winStreak; }
    bool connected() const override { return m_connected; }

    // ---- difficulty
    int difficulty() const override { return m_difficulty; }
    // Stores the index and makes that catalogue row (clamped into the rows) the row in force.
    void SetDifficulty(int difficulty) override;
    int maxDifficulty() const override;
    // The base difficulty for the coming match (the configured one during the first eight levels).
    int GetLevelDifficulty() const;
    // At each turn start from the second round on (never in an AI-against-AI run): the base moved by the
    // per-turn table on the last turn scores of both seats, when "game.ai.dynamicTurnDifficulty" is on.
    void AdjustTurnDifficulty();
    // After the match: the stored base moved by the per-match table on the final scores, when
    // "game.ai.dynamicLevelDifficulty" is on.
    void AdjustBaseDifficulty() override;
    const AIParameters& parameters() const { return m_parameters; }
    // For tests and tools: a row in force that is not in the catalogue.
    void SetParameters(const AIParameters& row) { m_parameters = row; }

    // ---- turn loop
    State state() const { return m_state; }
    float timer() const { return m_timer; }
    float delay() const { return m_delay; }
    int moveCounter() const { return m_moveCounter; }
    // True within BOOSTER_COOLDOWN seconds of turn time after this player fired its booster.
    bool WasBoosterUsedRecently() const;
    // "game.ai.speedFactor"; a value of 0 or less counts as 1.
    static float speedFactor();

    // ---- perception and choice (public for the tests)
    void FindVisibleItems();
    bool IsItemVisible(const Item* item) const;
    AIEmotes* emoteHandler() const { return m_emoteHandler.get(); }
    bool TryCorrectingMistake();
    bool TryFindingMatch();
    bool TryUsingBooster();
    void AddMistake();
    // The items as a nearest-neighbour chain from the first; takes them out of `items`.
    static std::vector<Item*> SortByProximity(std::vector<Item*>& items);
    // The three of the `limit` items nearest the world origin that span the smallest triangle, in creation
    // order; empty for an empty list.
    static std::vector<Item*> GetBestCluster(std::vector<Item*> items, int limit);
    // Half the cross product's length for exactly three items; infinity for any other count.
    static float GetTriangleArea(const std::vector<Item*>& trio);
    static int GetItemDifficulty(const std::string& id);
    // Items left on the pile against the items it was generated with (0 for a pile generated empty).
    float GetBoardItemCountFactor() const;
    // Alive items only, head first.
    std::vector<Item*> visibleItems() const;
    std::vector<Item*> itemsToSelect() const;

private:
    void SetState(State state);
    void NextMove();
    // Unloads the chatter it has and makes a new one for its seat.
    void ReloadHandler();
    bool CastHits(const Item* item, const Engine::Vector2& screenPoint, float radius) const;
    // The bonus status of an id: a goal for it still needs matches.
    bool IsBonus(const std::string& id) const;
    void SetQueue(const std::vector<Item*>& items);

    State m_state = State::INITIAL;
    float m_timer = 0.0f;
    float m_delay = 0.0f;
    Level& m_level;
    mutable Engine::Ref<Engine::Camera> m_camera;
    Engine::Ref<Item> m_selectedItem;
    std::vector<Engine::Ref<Item>> m_visibleItems;
    std::vector<Engine::Ref<Item>> m_itemsToSelect;
    std::uint32_t m_itemLayerMask = 0;
    float m_boosterTimestamp = 0.0f;
    std::string m_nickname = "Opponent";
    std::string m_avatar;
    int m_trophies = 0;
    int m_winStreak = 0;
    bool m_connected = false;
    AIParameters m_parameters;
    int m_difficulty = 0;
    int m_moveCounter = -1;
    std::unique_ptr<AIEmotes> m_emoteHandler;
};

}  // namespace Corvane
