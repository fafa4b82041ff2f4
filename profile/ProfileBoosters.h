#pragma once
// The profile section "boosters": the booster stock per type and the booster chosen for the next match.
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/types/BoosterType.h"
#include "profile/ProfileEntry.h"

namespace Corvane {

class ProfileBoosters final : public ProfileEntry {
public:
    static constexpr std::string_view KEY = "boosters";

    // The stock of one booster type.
    struct Entry {
        Entry() = default;
        Entry(int count, bool unlocked) : count(count), unlocked(unlocked) {}
        explicit Entry(JsonView json) { Deserialize(json); }

        Json Serialize() const;
        // "count" (absent 0) and "unlocked" (absent false).
        void Deserialize(JsonView json);

        int count = 0;
        bool unlocked = false;
    };
    // In the order the types were first added (or stored); a type without an entry is neither owned nor
    // unlocked.
    using Table = std::vector<std::pair<BoosterType, Entry>>;

    ProfileBoosters();

    // No stock at all; LIGHTNING_STORM selected.
    void Reset() override;
    // An entry whose name is no booster type is skipped with a warning; two entries of one type make the
    // section unreadable (the profile then resets it).
    void Load(JsonView data, int version) override;
    Json Save(const Engine::DateTime& timestamp) override;
    std::string_view key() const override { return KEY; }

    // Grants `count` boosters of `type` (a negative count takes them away): the type becomes unlocked
    // (with an entry of its own if it had none) and its stock never goes below 0.
    void Add(BoosterType type, int count);

    // The entry of `type`, or null when the player never had one.
    const Entry* Find(BoosterType type) const;
    Entry* Find(BoosterType type);
    int Count(BoosterType type) const;
    bool IsUnlocked(BoosterType type) const;

    BoosterType selected() const { return m_selected; }
    void SetSelected(BoosterType value) { m_selected = value; }
    const Table& boosters() const { return m_boosters; }
    void SetBoosters(Table value) { m_boosters = std::move(value); }

private:
    BoosterType m_selected = BoosterType::LIGHTNING_STORM;
    Table m_boosters;
};

}  // namespace Corvane
