#pragma once
// The profile section "remoteLevels": where remote levels were last fetched from, and when. Nothing in
// the game reads it yet; it is kept so a stored value survives.
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "profile/ProfileEntry.h"

namespace Corvane {

class ProfileRemoteLevels final : public ProfileEntry {
public:
    static constexpr std::string_view KEY = "remoteLevels";

    ProfileRemoteLevels();

    void Reset() override;
    void Load(JsonView data, int version) override;
    Json Save(const Engine::DateTime& timestamp) override;
    std::string_view key() const override { return KEY; }

    const std::string& url() const { return m_url; }
    void SetUrl(std::string value) { m_url = std::move(value); }
    // Held as given: no feature decides yet whether it is UTC or local time.
    const Engine::DateTime& downloadDate() const { return m_downloadDate; }
    void SetDownloadDate(const Engine::DateTime& value) { m_downloadDate = value; }

private:
    std::string m_url;
    Engine::DateTime m_downloadDate;
};

}  // namespace Corvane
