#include "profile/ProfileSettings.h"

#include "foundation/DataError.h"
#include "foundation/JSONUtils.h"
#include "profile/Profile.h"

namespace Corvane {

// ---- general -----------------------------------------------------------------------------------------------

ProfileSettings::General::General() {
    General::Reset();
}

void ProfileSettings::General::Reset() {
    m_language.clear();
    m_notifications = true;
    m_consent = Consent::UNKNOWN;
    m_haptics = true;
}

void ProfileSettings::General::Load(JsonView data, int /*version*/) {
    if (!data) return;
    m_language = data["language"].Text();
    // Profiles written before the switch existed have no "notifications": they read it as off.
    m_notifications = data["notifications"].AsBool();
    m_consent = JSONUtils::DecodeEnum(data["consent"], Consent::UNKNOWN);
    m_haptics = data.Has("haptics") ? data["haptics"].AsBool() : true;
}

Json ProfileSettings::General::Save(const Engine::DateTime& /*timestamp*/) {
    Json out = Json::object();
    out["language"] = m_language;
    out["notifications"] = m_notifications;
    out["consent"] = JSONUtils::EncodeEnum(m_consent);
    out["haptics"] = m_haptics;
    return out;
}

// ---- audio -------------------------------------------------------------------------------------------------

ProfileSettings::Audio::Audio() {
    Audio::Reset();
}

void ProfileSettings::Audio::Reset() {
    m_musicVolume = 1.0f;
    m_effectsVolume = 1.0f;
}

void ProfileSettings::Audio::Load(JsonView data, int /*version*/) {
    if (!data) return;
    m_musicVolume = data["musicVolume"].AsFloat();
    m_effectsVolume = data["effectsVolume"].AsFloat();
}

Json ProfileSettings::Audio::Save(const Engine::DateTime& /*timestamp*/) {
    Json out = Json::object();
    out["musicVolume"] = m_musicVolume;
    out["effectsVolume"] = m_effectsVolume;
    return out;
}

// ---- the section -------------------------------------------------------------------------------------------

ProfileSettings::ProfileSettings() : m_entries{&m_general, &m_audio} {
    ProfileSettings::Reset();
    LanguageProvider::SetCurrent(this);
}

ProfileSettings::~ProfileSettings() {
    if (LanguageProvider::Current() != this) return;
    // A stand-alone settings object (a copy being edited, a test's) may have taken the registration from
    // the profile's own; it goes back there. While the profile itself is being destroyed it no longer
    // exists, and the registration ends with it.
    ProfileSettings* own = Profile::exists() ? &Profile::instance().settings() : nullptr;
    LanguageProvider::SetCurrent(own == this ? nullptr : own);
}

void ProfileSettings::Reset() {
    for (ProfileEntry* entry : m_entries) entry->Reset();
}

void ProfileSettings::Load(JsonView data, int version) {
    if (!data) return;
    for (ProfileEntry* entry : m_entries) {
        const JsonView member = data[entry->key()];
        if (!member) {
            entry->Reset();
        } else if (!member.IsObject()) {
            throw DataError("the settings member \"" + std::string(entry->key()) + "\" is not an object");
        } else {
            entry->Load(member, version);
        }
    }
}

Json ProfileSettings::Save(const Engine::DateTime& timestamp) {
    Json out = Json::object();
    for (ProfileEntry* entry : m_entries) out[std::string(entry->key())] = entry->Save(timestamp);
    return out;
}

}  // namespace Corvane
