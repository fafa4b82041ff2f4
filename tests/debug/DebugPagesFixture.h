#pragma once
// One debug page shown in the popup "debugEntry" of the booted game, with the debug lock open, and the
// means to reach its rows as a tester would: by their titles (each row's object bears its title), scrolled
// into view before a tap, plus the container's toast and the profile file as it stands.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "debug/DebugControl.h"
#include "debug/DebugHeaderControl.h"
#include "debug/DebugPopupBase.h"
#include "engine/core/Node.h"
#include "engine/platform/FileSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/Json.h"
#include "tests/debug/DebugFixture.h"
#include "tests/support/SavedProfile.h"
#include "tests/support/UiDriver.h"

namespace DebugTest {

class DebugPagesFixture : public DebugFixture {
protected:
    // Boots quietly with the debug lock open.
    bool BootUnlocked() {
        if (!BootQuietly()) return false;
        Corvane::Cheats::SetUnlocked(true);
        return true;
    }
    // Shows a new page of that class in "debugEntry".
    template <class Page>
    Page& OpenPage() {
        auto page = std::make_shared<Page>();
        Open("debugEntry", Corvane::Params::Of("content", Corvane::DebugPopupBase::Content(page)));
        return *page;
    }
    static Corvane::DebugPopupContainer* Shown() { return Container("debugEntry"); }
    static Engine::Transform* Content() { return Shown() ? Shown()->contentContainer() : nullptr; }

    // The titles of the page's rows (spacers and headers left out) in order.
    static std::vector<std::string> RowTitles() {
        std::vector<std::string> titles;
        if (!Content()) return titles;
        for (Engine::Node* child : Content()->node().children()) {
            if (!child->activeSelf() || child->name() == "Spacer") continue;
            if (child->GetComponent<Corvane::DebugHeaderControl>()) continue;
            titles.push_back(child->name());
        }
        return titles;
    }
    // The row of that title, as its control class.
    template <class T>
    static T* Row(const std::string& title, int nth = 0) {
        if (!Content()) return nullptr;
        for (T* row : Content()->node().GetComponentsInChildren<T>(true))
            if (row->node().name() == title && nth-- == 0) return row;
        return nullptr;
    }

    // Scrolls the page so that the row holding `path` sits as near the middle of the view as it can.
    static void Reveal(const std::string& path) {
        Engine::Node* node = TestSupport::UiDriver::Find(path);
        Engine::ScrollRect* scroll = Shown() ? Shown()->node().GetComponentInChildren<Engine::ScrollRect>() : nullptr;
        if (!node || !scroll || !scroll->viewport() || !node->GetComponent<Engine::RectTransform>()) return;
        auto offset = [&](float position) {
            scroll->SetVerticalNormalizedPosition(position);
            scroll->StopMovement();
            Engine::Canvas::ForceUpdateCanvases();
            return Engine::RectTransformUtility::ScreenCentre(*node->GetComponent<Engine::RectTransform>()).y -
                   Engine::RectTransformUtility::ScreenCentre(*scroll->viewport()).y;
        };
        // The row's height over the view's middle moves one way with the scroll position; halve towards 0.
        const bool risesWithPosition = offset(1.0f) > offset(0.0f);
        float lo = 0.0f, hi = 1.0f;
        for (int i = 0; i < 24; ++i) {
            const float mid = (lo + hi) * 0.5f;
            if ((offset(mid) > 0.0f) == risesWithPosition)
                hi = mid;
            else
                lo = mid;
        }
        offset((lo + hi) * 0.5f);
    }
    // A tap on the row's part, scrolled into view first.
    bool Tap(const std::string& path) {
        Reveal(path);
        Step();
        return TestSupport::UiDriver::Tap(path);
    }
    // Replaces the text of the row's field by `text` (as selecting it all and typing over it does) and
    // ends the edit.
    bool Enter(const std::string& row, const std::string& text, const std::string& field = "InputField") {
        const std::string path = row + "/" + field;
        Reveal(path);
        Step();
        if (Engine::Node* node = TestSupport::UiDriver::Find(path))
            if (auto* input = node->GetComponent<Engine::InputField>()) input->SetTextWithoutNotify("");
        if (!TestSupport::UiDriver::Type(path, text)) return false;
        return TestSupport::UiDriver::Submit(path);
    }
    // Ends this game (as a quit does) and boots the next start on the same data folder.
    std::unique_ptr<TestSupport::Game> Restart() {
        const std::string folder = game().harness().dataFolder();
        m_saves = {};
        game().End();
        Engine::RuntimeOptions options = TestSupport::GameOptions();
        options.dataFolder = folder;
        auto next = std::make_unique<TestSupport::Game>(options);
        if (!next->Boot()) ADD_FAILURE() << "the next start did not reach its first screen";
        return next;
    }

    static std::string Toast() {
        return Shown() && Shown()->toastText() ? Shown()->toastText()->text() : std::string();
    }

    // The profile as its file holds it now.
    static std::optional<Corvane::Json> SavedProfile() { return TestSupport::ReadSavedProfile(); }
};

}  // namespace DebugTest
