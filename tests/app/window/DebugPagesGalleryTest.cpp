// Every debug page drawn in the window as a tester sees it, over the splash. With $TESSAVALE_WINDOW_SHOTS set,
// every picture is kept there under the page's title (docs/debug/ holds them).
#include <functional>
#include <memory>
#include <string>

#include "boot/BootTrace.h"
#include "boot/GameComponents.h"
#include "debug/Cheats.h"
#include "debug/DebugAISimulationPopup.h"
#include "debug/DebugAdvertisingPopup.h"
#include "debug/DebugAvatarsPopup.h"
#include "debug/DebugBonusFtuePopup.h"
#include "debug/DebugBoostersPopup.h"
#include "debug/DebugCloudSave.h"
#include "debug/DebugConfigPopup.h"
#include "debug/DebugDailyTasksPopup.h"
#include "debug/DebugEmotesPopup.h"
#include "debug/DebugFreeBoosterBoxPopup.h"
#include "debug/DebugGeneralPopup.h"
#include "debug/DebugNotificationsPopup.h"
#include "debug/DebugPlayerStatsPopup.h"
#include "debug/DebugProfilePopup.h"
#include "debug/DebugProgressGatesPopup.h"
#include "debug/DebugPrototypePopup.h"
#include "debug/DebugPurchasesPopup.h"
#include "debug/DebugRatingPopup.h"
#include "debug/DebugRemoteDataPopup.h"
#include "debug/DebugSegmentationPopup.h"
#include "debug/DebugStagesPopup.h"
#include "debug/DebugTimePopup.h"
#include "debug/DebugTrophyProgressPopup.h"
#include "debug/DebugTutorialsPopup.h"
#include "debug/DebugVersionUpdatePopup.h"
#include "engine/core/SceneManager.h"
#include "profile/Profile.h"
#include "tests/app/window/WindowTestFixture.h"
#include "ui/navigation/Params.h"
#include "ui/navigation/PopupManager.h"

namespace WindowTests {
namespace {

// Runs one test body over a table of debug pages, each opened in the shared "debugEntry" popup and
// pictured. A PageCase pairs the expected title with a factory, and Page<P>() builds such pairs
// for the list at the end. The test boots the game, settles consent, unlocks the cheats, and only
// then calls the factory, so a page is never constructed before the game is up. The title serves
// three times: it is checked against the page's own, names the picture, and names the test case.
struct PageCase {
    const char* title;
    std::function<std::shared_ptr<Corvane::DebugPopupBase>()> make;
};

// P has to derive from DebugPopupBase and be default-constructible, since the lambda makes it
// without arguments and returns it as a pointer to the base.
template <class P>
PageCase Page(const char* title) {
    // Only the pointer to the title is stored, so it must outlive the test run; the string
    // literals passed below do.
    return {title, [] { return std::make_shared<P>(); }};
}

class DebugPagesGalleryTest : public WindowTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(DebugPagesGalleryTest, ThePageShowsInTheDebugPopup) {
    Corvane::BootTrace trace;
    Corvane::RegisterGameComponents();
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Boot"));
    // Waits at most 600 frames for a named screen, so a boot that never gets there fails at the
    // next assertion.
    for (int frame = 0; frame < 600 && Corvane::BootTrace::CurrentScreen().empty(); ++frame) Step(1);
    ASSERT_FALSE(Corvane::BootTrace::CurrentScreen().empty());
    Corvane::Profile::instance().settings().general().SetConsent(Corvane::Consent::GRANTED);
    Corvane::Profile::instance().player().SetTermsAccepted(false);  // the splash waits under the popup
    Corvane::Cheats::SetUnlocked(true);
    Step(5);
    std::shared_ptr<Corvane::DebugPopupBase> page = GetParam().make();
    // Compares text, not pointers, because title() returns a std::string. A page renamed without
    // its entry in the list below stops here, before any picture is kept under the old name.
    ASSERT_EQ(page->title(), GetParam().title);
    // The popup is generic; the page travels in the "content" parameter and decides which rows
    // appear.
    Corvane::PopupManager::instance->Show("debugEntry", {}, "content", Corvane::DebugPopupBase::Content(page));
    Step(60);
    ASSERT_EQ(Corvane::PopupManager::instance->currentPopupName(), "debugEntry");
    const Engine::RgbaImage shot = Capture();
    // A copy, since the title itself is constant. Spaces become hyphens for the picture's name:
    // "Free Booster Box" gives "Free-Booster-Box".
    std::string name = GetParam().title;
    for (char& c : name)
        if (c == ' ') c = '-';
    Keep(shot, name);
    // The point lies beside the rows, so one check serves all pages whatever they list.
    EXPECT_TRUE(PixelIs(shot, 46, 320, {17, 17, 19}, 3));  // the popup's window beside the rows
}

// A new page needs only its header and one entry here, with the exact text its title() returns.
INSTANTIATE_TEST_SUITE_P(
    Pages, DebugPagesGalleryTest,
    ::testing::Values(
        Page<Corvane::DebugPrototypePopup>("Prototype"), Page<Corvane::DebugAISimulationPopup>("AI Simulation"),
        Page<Corvane::DebugConfigPopup>("Configuration"), Page<Corvane::DebugRemoteDataPopup>("Remote Data"),
        Page<Corvane::DebugProfilePopup>("Profile"), Page<Corvane::DebugPlayerStatsPopup>("Player Stats"),
        Page<Corvane::DebugBoostersPopup>("Boosters"), Page<Corvane::DebugAvatarsPopup>("Avatars"),
        Page<Corvane::DebugEmotesPopup>("Emotes"), Page<Corvane::DebugStagesPopup>("Stages"),
        Page<Corvane::DebugPurchasesPopup>("Purchases"), Page<Corvane::DebugAdvertisingPopup>("Advertising"),
        Page<Corvane::DebugCloudSave>("Cloud Save"), Page<Corvane::DebugNotificationsPopup>("Notifications"),
        Page<Corvane::DebugRatingPopup>("Rating"), Page<Corvane::DebugSegmentationPopup>("Segmentation"),
        Page<Corvane::DebugVersionUpdatePopup>("Version Update"), Page<Corvane::DebugGeneralPopup>("General"),
        Page<Corvane::DebugTimePopup>("Server Time"), Page<Corvane::DebugTrophyProgressPopup>("Trophy Progress"),
        Page<Corvane::DebugFreeBoosterBoxPopup>("Free Booster Box"), Page<Corvane::DebugBonusFtuePopup>("Bonus Ftue"),
        Page<Corvane::DebugDailyTasksPopup>("Daily Tasks"), Page<Corvane::DebugTutorialsPopup>("Tutorials"),
        Page<Corvane::DebugProgressGatesPopup>("Progress Gates")),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a case name, and each name
        // must be unique. Dropping the other characters turns "AI Simulation" into "AISimulation",
        // so two titles must differ in more than their spaces.
        std::string name;
        // The cast in the test below matters because std::isalnum is undefined for negative char
        // values.
        for (char c : std::string(info.param.title))
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        return name;
    });

}  // namespace
}  // namespace WindowTests
