#pragma once
// The profile section "meta": when the profile was made and last written, and the session times.
// All of its dates are UTC.
#include <string_view>

#include "engine/time/DateTime.h"
#include "profile/ProfileEntry.h"

namespace Corvane {

class ProfileMeta final : public ProfileEntry {
public:
    static constexpr std::string_view KEY = "meta";

    ProfileMeta();

    // Created and modified now, no sessions yet.
    void Reset() override;
    void Load(JsonView data, int version) override;
    // Stamps `modifiedTimestamp` first: with `timestamp`, or with now when it is the minimum date (what
    // every file save passes). The in-memory value changes with every serialisation.
    Json Save(const Engine::DateTime& timestamp) override;
    std::string_view key() const override { return KEY; }

    // A new session: one more session, the previous session ended at the last save and started where the
    // current one did, and the current one starts now. The boot runs it right after loading, then saves.
    void NewSession();

    int sessions() const { return m_sessions; }
    void SetSessions(int value) { m_sessions = value; }
    const Engine::DateTime& createdTimestamp() const { return m_createdTimestamp; }
    void SetCreatedTimestamp(const Engine::DateTime& value) { m_createdTimestamp = value; }
    const Engine::DateTime& modifiedTimestamp() const { return m_modifiedTimestamp; }
    void SetModifiedTimestamp(const Engine::DateTime& value) { m_modifiedTimestamp = value; }
    const Engine::DateTime& currentSessionStart() const { return m_currentSessionStart; }
    void SetCurrentSessionStart(const Engine::DateTime& value) { m_currentSessionStart = value; }
    const Engine::DateTime& previousSessionStart() const { return m_previousSessionStart; }
    void SetPreviousSessionStart(const Engine::DateTime& value) { m_previousSessionStart = value; }
    const Engine::DateTime& previousSessionEnd() const { return m_previousSessionEnd; }
    void SetPreviousSessionEnd(const Engine::DateTime& value) { m_previousSessionEnd = value; }

private:
    int m_sessions = 0;
    Engine::DateTime m_createdTimestamp;
    Engine::DateTime m_modifiedTimestamp;
    Engine::DateTime m_currentSessionStart;
    Engine::DateTime m_previousSessionStart;
    Engine::DateTime m_previousSessionEnd;
};

}  // namespace Corvane
