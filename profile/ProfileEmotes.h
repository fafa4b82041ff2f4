#pragma once
// The profile section "emotes": the emote ids the player owns and those equipped in the match's emote
// picker, in picker order. At most EmoteSlots::MAX_EQUIPPED equipped ones are written and read.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/types/EmoteSlots.h"
#include "profile/ProfileEntry.h"

namespace Corvane {

class ProfileEmotes final : public ProfileEntry {
public:
    static constexpr std::string_view KEY = "emotes";
    static constexpr int MAX_EQUIPPED = EmoteSlots::MAX_EQUIPPED;

    ProfileEmotes();

    // Owned and equipped become two copies of "profile.initialEmotes" (both empty when it is not
    // configured); the equipped copy is cut to the picker's size only when written or read.
    void Reset() override;
    void Load(JsonView data, int version) override;
    Json Save(const Engine::DateTime& timestamp) override;
    std::string_view key() const override { return KEY; }

    // A newly granted emote: owned from now on, and equipped too while the picker has a free slot (one
    // granted beyond that is owned but not equipped, rather than equipped in memory and lost when the list
    // is written). False, and nothing changed, when it was owned already.
    bool Grant(const std::string& id);
    bool Owns(std::string_view id) const;
    bool IsEquipped(std::string_view id) const;

    const std::vector<std::string>& owned() const { return m_owned; }
    std::vector<std::string>& owned() { return m_owned; }
    void SetOwned(std::vector<std::string> value) { m_owned = std::move(value); }
    const std::vector<std::string>& equipped() const { return m_equipped; }
    std::vector<std::string>& equipped() { return m_equipped; }
    void SetEquipped(std::vector<std::string> value) { m_equipped = std::move(value); }

private:
    std::vector<std::string> m_owned;
    std::vector<std::string> m_equipped;
};

}  // namespace Corvane
