// The mixer model: roll-off, playback by clip length on unscaled time, seeking, pausing, the listener.
#include <gtest/gtest.h>

#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::AudioClip;
using Engine::AudioListener;
using Engine::AudioRolloffMode;
using Engine::AudioSource;
using Engine::Node;

// Runs audio sources without listening to sound: each test starts a source, advances the runtime
// with RunFor, then checks play state, position and effective volume. A source's life is simulated
// from its clip's registered length, so clips here are only a name and a number of seconds. The
// fixture places one listener at the origin before each test, and loudness is measured against it.
// Checks around a clip's end step to just before and just after it, which leaves room for
// frame-sized error.
class AudioTest : public TestSupport::RuntimeTest {
protected:
    Engine::RuntimeOptions Options() override {
        // Component types are registered before the runtime options are handed over, so that a
        // template can name "AudioSource" as its component type.
        Engine::RegisterAudioComponents();
        Engine::RuntimeOptions options = TestSupport::TestResourcesOptions();
        return options;
    }
    void SetUp() override {
        RuntimeTest::SetUp();
        listener = Node::Create("Listener")->AddComponent<AudioListener>();
    }
    AudioSource* Source(float clipLength, const char* name = "Source") {
        auto* source = Node::Create(name)->AddComponent<AudioSource>();
        // Sources play on awake by default; turning that off leaves the start, and so the zero of
        // every timing, to the test's own Play call.
        source->SetPlayOnAwake(false);
        // The clip's name comes from the node's, so "Music" and "Ui" get separate clips within one
        // test.
        source->SetClip(AudioClip::Register(std::string(name) + "Clip", clipLength));
        return source;
    }

    AudioListener* listener = nullptr;
};

TEST_F(AudioTest, LoudnessFollowsTheRollOffTheBlendAndTheListenerVolume) {
    AudioSource* source = Source(10);
    source->SetMinDistance(1);
    source->SetMaxDistance(30);
    source->Play();
    struct Case {
        AudioRolloffMode mode;
        float blend;
        float distance;
        float expected;
    };
    // Linear roll-off falls from 1 at the minimum distance to 0 at the maximum: at 15.5 it is (30
    // - 15.5) / (30 - 1) = 0.5. Logarithmic is minimum over distance, 1 / 4 = 0.25, and stops
    // falling at the maximum, so 60 still gives 1 / 30. The blend mixes full volume with the
    // rolled-off one: 0.5 at distance 30 gives half of 1 plus half of 0.
    const Case cases[] = {
        {AudioRolloffMode::LINEAR, 1, 0, 1},
        {AudioRolloffMode::LINEAR, 1, 1, 1},
        {AudioRolloffMode::LINEAR, 1, 15.5f, 0.5f},
        {AudioRolloffMode::LINEAR, 1, 30, 0},
        {AudioRolloffMode::LINEAR, 1, 45, 0},
        {AudioRolloffMode::LINEAR, 0, 45, 1},
        {AudioRolloffMode::LINEAR, 0.5f, 30, 0.5f},
        {AudioRolloffMode::LOGARITHMIC, 1, 4, 0.25f},
        {AudioRolloffMode::LOGARITHMIC, 1, 60, 1 / 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "distance " << c.distance << " blend " << c.blend);
        source->SetRolloffMode(c.mode);
        source->SetSpatialBlend(c.blend);
        // The listener is still at the origin, so z alone is the distance.
        source->transform().SetPosition({0, 0, c.distance});
        EXPECT_NEAR(source->EffectiveVolume(), c.expected, 1e-5f);
    }

    source->SetRolloffMode(AudioRolloffMode::LINEAR);
    source->SetSpatialBlend(1);
    source->transform().SetPosition({0, 8.5f, 0});
    listener->transform().SetPosition({0, -7, 0});  // 15.5 apart: half way to silence
    source->SetVolume(0.8f);
    AudioListener::SetVolume(0.5f);
    // Source volume, roll-off and listener volume multiply: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_NEAR(source->EffectiveVolume(), 0.8f * 0.5f * 0.5f, 1e-5f);
    source->SetMute(true);
    EXPECT_EQ(source->EffectiveVolume(), 0.0f);
    source->SetMute(false);
    source->Stop();
    EXPECT_EQ(source->EffectiveVolume(), 0.0f);
}

TEST_F(AudioTest, PlaybackEndsAfterTheClipLengthOnUnscaledTimeUnlessItLoops) {
    AudioSource* source = Source(1.0f);
    runtime().clock().SetTimeScale(0);  // the mixer plays on while the game is paused
    source->Play();
    RunFor(0.95);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.95f, 0.02f);
    RunFor(0.1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);

    // Double pitch uses up the 1 s clip in 0.5 s.
    source->SetPitch(2);
    source->Play();
    RunFor(0.55);
    EXPECT_FALSE(source->isPlaying());

    source->SetPitch(1);
    source->SetLoop(true);
    source->Play();
    RunFor(2.5);
    EXPECT_TRUE(source->isPlaying());
    // 2.5 s into a 1 s loop is two full rounds and a half, and time reports the position within
    // the current round.
    EXPECT_NEAR(source->time(), 0.5f, 0.02f);

    // A delayed start counts as playing and begins after its delay.
    source->Stop();
    // Looping has to be off again, or the delayed playback below would not end.
    source->SetLoop(false);
    source->PlayDelayed(0.5f);
    RunFor(0.25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    RunFor(1.2);  // 1.45 s: 0.95 s into the clip
    EXPECT_TRUE(source->isPlaying());
    RunFor(0.1);
    EXPECT_FALSE(source->isPlaying());

    // A one-shot plays over the source for its own clip's length.
    source->PlayOneShot(AudioClip::Register("Blip", 0.2f), 0.5f);
    // The source's own clip has already ended, so the one-shot alone makes it count as playing.
    EXPECT_TRUE(source->isPlaying());
    RunFor(0.25);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, SeekingSetsWherePlayStartsAndStaysInsideTheClip) {
    TestSupport::LogCapture log;
    AudioSource* source = Source(4.0f);
    source->SetTime(1.5f);
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 1.5f);
    // 1.5 s * 44100 samples per second = 66150; the registered clip uses that rate.
    EXPECT_EQ(source->timeSamples(), 66150);
    RunFor(2.45);
    EXPECT_TRUE(source->isPlaying());
    RunFor(0.1);
    EXPECT_FALSE(source->isPlaying());  // 2.5 s were left

    source->SetTime(9.0f);
    // A seek past the end is clamped to the clip's length of 4 s, with a warning.
    EXPECT_FLOAT_EQ(source->time(), 4.0f);
    EXPECT_TRUE(log.Contains("outside its clip", Engine::LogLevel::WARNING));
    source->SetTimeSamples(44100);
    EXPECT_FLOAT_EQ(source->time(), 1.0f);
    // Play while playing starts over.
    source->Play();
    RunFor(1.0);
    source->Play();
    // Starting over means from 0, not from the 1 s sought before the first Play.
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioTest, PausingHoldsThePositionAndTheListenerPauseHoldsAllButTheExempt) {
    AudioSource* music = Source(10.0f, "Music");
    AudioSource* ui = Source(10.0f, "Ui");
    ui->SetIgnoreListenerPause(true);
    music->Play();
    ui->Play();
    RunFor(1.0);
    music->Pause();
    EXPECT_FALSE(music->isPlaying());
    RunFor(1.0);
    EXPECT_NEAR(music->time(), 1.0f, 0.02f);
    music->UnPause();
    RunFor(0.5);
    EXPECT_NEAR(music->time(), 1.5f, 0.02f);
    music->Pause();
    // On a paused source Play keeps the position, whereas on a playing one it goes back to 0.
    music->Play();  // resumes, as UnPause does
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), 1.5f, 0.02f);

    AudioListener::SetPause(true);
    RunFor(1.0);
    EXPECT_NEAR(music->time(), 1.5f, 0.02f);
    EXPECT_EQ(music->EffectiveVolume(), 0.0f);
    // The exempt source ran through every step: 1 + 1 + 0.5 + 1 = 3.5 s.
    EXPECT_NEAR(ui->time(), 3.5f, 0.05f);
    EXPECT_GT(ui->EffectiveVolume(), 0.0f);
    AudioListener::SetPause(false);

    // Deactivating the node stops the source.
    music->node().SetActive(false);
    EXPECT_FALSE(music->isPlaying());
    // Unlike a pause, deactivation loses the position.
    EXPECT_EQ(music->time(), 0.0f);
}

TEST_F(AudioTest, WithoutAListenerEverySourceIsSilent) {
    AudioSource* source = Source(5.0f);
    source->Play();
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 1.0f);
    Node* second = Node::Create("Second ears");
    second->transform().SetPosition({0, 0, 100});
    second->AddComponent<AudioListener>();
    EXPECT_EQ(AudioListener::active(), listener);  // the first one hears

    // Only the component is destroyed here, and the second listener takes over at once, without a
    // frame in between.
    Engine::DestroyImmediate(listener);
    EXPECT_EQ(AudioListener::active(), second->GetComponent<AudioListener>());
    Engine::DestroyImmediate(second);
    EXPECT_EQ(AudioListener::active(), nullptr);
    EXPECT_TRUE(source->isPlaying());  // it plays on, unheard
    EXPECT_EQ(source->EffectiveVolume(), 0.0f);
}

TEST_F(AudioTest, SourcesFromTemplatesFindTheirClipsInTheCatalogue) {
    TestSupport::LogCapture log;
    Node* node = Engine::Resources::InstantiateJson(nlohmann::ordered_json::parse(R"({
        "name": "LoadingMusic",
        "components": [{"type": "AudioSource", "clip": "Audio/Music/test", "loop": true, "spatialBlend": 1,
                        "minDistance": 1, "maxDistance": 30, "rolloffMode": "linear", "volume": 1.5}]
    })"));
    auto* source = node->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->clip(), nullptr);
    // The template gives only the clip's name; its 4 s come from the catalogue.
    EXPECT_FLOAT_EQ(source->clip()->length(), 4.0f);
    EXPECT_TRUE(source->isPlaying());  // plays on awake by default
    EXPECT_TRUE(source->loop());
    EXPECT_EQ(source->rolloffMode(), AudioRolloffMode::LINEAR);
    // The template asks for 1.5, and volume is capped at 1.
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_FLOAT_EQ(source->maxDistance(), 30.0f);

    EXPECT_EQ(AudioClip::Find("Audio/Sounds/click")->frequency(), 22050);
    // A catalogue entry without a length yields no clip and a warning; a name that finds nothing
    // also gives null.
    EXPECT_EQ(AudioClip::Find("Audio/Sounds/broken"), nullptr);
    EXPECT_TRUE(log.Contains("'Audio/Sounds/broken' has no length", Engine::LogLevel::WARNING));
    EXPECT_EQ(AudioClip::Find("Audio/Sounds/none"), nullptr);
}

}  // namespace
