#pragma once
// The booted game for the screen and popup tests: the shipped resources, a recording analytics back end
// on the game's analytics manager from the moment the loader has gone (the splash has been shown but has
// not run a frame), and readers for the saved profile file and the recorded events.
//
//     class SplashTest : public ScreensFixture {};
//     TEST_F(SplashTest, ...) {
//         Engine::Preferences::SetString("UserCountry", "US");   // before the boot
//         ASSERT_TRUE(Boot());
//         RunUntil([&] { return splash()->state() == SplashScreen::State::TERMS_OF_SERVICE_CONFIRMATION; });
//     }
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/Json.h"
#include "profile/Profile.h"
#include "tests/support/GameFixture.h"
#include "tests/support/RecordingAnalyticsLogger.h"
#include "tests/support/SavedProfile.h"
#include "ui/navigation/PopupManager.h"
#include "ui/navigation/ScreenManager.h"

namespace ScreensTest {

using Report = TestSupport::RecordingAnalyticsLogger::Report;

class ScreensFixture : public TestSupport::GameFixture {
protected:
    // Boots to the first screen and starts recording analytics. False when the game did not come up.
    bool Boot() {
        if (!game().Boot()) {
            ADD_FAILURE() << "the game did not reach its first screen";
            return false;
        }
        if (!Corvane::AnalyticsManager::instance) {
            ADD_FAILURE() << "no analytics manager";
            return false;
        }
        m_analytics = Corvane::AnalyticsManager::instance->AddLogger<TestSupport::RecordingAnalyticsLogger>();
        return m_analytics != nullptr;
    }

    // Steps frames until `done` holds, at most `seconds` of frames; whether it held.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
        const int frames = static_cast<int>(seconds / runtime().options().frameTime) + 1;
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    // The profile as its file holds it now.
    static std::optional<Corvane::Json> SavedProfile() { return TestSupport::ReadSavedProfile(); }
    // One member of the saved profile by path ("settings/general/consent"); null when missing.
    static Corvane::Json Saved(const std::string& path) {
        std::optional<Corvane::Json> profile = SavedProfile();
        if (!profile) return nullptr;
        const Corvane::Json* at = &*profile;
        std::size_t start = 0;
        while (start <= path.size()) {
            const std::size_t end = path.find('/', start);
            const std::string key = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!at->is_object() || !at->contains(key)) return nullptr;
            at = &(*at)[key];
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return *at;
    }

    // The recorded events of that name, in order.
    std::vector<Report> Events(const std::string& name) const {
        std::vector<Report> found;
        if (!m_analytics) return found;
        for (const Report& report : m_analytics->reports())
            if (report.name == name) found.push_back(report);
        return found;
    }
    // The caller's parameters of an event as "key=value" texts in order (texts quoted, floats as "float"):
    // the first `count` of them, since the back ends add the common player parameters after them.
    static std::vector<std::string> Describe(const Report& report, std::size_t count) {
        std::vector<std::string> out;
        if (!report.parameters) return out;
        for (const auto& [key, value] : report.parameters->entries()) {
            if (out.size() == count) break;
            std::string text;
            if (const auto* s = std::get_if<std::string>(&value))
                text = "\"" + *s + "\"";
            else if (const auto* i = std::get_if<std::int32_t>(&value))
                text = std::to_string(*i);
            else if (const auto* b = std::get_if<bool>(&value))
                text = *b ? "true" : "false";
            else
                text = "float";
            out.push_back(key + "=" + text);
        }
        return out;
    }
    // The "uiInteraction" events as their three keys and values.
    std::vector<std::vector<std::string>> UiInteractions() const {
        std::vector<std::vector<std::string>> out;
        for (const Report& report : Events("uiInteraction")) out.push_back(Describe(report, 3));
        return out;
    }

    TestSupport::RecordingAnalyticsLogger& analytics() { return *m_analytics; }
    static Corvane::PopupManager& popups() { return *Corvane::PopupManager::instance; }
    static std::string CurrentPopup() {
        return Corvane::PopupManager::instance ? Corvane::PopupManager::instance->currentPopupName() : "";
    }
    template <class T>
    static T* ScreenOf(const std::string& id) {
        if (!Corvane::ScreenManager::instance) return nullptr;
        return dynamic_cast<T*>(Corvane::ScreenManager::instance->GetScreen(id));
    }

private:
    TestSupport::RecordingAnalyticsLogger* m_analytics = nullptr;
};

}  // namespace ScreensTest
