#pragma once
// The booted game for the in-match tutorials: a new player (consent and terms settled) who goes from the
// splash straight into a match, a recording analytics back end, and helpers that tap items through the
// camera, read the saved profile and find the live tutorial sequences.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/AnalyticsManager.h"
#include "match/Board.h"
#include "match/Item.h"
#include "match/Level.h"
#include "profile/Profile.h"
#include "screens/MatchScreen.h"
#include "tests/support/GameFixture.h"
#include "tests/support/RecordingAnalyticsLogger.h"
#include "tests/support/SavedProfile.h"
#include "tutorials/TutorialManager.h"
#include "ui/navigation/ScreenManager.h"

namespace TutorialsTest {

class TutorialGameFixture : public TestSupport::GameFixture {
protected:
    // Boots a settled player at `level` who has played `played` matches; false when the game did not come up.
    bool BootPlayer(int level = 0, int played = 0) {
        if (!game().Boot()) return false;
        if (!Corvane::AnalyticsManager::instance) return false;
        m_analytics = Corvane::AnalyticsManager::instance->AddLogger<TestSupport::RecordingAnalyticsLogger>();
        Corvane::Profile& profile = Corvane::Profile::instance();
        profile.settings().general().SetConsent(Corvane::Consent::GRANTED);
        profile.player().SetTermsAccepted(true);
        profile.player().SetLevel(level);
        profile.player().stats().levelsPlayed = played;
        return true;
    }
    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
        const int frames = static_cast<int>(seconds / runtime().options().frameTime) + 1;
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    Corvane::MatchScreen* match() const {
        return Corvane::ScreenManager::instance
                   ? dynamic_cast<Corvane::MatchScreen*>(Corvane::ScreenManager::instance->GetScreen("match"))
                   : nullptr;
    }
    Corvane::Level& level() const { return *match()->level(); }
    static Corvane::TutorialManager& tutorials() { return *Corvane::TutorialManager::instance; }
    template <class T>
    static T* Sequence(const std::string& id) {
        return dynamic_cast<T*>(tutorials().GetSequence(id));
    }

    // A finger down on the item this coming frame and up the next; steps both frames.
    void Tap(const Corvane::Item& item) {
        const Engine::Vector3 p = Engine::Camera::main()->WorldToScreenPoint(item.transform().position());
        Engine::Input::TouchBegin(0, {p.x, p.y});
        Step();
        Engine::Input::TouchEnd(0, {p.x, p.y});
        Step();
    }
    std::vector<Corvane::Item*> PileItems() const {
        std::vector<Corvane::Item*> items;
        for (const auto& item : level().board()->items())
            if (item) items.push_back(item.get());
        return items;
    }
    // Whether the item wears the outline.
    static bool Outlined(const Corvane::Item& item) {
        for (const Engine::Renderer* renderer : item.node().GetComponentsInChildren<Engine::Renderer>(true))
            for (const auto& material : renderer->activeMaterials())
                if (material && material->shader() && material->shader()->name() == Corvane::Item::OUTLINE_SHADER)
                    return true;
        return false;
    }

    // The "ftueStep" reports as their step names, with the sequence name and type checked.
    std::vector<std::string> FtueSteps(const std::string& sequenceName) const {
        std::vector<std::string> steps;
        for (const auto& report : m_analytics->reports()) {
            if (report.name != "ftueStep" || !report.parameters) continue;
            const auto& p = *report.parameters;
            const auto* name = std::get_if<std::string>(p.Find("ftueSequenceName"));
            if (!name || *name != sequenceName) continue;
            const auto* type = std::get_if<std::string>(p.Find("ftueType"));
            const auto* step = std::get_if<std::string>(p.Find("ftueStepName"));
            steps.push_back((type ? *type : "?") + " " + (step ? *step : "?"));
        }
        return steps;
    }

    static std::optional<Corvane::Json> SavedProfile() { return TestSupport::ReadSavedProfile(); }
    // Whether the saved profile's list at `section`/`member` holds `value`.
    static bool SavedListHas(const std::string& section, const std::string& member, const std::string& value) {
        const std::optional<Corvane::Json> profile = SavedProfile();
        return profile && TestSupport::SavedListHas(*profile, section, member, value);
    }

    TestSupport::RecordingAnalyticsLogger& analytics() { return *m_analytics; }

private:
    TestSupport::RecordingAnalyticsLogger* m_analytics = nullptr;
};

}  // namespace TutorialsTest
