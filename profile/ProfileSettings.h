#pragma once
// The profile section "settings": the player's language, notification, ad-consent, haptics and volume choices.
// For now it keeps its stored object exactly as read and writes it back, so nothing stored under it is
// lost before its members are read one by one.
#include <string_view>

#include "foundation/Json.h"
#include "profile/ProfileEntry.h"

namespace Corvane {

class ProfileSettings final : public ProfileEntry {
public:
    static constexpr std::string_view KEY = "settings";

    ProfileSettings();

    void Reset() override;
    void Load(JsonView data, int version) override;
    Json Save(const Engine::DateTime& timestamp) override;
    std::string_view key() const override { return KEY; }

    // The section's object as it was last read (empty after a reset).
    const Json& data() const { return m_data; }

private:
    Json m_data = Json::object();
};

}  // namespace Corvane
