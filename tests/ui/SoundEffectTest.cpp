// Sound effects on a catalogue of the test's own: pool growth, per-tag limits (a tag listed twice counts
// twice), empty clip slots, volumes, 3D settings and targets, pause and resume, callbacks, handles ended with
// SoundEffect::Clear (a stale handle never touches the voice's next sound), silencing that is never stored,
// and a catalogue that cannot be read.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "foundation/Config.h"
#include "profile/Profile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestRuntime.h"
#include "tests/ui/PresentationResources.h"
#include "ui/presentation/SoundEffectManager.h"

namespace {

using Corvane::MuteReason;
using Corvane::SoundEffect;
using Corvane::SoundEffectManager;
using Corvane::SoundEffectTag;
using State = SoundEffect::State;

// Each effect sets up one case. "short" and "long" share the tag "pair", so two voices of either
// kind fill it. "free" carries just tags that end up unlimited, so it can be played as often as a
// test likes. "gappy" has an empty path, a path with no clip and a path that loads, and "stray"
// names a tag missing from "tags".
constexpr const char* CATALOGUE = R"({
  "version": 3,
  "tags": {
    "pair": {"limit": 2},
    "zero": {"limit": 0},
    "negative": {"limit": -4},
    "missing": {},
    "double": {"limit": 2}
  },
  "effects": {
    "short": {"files": ["Audio/short"], "tags": ["pair"]},
    "long": {"files": ["Audio/long"], "tags": ["pair", "missing"]},
    "free": {"files": ["Audio/long"], "tags": ["zero", "negative", "missing"]},
    "twice": {"files": ["Audio/long"], "tags": ["double", "double"]},
    "gappy": {"files": ["", "Audio/absent", "Audio/long"]},
    "stray": {"files": ["Audio/short"], "tags": ["unknownTag"]},
    "silent": {"files": []}
  }
})";

// Lengths in seconds. RunFor(0.6) outlasts "Audio/short" but leaves "Audio/long" running.
// "Audio/absent" is not listed, so the second slot of "gappy" stays without a clip.
constexpr const char* CLIPS = R"({"clips": {"Audio/short": 0.5, "Audio/long": 2.0}})";

// The manager is left out of SetUp: it reads the stored volume, the config and the catalogue as it
// starts, so a test that changes one of them has to do so before it calls Start.
class SoundEffectTest : public TestSupport::RuntimeTest {
protected:
    // Both files are written before the options are handed over, so they exist when the runtime
    // and the manager look for them. The broken-catalogue fixture calls this first and then
    // replaces one file.
    Engine::RuntimeOptions Options() override {
        resources.Write("JSON/SoundEffects.json", CATALOGUE);
        resources.Write("Audio/Clips.json", CLIPS);
        return resources.Options();
    }
    // The base set-up comes first because the config load and the node need a running runtime. The
    // listener stays at the origin, the point from which the roll-off test measures its distance.
    void SetUp() override {
        RuntimeTest::SetUp();
        ASSERT_TRUE(Corvane::Config::instance().Load());
        Engine::Node::Create("Listener")->AddComponent<Engine::AudioListener>();
    }
    // Init is called directly, so a test can check the pool, tags and volume without running a
    // frame. The reference points to a component owned by its node and is good for as long as that
    // node lives.
    SoundEffectManager& Start() {
        auto* manager = Engine::Node::Create("SoundEffectManager")->AddComponent<SoundEffectManager>();
        manager->Init();
        return *manager;
    }
    // The tag is dereferenced unchecked, so the name has to be one listed under "tags" in the
    // catalogue.
    static int Count(const SoundEffectManager& sounds, const char* tag) { return sounds.GetTag(tag)->count(); }

    // One per test, as the fixture is built anew each time, so files written by one test do not
    // carry over through it.
    TestSupport::PresentationResources resources;
};

// Looping "free" sounds keep their voices busy and meet no tag limit, which leaves the pool as the
// one thing that can run out.
TEST_F(SoundEffectTest, PoolGrowsWhenEveryVoiceIsBusyAndNeverShrinks) {
    SoundEffectManager& sounds = Start();
    ASSERT_TRUE(sounds.initialized());
    EXPECT_EQ(sounds.poolSize(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(sounds.GetPooled(i)->node().name(), "SoundEffect");
    std::vector<SoundEffect::Handle> loops;
    // Requests 0 to 3 take the four voices made at the start. Request 4 finds none free, so a
    // fifth voice is added at index 4.
    for (int i = 0; i < 5; ++i) loops.push_back(sounds.Play("free", true));
    for (const auto& loop : loops) EXPECT_TRUE(loop);
    EXPECT_EQ(sounds.poolSize(), 5);
    EXPECT_EQ(loops[4].get(), sounds.GetPooled(4));
    sounds.Stop();
    // A handle still reaches its voice after the stop, because no later sound has taken that voice
    // yet.
    for (const auto& loop : loops) EXPECT_EQ(loop->state(), State::STOPPED);
    EXPECT_EQ(sounds.poolSize(), 5);
    // A free voice is found in pool order.
    EXPECT_EQ(sounds.Play("free").get(), sounds.GetPooled(0));
}

// "short" and "long" draw on the same limit of 2, so one of each is enough to turn away both.
TEST_F(SoundEffectTest, ATagAtItsLimitTurnsRequestsAwayUntilASoundEnds) {
    SoundEffectManager& sounds = Start();
    SoundEffect::Handle first = sounds.Play("short");
    SoundEffect::Handle second = sounds.Play("long");
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(Count(sounds, "pair"), 2);
    EXPECT_EQ(Count(sounds, "missing"), 1);
    // "missing" has room here, but "pair" stands at 2 of 2, and one full tag is enough to refuse
    // the request.
    EXPECT_FALSE(sounds.Play("long"));
    EXPECT_FALSE(sounds.Play("short"));
    EXPECT_EQ(Count(sounds, "pair"), 2);     // nothing counted for a refusal
    EXPECT_EQ(Count(sounds, "missing"), 1);  // not even on the tags that had room
    RunFor(0.6);                             // the short clip has ended
    EXPECT_EQ(first->state(), State::STOPPED);
    // At 0.6 s the 0.5 s clip is over and the 2 s clip still plays, so the count falls from 2 to 1
    // and not to 0.
    EXPECT_EQ(Count(sounds, "pair"), 1);
    SoundEffect::Handle third = sounds.Play("short");
    EXPECT_TRUE(third);
    SoundEffect::Clear(third);  // stopping frees the tag as well
    EXPECT_EQ(Count(sounds, "pair"), 1);
    EXPECT_TRUE(sounds.Play("short"));
}

TEST_F(SoundEffectTest, ZeroNegativeAndMissingLimitsAreUnlimited) {
    SoundEffectManager& sounds = Start();
    // Limits of 0 and -4 and an absent limit are all stored as -1, the single value for "no
    // limit".
    for (const char* tag : {"zero", "negative", "missing"}) EXPECT_EQ(sounds.GetTag(tag)->limit(), -1) << tag;
    // Eight loops also outgrow the four starting voices. The handles are dropped at once, yet the
    // count below still reads 8: losing a handle does not end its sound.
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(sounds.Play("free", true)) << i;
    EXPECT_EQ(Count(sounds, "zero"), 8);
}

// Counting goes by entries in the effect's tag list, not by distinct tags, so adding and releasing
// must both walk the same list.
TEST_F(SoundEffectTest, ATagListedTwiceCountsTwice) {
    SoundEffectManager& sounds = Start();
    SoundEffect::Handle once = sounds.Play("twice");
    ASSERT_TRUE(once);
    EXPECT_EQ(Count(sounds, "double"), 2);
    EXPECT_FALSE(sounds.Play("twice"));  // a limit of 2 holds one such sound
    // Both counts are given back, 2 to 0. Releasing once per distinct tag would leave 1 behind and
    // block "twice" for good.
    SoundEffect::Clear(once);
    EXPECT_EQ(Count(sounds, "double"), 0);
    EXPECT_FALSE(once);
}

TEST_F(SoundEffectTest, EmptyClipSlotsPlayNothingAndCountNothing) {
    SoundEffectManager& sounds = Start();
    // Slots without a clip keep their place in the list, so they can still be picked, and such a
    // pick plays nothing.
    EXPECT_EQ(sounds.GetProperties("gappy")->clips().size(), 3u);
    EXPECT_FLOAT_EQ(sounds.GetLength("gappy"), 2.0f);  // only the clip that loaded
    int played = 0, refused = 0;
    // Identical requests can end either way, depending on the slot picked. If the three slots were
    // equally likely, 30 requests without a single sound would have a chance of about 5 in a
    // million.
    for (int i = 0; i < 30; ++i) {
        SoundEffect::Handle handle = sounds.Play("gappy");
        if (handle) {
            ++played;
            EXPECT_EQ(handle->source()->clip()->name(), "Audio/long");
            // Each sound is ended before the next request. Left running, the 2 s clips would pile
            // up and push the pool past the 4 voices checked at the end.
            SoundEffect::Clear(handle);
        } else {
            ++refused;
        }
    }
    EXPECT_GT(played, 0);
    EXPECT_GT(refused, 0);
    EXPECT_FALSE(sounds.Play("silent"));
    EXPECT_EQ(sounds.GetLength("silent"), 0.0f);
    EXPECT_EQ(sounds.GetLength(""), 0.0f);
    EXPECT_EQ(sounds.GetLength("unknown"), 0.0f);
    EXPECT_FALSE(sounds.Play(""));
    EXPECT_FALSE(sounds.Play("unknown"));
    // Refused requests do not add voices, whatever the reason for the refusal.
    EXPECT_EQ(sounds.poolSize(), 4);
}

TEST_F(SoundEffectTest, AnUnknownTagIsSkippedWithAWarning) {
    // The capture has to exist before Start, since the warning is logged while the catalogue is
    // read.
    TestSupport::LogCapture log;
    SoundEffectManager& sounds = Start();
    EXPECT_TRUE(log.Contains("unknownTag", Engine::LogLevel::WARNING));
    // The unknown tag is dropped from the effect, which then plays without any limit.
    EXPECT_TRUE(sounds.GetProperties("stray")->tags.empty());
    EXPECT_TRUE(sounds.Play("stray"));
}

TEST_F(SoundEffectTest, RequestVolumeIsScaledByTheMasterAndClamped) {
    // Stored before Start, because the manager takes its master volume from the profile when it
    // starts.
    Corvane::Profile::instance().settings().audio().SetEffectsVolume(0.5f);
    SoundEffectManager& sounds = Start();
    EXPECT_EQ(sounds.volume(), 0.5f);
    const Engine::Vector3 origin = Engine::Vector3::zero;
    // The request's factor is clamped to 0..1 before the master is applied: 1.5 becomes 1 and
    // gives 1 x 0.5 = 0.5, where clamping the product would give 0.75. The other two give 0.5 x
    // 0.5 = 0.25 and 0 x 0.5 = 0.
    SoundEffect::Handle loud = sounds.Play("free", origin, nullptr, true, false, 1.5f, 1.0f, nullptr);
    SoundEffect::Handle quiet = sounds.Play("free", origin, nullptr, true, false, 0.5f, 1.2f, nullptr);
    SoundEffect::Handle negative = sounds.Play("free", origin, nullptr, true, false, -1.0f, 1.0f, nullptr);
    EXPECT_FLOAT_EQ(loud->volume(), 0.5f);
    EXPECT_FLOAT_EQ(quiet->volume(), 0.25f);
    EXPECT_FLOAT_EQ(quiet->source()->pitch(), 1.2f);
    EXPECT_EQ(negative->volume(), 0.0f);
    // A new master volume sets every active voice to master x modifier, the request's factor forgotten.
    sounds.SetVolume(0.8f);
    EXPECT_FLOAT_EQ(quiet->volume(), 0.8f);
    EXPECT_FLOAT_EQ(negative->volume(), 0.8f);
    // Setting the master also writes it to the profile, unlike the muting tested further down.
    EXPECT_FLOAT_EQ(Corvane::Profile::instance().settings().audio().effectsVolume(), 0.8f);
    sounds.SetVolume(7.0f);
    EXPECT_EQ(sounds.volume(), 1.0f);
}

TEST_F(SoundEffectTest, ModifierAboveOneActsAsOne) {
    // This has to fall between the config load in SetUp and Start, where the manager picks the
    // modifier up.
    Corvane::Config::instance().SetValue<float>("settings.sfxVolumeModifier", 2.0f);
    SoundEffectManager& sounds = Start();
    EXPECT_EQ(sounds.volumeModifier(), 1.0f);
    EXPECT_FLOAT_EQ(sounds.Play("free")->volume(), 1.0f);
}

TEST_F(SoundEffectTest, PositionalSoundsUseTheLinearRollOff) {
    SoundEffectManager& sounds = Start();
    // Both sounds sit at the same point and differ in the fifth argument alone, so any difference
    // in loudness comes from the positional setting.
    SoundEffect::Handle flat = sounds.Play("free", {0, 0, 15}, nullptr, true, false, 1.0f, 1.0f, nullptr);
    SoundEffect::Handle positional = sounds.Play("free", {0, 0, 15}, nullptr, true, true, 1.0f, 1.0f, nullptr);
    Engine::AudioSource* source = positional->source();
    EXPECT_EQ(source->minDistance(), 1.0f);
    EXPECT_EQ(source->maxDistance(), 30.0f);
    EXPECT_EQ(source->rolloffMode(), Engine::AudioRolloffMode::LINEAR);
    EXPECT_EQ(source->spatialBlend(), 1.0f);
    EXPECT_EQ(flat->source()->spatialBlend(), 0.0f);
    EXPECT_EQ(positional->transform().position().z, 15.0f);
    // Heard from the listener at the origin: flat at full volume, positional 14/29 of the way to silence.
    EXPECT_FLOAT_EQ(flat->source()->EffectiveVolume(), 1.0f);
    // A distance of 15 lies 14 units beyond the minimum of 1 in a fading range of 29 units, which
    // leaves about 0.517 of the volume.
    EXPECT_NEAR(source->EffectiveVolume(), 1.0f - 14.0f / 29.0f, 1e-5f);
}

TEST_F(SoundEffectTest, ASoundWithATargetIsPositionalAndFollowsIt) {
    SoundEffectManager& sounds = Start();
    Engine::Node* target = Engine::Node::Create("Item");
    target->transform().SetPosition({3, 0, 0});
    SoundEffect::Handle handle = sounds.Play("free", target, true, false);
    EXPECT_EQ(handle->source()->spatialBlend(), 1.0f);
    target->transform().SetPosition({5, 1, 0});
    // The voice takes over the target's position during a frame, so it needs one step to catch up.
    Step();
    EXPECT_EQ(handle->transform().position().x, 5.0f);
    EXPECT_EQ(handle->transform().position().y, 1.0f);
    // A destroyed target leaves the sound where it was, still playing.
    Engine::Destroy(target);
    // These frames let the destruction take effect and the voice update without its target. The
    // sound loops, so it cannot end by itself meanwhile.
    Step(3);
    EXPECT_EQ(handle->state(), State::PLAYING);
    EXPECT_EQ(handle->transform().position().x, 5.0f);
}

TEST_F(SoundEffectTest, ClearEndsTheSoundOfTheHandleOnly) {
    SoundEffectManager& sounds = Start();
    SoundEffect::Handle none;
    SoundEffect::Clear(none);  // nothing to end
    EXPECT_FALSE(none);

    SoundEffect::Handle loop = sounds.Play("free", true);
    SoundEffect* voice = loop.get();
    ASSERT_NE(voice, nullptr);
    // A copy refers to the same playing sound. Clear empties the handle passed to it, not this
    // copy, so only the check against the voice's current sound can make it stale.
    SoundEffect::Handle kept = loop;
    SoundEffect::Clear(loop);
    EXPECT_FALSE(loop);
    EXPECT_EQ(voice->state(), State::STOPPED);

    // The voice serves the next request; the old copy of the handle no longer reaches it.
    SoundEffect::Handle next = sounds.Play("free", true);
    // Clearing freed the first voice in the pool, so the next request gets that same object.
    // Without this the stale-handle checks below would prove nothing.
    ASSERT_EQ(next.get(), voice);
    EXPECT_FALSE(kept);
    EXPECT_EQ(kept.get(), nullptr);
    SoundEffect::Clear(kept);
    EXPECT_EQ(voice->state(), State::PLAYING);
    // The volume is checked as well, so a stale Clear that merely silenced the new sound would be
    // noticed.
    EXPECT_EQ(voice->volume(), 1.0f);
}

TEST_F(SoundEffectTest, PausedSoundsReadSilentKeepTheirTagsAndNeverFinish) {
    SoundEffectManager& sounds = Start();
    SoundEffect::Handle handle = sounds.Play("short");
    EXPECT_FALSE(handle->Resume());  // playing already: nothing changes
    EXPECT_EQ(handle->state(), State::PLAYING);
    sounds.Pause();
    EXPECT_EQ(handle->state(), State::PAUSED);
    EXPECT_EQ(handle->volume(), 0.0f);
    // Twice the length of the clip. Time spent paused must not count towards its end, or the voice
    // would stop and release "pair".
    RunFor(1.0);
    EXPECT_EQ(handle->state(), State::PAUSED);
    EXPECT_EQ(Count(sounds, "pair"), 1);
    sounds.Resume();
    EXPECT_EQ(handle->state(), State::PLAYING);
    EXPECT_EQ(handle->volume(), 1.0f);
    // The sound was paused right after its start, so nearly the whole 0.5 s is still to play.
    RunFor(0.6);
    EXPECT_EQ(handle->state(), State::STOPPED);
    EXPECT_EQ(Count(sounds, "pair"), 0);
}

TEST_F(SoundEffectTest, TheCallbackRunsWhenTheClipEndsButNotOnStop) {
    SoundEffectManager& sounds = Start();
    std::vector<int> countsSeen;
    // The tag's count is recorded inside the callback, which shows whether it runs before or after
    // the tag is released.
    auto callback = [&](SoundEffect&) { countsSeen.push_back(Count(sounds, "pair")); };
    sounds.Play("short", Engine::Vector3::zero, nullptr, false, false, 1.0f, 1.0f, callback);
    SoundEffect::Handle stopped =
        sounds.Play("long", Engine::Vector3::zero, nullptr, false, false, 1.0f, 1.0f, callback);
    // This takes "pair" from 2 to 1 without a callback, so the one recorded value is 1. A callback
    // on stopping would add a second entry.
    SoundEffect::Clear(stopped);
    RunFor(0.6);
    // Once, for the clip that ended, while its tag still counted it.
    EXPECT_EQ(countsSeen, (std::vector<int>{1}));
    EXPECT_EQ(Count(sounds, "pair"), 0);
}

TEST_F(SoundEffectTest, SilencingForTheOfflineNoticeNeverStoresZero) {
    SoundEffectManager& sounds = Start();
    SoundEffect::Handle loop = sounds.Play("free", true);
    // Muting lies on top of the master volume: the voices go to 0 while the master and the stored
    // setting stay at 1, so lifting the mute needs no remembered value.
    sounds.SetMuted(MuteReason::OFFLINE_NOTICE, true);
    EXPECT_EQ(loop->volume(), 0.0f);
    EXPECT_EQ(sounds.Play("free")->volume(), 0.0f);  // new sounds start silent too
    EXPECT_EQ(sounds.volume(), 1.0f);
    EXPECT_EQ(Corvane::Profile::instance().settings().audio().effectsVolume(), 1.0f);
    sounds.SetMuted(MuteReason::OFFLINE_NOTICE, false);
    EXPECT_EQ(loop->volume(), 1.0f);
}

TEST_F(SoundEffectTest, ASecondManagerRemovesItselfAndTheLoadingMusicListenerGoes) {
    Engine::Node* loading = Engine::Node::Create("LoadingMusic");
    loading->AddComponent<Engine::AudioListener>();
    SoundEffectManager& first = Start();
    Step();
    EXPECT_EQ(loading->GetComponent<Engine::AudioListener>(), nullptr);
    // A Ref turns empty once its node is destroyed, so the check below does not touch freed memory
    // as a raw pointer would.
    Engine::Ref<Engine::Node> second = Engine::Node::Create("Another");
    // Init is not called here: the duplicate finds the existing instance and removes itself within
    // a frame.
    second->AddComponent<SoundEffectManager>();
    Step();
    EXPECT_FALSE(second);
    // The duplicate's removal must not clear or replace the shared instance, which still belongs
    // to the first manager.
    EXPECT_EQ(SoundEffectManager::instance.get(), &first);
}

// An effect without its "files" array: the catalogue cannot be read.
class SoundEffectBrokenCatalogueTest : public SoundEffectTest {
protected:
    // The base version writes a good catalogue and the clips, then the catalogue alone is
    // overwritten. "fine" is valid in itself, which shows that one broken entry rejects the whole
    // catalogue.
    Engine::RuntimeOptions Options() override {
        Engine::RuntimeOptions options = SoundEffectTest::Options();
        resources.Write("JSON/SoundEffects.json",
                        R"({"tags": {"a": {"limit": 1}}, "effects": {"fine": {"files": ["Audio/short"]},
                            "broken": {"tags": ["a"]}}})");
        return options;
    }
};

TEST_F(SoundEffectBrokenCatalogueTest, StartEndsQuietlyAndNothingPlays) {
    TestSupport::LogCapture log;
    SoundEffectManager& sounds = Start();
    EXPECT_FALSE(sounds.initialized());
    EXPECT_EQ(log.Count(Engine::LogLevel::WARNING), 0);
    // Reading fails before any voice is made, and the refused Play below must not make one either.
    EXPECT_EQ(sounds.poolSize(), 0);
    EXPECT_FALSE(sounds.Play("fine"));
    EXPECT_EQ(sounds.GetLength("fine"), 0.0f);
    EXPECT_EQ(sounds.poolSize(), 0);
}

}  // namespace
