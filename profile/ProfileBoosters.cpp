/*
 * Holds the booster stock as a list of type and entry pairs that Find searches linearly; the
 * lookups, Add and the duplicate check in Load all rest on it. In JSON the list becomes an object
 * keyed by booster name. Add and Load keep at most one entry per type, while SetBoosters takes its
 * table as given.
 */
#include "profile/ProfileBoosters.h"

#include <limits>

#include "engine/platform/Log.h"
#include "foundation/DataError.h"
#include "foundation/JSONUtils.h"

namespace Corvane {

// ---- one entry ---------------------------------------------------------------------------------------------

Json ProfileBoosters::Entry::Serialize() const {
    Json out = Json::object();
    out["count"] = count;
    out["unlocked"] = unlocked;
    return out;
}

void ProfileBoosters::Entry::Deserialize(JsonView json) {
    count = json["count"].AsInt();
    unlocked = json["unlocked"].AsBool();
}

// ---- the section -------------------------------------------------------------------------------------------

ProfileBoosters::ProfileBoosters() {
    ProfileBoosters::Reset();
}

void ProfileBoosters::Reset() {
    m_selected = BoosterType::LIGHTNING_STORM;
    m_boosters.clear();
}

void ProfileBoosters::Load(JsonView data, int /*version*/) {
    if (!data) return;
    m_selected = JSONUtils::DecodeEnum(data["selected"], BoosterType::LIGHTNING_STORM);
    m_boosters.clear();
    for (auto [name, value] : data["boosters"].Members()) {
        BoosterType type;
        try {
            // An unknown name throws DataError, which costs only that entry; the duplicate error
            // below is thrown outside this try and so ends the whole load.
            type = JSONUtils::StringToEnum<BoosterType>(name);
        } catch (const DataError&) {
            Skipped("Profile: skipped the booster stock \"" + name + "\", which names no booster");
            continue;
        }
        // The selection and the earlier entries are already overwritten here, so after this throw
        // the section is half loaded until it is reset.
        if (Find(type)) throw DataError("two booster stocks of the type \"" + JSONUtils::EnumToKey(type) + "\"");
        m_boosters.emplace_back(type, Entry(value));
    }
}

Json ProfileBoosters::Save(const Engine::DateTime& /*timestamp*/) {
    Json table = Json::object();
    for (const auto& [type, entry] : m_boosters) table[JSONUtils::EnumToKey(type)] = entry.Serialize();
    Json out = Json::object();
    out["selected"] = JSONUtils::EnumToKey(m_selected);
    out["boosters"] = std::move(table);
    return out;
}

void ProfileBoosters::Add(BoosterType type, int count) {
    Entry* entry = Find(type);
    if (!entry) {
        // Starts at 0 so that the sum below serves new and existing types alike. The pointer is
        // taken after the insertion, which may move the elements.
        m_boosters.emplace_back(type, Entry(0, true));
        entry = &m_boosters.back().second;
    }
    entry->unlocked = true;
    // In 64 bits, so a huge grant saturates instead of wrapping round to a negative stock.
    const long long sum = static_cast<long long>(entry->count) + count;
    // A stock of 3 with a count of -5 sums to -2 and becomes 0; 2147483647 plus 1 stays at
    // 2147483647.
    if (sum < 0) {
        entry->count = 0;
    } else if (sum > std::numeric_limits<int>::max()) {
        entry->count = std::numeric_limits<int>::max();
    } else {
        entry->count = static_cast<int>(sum);
    }
}

const ProfileBoosters::Entry* ProfileBoosters::Find(BoosterType type) const {
    for (const auto& [t, entry] : m_boosters) {
        if (t == type) return &entry;
    }
    return nullptr;
}

ProfileBoosters::Entry* ProfileBoosters::Find(BoosterType type) {
    // Reuses the const search; casting const away is valid because this overload runs on a
    // non-const object. The pointer may dangle once m_boosters grows or is replaced.
    return const_cast<Entry*>(static_cast<const ProfileBoosters&>(*this).Find(type));
}

int ProfileBoosters::Count(BoosterType type) const {
    const Entry* entry = Find(type);
    return entry ? entry->count : 0;
}

bool ProfileBoosters::IsUnlocked(BoosterType type) const {
    const Entry* entry = Find(type);
    return entry && entry->unlocked;
}

}  // namespace Corvane
