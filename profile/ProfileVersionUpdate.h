#pragma once
// The profile section "versionUpdate": the outcome of the last successful version check, the application
// version it was made for, and when the suggested-update message was last shown. Both dates are the
// device's local time.
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "foundation/types/UpdateAction.h"
#include "profile/ProfileEntry.h"

namespace Corvane {

class ProfileVersionUpdate final : public ProfileEntry {
public:
    static constexpr std::string_view KEY = "versionUpdate";

    ProfileVersionUpdate();

    void Reset() override;
    // "result" is read as an action word, so older words ("required", "MANDATORY_UPDATE") still count;
    // empty or unknown words read NONE.
    void Load(JsonView data, int version) override;
    // "result" is written "none", "suggested-update" or "mandatory-update".
    Json Save(const Engine::DateTime& timestamp) override;
    std::string_view key() const override { return KEY; }

    // Local time; a UTC date given here is converted.
    const Engine::DateTime& checkTime() const { return m_checkTime; }
    void SetCheckTime(const Engine::DateTime& value);
    UpdateAction result() const { return m_result; }
    void SetResult(UpdateAction value) { m_result = value; }
    const std::string& version() const { return m_version; }
    void SetVersion(std::string value) { m_version = std::move(value); }
    // Local time; a UTC date given here is converted.
    const Engine::DateTime& messageShownTime() const { return m_messageShownTime; }
    void SetMessageShownTime(const Engine::DateTime& value);

private:
    Engine::DateTime m_checkTime;
    UpdateAction m_result = UpdateAction::NONE;
    std::string m_version;
    Engine::DateTime m_messageShownTime;
};

}  // namespace Corvane
