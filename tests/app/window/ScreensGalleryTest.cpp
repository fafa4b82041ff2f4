// Each screen and popup of the game drawn in the window, as a player sees it. With $TESSAVALE_WINDOW_SHOTS
// set, every picture is kept there under its registry id (docs/screens/ holds the pictures of the game).
#include <string>
#include <vector>

#include "boot/BootTrace.h"
#include "boot/GameComponents.h"
#include "engine/core/SceneManager.h"
#include "foundation/TutorialSequences.h"
#include "match/Level.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "screens/TargetedAdsPopup.h"
#include "sdk/purchasing/LocalPurchaseService.h"
#include "tests/app/window/WindowTestFixture.h"
#include "ui/navigation/Params.h"
#include "ui/navigation/PopupManager.h"
#include "ui/navigation/ScreenManager.h"

namespace WindowTests {
namespace {

const Rgb PANEL{36, 54, 94};  // the dialogs' panel, #24365E

class ScreensGalleryTest : public WindowTest {
protected:
    // Boots in the window; the splash then runs with the consent and terms as given.
    void BootWith(Corvane::Consent consent, bool termsAccepted) {
        Corvane::RegisterGameComponents();
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Boot"));
        for (int frame = 0; frame < 600 && Corvane::BootTrace::CurrentScreen().empty(); ++frame) Step(1);
        ASSERT_FALSE(Corvane::BootTrace::CurrentScreen().empty());
        Corvane::Profile::instance().settings().general().SetConsent(consent);
        Corvane::Profile::instance().player().SetTermsAccepted(termsAccepted);
    }
    void Keep(const std::string& id) {
        const Engine::RgbaImage shot = Capture();
        WindowTest::Keep(shot, id);
        m_shot = shot;
    }
    Engine::RgbaImage m_shot;
};

TEST_F(ScreensGalleryTest, TheSplashAsksToAcceptTheTerms) {
    Corvane::BootTrace trace;
    BootWith(Corvane::Consent::GRANTED, false);
    Step(60);
    Keep("splash");
    EXPECT_TRUE(PixelIs(m_shot, 4, 636, {27, 42, 74}, 2));  // the splash's background at the top
    EXPECT_TRUE(PixelIs(m_shot, 4, 100, PANEL, 2));         // the terms panel along the bottom
}

struct PopupCase {
    const char* id;
    Corvane::Params param;
};

class PopupGalleryTest : public ScreensGalleryTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(PopupGalleryTest, ThePopupShowsOverTheDimmedScreen) {
    Corvane::BootTrace trace;
    BootWith(Corvane::Consent::GRANTED, false);  // the splash waits on its terms under the popup
    Step(5);
    ASSERT_TRUE(Corvane::PopupManager::instance);
    Corvane::PopupManager::instance->Show(GetParam().id, {}, GetParam().param, false);
    Step(60);
    ASSERT_EQ(Corvane::PopupManager::instance->currentPopupName(), GetParam().id);
    Keep(GetParam().id);
    EXPECT_TRUE(PixelIs(m_shot, 4, 636, {7, 10, 18}, 3));  // the splash under the dimmer
    EXPECT_TRUE(PixelIs(m_shot, 40, 320, PANEL, 3));       // the dialog's panel across the middle
}

INSTANTIATE_TEST_SUITE_P(
    Popups, PopupGalleryTest,
    ::testing::Values(
        PopupCase{"targetedAdsConsent", Corvane::Params::Of("mode", Corvane::TargetedAdsPopup::Mode::CONSENT)},
        PopupCase{"targetedAdsRewardedVideo", Corvane::Params()}, PopupCase{"mandatoryUpdate", Corvane::Params()},
        PopupCase{"suggestedUpdate", Corvane::Params()}, PopupCase{"deleteAccountWarning", Corvane::Params()},
        PopupCase{"deleteAccountAccept", Corvane::Params()}, PopupCase{"deleteAccountConfirmation", Corvane::Params()},
        PopupCase{"deleteAccountConnection", Corvane::Params()}, PopupCase{"rateUs", Corvane::Params()},
        PopupCase{"userSupportFeedback", Corvane::Params()}, PopupCase{"settings", Corvane::Params()},
        PopupCase{"languageSelection", Corvane::Params()}, PopupCase{"supportCode", Corvane::Params()}),
    [](const auto& info) { return std::string(info.param.id); });

// The store with the local store's products for sale.
TEST_F(ScreensGalleryTest, TheStoreListsItsProductsWithTheirPrices) {
    Sdk::LocalPurchaseService& store = Sdk::LocalPurchaseService::Shared();
    store.ScriptInitialize(Sdk::LocalAnswer::Succeed());
    const std::pair<const char*, const char*> prices[] = {
        {"coinPack100", "$0.99"},   {"coinPack500", "$4.99"}, {"coinPack1000", "$9.99"},   {"coinPack2500", "$19.99"},
        {"coinPack6500", "$49.99"}, {"doublePack", "$7.99"},  {"beginnerBundle", "$2.99"}, {"removeAds", "$3.99"}};
    for (const auto& [id, price] : prices) store.SetProduct(id, {{price, 1.0, "USD", id, ""}, true, std::nullopt, 30});
    Corvane::BootTrace trace;
    BootWith(Corvane::Consent::GRANTED, false);
    Step(5);
    Corvane::PopupManager::instance->Show("store", {}, Corvane::Params(), false);
    Step(90);
    ASSERT_EQ(Corvane::PopupManager::instance->currentPopupName(), "store");
    Keep("store");
    EXPECT_TRUE(PixelIs(m_shot, 4, 636, {7, 10, 18}, 3));  // the splash under the dimmer
    EXPECT_TRUE(PixelIs(m_shot, 17, 320, PANEL, 3));       // the store's panel along its left side
}

// A new player's first match, straight from the splash, and its two popups over the running match.
class MatchGalleryTest : public ScreensGalleryTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MatchGalleryTest, TheMatchAndItsPopupsShowOverThePile) {
    Corvane::BootTrace trace;
    BootWith(Corvane::Consent::GRANTED, true);
    for (int frame = 0; frame < 120 && Corvane::BootTrace::CurrentScreen() != "match"; ++frame) Step(1);
    ASSERT_EQ(Corvane::BootTrace::CurrentScreen(), "match");
    Step(150);  // the transition has gone and the first turn runs
    const std::string id = GetParam();
    if (id != "match") {
        Corvane::PopupManager::instance->Show(id, {}, Corvane::Params(), false);
        Step(60);
        ASSERT_EQ(Corvane::PopupManager::instance->currentPopupName(), id);
    }
    Keep(id);
    if (id == "match")
        EXPECT_FALSE(PixelIs(m_shot, 180, 320, {27, 42, 74}, 2));  // the pile, not a cover
    else
        EXPECT_TRUE(PixelIs(m_shot, 40, 320, PANEL, 3));
}

INSTANTIATE_TEST_SUITE_P(Match, MatchGalleryTest, ::testing::Values("match", "quickSettings", "levelQuitConfirmation"));

// Around the match: the first match given up leads to the post-match screen; a player with boosters in
// stock sees the pre-match screen, and over it the avatar and nickname popups it opens.
class MatchFlowGalleryTest : public ScreensGalleryTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MatchFlowGalleryTest, TheScreenShowsAsThePlayerMeetsIt) {
    Corvane::BootTrace trace;
    BootWith(Corvane::Consent::GRANTED, true);
    // A player past the first lessons, the main screen still closed: the splash still leads into a match.
    // Completing the later menu lessons too opens what they unlock; this player has none of it yet.
    Corvane::TutorialSequences::CompleteMainSequences();
    for (Corvane::ProgressGate gate :
         {Corvane::ProgressGate::MAIN_SCREEN, Corvane::ProgressGate::PRE_MATCH, Corvane::ProgressGate::COMBO,
          Corvane::ProgressGate::BOOSTERS, Corvane::ProgressGate::BONUS_ITEMS})
        Corvane::ProgressGateManager::SetOpen(gate, false);
    for (int frame = 0; frame < 120 && Corvane::BootTrace::CurrentScreen() != "match"; ++frame) Step(1);
    ASSERT_EQ(Corvane::BootTrace::CurrentScreen(), "match");
    Step(150);
    const std::string id = GetParam();
    if (id == "postMatch") {
        Corvane::Level* level = Engine::SceneManager::FindComponentOfType<Corvane::Level>(true);
        ASSERT_NE(level, nullptr);
        level->Abort();
        for (int frame = 0; frame < 600 && Corvane::BootTrace::CurrentScreen() != "postMatch"; ++frame) Step(1);
        ASSERT_EQ(Corvane::BootTrace::CurrentScreen(), "postMatch");
        Step(240);  // the result animation has played
        Keep(id);
        EXPECT_TRUE(PixelIs(m_shot, 4, 4, {59, 43, 79}, 3));  // the background of a match given up
        return;
    }
    Corvane::Profile& profile = Corvane::Profile::instance();
    Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::BOOSTERS, true);
    profile.boosters().Add(Corvane::BoosterType::LIGHTNING_STORM, 3);
    profile.boosters().Add(Corvane::BoosterType::MAGIC_WAND, 0);
    profile.boosters().Add(Corvane::BoosterType::MAGIC_TIME, 1);
    profile.boosters().SetSelected(Corvane::BoosterType::MAGIC_WAND);
    profile.player().SetNickname("GoldOwl07");
    profile.player().stats().currentWinStreak = 4;
    profile.player().stats().longestWinStreak = 9;
    Corvane::ScreenManager::instance->SetScreen("preMatch", true);
    Step(30);
    ASSERT_EQ(Corvane::BootTrace::CurrentScreen(), "preMatch");
    if (id != "preMatch") {
        Corvane::PopupManager::instance->Show(id, {}, Corvane::Params(), false);
        Step(60);
        ASSERT_EQ(Corvane::PopupManager::instance->currentPopupName(), id);
    }
    Keep(id);
    if (id == "preMatch")
        EXPECT_TRUE(PixelIs(m_shot, 4, 4, {27, 42, 74}, 3));  // the screen's background at the bottom
    else
        EXPECT_TRUE(PixelIs(m_shot, 30, 320, PANEL, 3));  // the dialog's panel beside its content
}

INSTANTIATE_TEST_SUITE_P(Flow, MatchFlowGalleryTest,
                         ::testing::Values("postMatch", "preMatch", "avatarSelection", "nicknameSelection"));

}  // namespace
}  // namespace WindowTests
