#pragma once
// One thing the game can give the player: coins, boosters, a stage, an avatar, an emote, or the opening
// of a feature. The reward catalogue is made of weighted rewards, the grant routine applies lists of
// them, and the daily tasks store the ones they drew.
//
// Reading a reward from JSON scales its amount by the reward multiplier "game.rewardMultiplier" and
// rounds it to steps of 5 coins (1 of anything else), never below one step. Building one from values
// keeps the amount exactly as given.
#include <string>
#include <string_view>

#include "foundation/Json.h"
#include "foundation/JsonView.h"
#include "foundation/types/RewardType.h"

namespace Corvane {

class Reward {
public:
    using Type = RewardType;

    Reward() = default;
    explicit Reward(JsonView json) { Deserialize(json); }
    Reward(Type type, std::string id, int amount, float weight = 0.0f)
        : m_type(type), m_id(std::move(id)), m_amount(amount), m_weight(weight) {}

    // "type" through ParseType (absent: NONE), "id" (absent: ""), "amount" through ApplyFactor with the
    // step of the type just read (absent: 0, so one step), "weight" (absent: 0).
    void Deserialize(JsonView json);
    // A reward the game stored after drawing it (the daily tasks keep theirs in the profile): the same
    // members, but the amount is taken as written, since the multiplier was applied when it was drawn.
    static Reward FromStored(JsonView json);
    // {"type": the type's key ("coin", "freeBoosterBox"...), "id", "amount", "weight"}.
    Json Serialize() const;

    // The type a loose word names, compared in its normalised form (lower case, without "_", "-", " " and
    // "'"): "Free Booster Box" and "freeBoosterBox" are both FREE_BOOSTER_BOX; an unknown word is NONE.
    static Type ParseType(std::string_view text);
    // `amount` times the configured multiplier (read at every call), rounded to the nearest multiple of
    // `roundTo` (an exact half to the even multiple), never less than `roundTo`.
    static int ApplyFactor(int amount, int roundTo);
    // The rounding step of a type: 5 for coins, 1 for everything else.
    static int RoundingStep(Type type) { return type == Type::COIN ? 5 : 1; }

    Type type() const { return m_type; }
    void SetType(Type value) { m_type = value; }
    // A booster or rarity key, a stage, avatar or emote id; "" when the kind needs none.
    const std::string& id() const { return m_id; }
    void SetId(std::string value) { m_id = std::move(value); }
    int amount() const { return m_amount; }
    void SetAmount(int value) { m_amount = value; }
    // The draw weight inside a catalogue slot.
    float weight() const { return m_weight; }
    void SetWeight(float value) { m_weight = value; }

    friend bool operator==(const Reward& a, const Reward& b) = default;

private:
    Type m_type = Type::NONE;
    std::string m_id;
    int m_amount = 0;
    float m_weight = 0.0f;
};

}  // namespace Corvane
