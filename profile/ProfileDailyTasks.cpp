/*
 * Moves the day's task state between memory and JSON, with the rewards as an array of arrays. A
 * tier is known only by its position, so Load and Save both keep the order. The date is marked as
 * local on each way in.
 */
#include "profile/ProfileDailyTasks.h"

#include "foundation/JSONUtils.h"
#include "profile/ProfileDate.h"

namespace Corvane {

ProfileDailyTasks::ProfileDailyTasks() {
    ProfileDailyTasks::Reset();
}

void ProfileDailyTasks::Reset() {
    m_activeDate = ProfileDate::AsLocal(Engine::DateTime::MinValue);
    m_progress = 0;
    m_pending = 0;
    m_lastClaimedReward = 0;
    m_rewards.clear();
}

void ProfileDailyTasks::Load(JsonView data, int /*version*/) {
    if (!data) return;
    m_activeDate = ProfileDate::DecodeLocal(data["activeDate"]);
    m_progress = data["progress"].AsInt();
    m_pending = data["pending"].AsInt();
    m_lastClaimedReward = data["lastClaimedReward"].AsInt();
    m_rewards.clear();
    for (JsonView tier : data["rewards"].Elements()) {
        // A dropped element leaves no empty tier behind, so later tiers move up: an array, a
        // number and another array load as tiers 1 and 2.
        if (!tier.IsArray()) continue;
        // The reference holds for the whole loop body, since m_rewards does not grow again until
        // the next tier.
        std::vector<Reward>& rewards = m_rewards.emplace_back();
        rewards.reserve(tier.Count());
        for (JsonView reward : tier.Elements()) rewards.push_back(Reward::FromStored(reward));
    }
}

Json ProfileDailyTasks::Save(const Engine::DateTime& /*timestamp*/) {
    Json tiers = Json::array();
    for (const std::vector<Reward>& tier : m_rewards) {
        Json rewards = Json::array();
        for (const Reward& reward : tier) rewards.push_back(reward.Serialize());
        tiers.push_back(std::move(rewards));
    }
    Json out = Json::object();
    out["activeDate"] = JSONUtils::EncodeDate(m_activeDate);
    out["progress"] = m_progress;
    out["pending"] = m_pending;
    out["lastClaimedReward"] = m_lastClaimedReward;
    out["rewards"] = std::move(tiers);
    return out;
}

void ProfileDailyTasks::SetActiveDate(const Engine::DateTime& value) {
    m_activeDate = ProfileDate::AsLocal(value);
}

}  // namespace Corvane
