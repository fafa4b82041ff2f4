// The music: tracks from the shipped catalogue, play from an offset, cross-fades and fade-outs on unscaled
// time (they go on at time scale 0), the volume with its clamp, modifier and profile write, and silencing
// for adverts and the offline notice that never reaches the profile.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "foundation/Config.h"
#include "profile/Profile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestRuntime.h"
#include "ui/presentation/MusicManager.h"

namespace {

using Corvane::MusicManager;
using Corvane::MuteReason;
using Engine::AudioSource;

class MusicTest : public TestSupport::RuntimeTest {
protected:
    // The base set-up runs first, so the runtime exists before the configuration is read. A failed
    // load is a fatal failure in SetUp, and gtest then skips the test body.
    void SetUp() override {
        RuntimeTest::SetUp();
        ASSERT_TRUE(Corvane::Config::instance().Load());
    }
    // Writes the volume into the profile before Init, so the manager starts at that level. Setting
    // it afterwards would leave the starting volume untested.
    MusicManager& Start(float profileVolume = 1.0f) {
        Corvane::Profile::instance().settings().audio().SetMusicVolume(profileVolume);
        auto* manager = Engine::Node::Create("MusicManager")->AddComponent<MusicManager>();
        manager->Init();
        return *manager;
    }
    // Reads the stored value, not the manager's, so a test can tell what would be saved from what
    // is heard.
    static float ProfileVolume() { return Corvane::Profile::instance().settings().audio().musicVolume(); }
};

TEST_F(MusicTest, StartMakesOneLoopingTrackPerCatalogueEntry) {
    // Half volume gives tracks at 0.5 * 0.8 = 0.4, a result that neither factor alone could
    // produce.
    MusicManager& music = Start(0.5f);
    EXPECT_TRUE(music.initialized());
    EXPECT_EQ(MusicManager::instance.get(), &music);
    for (const char* id : {"map", "gameplay"}) {
        AudioSource* track = music.GetTrack(id);
        ASSERT_NE(track, nullptr) << id;
        // Each track is a child node of the manager, named after its catalogue id.
        EXPECT_EQ(track->node().name(), id);
        EXPECT_EQ(track->node().parent(), &music.node());
        EXPECT_TRUE(track->loop());
        EXPECT_FALSE(track->isPlaying());
        ASSERT_NE(track->clip(), nullptr);  // the clip registry knows the track's length
        // The player's volume times the shipped modifier (0.8).
        EXPECT_FLOAT_EQ(track->volume(), 0.5f * 0.8f);
    }
    // The manager reports the player's volume without the modifier: 0.5, while the tracks stand at
    // 0.4.
    EXPECT_FLOAT_EQ(music.volume(), 0.5f);
    EXPECT_EQ(music.GetTrack("menu"), nullptr);
    EXPECT_EQ(music.currentTrack(), nullptr);
}

TEST_F(MusicTest, PlayStartsFromTheOffsetAndIgnoresTheCurrentTrack) {
    MusicManager& music = Start();
    music.Play("map", 12.5f);
    AudioSource* map = music.GetTrack("map");
    EXPECT_EQ(music.currentTrack(), map);
    EXPECT_TRUE(map->isPlaying());
    EXPECT_FLOAT_EQ(map->time(), 12.5f);
    RunFor(1.0);
    const float reached = map->time();
    EXPECT_NEAR(reached, 13.5f, 0.05f);
    music.Play("map", 0.0f);  // the current track already: the offset is not applied
    // Exact equality holds because no frame runs between the two readings.
    EXPECT_EQ(map->time(), reached);

    // Play switches at once and without a fade: the old track has stopped before any frame runs.
    music.Play("gameplay", 3.0f);
    EXPECT_FALSE(map->isPlaying());
    EXPECT_TRUE(music.GetTrack("gameplay")->isPlaying());
    music.Play("unknown");  // an unknown id stops the music
    EXPECT_EQ(music.currentTrack(), nullptr);
    EXPECT_FALSE(music.GetTrack("gameplay")->isPlaying());
}

TEST_F(MusicTest, CrossFadeRunsOnUnscaledTimeWhileThePauseHoldsTheGame) {
    MusicManager& music = Start();
    music.Play("map");
    AudioSource* map = music.GetTrack("map");
    AudioSource* gameplay = music.GetTrack("gameplay");
    // Scale 0 is set before the fade begins, so a fade on scaled time would never leave its
    // starting levels.
    runtime().clock().SetTimeScale(0.0f);
    music.CrossFade("gameplay", 1.5f);
    EXPECT_TRUE(gameplay->isPlaying());
    // The incoming track already plays, but from silence; its volume rises only as frames run.
    EXPECT_EQ(gameplay->volume(), 0.0f);
    // Half of the 1.5 seconds: progress is 0.75 / 1.5 = 0.5, so both tracks meet at 0.5 * 0.8 =
    // 0.4.
    RunFor(0.75);
    EXPECT_NEAR(gameplay->volume(), 0.4f, 0.02f);
    EXPECT_NEAR(map->volume(), 0.4f, 0.02f);
    // The total is now 1.55 seconds, just past the end of the fade.
    RunFor(0.8);
    EXPECT_FALSE(music.crossFadeActive());
    EXPECT_FLOAT_EQ(gameplay->volume(), 0.8f);
    EXPECT_FALSE(map->isPlaying());
    EXPECT_EQ(music.currentTrack(), gameplay);
}

TEST_F(MusicTest, FadeOutEndsInSilenceAndDoesNothingWhenSilent) {
    MusicManager& music = Start();
    music.FadeOut(0.5f);  // silent already: nothing starts
    EXPECT_FALSE(music.crossFadeActive());
    music.Play("map");
    runtime().clock().SetTimeScale(0.0f);  // the match outro's pause does not hold the fade
    music.FadeOut(0.5f);
    // The current track is cleared as the fade-out starts, while the map track is still heard. A
    // null current track therefore does not mean silence.
    EXPECT_EQ(music.currentTrack(), nullptr);
    // Halfway through the fade: 0.8 * (1 - 0.25 / 0.5) = 0.4.
    RunFor(0.25);
    EXPECT_NEAR(music.GetTrack("map")->volume(), 0.4f, 0.03f);
    RunFor(0.3);
    EXPECT_FALSE(music.GetTrack("map")->isPlaying());
    EXPECT_FALSE(music.crossFadeActive());
}

TEST_F(MusicTest, CrossFadeToTheCurrentTrackLeavesARunningFadeAlone) {
    MusicManager& music = Start();
    music.Play("map");
    music.CrossFade("gameplay", 1.0f);
    RunFor(0.5);
    const float level = music.GetTrack("gameplay")->volume();
    // The incoming track counts as current from the start of its fade, so this asks for what is
    // already under way.
    music.CrossFade("gameplay", 5.0f);  // no change: still the one-second fade
    // 1.05 seconds since the first call ends a one-second fade; a five-second one begun here would
    // still be active.
    RunFor(0.55);
    EXPECT_FALSE(music.crossFadeActive());
    EXPECT_GT(music.GetTrack("gameplay")->volume(), level);
    EXPECT_FALSE(music.GetTrack("map")->isPlaying());
}

TEST_F(MusicTest, ZeroLengthCrossFadeSwitchesOnTheNextFrame) {
    MusicManager& music = Start();
    music.Play("map");
    music.CrossFade("gameplay", 0.0f);
    // Even a zero-length fade finishes in a frame update, not inside the call, so the old track
    // still plays here.
    EXPECT_TRUE(music.GetTrack("map")->isPlaying());
    Step();
    EXPECT_FLOAT_EQ(music.GetTrack("gameplay")->volume(), 0.8f);
    EXPECT_FALSE(music.GetTrack("map")->isPlaying());
}

TEST_F(MusicTest, ASecondFadeLeavesTheFadingTrackAtItsLevel) {
    MusicManager& music = Start();
    music.Play("map");
    music.FadeOut(0.5f);
    // 0.2 of 0.5 seconds leaves the track near 0.8 * 0.6 = 0.48, clearly between full level and
    // silence.
    RunFor(0.2);
    AudioSource* map = music.GetTrack("map");
    const float reached = map->volume();
    EXPECT_GT(reached, 0.0f);
    EXPECT_LT(reached, 0.8f);
    // The fade-out has already cleared the current track, so this fade has no outgoing track and
    // replaces the one that was lowering the map.
    music.CrossFade("gameplay", 0.5f);
    RunFor(1.0);
    EXPECT_TRUE(map->isPlaying());  // no longer tracked: it plays on
    EXPECT_EQ(map->volume(), reached);
    EXPECT_FLOAT_EQ(music.GetTrack("gameplay")->volume(), 0.8f);
}

TEST_F(MusicTest, VolumeClampsAndGoesIntoTheProfile) {
    MusicManager& music = Start();
    music.Play("map");
    music.SetVolume(1.3f);
    EXPECT_EQ(music.volume(), 1.0f);
    EXPECT_EQ(ProfileVolume(), 1.0f);
    music.SetVolume(0.25f);
    EXPECT_EQ(ProfileVolume(), 0.25f);
    // 0.25 * 0.8 = 0.2; the modifier reaches the tracks but not the profile, which holds 0.25.
    EXPECT_FLOAT_EQ(music.GetTrack("map")->volume(), 0.2f);
    EXPECT_FLOAT_EQ(music.GetTrack("gameplay")->volume(), 0.2f);  // playing or not
    music.SetVolume(-2.0f);
    EXPECT_EQ(ProfileVolume(), 0.0f);
}

TEST_F(MusicTest, NegativeModifierSilencesAllMusic) {
    // Set before Start so the manager comes up with it. It is held at 0, since -1 times the
    // player's volume would give a negative level.
    Corvane::Config::instance().SetValue<float>("settings.musicVolumeModifier", -1.0f);
    MusicManager& music = Start();
    music.Play("map");
    EXPECT_EQ(music.volumeModifier(), 0.0f);
    EXPECT_EQ(music.GetTrack("map")->volume(), 0.0f);
}

TEST_F(MusicTest, VolumeZeroDuringAFadeKeepsBothTracksSilent) {
    MusicManager& music = Start();
    music.Play("map");
    music.CrossFade("gameplay", 1.0f);
    RunFor(0.3);
    music.SetVolume(0.0f);
    // The fade's progress goes on at volume 0, reaching about 0.6 of its second, though nothing is
    // heard.
    RunFor(0.3);
    EXPECT_EQ(music.GetTrack("map")->volume(), 0.0f);
    EXPECT_EQ(music.GetTrack("gameplay")->volume(), 0.0f);
    music.SetVolume(1.0f);
    // One frame lets the fade write its levels again: 0.6 of 0.8 for the incoming track, 0.4 of
    // 0.8 for the outgoing one.
    Step();
    EXPECT_NEAR(music.GetTrack("gameplay")->volume(), 0.8f * 0.6f, 0.03f);
    EXPECT_NEAR(music.GetTrack("map")->volume(), 0.8f * 0.4f, 0.03f);
}

TEST_F(MusicTest, SilencingForAdvertsNeverStoresZero) {
    MusicManager& music = Start(1.0f);
    music.Play("map");
    music.SetMuted(MuteReason::ADVERT, true);
    EXPECT_EQ(music.GetTrack("map")->volume(), 0.0f);
    EXPECT_TRUE(music.muted());
    // Muting acts on the tracks only; the manager still reports the player's own volume.
    EXPECT_EQ(music.volume(), 1.0f);
    EXPECT_EQ(ProfileVolume(), 1.0f);  // a save now keeps the player's choice

    // The offline notice comes up during the advert; the advert ends first.
    music.SetMuted(MuteReason::OFFLINE_NOTICE, true);
    // Reasons are held separately, so ending one does not lift the silence while another remains.
    music.SetMuted(MuteReason::ADVERT, false);
    EXPECT_EQ(music.GetTrack("map")->volume(), 0.0f);
    // The player turns music off meanwhile: that choice is stored, and stays silent.
    music.SetVolume(0.0f);
    EXPECT_EQ(ProfileVolume(), 0.0f);
    music.SetVolume(1.0f);
    EXPECT_EQ(music.GetTrack("map")->volume(), 0.0f);
    // The last reason ends, and the volume chosen during the silence applies without waiting for a
    // frame: 1.0 * 0.8.
    music.SetMuted(MuteReason::OFFLINE_NOTICE, false);
    EXPECT_FALSE(music.muted());
    EXPECT_FLOAT_EQ(music.GetTrack("map")->volume(), 0.8f);
}

TEST_F(MusicTest, SilencedFadeComesBackAtTheFadeLevels) {
    MusicManager& music = Start();
    music.Play("map");
    music.CrossFade("gameplay", 1.0f);
    music.SetMuted(MuteReason::ADVERT, true);
    RunFor(0.5);
    EXPECT_EQ(music.GetTrack("gameplay")->volume(), 0.0f);
    EXPECT_EQ(music.GetTrack("map")->volume(), 0.0f);
    music.SetMuted(MuteReason::ADVERT, false);
    // The fade went on while muted, so the incoming track returns at 0.5 * 0.8 = 0.4 instead of
    // starting from silence.
    Step();
    EXPECT_NEAR(music.GetTrack("gameplay")->volume(), 0.4f, 0.03f);
}

TEST_F(MusicTest, PauseHoldsTheFadeAndResumeGoesOn) {
    MusicManager& music = Start();
    music.Play("map");
    music.CrossFade("gameplay", 1.0f);
    RunFor(0.5);
    music.Pause();
    AudioSource* gameplay = music.GetTrack("gameplay");
    const float level = gameplay->volume();
    const float position = gameplay->time();
    // Longer than the half second left, so a fade that ignored the pause would have finished by
    // now.
    RunFor(1.0);
    EXPECT_TRUE(music.crossFadeActive());
    EXPECT_EQ(gameplay->volume(), level);
    EXPECT_EQ(gameplay->time(), position);
    music.Resume();
    EXPECT_TRUE(gameplay->isPlaying());
    EXPECT_EQ(gameplay->time(), position);  // resumed, not restarted
    // 0.5 seconds before the pause and 0.6 after it pass the one-second length.
    RunFor(0.6);
    EXPECT_FALSE(music.crossFadeActive());
    music.Stop();
    EXPECT_EQ(music.currentTrack(), nullptr);
    EXPECT_FALSE(gameplay->isPlaying());
    // Stop also leaves the track's volume at 0, not just its playback halted.
    EXPECT_EQ(gameplay->volume(), 0.0f);
}

TEST_F(MusicTest, ASecondManagerWarnsAndStaysOut) {
    MusicManager& first = Start();
    TestSupport::LogCapture log;
    // Adding the component is enough to bring the warning; Init is never called on the second
    // manager.
    auto* second = Engine::Node::Create("Another")->AddComponent<MusicManager>();
    EXPECT_TRUE(log.Contains("Multiple instances of MusicManager found", Engine::LogLevel::WARNING));
    EXPECT_EQ(MusicManager::instance.get(), &first);
    EXPECT_FALSE(second->node().destroyed());
}

// Test resources carry no music catalogue.
class MusicWithoutCatalogueTest : public TestSupport::RuntimeTest {
protected:
    // Derives from the runtime fixture directly, so the configuration is not loaded here either.
    Engine::RuntimeOptions Options() override {
        Engine::RuntimeOptions options = TestSupport::TestResourcesOptions();
        return options;
    }
};

TEST_F(MusicWithoutCatalogueTest, StartEndsQuietlyAndEveryRequestPlaysNothing) {
    TestSupport::LogCapture log;
    auto* music = Engine::Node::Create("MusicManager")->AddComponent<MusicManager>();
    music->Init();
    EXPECT_FALSE(music->initialized());
    // A missing catalogue is an accepted state, not a mistake to report as a warning.
    EXPECT_EQ(log.Count(Engine::LogLevel::WARNING), 0);
    music->Play("map", 3.0f);
    music->CrossFade("gameplay", 1.0f);
    EXPECT_EQ(music->currentTrack(), nullptr);
    EXPECT_FALSE(music->crossFadeActive());
    // Frames run after the refused requests, to show that updating without tracks is harmless too.
    RunFor(0.5);
    // Tracks would be child nodes of the manager, so a count of 0 shows that none were made.
    EXPECT_EQ(music->node().childCount(), 0);
}

}  // namespace
