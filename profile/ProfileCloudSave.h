#pragma once
// The profile section "cloudSave": whether the last write of the cloud backup failed. Nothing in the game
// reads it yet; it is kept so a stored value survives.
#include <string_view>

#include "profile/ProfileEntry.h"

namespace Corvane {

class ProfileCloudSave final : public ProfileEntry {
public:
    static constexpr std::string_view KEY = "cloudSave";

    ProfileCloudSave();

    void Reset() override;
    void Load(JsonView data, int version) override;
    Json Save(const Engine::DateTime& timestamp) override;
    std::string_view key() const override { return KEY; }

    bool lastWritingFailed() const { return m_lastWritingFailed; }
    void SetLastWritingFailed(bool value) { m_lastWritingFailed = value; }

private:
    bool m_lastWritingFailed = false;
};

}  // namespace Corvane
