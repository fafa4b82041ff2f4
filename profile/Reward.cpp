#include "profile/Reward.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "foundation/Config.h"
#include "foundation/JSONUtils.h"
#include "foundation/Utils.h"

namespace Corvane {
namespace {

struct TypeWords {
    RewardType type;
    std::initializer_list<std::string_view> words;
};

// The words each type accepts, in their normalised form. "stages" is deliberately not among them.
const TypeWords TYPE_WORDS[] = {
    {RewardType::NONE, {"none", "nothing"}},
    {RewardType::COIN, {"coin", "coins"}},
    {RewardType::BOOSTER, {"booster", "boosters", "boost", "boosts"}},
    {RewardType::STAGE, {"stage"}},
    {RewardType::AVATAR, {"avatar", "avatars"}},
    {RewardType::FREE_BOOSTER_BOX, {"freeboosterbox"}},
    {RewardType::EMOTE, {"emote", "emotes"}},
    {RewardType::BONUS_FTUE, {"bonusftue"}},
    {RewardType::BOOSTER_RARITY, {"boosterrarity", "boostersrarity"}},
};

// A float written as its shortest text, so a weight of 0.1 is stored as 0.1 and not as the double
// nearest to the float.
Json FloatJson(float value) {
    if (!std::isfinite(value)) return 0.0;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::strtod(std::string(buffer, result.ptr).c_str(), nullptr);
}

}  // namespace

Reward::Type Reward::ParseType(std::string_view text) {
    const std::string word = Utils::NormalizedString(text);
    for (const TypeWords& entry : TYPE_WORDS) {
        for (std::string_view accepted : entry.words) {
            if (word == accepted) return entry.type;
        }
    }
    return Type::NONE;
}

int Reward::ApplyFactor(int amount, int roundTo) {
    if (roundTo < 1) roundTo = 1;  // no step would divide by zero
    const float multiplier = Config::instance().GetValue<float>("game.rewardMultiplier", 1.0f);
    const float scaled = multiplier * static_cast<float>(amount);
    const float rounded = Utils::RoundToNearest(scaled, static_cast<float>(roundTo));
    // Toward zero, saturating: a huge multiplier must not wrap a grant round to a negative number.
    int result;
    if (std::isnan(rounded)) {
        result = roundTo;
    } else if (rounded >= 2147483648.0f) {
        result = std::numeric_limits<int>::max();
    } else if (rounded <= -2147483648.0f) {
        result = std::numeric_limits<int>::min();
    } else {
        result = static_cast<int>(rounded);
    }
    return result > roundTo ? result : roundTo;
}

void Reward::Deserialize(JsonView json) {
    // The type comes first: it decides the rounding step of the amount.
    m_type = ParseType(json["type"].Text());
    m_id = json.Has("id") ? json["id"].Text() : std::string();
    m_amount = ApplyFactor(json["amount"].AsInt(), RoundingStep(m_type));
    m_weight = json.Has("weight") ? json["weight"].AsFloat() : 0.0f;
}

Reward Reward::FromStored(JsonView json) {
    Reward reward;
    reward.m_type = ParseType(json["type"].Text());
    reward.m_id = json.Has("id") ? json["id"].Text() : std::string();
    reward.m_amount = json["amount"].AsInt();
    reward.m_weight = json.Has("weight") ? json["weight"].AsFloat() : 0.0f;
    return reward;
}

Json Reward::Serialize() const {
    Json out = Json::object();
    out["type"] = JSONUtils::EnumToKey(m_type);
    out["id"] = m_id;
    out["amount"] = m_amount;
    out["weight"] = FloatJson(m_weight);
    return out;
}

}  // namespace Corvane
