// The real game in the window: it boots to its first screen and draws it, `tessavale play` writes its
// screenshot and refuses to run without a display; and the sound device's mixer follows the audio model.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/PlayCommand.h"
#include "app/PortraitCommand.h"
#include "boot/BootTrace.h"
#include "boot/GameComponents.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Runtime.h"
#include "engine/window/AudioOutput.h"
#include "engine/window/PngFile.h"
#include "tests/app/window/WindowTestFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "ui/navigation/ConnectionErrorOverlay.h"

namespace WindowTests {
namespace {

const Rgb SPLASH{27, 42, 74};  // the splash screen's background, #1B2A4A

class BootInWindowTest : public WindowTest {};

TEST_F(BootInWindowTest, TheGameBootsToItsFirstScreenAndDrawsIt) {
    Corvane::RegisterGameComponents();
    Corvane::BootTrace trace;
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Boot"));
    for (int frame = 0; frame < 600 && Corvane::BootTrace::CurrentScreen().empty(); ++frame) Step(1);
    ASSERT_FALSE(Corvane::BootTrace::CurrentScreen().empty());
    Step(2);
    const Engine::RgbaImage shot = Capture();
    Keep(shot, "boot-first-screen");
    // The first screen covers the whole window: its background shows along the top and bottom edges.
    for (float x : {2.0f, 180.0f, 357.0f})
        for (float y : {2.0f, 637.0f}) EXPECT_TRUE(PixelIs(shot, x, y, SPLASH, 2));
}

TEST_F(BootInWindowTest, TheOfflineNoticeShowsItsLocalisedTextOverTheDimmedScreen) {
    Corvane::RegisterGameComponents();
    Corvane::BootTrace trace;
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Boot"));
    for (int frame = 0; frame < 600 && Corvane::BootTrace::CurrentScreen().empty(); ++frame) Step(1);
    ASSERT_TRUE(Corvane::ConnectionErrorOverlay::instance);
    Corvane::ConnectionErrorOverlay::instance->Show();
    Step(2);
    const Engine::RgbaImage shot = Capture();
    Keep(shot, "offline-notice");
    // The splash at 15% through the 85% black dimmer: #1B2A4A becomes (4, 6, 11).
    EXPECT_TRUE(PixelIs(shot, 10, 10, {4, 6, 11}, 2));
    // "No connection" in white across the title's band (64 units of 1920 at 640 pixels: about 21 pixels).
    int title = 0, elsewhere = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const std::uint8_t* p = shot.At(x, y);
            if (p[0] < 200 || p[1] < 200 || p[2] < 200) continue;
            const int screenY = shot.height - 1 - y;
            (std::abs(screenY - 360) < 20 ? title : elsewhere) += 1;
        }
    EXPECT_GT(title, 150);
    EXPECT_GT(elsewhere, 150);  // the message below it
}

class PlayCommandTest : public ::testing::Test {
protected:
    static int Play(std::vector<std::string> args) {
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        return Tessavale::RunPlay(static_cast<int>(argv.size()), argv.data());
    }
};

TEST_F(PlayCommandTest, AScreenshotRunIsAPngOfTheBootedGame) {
    std::string reason;
    ASSERT_TRUE(TestSupport::VirtualDisplay::Ensure(&reason)) << reason;
    TestSupport::TempFolder folder;
    const std::string png = folder.path() + "/shot.png";
    ASSERT_EQ(Play({"play", "--data", folder.path() + "/data", "--width", "270", "--height", "480", "--screenshot", png,
                    "--frames", "180"}),
              0);
    Engine::RgbaImage image;
    ASSERT_TRUE(Engine::PngFile::Read(png, image));
    EXPECT_EQ(image.width, 270);
    EXPECT_EQ(image.height, 480);
    // A new player's first start: the splash under the dimmer, asking for consent (the green "Allow").
    EXPECT_TRUE(PixelIs(image, 5, 475, {7, 10, 18}, 4));
    EXPECT_TRUE(PixelIs(image, 228, 145, {61, 190, 110}, 8));
}

TEST_F(PlayCommandTest, WithoutADisplayItSaysSoAndEndsWithTwo) {
    // A display that does not exist (an unset one would fall back to the machine's first display), and no
    // Wayland either: SDL is left with its drawing-nowhere driver, which is no display to play on.
    const char* display = std::getenv("DISPLAY");
    const std::string saved = display ? display : "";
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const std::string savedWayland = wayland ? wayland : "";
    setenv("DISPLAY", ":65000", 1);
    unsetenv("WAYLAND_DISPLAY");
    // The X11 driver alone, then the fallback as it comes.
    for (const char* driver : {"x11", ""}) {
        if (*driver)
            setenv("SDL_VIDEODRIVER", driver, 1);
        else
            unsetenv("SDL_VIDEODRIVER");
        TestSupport::TempFolder folder;
        testing::internal::CaptureStderr();
        const int status = Play({"play", "--data", folder.path(), "--screenshot", folder.path() + "/none.png"});
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 2) << driver;
        EXPECT_NE(said.find("no display"), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_FALSE(std::filesystem::exists(folder.path() + "/none.png"));
    }
    unsetenv("SDL_VIDEODRIVER");
    if (saved.empty())
        unsetenv("DISPLAY");
    else
        setenv("DISPLAY", saved.c_str(), 1);
    if (!savedWayland.empty()) setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
}

TEST_F(PlayCommandTest, BadArgumentsAreRefusedWithTheUsage) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(Play({"play", "--width", "wide"}), 2);
    EXPECT_EQ(Play({"play", "--frames"}), 2);
    EXPECT_EQ(Play({"play", "--colour", "red"}), 2);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("usage: tessavale play"), std::string::npos);
}

TEST_F(PlayCommandTest, PortraitsAreRenderedForEveryCatalogueItemOnAClearBackground) {
    std::string reason;
    ASSERT_TRUE(TestSupport::VirtualDisplay::Ensure(&reason)) << reason;
    TestSupport::TempFolder folder;
    std::vector<std::string> args{"portraits", "--out", folder.path(), "--size", "32"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    ASSERT_EQ(Tessavale::RunPortraits(static_cast<int>(argv.size()), argv.data()), 0);
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
        pictures += entry.path().extension() == ".png" ? 1 : 0;
    // One picture for every record of the shipped item catalogue.
    std::ifstream in(std::string(std::getenv("TESSAVALE_RESOURCES")) + "/JSON/Items.json");
    const auto catalogue = nlohmann::ordered_json::parse(in, nullptr, false);
    ASSERT_TRUE(catalogue.contains("items"));
    EXPECT_GT(pictures, 0);
    EXPECT_EQ(pictures, static_cast<int>(catalogue["items"].size()));
    // The apple: a red ball in the middle, nothing in the corners.
    Engine::RgbaImage apple;
    ASSERT_TRUE(Engine::PngFile::Read(folder.path() + "/Textures/Items/Apple.png", apple));
    ASSERT_EQ(apple.width, 32);
    const std::uint8_t* centre = apple.At(16, 16);
    EXPECT_EQ(centre[3], 255);
    EXPECT_GT(centre[0], 2 * centre[1]);
    EXPECT_EQ(apple.At(0, 0)[3], 0);
    EXPECT_EQ(apple.At(31, 31)[3], 0);
}

class SilentWindowTest : public WindowTest {};

TEST_F(SilentWindowTest, WithoutASoundDeviceTheWindowRunsSilentWithOneLine) {
    // A sound system that cannot start, as on a machine without any sound device.
    setenv("SDL_AUDIODRIVER", "none-on-this-machine", 1);
    TestSupport::LogCapture log;
    Engine::WindowOptions options;
    options.hidden = true;
    options.vsync = false;
    std::string error;
    auto window = Engine::WindowHost::Open(options, error);
    ASSERT_TRUE(window) << error;
    window->Attach(harness().runtime());
    unsetenv("SDL_AUDIODRIVER");
    int lines = 0;
    for (const auto& line : log.lines()) lines += line.text.find("the game runs silent") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(window->StepFrame(FRAME));  // and the frames go on
    window.reset();
    host().Attach(harness().runtime());  // the fixture's window hosts the runtime again for the end
}

// ---- the mixer ----------------------------------------------------------------------------------------------

class MixerTest : public TestSupport::RuntimeTest {};

TEST_F(MixerTest, VoicesFollowThePlayingSourcesAtTheirHeardVolume) {
    Engine::Node::Create("Ears")->AddComponent<Engine::AudioListener>();
    auto clip = Engine::AudioClip::Register("Test/beep", 0.5f);
    auto music = Engine::AudioClip::Register("Test/theme", 20.0f);
    Engine::Node* node = Engine::Node::Create("Speaker");
    auto* source = node->AddComponent<Engine::AudioSource>();
    source->SetClip(music);
    source->SetVolume(0.8f);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(clip, 0.5f);
    Engine::Node* far = Engine::Node::Create("Far");
    far->transform().SetPosition({0, 0, 50});
    auto* distant = far->AddComponent<Engine::AudioSource>();
    distant->SetClip(clip);
    distant->SetSpatialBlend(1.0f);
    distant->SetRolloffMode(Engine::AudioRolloffMode::LINEAR);
    distant->SetMaxDistance(100.0f);
    distant->Play();
    Step(6);

    Engine::AudioOutput output;  // never opened: the mixer runs without a device
    output.Sync();
    ASSERT_EQ(output.voices().size(), 3u);
    EXPECT_EQ(output.voices()[0].clip, "Test/theme");
    EXPECT_FLOAT_EQ(output.voices()[0].gain, 0.8f);
    EXPECT_TRUE(output.voices()[0].loop);
    EXPECT_NEAR(output.voices()[0].position, 0.1, 1e-4);  // six frames of 1/60 s
    EXPECT_EQ(output.voices()[1].clip, "Test/beep");
    EXPECT_FLOAT_EQ(output.voices()[1].gain, 0.4f);      // the one-shot at half the source's volume
    EXPECT_NEAR(output.voices()[2].gain, 0.505f, 1e-3);  // 49 of the 99 units from full volume to none

    std::vector<float> samples(2 * 960);
    output.Mix(samples.data(), 960);
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.05f);

    // Muted and stopped sources are not heard.
    source->SetMute(true);
    distant->Stop();
    output.Sync();
    EXPECT_TRUE(output.voices().empty());
    output.Mix(samples.data(), 960);
    for (float s : samples) ASSERT_EQ(s, 0.0f);
}

TEST(PngFile, WritesAndReadsBackEveryPixelAndRefusesWhatIsNoPicture) {
    TestSupport::TempFolder folder;
    Engine::RgbaImage image;
    image.width = 3;
    image.height = 2;
    image.pixels = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255};
    ASSERT_TRUE(Engine::PngFile::Write(folder.path() + "/p.png", image));
    Engine::RgbaImage back;
    ASSERT_TRUE(Engine::PngFile::Read(folder.path() + "/p.png", back));
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, image.pixels);

    TestSupport::LogCapture log;
    EXPECT_FALSE(Engine::PngFile::Decode("not a picture at all", back, "Bad"));
    EXPECT_TRUE(log.Contains("picture 'Bad' is not a PNG file"));
    std::string truncated;
    {
        std::ifstream in(folder.path() + "/p.png", std::ios::binary);
        truncated.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(Engine::PngFile::Decode(truncated, back, "Cut"));
    EXPECT_TRUE(back.empty());
}

}  // namespace
}  // namespace WindowTests
