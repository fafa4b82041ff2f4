#pragma once
// The profile section "tutorials": the ids of the tutorial sequences the player has completed.
#include <set>
#include <string>
#include <string_view>

#include "profile/ProfileEntry.h"

namespace Corvane {

class ProfileTutorials final : public ProfileEntry {
public:
    static constexpr std::string_view KEY = "tutorials";
    using IdSet = std::set<std::string, std::less<>>;

    ProfileTutorials();

    // Nothing completed.
    void Reset() override;
    // Starts from an empty set and adds the text of every element of "completed"; a repeated id counts once.
    void Load(JsonView data, int version) override;
    // {"completed": [ids]}; the order carries no meaning (they are written sorted).
    Json Save(const Engine::DateTime& timestamp) override;
    std::string_view key() const override { return KEY; }

    const IdSet& completed() const { return m_completed; }
    void SetCompleted(IdSet value) { m_completed = std::move(value); }
    bool IsCompleted(std::string_view id) const { return m_completed.find(id) != m_completed.end(); }
    // Records a completed sequence; false when it was already recorded.
    bool Complete(const std::string& id) { return m_completed.insert(id).second; }

private:
    IdSet m_completed;
};

}  // namespace Corvane
