#pragma once
// The profile section "settings": the player's device-level choices, in two sub-sections that are each a
// profile entry of their own: "general" (language, notifications, ad consent, haptics) and "audio" (music
// and sound-effect volumes).
//
// Members absent from a stored sub-section read back as the stored format has always read them, which is
// not always the default: absent "haptics" reads true, absent "notifications" reads false, absent volumes
// read 0 (silent).
//
// The section is also where the localisation tables find the player's language: it registers itself as
// the language provider when it is made.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/LanguageProvider.h"
#include "foundation/types/Consent.h"
#include "profile/ProfileEntry.h"

namespace Corvane {

class ProfileSettings final : public ProfileEntry, public LanguageProvider {
public:
    static constexpr std::string_view KEY = "settings";

    class General final : public ProfileEntry {
    public:
        static constexpr std::string_view KEY = "general";

        General();

        // No language chosen, notifications and haptics on, consent unknown.
        void Reset() override;
        // "language" (absent ""), "notifications" (absent false), "consent" (absent or unknown key: UNKNOWN),
        // "haptics" (true unless the member exists).
        void Load(JsonView data, int version) override;
        Json Save(const Engine::DateTime& timestamp) override;
        std::string_view key() const override { return KEY; }

        // A language id; "" while none was chosen.
        const std::string& language() const { return m_language; }
        void SetLanguage(std::string value) { m_language = std::move(value); }
        bool notifications() const { return m_notifications; }
        void SetNotifications(bool value) { m_notifications = value; }
        Consent consent() const { return m_consent; }
        void SetConsent(Consent value) { m_consent = value; }
        bool haptics() const { return m_haptics; }
        void SetHaptics(bool value) { m_haptics = value; }

    private:
        std::string m_language;
        bool m_notifications = true;
        Consent m_consent = Consent::UNKNOWN;
        bool m_haptics = true;
    };

    class Audio final : public ProfileEntry {
    public:
        static constexpr std::string_view KEY = "audio";

        Audio();

        // Both volumes full.
        void Reset() override;
        // Absent volumes read 0.
        void Load(JsonView data, int version) override;
        Json Save(const Engine::DateTime& timestamp) override;
        std::string_view key() const override { return KEY; }

        // 0 to 1; the music and sound-effect services clamp what they write here.
        float musicVolume() const { return m_musicVolume; }
        void SetMusicVolume(float value) { m_musicVolume = value; }
        float effectsVolume() const { return m_effectsVolume; }
        void SetEffectsVolume(float value) { m_effectsVolume = value; }

    private:
        float m_musicVolume = 1.0f;
        float m_effectsVolume = 1.0f;
    };

    // Makes both sub-sections reset and registers this section as the language provider.
    ProfileSettings();
    // Gives the provider registration back to the profile's own settings (or to nobody).
    ~ProfileSettings() override;

    void Reset() override;
    // For each sub-section in order: its member loads it, a missing (or null) member resets it. A member
    // that is not an object makes the whole section unreadable, so the profile resets both.
    void Load(JsonView data, int version) override;
    // {"general": {...}, "audio": {...}}.
    Json Save(const Engine::DateTime& timestamp) override;
    std::string_view key() const override { return KEY; }

    General& general() { return m_general; }
    const General& general() const { return m_general; }
    Audio& audio() { return m_audio; }
    const Audio& audio() const { return m_audio; }
    // The sub-sections in order: general, audio.
    const std::vector<ProfileEntry*>& entries() const { return m_entries; }

    // The language provider: the general sub-section's language, read and written in memory only.
    std::string language() const override { return m_general.language(); }
    void SetLanguage(const std::string& id) override { m_general.SetLanguage(id); }

private:
    General m_general;
    Audio m_audio;
    std::vector<ProfileEntry*> m_entries;
};

}  // namespace Corvane
