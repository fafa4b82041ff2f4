#pragma once
// The profile section "avatars": the avatar ids the player owns, in order of acquisition.
#include <string>
#include <string_view>
#include <vector>

#include "profile/ProfileEntry.h"

namespace Corvane {

class ProfileAvatars final : public ProfileEntry {
public:
    static constexpr std::string_view KEY = "avatars";

    ProfileAvatars();

    // The four starter avatars "avatar001" to "avatar004".
    void Reset() override;
    void Load(JsonView data, int version) override;
    Json Save(const Engine::DateTime& timestamp) override;
    std::string_view key() const override { return KEY; }

    bool Owns(std::string_view id) const;

    const std::vector<std::string>& owned() const { return m_owned; }
    std::vector<std::string>& owned() { return m_owned; }
    void SetOwned(std::vector<std::string> value) { m_owned = std::move(value); }

private:
    std::vector<std::string> m_owned;
};

}  // namespace Corvane
