#pragma once
// The booted game for the debug menu's tests: a salt of the test's own (registered as a secret, so a log
// line holding it fails the test), the first screen up with consent and terms settled so that no other
// popup opens, and helpers to open the menu, find its rows and count profile saves.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "debug/Cheats.h"
#include "debug/DebugPopupContainer.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Preferences.h"
#include "foundation/TutorialSequences.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "tests/support/GameFixture.h"
#include "ui/navigation/PopupManager.h"

namespace DebugTest {

inline constexpr const char* TEST_SALT = "TestPepperSalt42";

class DebugFixture : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        Engine::BuildSettings::Set(Corvane::Cheats::SALT_SETTING, TEST_SALT);
        TestSupport::GameFixture::SetUp();
        game().harness().RegisterSecret(TEST_SALT);
    }
    void TearDown() override {
        m_saves = {};
        TestSupport::GameFixture::TearDown();
        Engine::BuildSettings::Unset(Corvane::Cheats::SALT_SETTING);
    }

    // Boots to the first screen with nothing else to open on top of it.
    bool BootQuietly() {
        if (!game().Boot()) {
            ADD_FAILURE() << "the game did not reach its first screen";
            return false;
        }
        Corvane::Profile::instance().settings().general().SetConsent(Corvane::Consent::GRANTED);
        Corvane::Profile::instance().player().SetTermsAccepted(true);
        // The first match's lessons would cover the screen; the menu's tests start past them.
        Corvane::TutorialSequences::CompleteMainSequences();
        Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::MAIN_SCREEN, false);
        Step(3);
        m_saves = Corvane::Profile::OnPostSave.Subscribe(nullptr, [this](bool) { ++m_saveCount; });
        return true;
    }

    struct Closed {
        bool canceled;
        Corvane::Params param;
    };
    // Opens a popup with a recording callback and lets it finish appearing.
    void Open(const std::string& id, const Corvane::Params& param = Corvane::Params(),
              std::optional<Closed>* closed = nullptr) {
        std::optional<Closed>* into = closed ? closed : &m_closed;
        into->reset();
        popups().Show(
            id,
            [into](bool canceled, const Corvane::Params& back) {
                *into = Closed{canceled, back};
            },
            param, false);
        RunFor(1.0);
    }

    static Corvane::PopupManager& popups() { return *Corvane::PopupManager::instance; }
    static std::string CurrentPopup() { return popups().currentPopupName(); }
    static Corvane::DebugPopupContainer* Container(const std::string& id) {
        return dynamic_cast<Corvane::DebugPopupContainer*>(popups().GetPopup(id));
    }
    int saves() const { return m_saveCount; }

    std::optional<Closed> m_closed;
    Engine::Subscription m_saves;

private:
    int m_saveCount = 0;
};

}  // namespace DebugTest
