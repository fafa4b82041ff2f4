// A new player's road (tests/support/MainRoad.h) walked in the window, each settled screen, popup, reward
// and lesson step drawn and looked at as a player sees it. With $TESSAVALE_WINDOW_SHOTS set, every
// picture is kept there as <two-digit place on the road>-<moment> (docs/road/ holds them).
#include <set>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "match/Level.h"
#include "tests/app/window/WindowTestFixture.h"
#include "tests/support/MainRoad.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialSequence.h"
#include "tutorials/TutorialStep.h"

namespace WindowTests {
namespace {

using Moment = TestSupport::MainRoad::Moment;

const Rgb BACKGROUND{27, 42, 74};      // the menu screens' background, #1B2A4A
const Rgb PANEL{36, 54, 94};           // the dialogs' and the lessons' panel, #24365E
const Rgb PLAY_GREEN{61, 190, 110};    // the main screen's play button, #3DBE6E
const Rgb RESULT_GREEN{61, 190, 107};  // the post-match screen's button, #3DBE6B
const Rgb WON{31, 78, 121};            // the post-match background of a match won, #1F4E79
const Rgb LOST{59, 43, 79};            // and of a match lost, #3B2B4F
const Rgb DIMMED_SPLASH{7, 10, 18};    // the splash under a popup's dimmer

// How many distinct colours the picture holds, on a grid of every fourth pixel.
int Colours(const Engine::RgbaImage& image) {
    std::set<int> seen;
    for (int y = 0; y < image.height; y += 4)
        for (int x = 0; x < image.width; x += 4) {
            const std::uint8_t* p = image.At(x, y);
            seen.insert(p[0] << 16 | p[1] << 8 | p[2]);
        }
    return static_cast<int>(seen.size());
}

// The share of the band of screen rows [from, to) that differs from `ground`, on a grid of every second pixel.
double Covered(const Engine::RgbaImage& image, int from, int to, Rgb ground) {
    int covered = 0, all = 0;
    for (int y = from; y < to; y += 2)
        for (int x = 0; x < image.width; x += 2, ++all)
            if (!Near(PixelAt(image, static_cast<float>(x), static_cast<float>(y)), ground, 12)) ++covered;
    return all ? static_cast<double>(covered) / all : 0.0;
}

class MainRoadWindowTest : public WindowTest {
protected:
    // The road's frames go through the window host, drawn and presented, except the long stretches of
    // play in a match once it has been pictured and while no lesson runs: those run on the same runtime
    // with the window set aside (drawing each of their thousands of frames would take minutes), and the
    // window draws again for the lessons, the match's end and every screen after it.
    void Frame() {
        if (!SetAside()) {
            Step(1);
            return;
        }
        Engine::Runtime& runtime = harness().runtime();
        runtime.SetHost(nullptr);
        harness().Step();
        runtime.SetHost(&host());
    }
    bool SetAside() const {
        const Corvane::Level* level = TestSupport::MainRoad::LiveLevel();
        if (!m_road || m_road->Screen() != "match" || !level) return false;
        if (level->state() < Corvane::Level::State::ROUND_INTRO || level->state() > Corvane::Level::State::ROUND_OUTRO)
            return false;
        if (Corvane::TutorialManager::instance && Corvane::TutorialManager::instance->AnySequenceActive()) return false;
        const std::string inPlay = "match" + std::to_string(m_road->Visits("match"));
        for (const Moment& moment : m_road->moments())
            if (moment.name == inPlay) return true;
        return false;
    }

    void Look(const Moment& moment) {
        const Engine::RgbaImage shot = Capture();
        const std::size_t place = m_names.size() + 1;
        Keep(shot, (place < 10 ? "0" : "") + std::to_string(place) + "-" + moment.name);
        m_names.push_back(moment.name);
        SCOPED_TRACE(moment.name);
        // Something is drawn: not one flat colour, not a black frame.
        EXPECT_GT(Colours(shot), 40);
        if (!moment.popup.empty()) {
            EXPECT_TRUE(PixelIs(shot, 4, 636, DIMMED_SPLASH, 3));  // the screen under the dimmer
            EXPECT_TRUE(PixelIs(shot, 40, 320, PANEL, 3));         // the dialog's panel across the middle
        } else if (!moment.overlay.empty()) {
            EXPECT_FALSE(PixelIs(shot, 100, 60, PLAY_GREEN, 20));            // the main screen lies dimmed under it
            EXPECT_GT(Covered(shot, 200, 440, PixelAt(shot, 4, 320)), 0.2);  // the reward across the middle
        } else if (!moment.lesson.empty()) {
            EXPECT_TRUE(LessonPanel(shot, moment)) << "the lesson's text box";
        } else if (moment.screen == "postMatch") {
            const bool won = !m_road->results.empty() && m_road->results.back() == Corvane::LevelResult::PLAYER_WON;
            EXPECT_TRUE(PixelIs(shot, 4, 4, won ? WON : LOST, 3));  // the background of the result
            EXPECT_TRUE(PixelIs(shot, 100, 60, RESULT_GREEN, 3));   // the button along the bottom
        } else if (moment.screen == "main") {
            EXPECT_TRUE(PixelIs(shot, 4, 4, BACKGROUND, 3));
            EXPECT_TRUE(PixelIs(shot, 100, 60, PLAY_GREEN, 6));  // the play button, no dimmer over it
        } else if (moment.screen == "match") {
            // The pile across the middle of the screen over the dark floor at its bottom-left corner.
            EXPECT_GT(Covered(shot, 200, 440, PixelAt(shot, 4, 4)), 0.05);
        } else {
            ADD_FAILURE() << "no look for a moment on " << moment.screen;
        }
    }
    // The lesson's text box: most of its panel is bare panel colour around the words and the portrait.
    ::testing::AssertionResult LessonPanel(const Engine::RgbaImage& shot, const Moment& moment) const {
        Corvane::TutorialSequence* lesson = Corvane::TutorialManager::instance->GetSequence(moment.lesson);
        Engine::Node* box =
            lesson && lesson->step(moment.step) ? lesson->step(moment.step)->node().FindInSubtree("TextBox") : nullptr;
        if (!box) return ::testing::AssertionFailure() << "no text box";
        if (Engine::Node* panel = box->FindInSubtree("Panel")) box = panel;
        const auto corners = Engine::RectTransform::Of(*box)->GetWorldCorners();
        int bare = 0, all = 0;
        for (float y = corners[0].y + 4; y < corners[1].y - 4; y += 2)
            for (float x = corners[0].x + 4; x < corners[3].x - 4; x += 2, ++all)
                if (Near(PixelAt(shot, x, y), PANEL, 10)) ++bare;
        if (all > 0 && bare * 2 > all) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << bare << " of " << all << " points of the box are bare panel";
    }

    TestSupport::MainRoad* m_road = nullptr;
    std::vector<std::string> m_names;
};

TEST_F(MainRoadWindowTest, ANewPlayersRoadIsDrawnAtEveryScreenPopupRewardAndLesson) {
    TestSupport::MainRoad road([this] { Frame(); }, [this](const Moment& moment) { Look(moment); });
    m_road = &road;
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.Walk());
    EXPECT_EQ(m_names, (std::vector<std::string>{
                           "splash1-targetedAdsConsent",
                           "match1-basicGameplay-1",
                           "match1-basicGameplay-2",
                           "postMatch1",
                           "main1-CoinRewardOverlay",
                           "main1-friendIntro-1",
                           "main1-friendIntro-2",
                           "match2-combo-1",
                           "match2-combo-2",
                           "match2",
                           "postMatch2",
                           "main2-BoosterRewardOverlay",
                           "main2-boosterUnlocked-1",
                           "preMatch1-boosterSelection-1",
                           "match3-boosters-1",
                           "match3-boosters-2",
                           "match3",
                           "postMatch3",
                           "main3",
                       }));
}

}  // namespace
}  // namespace WindowTests
